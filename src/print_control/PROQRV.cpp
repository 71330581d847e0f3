/*
 * Prints blank paper copies of the entry screens that the user marks in a menu. Main sets the
 * error trap, opens the screen library, loads the menu and then loops between the pick list of
 * PROQRV1 and the printing of the marked entries. One Program object carries the library, the list
 * position, the marks and the printer channel through these steps. Setup and loading must both
 * succeed before the loop starts. For each sheet, the stored screen is drawn off the display, read
 * back as text and written to the printer under the trap.
 */
#include "print_control/PROQRV.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "print_control/ASCIIZ.h"
#include "print_control/PROQRV1.h"
#include "print_control/SCRNLIB.h"
#include "print_control/SOFTFONT.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/ERRMSG.h"
#include "shared/EntryFields.h"
#include "shared/FIXLINE.h"
#include "shared/FLASHMSG.h"
#include "shared/TextHelpers.h"
#include "toolkit/Box.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite::PROQRV {

namespace {

// Used when the device option is blank; a named port gets the same ending, so "LPT2" becomes
// "LPT2:BIN".
constexpr std::string_view kDefaultDevice = "LPT1:BIN";
constexpr std::string_view kHeaderFile = "INPFORM.HP";
constexpr int kCodeWidth = 10;
constexpr int kTableCodeWidth = 20;
constexpr int kOptionLaser = 3;
constexpr int kOptionDevice = 4;
constexpr int kOptionFonts = 13;
constexpr int kOptionFirmName = 61;

// ---------------------------------------------------------------------------------------------------------
// The input-screen list and its placeholders

struct MenuEntry {
  std::string code;
  std::string description;
  // Ties the entry to a label of the list's side panel; 0 or a number past the labels lights none.
  int16_t number = 0;
};

// An entry of a placeholder's group; without a label only the placeholder's code changes.
struct GroupEntry {
  std::string code;
  std::string label;
  std::string title;
};

// One placeholder and what it turns into; `trigger` is compared with the trimmed menu code, case
// included.
struct Expansion {
  std::string trigger;
  std::vector<GroupEntry> entries;
  bool placeholderFirst = false;  // the placeholder stays and its group follows it
};

// Gives text of a fixed width: Fit("Sch K1", 8) pads to "Sch K1  ", and longer text is cut.
std::string Fit(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, std::min(s.size(), width)));
  out.resize(width, ' ');
  return out;
}

// Three blanks and a label of 8 columns put the colon at offset 11 whatever the label's length.
// HeadingOf later takes the text before that colon as the sheet's form name, so a longer label
// would lose its end there too.
std::string DescriptionOf(const std::string& label, const std::string& title) {
  return Fit("   " + Fit(label, 8) + ": " + title, PROQRV1::kDescriptionWidth);
}

// Entries of one label, one code and title each.
std::vector<GroupEntry> Group(const std::string& label, std::initializer_list<std::string> codes,
                              std::initializer_list<std::string_view> titles) {
  // The two lists run in step, so there must be a title for each code.
  std::vector<GroupEntry> out;
  auto title = titles.begin();
  for (const std::string& code : codes) out.push_back({code, label, std::string(*title++)});
  return out;
}

// Entries with their own labels: label k is `stem` + "-" + k.
std::vector<GroupEntry> Numbered(const std::string& stem, std::initializer_list<std::string> codes,
                                 std::initializer_list<std::string_view> titles) {
  // The number ends up as the page: "Sch A" gives "Sch A-2" for the second code, which HeadingOf
  // turns into "Schedule A" and " Page 2". Codes and titles must pair up as in Group.
  std::vector<GroupEntry> out;
  auto title = titles.begin();
  int k = 1;
  for (const std::string& code : codes) {
    out.push_back({code, stem + "-" + std::to_string(k++), std::string(*title++)});
  }
  return out;
}

// The placeholders of the return type, in the order they are expanded.
std::vector<Expansion> ExpansionsFor(const std::string& t) {
  // Holds when the return type is a single letter of the given set. An empty or longer type
  // matches no set and gets just the depreciation row.
  auto is = [&t](std::string_view types) { return t.size() == 1 && types.find(t[0]) != std::string::npos; };
  std::vector<Expansion> rows;
  if (is("SPF")) {
    const char* who = t == "S"   ? "Shareholder Information"
                      : t == "P" ? "Partner Information"
                                 : "Fiduciary Information";
    // Type P turns "PK1MEN" into "PK1" and "PK1D"; for S and F the second code ends in "K1A".
    rows.push_back({t + "K1MEN",
                    {{t + "K1", "Sch K1", who},
                     {t + (t == "P" ? "K1D" : "K1A"), "Sch K1", "Distributive Share Items"}}});
  }
  if (is("CSPF")) {
    const bool f = t == "F";
    // Type F has codes of its own: "F6252MEN" becomes "F62522" and "F62522A", while "C6252MEN"
    // becomes "C6252" and "C6252A".
    rows.push_back({t + "6252MEN",
                    {{t + (f ? "62522" : "6252"), "6252-1", "Installment Sales"},
                     {t + (f ? "62522A" : "6252A"), "6252-2", "Installment Sales Related Party"}}});
  }
  if (is("B")) {
    rows.push_back(
        {"SCHAMEN1", Numbered("Sch A", {"SCHA1", "SCHA2", "SCHA3", "SCHA4"},
                              {"Sch A General Information", "Sch A Insured Pension Plans",
                               "Sch A Insured Welfare Plans", "Sch A Insured Welfare Plans (Cont'd)"})});
    rows.push_back({"SCHCMEN1", {{"SCHC3", "", ""}}});
  }
  if (is("C")) {
    rows.push_back({"1120XMEN", Numbered("1120X", {"1120X1", "1120X2"},
                                         {"Original Return Data", "Additional Information"})});
  }
  if (is("CSP")) rows.push_back({t + "4684MEN", {{t + "4684", "", ""}}});
  if (is("F")) rows.push_back({t + "6198MEN", {{t + "6198", "", ""}}});
  if (is("CSPF")) rows.push_back({t + "TDFMENU", {{t + "TDF2", "", ""}}});
  if (is("SP")) rows.push_back({t + "8825MEN", {{t + "88251", "", ""}}});
  {
    std::vector<GroupEntry> depreciation =
        Numbered("4562", {"4562-1", "4562-2", "4562-3", "4562-4", "DEPRMAIN"},
                 {"Depreciation Assets and Sec 179", "Depreciation", "Listed Depreciation & Amortization",
                  "Vehicle Use Information", "Asset Entry"});
    // Added for every return type. The record itself stays, so "P4562" is followed by "4562-1" to
    // "DEPRMAIN", whose codes carry no type letter.
    rows.push_back({t + "4562", std::move(depreciation), true});
  }
  if (!is("F")) return rows;
  // The trigger "F2" is also the first code of its own group. That does not repeat the expansion,
  // since Expand looks for each row's trigger once.
  rows.push_back(
      {"F2", Group("1041-2", {"F2", "F2A", "F2B", "F2C", "F2D", "F2E", "F2F", "F2G", "F2H", "F2I"},
                   {"Income & Expenses", "Interest Income", "Dividend Income", "Other Income",
                    "Interest Expense", "Tax Expense", "Fiduciary Fees", "Attorney/Accountant Fees",
                    "Other Deductions Not Subject to 2%", "Misc. Deductions Subject to 2%"})});
  rows.push_back({t + "SCHCMEN",
                  Numbered("Sch C", {t + "SCHC3", t + "SCHC4", t + "SCHC5", t + "SCHC3D", t + "SCHC5B"},
                           {"Sch C General Information", "Sch C Income/Cost of Goods Sold", "Sch C Expenses",
                            "Sch C Disposition Information", "Sch C PAL Carryover Information"})});
  rows.push_back({t + "SCHFMEN",
                  Numbered("Sch F", {t + "SCHF3", t + "SCHF4", t + "SCHF5", t + "SCHF3C", t + "SCHF5C"},
                           {"Sch F General Information", "Sch F Income/Cost of Goods Sold", "Sch F Expenses",
                            "Sch F Disposition Information", "Sch F PAL Carryover Information"})});
  rows.push_back(
      {t + "SCHEMEN", Numbered("Sch E", {t + "SchE3", t + "SchE4", t + "SchE3A", t + "SchE4D"},
                               {"Sch E Income & General Information", "Sch E Expenses",
                                "Sch E Disposition Information", "Sch E PAL Carryover Information"})});
  // The shared label "E-2" gives each of these sheets the heading "Schedule E" with " Page 2".
  rows.push_back({"K1MENU1", Group("E-2",
                                   {"K1E1", "K1E2", "K1E4", "K1P1", "K1P2", "K1P3", "K1P4", "K1S1", "K1S2",
                                    "K1S3", "K1E1A", "K1E2A"},
                                   {"1041 K-1 General Information", "1041 K-1 Income & Other Items",
                                    "1041 K-1 Pref's & Adjustments", "1065 K-1 General Information",
                                    "1065 K-1 Income & Deductions", "1065 K-1 Inv. Interest & Self-Emp.",
                                    "1065 K-1 Pref's & Adjustments", "1120S K-1 General Information",
                                    "1120S Income & Deductions", "1120S Pref's & Adjustments",
                                    "K-1 Disposition Information", "K-1 PAL Carryover Information"})});
  rows.push_back(
      {t + "4835MEN", Group("4835", {t + "48353", t + "48354", t + "48355", t + "48353A", t + "48355B"},
                            {"Form 4835 General Information", "Form 4835 Income", "Form 4835 Deductions",
                             "Form 4835 Disposition Information", "Form 4835 PAL Carryover Information"})});
  return rows;
}

// The first entry of the trigger becomes its group, all with the placeholder's menu number.
void Expand(std::vector<MenuEntry>& menu, const Expansion& x) {
  // Menu codes are padded to 10 characters, hence the trim before comparing. A trigger that the
  // list lacks leaves the menu as it is.
  const auto it = std::find_if(menu.begin(), menu.end(),
                               [&x](const MenuEntry& e) { return Text::Trim(e.code) == x.trigger; });
  if (it == menu.end()) return;
  // The group is built before the menu changes, because it reads the placeholder's description and
  // number. The number they share makes the whole group light the same panel label.
  std::vector<MenuEntry> group;
  for (const GroupEntry& g : x.entries) {
    group.push_back({Fit(g.code, kCodeWidth),
                     g.label.empty() ? it->description : DescriptionOf(g.label, g.title), it->number});
  }
  if (x.placeholderFirst) {
    menu.insert(it + 1, group.begin(), group.end());
    return;
  }
  *it = group.back();
  // The group's last entry has taken the placeholder's slot and the rest go in before it, which
  // keeps their order: for "PK1" and "PK1D", the second replaces the record and the first is
  // inserted ahead. The overwrite has to precede the insert, which invalidates `it`. Each row
  // needs at least one entry, or there would be no last one to take.
  group.pop_back();
  menu.insert(it, group.begin(), group.end());
}

// Reads a record count and refuses anything below 1, naming the list in the error.
// LoadInputScreenList depends on this when it removes the last record of each list.
int16_t CountItem(rt::FileTable& files, int n, const char* what) {
  const int16_t count = rt::ToInt16(files.InputNumber(n));
  if (count < 1) rt::Raise(rt::kErrIllegalFunctionCall, std::string(what) + " " + std::to_string(count));
  return count;
}

// ---------------------------------------------------------------------------------------------------------
// Screens and boxes

int16_t MessageBox(Machine& m, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d, int16_t mode = 0) {
  rt::DynArray<std::string> lines;
  lines.Dim(1, 4);
  lines(1) = a;
  lines(2) = b;
  lines(3) = c;
  lines(4) = d;
  // Carries the box's mode in and the user's key out.
  int16_t key = mode;
  ERRMSG::ERRMSG(m, lines, key, m.cb.BoxAttr);
  return key;
}

void Blanks(Machine& m, int row, int col, int count, int attr) {
  m.rt.Screen().FillAt(row, col, count, ' ', attr);
}

// Only the attributes of a rectangle.
void Colour(Machine& m, int top, int left, int bottom, int right, int attr) {
  for (int r = top; r <= bottom; ++r) m.rt.Screen().SetAttrAt(r, left, right - left + 1, attr);
}

// Column of a text centred about column 40, the half length rounded as the run-time does.
int CentredAt40(std::string_view text) {
  // The 12 characters of "INPUT SHEETS" give 40 - 6 = column 34; a text too long for that starts
  // in column 1.
  return std::max<int>(1, rt::ToInt16(40.0 - static_cast<double>(text.size()) / 2.0));
}

// ---------------------------------------------------------------------------------------------------------
// The program

struct Program {
  explicit Program(Machine& machine) : m(machine) {}
  Machine& m;
  kit::ScreenLibrary library;
  // Lives as long as the program, so after printing the list reopens at the entry and scroll
  // position it had.
  PROQRV1::ListSettings settings;
  InputSheetMenu menu;
  bool loaded = false;   // the menu is in: a restart would not meet the same error again
  bool stopped = false;  // an error before that was left with Esc: straight to the close-out
  // 0 stands for no open channel, which is what ClosePrinter tests.
  int printer = 0;       // file number of the printer channel while it is open
};

// The trap of every statement: Enter retries; anything else starts the program again, or closes out while
// the menu is not yet in.
rt::TrapAnswer OnError(Program& p, const rt::RuntimeError& e) {
  Machine& m = p.m;
  const int16_t key = MessageBox(m, "ERROR DETECTED", std::string(rt::ErrorText(e.Number())), "",
                                 "Press Esc to stop, Enter to retry", ERRMSG::kOnlyTheFourKeys);
  if (key == ERRMSG::kEnter) return rt::TrapAnswer::kRetry;
  // Before the menu is in, a fresh start would stop at the same statement for ever: close out instead.
  if (!p.loaded) {
    // The failed step never reports its own result, so this flag is what makes Main skip the steps
    // that follow.
    p.stopped = true;
    return rt::TrapAnswer::kResumeNext;
  }
  // Open files, the printer channel among them, are closed before the program is started again
  // under the id that Main stored.
  m.rt.Files().CloseAll();
  m.rt.Chain(m.cb.ProgramId);
}

// The operation passed in is retried as one piece, so it must be repeatable from its first
// statement.
template <typename Op>
void Guard(Program& p, Op&& op) {
  rt::Guarded(p.m, std::forward<Op>(op));
}

// No leading zeros, padded to 8 columns: month 12, day 31 and year 1999 fill them exactly as
// "12/31/99".
std::string TodayTextOf(const rt::Date& d) {
  return Fit(std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year % 100), 8);
}

// Setup; false when the screen library is not there.
bool Setup(Program& p) {
  Machine& m = p.m;
  m.cb.TodayText = TodayTextOf(m.rt.Clock().Today());
  const std::string firm = m.cb.EntryText32(kOptionFirmName).Str();
  m.cb.EntryText73.Dim(0, 1);
  m.cb.EntryText73(1) = firm;
  p.settings.colours.fill(m.cb.BoxAttr);
  p.settings.colours[4] = m.cb.LineAttr;
  // A value of -1 would send the list back to its first entry; 0 lets it keep its position.
  p.settings.restart = 0;
  // For type P the library is "P00.SLB". A result other than 0 from Open is reported and ends the
  // run through the false return.
  const std::string name = m.cb.ReturnTypeLetter + "00.SLB";
  if (p.library.Open(ASCIIZ::ASCIIZ(name), m.rt.Files().CurrentSettings()) != 0) {
    MessageBox(m, "FILE NOT FOUND", "Files for system " + rt::UpperAscii(name.substr(0, 1)),
               "have not been installed.", "Press any key to continue");
    return false;
  }
  m.cb.ScreenBuffer(1) = m.cb.LineAttr;
  SCRNLIB::UseColourTable(m, p.library);
  return true;
}

// The file is looked for first, so that a missing list gets a plain message and ends the run
// instead of going to the error trap. A list that exists but is malformed still raises its error
// there.
bool LoadMenu(Program& p) {
  Machine& m = p.m;
  const std::string name = InputScreenListName(m);
  if (!m.rt.Files().Exists(name)) {
    MessageBox(m, "FILE NOT FOUND", "Files for this system", "have not been installed.",
               "Press any key to continue");
    return false;
  }
  LoadInputScreenList(m, name, p.menu);
  return true;
}

// The stored screen goes up first and the key line, colours and blanked fields are laid over it.
// Rows 4 to 23, columns 3 to 54, are the list's area.
void ShowMenuScreen(Program& p) {
  Machine& m = p.m;
  p.library.Show(m.rt.Screen(), "FormMenu");
  const std::string keys = "F10/Alt-P: Print      Space/Enter: Mark Entry";
  m.rt.Screen().WriteAt(25, (80 - static_cast<int>(keys.size())) / 2, keys, m.cb.LineAttr);
  Colour(m, 4, 3, 23, 54, m.cb.BoxAttr);
  Blanks(m, 2, 1, 20, m.cb.LineAttr);
  Blanks(m, 22, 5, 24, m.cb.BoxAttr);
}

// The box of the stop dialog: the title in its top border, two lines between blank rows, a shadow.
void StopBox(Machine& m, std::string_view first, std::string_view second) {
  // The text rows and the shadow below use fixed numbers that belong to this area: it ends at row
  // 20 and column 65, so the shadow lies in row 21 and column 66. Moving the box means changing
  // them too.
  constexpr kit::BoxArea kBox{.top = 15, .left = 14, .bottom = 20, .right = 65};
  rt::Screen& s = m.rt.Screen();
  m.rt.Sound().Tone(525, 3);
  const int attr = m.cb.BoxAttr;
  kit::DrawBox(s, kBox, kit::FrameStyle::kDouble, attr);
  auto centred = [&](int row, std::string_view text) {
    // The box is 52 columns wide, so the 18 characters of the title start at 14 + 34 / 2 = column
    // 31.
    s.WriteAt(row, kBox.left + (kBox.right - kBox.left + 1 - static_cast<int>(text.size())) / 2, text, attr);
  };
  centred(kBox.top, " PRINTING STOPPED ");
  centred(17, first);
  centred(18, second);
  for (int r = 16; r <= 21; ++r) s.SetAttrAt(r, 66, 1, kit::kShadowAttr);
  s.SetAttrAt(21, 15, 52, kit::kShadowAttr);
}

// Esc while printing: Enter goes on, Esc stops (true).
bool StopDialog(Program& p) {
  // Keys other than Enter and Esc are ignored. After Esc the second box just waits to be
  // acknowledged, so both keys return true there and PrintMarkedSheets leaves its loop.
  Machine& m = p.m;
  kit::SavedScreen saved(m.rt.Screen());
  StopBox(m, "YOU HAVE STOPPED THE PRINTING.  PRESS THE", "ENTER KEY TO CONTINUE OR ESC TO QUIT PRINTING");
  for (;;) {
    const rt::Key k = m.rt.Keyboard().Read();
    if (k == rt::keys::kEnter) return false;
    if (k == rt::keys::kEsc) break;
  }
  // The first box is taken away before the second snapshot, so that `again` holds the progress
  // screen without a box on it.
  saved.Restore();
  kit::SavedScreen again(m.rt.Screen());
  StopBox(m, "YOU HAVE STOPPED THE PRINTING", "PRESS ENTER TO RETURN TO THE MENU.");
  for (;;) {
    const rt::Key k = m.rt.Keyboard().Read();
    if (k == rt::keys::kEnter || k == rt::keys::kEsc) return true;
  }
}

// Writes to the printer channel, each a statement of its own under the trap.
class Printer {
 public:
  // With one guarded write per line, Enter in the error box repeats that line and not the sheet
  // from its top.
  explicit Printer(Program& p) : p_(p) {}
  void Line(const std::string& text = {}) {
    Guard(p_, [&] { p_.m.rt.Files().PrintLine(p_.printer, text); });
  }
  void Raw(const std::string& text) {
    Guard(p_, [&] { p_.m.rt.Files().Print(p_.printer, text); });
  }

 private:
  Program& p_;
};

// Does nothing when no channel is open, so it can be called on every way out. The number is
// cleared after the close, so a failed close leaves it set for a retry.
void ClosePrinter(Program& p) {
  if (p.printer != 0) p.m.rt.Files().Close(p.printer);
  p.printer = 0;
}

// The screen's text as it is stored, drawn off the display: 25 lines of 80 characters.
std::vector<std::string> SheetLines(Program& p, const std::string& code) {
  // Drawing into a separate Screen leaves the progress display alone. A missing screen gets a
  // message, and the 25 lines are then read from the image as it stands, so PrintSheet can index
  // its rows either way.
  rt::Screen image;
  if (!p.library.Show(image, code)) {
    MessageBox(p.m, "SCREEN NOT FOUND", "Name: [" + code + "]", "", "Press any key to continue");
  }
  std::vector<std::string> lines;
  for (int r = 1; r <= rt::kScreenRows; ++r) {
    std::string line;
    for (int c = 1; c <= rt::kScreenCols; ++c) line += static_cast<char>(image.At(r, c).ch);
    lines.push_back(std::move(line));
  }
  return lines;
}

void ShowProgress(Program& p, const std::string& description, int left) {
  Machine& m = p.m;
  FIXLINE::FIXLINE(m);
  Blanks(m, 13, 32, 32, m.cb.LineAttr);
  Blanks(m, 15, 56, 8, m.cb.LineAttr);
  std::string d = Text::Trim(description);
  // Takes out the last two padding blanks and the colon: "1041-2  : Interest Income" becomes
  // "1041-2 Interest Income". A label with fewer than two blanks before its colon stays as it is.
  if (const auto at = d.find("  :"); at != std::string::npos) d.erase(at, 3);
  // 31 characters from column 33 end in column 63, the last column blanked for this field.
  d = Text::RTrim(d.substr(0, std::min<std::size_t>(d.size(), 31)));
  FLASHMSG::FLASHMSG(m, " Printing " + d + " ");
  m.rt.Screen().WriteAt(13, 33, d, m.cb.LineAttr);
  m.rt.Screen().WriteAt(15, 57, rt::Str(static_cast<int64_t>(left)) + " ", m.cb.LineAttr);
}

// The laser path takes its heading from the header file and changes the line spacing. The other
// path writes the heading as text and spreads the body with a blank line after each row.
void PrintSheet(Program& p, Printer& out, int entry, int left, bool laser, std::string& typeTitle) {
  Machine& m = p.m;
  const std::vector<std::string> screen = SheetLines(p, Text::Trim(p.menu.codes(entry)));
  const std::string& description = p.menu.descriptions(entry);
  ShowProgress(p, description, left);
  const SheetHeading h = HeadingOf(description);
  if (laser) {
    Guard(p, [&] {
      // Built inside the guarded call because SendHeaderFile pads it in place, so a retry starts
      // from the plain text. `typeTitle` is padded as well, but once it has its 30 characters,
      // padding it again for the next sheet changes nothing.
      std::string title = h.head + h.page;
      PROQRV1::SendHeaderFile(m, std::string(kHeaderFile), title, typeTitle, p.printer);
    });
    for (int i = 0; i < 10; ++i) out.Line();
    // In PCL this sets 4 lines per inch, so the 20 body rows take 5 inches without extra blank
    // lines.
    out.Line("\x1b&l4D");
  } else {
    out.Line();
    out.Line();
    out.Line("     Quorvel");
    out.Line("     Velmora" + std::string(15, ' ') + h.head + h.page);
    out.Line("     " + typeTitle);
    out.Line("     Client I.D. Number:  ____________________");
    out.Line();
    out.Line(std::string(80, '-'));
    out.Line();
  }
  for (int r = 4; r <= 23; ++r) {
    std::string line = screen[static_cast<std::size_t>(r - 1)];
    for (char& c : line) {
      // Without the cast, a signed char would make codes from 128 up negative and the test would
      // miss them. Codes 128 to 218 print as blanks, the line character 196 among them; 219 and up
      // go through.
      const auto code = static_cast<uint8_t>(c);
      if (code >= 128 && code <= 218) c = ' ';
    }
    out.Line(line.substr(0, 79));
    if (!laser) out.Line();
  }
  // The laser goes back to 6 lines per inch here, or the blank lines at the head of the next sheet
  // would be spaced at 4.
  out.Line(laser ? std::string("\x1b&l6D") : std::string(80, '-'));
  // Sent without a line end, which would push the next sheet down by one line.
  out.Raw("\f");
}

// The printer's soft fonts, when the options ask for them; false when the user left with Esc.
bool DownloadFonts(Program& p) {
  Machine& m = p.m;
  p.library.Show(m.rt.Screen(), "QRVPRT4");
  Blanks(m, 2, 1, 30, m.cb.LineAttr);
  int16_t port = 0;  // taken as port 1
  // Starts at a value other than 27, so printing goes on unless the download reports Esc.
  int16_t result = 9;
  Guard(p, [&] { SOFTFONT::DownloadSoftFonts(m, p.library, port, result); });
  return result != 27;
}

void PrintMarkedSheets(Program& p) {
  Machine& m = p.m;
  auto& options = m.cb.EntryText32;
  const std::string device = Text::Trim(options(kOptionDevice).Str());
  // The trimmed name goes back into the common block, so later readers of the option get it
  // without blanks.
  options(kOptionDevice) = device;
  // The option names a printer port; any other text (a file name) would be created or emptied.
  if (!device.empty() && !rt::PortName(device)) {
    MessageBox(m, "INVALID PRINTER PORT", "Option: [" + device + "]", "Use LPT1-LPT3, COM1-COM3 or PRN",
               "Press any key to continue");
    return;
  }
  const std::string target = device.empty() ? std::string(kDefaultDevice) : device + ":BIN";
  // ClosePrinter comes first so that a retry after a failed SetWidth closes the channel of the
  // attempt before. For that, the number is stored as soon as Open has succeeded.
  Guard(p, [&] {
    ClosePrinter(p);
    const int n = m.rt.Files().FreeFile();
    m.rt.Files().Open(n, target, rt::FileMode::kOutput);
    p.printer = n;
    // Keeps inserted line ends out of escape sequences and header data.
    m.rt.Files().SetWidth(n, rt::FileTable::kNoLineBreaking);
  });
  const bool laser = Text::Trim(options(kOptionLaser).Str()) == "LASER";
  // The channel is already open while the fonts are sent, so leaving with Esc has to close it
  // before going back to the menu.
  if (laser && Text::Trim(options(kOptionFonts).Str()) == "D" && !DownloadFonts(p)) {
    ClosePrinter(p);
    return;
  }

  p.library.Show(m.rt.Screen(), "PRINT5");
  Blanks(m, 2, 1, 30, m.cb.LineAttr);
  Blanks(m, 2, 1, 79, m.cb.LineAttr);
  const std::string_view banner = "INPUT SHEETS";
  m.rt.Screen().WriteAt(2, CentredAt40(banner), banner, m.cb.LineAttr);
  m.rt.Screen().WriteAt(13, 18, "Form printing:", m.cb.LineAttr);
  m.rt.Screen().WriteAt(15, 18, "Forms left to print..................:", m.cb.LineAttr);
  std::string typeTitle = ReturnTypeTitle(m.cb.ReturnTypeLetter);

  Printer out(p);
  const int k = p.menu.markCount;
  for (int j = 1; j <= k; ++j) {
    const int e = p.menu.marks(j);
    // Marks index the menu arrays directly, so one outside 1..Count() is skipped.
    if (e <= 0 || e > p.menu.Count()) continue;
    // The counter excludes the sheet being printed: three marks show 2, 1 and 0.
    PrintSheet(p, out, e, k - j, laser, typeTitle);
    // The keyboard is polled between sheets, so a sheet under way is finished before Esc takes
    // effect. Another waiting key is read and dropped.
    if (const auto key = m.rt.Keyboard().Inkey(); key && *key == rt::keys::kEsc && StopDialog(p)) break;
  }
  ClosePrinter(p);
}

bool IsPrintKey(int16_t key) {
  return key == PROQRV1::kKeyF10 || key == PROQRV1::kKeyAltP || key == PROQRV1::kKeyCtrlP;
}

void MenuLoop(Program& p) {
  Machine& m = p.m;
  InputSheetMenu& menu = p.menu;
  ShowMenuScreen(p);
  for (;;) {
    int16_t key = 0;
    Guard(p, [&] {
      // The list window takes its place from the cursor: row 6 puts its first line on row 7.
      // Drawing and printing move the cursor, so it is set before each call.
      m.rt.Screen().Locate(6, 3);
      PROQRV1::InputSheetList(m, menu.descriptions, m.cb.InputScreenTable, menu.menuNumbers, menu.marks,
                              menu.markCount, key, p.settings);
    });
    if (key == PROQRV1::kKeyEsc) return;
    // A print key with nothing marked brings the list up again.
    if (!IsPrintKey(key) || menu.markCount <= 0) continue;
    const auto marks = menu.marks.Elements().subspan(1);  // element 0 is not a mark
    // Marks are stored in the order they were made; sorting prints them in menu order, so 7, 2, 5
    // come out as 2, 5, 7. The range ends at markCount because zeros in the unused slots would
    // otherwise move to the front.
    std::sort(marks.begin(), marks.begin() + menu.markCount);
    kit::SavedScreen saved(m.rt.Screen());
    PrintMarkedSheets(p);
    saved.Restore();
    // The restored picture still shows the lit entry and label, so each area is given one plain
    // colour again.
    Colour(m, 4, 55, 23, 80, m.cb.LineAttr);
    Colour(m, 4, 3, 23, 54, m.cb.BoxAttr);
    // Marks left here would be shown as marked by the next InputSheetList call.
    ClearSlots(menu.marks, 1, menu.marks.UBound());
    menu.markCount = 0;
  }
}

}  // namespace

std::string InputScreenListName(const Machine& m) {
  return m.cb.ReturnTypeLetter + "00FRMSL.DAT";
}

// Records are gathered in local vectors and stored after the whole file has been read, so a failed
// read leaves the menu and the common table as they were. The closer releases the file on both
// ways out, which lets a retry open it afresh.
void LoadInputScreenList(Machine& m, const std::string& fileName, InputSheetMenu& menu) {
  rt::FileTable& files = m.rt.Files();
  const int n = files.FreeFile();
  files.Open(n, fileName, rt::FileMode::kInput);
  rt::CloseOnExit closer(files, n);
  std::vector<MenuEntry> entries;
  std::vector<InputScreenEntry> table;
  // Tracks the part being read. The catch puts it into the message, as in "P00FRMSL.DAT: menu
  // record 3: ...", and keeps the error number.
  std::string where = "menu header";
  try {
    files.InputItem(n);
    const int16_t count = CountItem(files, n, "menu count");
    files.InputItem(n);
    for (int r = 1; r <= count; ++r) {
      where = "menu record " + std::to_string(r);
      MenuEntry e;
      e.code = Fit(files.InputItem(n), kCodeWidth);
      const std::string description = files.InputItem(n);
      // The first character of the description is dropped, so a text of one character or none
      // becomes all blanks.
      e.description = Fit(description.size() > 1 ? std::string_view(description).substr(1) : "",
                          PROQRV1::kDescriptionWidth);
      e.number = rt::ToInt16(files.InputNumber(n));
      // Reads past the rest of the line, so that the next record starts on its own line.
      files.LineInput(n);
      entries.push_back(std::move(e));
    }
    for (const Expansion& x : ExpansionsFor(m.cb.ReturnTypeLetter)) Expand(entries, x);
    where = "table header";
    files.InputItems(n, 2);
    const int16_t tableCount = CountItem(files, n, "table count");
    for (int r = 1; r <= tableCount; ++r) {
      where = "table record " + std::to_string(r);
      InputScreenEntry e;
      const std::string code = Text::Trim(files.InputItem(n)).substr(0, kTableCodeWidth);
      e.SetScreenCode(code);
      // Cutting at 20 characters can leave a blank at the end, hence the second trim. The panel
      // uses this length to light the label.
      e.SetCodeLength(static_cast<int16_t>(Text::Trim(code).size()));
      e.SetRow(rt::ToInt16(files.InputNumber(n)));
      e.SetColumn(rt::ToInt16(files.InputNumber(n)));
      table.push_back(e);
    }
  } catch (const rt::RuntimeError& e) {
    rt::Raise(e.Number(), fileName + ": " + where + ": " + e.what());
  }
  // The last record of each list is read but not kept.
  entries.pop_back();
  // Neither list can be empty here: CountItem refuses counts below 1 and Expand never shortens the
  // menu.
  table.pop_back();
  // Taken after expansion and removal, so it can differ from the count in the file.
  const int count = static_cast<int>(entries.size());
  menu.codes.Dim(0, count);
  menu.descriptions.Dim(0, count);
  menu.menuNumbers.Dim(0, count);
  // One slot per entry, so that all of them can be marked.
  menu.marks.Dim(0, count);
  menu.markCount = 0;
  for (int i = 1; i <= count; ++i) {
    const MenuEntry& e = entries[static_cast<std::size_t>(i - 1)];
    menu.codes(i) = e.code;
    menu.descriptions(i) = e.description;
    menu.menuNumbers(i) = e.number;
  }
  m.cb.InputScreenTable.Dim(0, static_cast<int32_t>(table.size()));
  for (std::size_t i = 0; i < table.size(); ++i)
    m.cb.InputScreenTable(static_cast<int32_t>(i + 1)) = table[i];
}

// Works on the label before the colon: "6252-1" gives "Form 6252" and " Page 1", and an empty
// label gives "Form ". The fixed names are tested first, because the rule for labels that start
// with a letter would make "TDF-1" into "Schedule TDF" with " Page 1".
SheetHeading HeadingOf(const std::string& description) {
  const std::size_t colon = description.find(':');
  const std::string t = Text::Trim(colon == std::string::npos ? description : description.substr(0, colon));
  std::string title;
  if (t == "CONTRWKT" || t == "NOLWKT") {
    title = t;
  } else if (t == "DW") {
    title = "Dellwin 1";
  } else if (t == "DW-1") {
    title = "Dellwin 2";
  } else if (t == "TDF") {
    title = "TDF Page 1";
  } else if (t == "TDF-1") {
    title = "TDF Page 2";
  } else if (!t.empty() && static_cast<uint8_t>(t[0]) >= 'A') {
    // "SCH " is blanked out so the word does not appear twice: "Sch A-2" becomes "Schedule A-2".
    // The search uses an upper-case copy, which leaves the label's own case alone.
    std::string rest = t;
    if (const auto at = Text::UpperCase(rest).find("SCH "); at != std::string::npos)
      rest.replace(at, 4, "    ");
    title = "Schedule " + Text::Trim(rest);
  } else {
    title = "Form " + t;
  }
  SheetHeading h;
  if (const auto dash = title.find('-'); dash != std::string::npos) {
    h.head = title.substr(0, dash);
    h.page = " Page " + title.substr(dash + 1);
  } else {
    h.head = title;
  }
  // Reaches labels that start with a digit: "1120 Sch D" becomes "Form 1120 Schedule D".
  if (const auto at = Text::UpperCase(h.head).find("SCH "); at != std::string::npos) {
    h.head = h.head.substr(0, at) + "Schedule " + h.head.substr(at + 4);
  }
  return h;
}

std::string ReturnTypeTitle(const std::string& letter) {
  static constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
      {"C", "Corporate Tax Return"}, {"S", "Sub-S Corporation Tax Return"}, {"P", "Partnership Tax Return"},
      {"F", "Fiduciary Tax Return"}, {"N", "Non-Profit Tax Return"},        {"B", "Benefit Plan Tax Return"},
  };
  for (const auto& [code, title] : kTitles) {
    if (letter == code) return std::string(title);
  }
  // A letter outside the table, lower case included, leaves the sheet without a return name.
  return {};
}

void Main(Machine& m) {
  Program p(m);
  // The id and then the trap are set before the first guarded step, because OnError chains to this
  // id.
  m.cb.ProgramId = "PROQRV";
  m.rt.SetTrap([&p](const rt::RuntimeError& e) { return OnError(p, e); });
  bool run = true;
  Guard(p, [&] { run = Setup(p); });
  // A step left through the error box does not update `run`, so `stopped` has to be tested as
  // well.
  if (run && !p.stopped) Guard(p, [&] { run = LoadMenu(p); });
  // From here on, leaving an error with Esc restarts the program instead of closing it out.
  p.loaded = true;
  if (run && !p.stopped) MenuLoop(p);
  p.library.Close();
  ClosePrinter(p);
  // The library and the printer are closed first, since Chain hands control to the other program.
  if (m.rt.ProgramExists("UTILITY")) m.rt.Chain("UTILITY");
}

}  // namespace taxsuite::PROQRV
