#include "prep_stage34/I00PREP9.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prep_stage34/Stage4Statement.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/Files.h"
#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/INDASH.h"
#include "shared/INPUT8.h"
#include "shared/PADSTR.h"
#include "shared/PRTMISC0.h"
#include "shared/PrepStageFrame.h"
#include "shared/TextHelpers.h"

namespace taxsuite::I00PREP9 {

namespace {

using Lines = std::vector<std::string>;

constexpr int16_t kWidth = 76;
constexpr int kHeaderLines = 5;
constexpr int kFirstBodyLine = kHeaderLines + 1;
constexpr int kLastBodyLine = 52;
// The first line of a record that stands directly under a list heading at the top of a page.
constexpr int kUnderTopHeading = kFirstBodyLine + 3;

// The caption followed by "." up to `fillTo` characters.
std::string Leader(std::string_view caption, int fillTo) {
  return std::string(caption) +
         PADSTR::RightJustify("", ".", static_cast<int16_t>(fillTo - static_cast<int>(caption.size())));
}

std::string Rule(int length) {
  return PADSTR::RightJustify("", "-", static_cast<int16_t>(length));
}

// A blank line, the title and its rule.
Lines Heading(std::string_view blank, std::string_view title) {
  return {std::string(blank), std::string(title), Rule(static_cast<int>(title.size()))};
}

void Append(Lines& to, const Lines& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// Where the schedule stands: the page being walked, the next line on it and the copy being prepared. Pages
// before the copy's own are only counted; the copy's own page is written into FormLines.
class Layout {
 public:
  enum class Check { kRoom, kTurned, kComplete };

  Layout(Machine& m, int copy) : m_(m), copy_(copy) {}

  int NextLine() const { return line_; }
  bool OnOwnPage() const { return page_ == copy_; }

  // A list's lines: written on the copy's own page, counted on the pages before it.
  void Place(const Lines& lines) {
    for (const std::string& text : lines) {
      if (OnOwnPage()) Write(line_, text);
      ++line_;
    }
  }

  // The check after each fixed block, after each list record and before each passive record: a page whose
  // next line lies beyond
  // the body turns over while walking, and completes the copy on its own page.
  Check PageCheck() {
    if (line_ <= kLastBodyLine) return Check::kRoom;
    if (OnOwnPage()) return Check::kComplete;
    ++page_;
    line_ = kFirstBodyLine;
    return Check::kTurned;
  }

  void Write(int line, const std::string& text) {
    // A line beyond the form's lines is left out rather than written outside them.
    if (m_.cb.FormLines.Contains(line)) m_.cb.FormLines(line) = text;
  }

 private:
  Machine& m_;
  int copy_;
  int page_ = 1;
  int line_ = kFirstBodyLine;
};

void WriteHeader(Machine& m, Layout& layout, int copy) {
  const std::string nextYear = Text::Trim(rt::Str(static_cast<int64_t>(rt::Val(m.cb.TaxYearDigits)) + 1));
  const std::string title = copy == 1
                                ? Text::Repeat(" ", 19) + "Schedule of Carryforward Amounts to 19" + nextYear
                                : Text::Repeat(" ", 12) + "Schedule of Carryforward Amounts to 19" +
                                      nextYear + " - Page " + Text::Trim(rt::Str(static_cast<int64_t>(copy)));
  const std::string& name = m.cb.HeadingVars(1);
  const auto room = static_cast<int16_t>(kWidth - static_cast<int>(Text::Trim(name).size()));
  const std::string nameLine =
      name + PADSTR::RightJustify(INDASH::INDASH(m.cb.HeadingVars(6), "s"), " ", room);
  const std::string header[kHeaderLines] = {title, "", "", nameLine, Rule(kWidth)};
  for (int i = 0; i < kHeaderLines; ++i) layout.Write(i + 1, header[i]);
}

// ---- the fixed blocks ----

struct FixedLine {
  std::string_view caption;
  int fillTo;
  std::string_view indent;
  int16_t slot;
};

std::string FixedAmountLine(Machine& m, const FixedLine& line) {
  const auto width = static_cast<int16_t>(kWidth - static_cast<int>(line.indent.size()));
  return std::string(line.indent) + PRTMISC0::AmountLine(Leader(line.caption, line.fillTo),
                                                         rt::Str(m.cb.AmountsArray(line.slot)), width);
}

// One test for a heading and its lines, so an amount under half a dollar prints no line without a heading.
bool Shows(Machine& m, const FixedLine& line) {
  return rt::RoundHalfUp(m.cb.AmountsArray(line.slot)) != rt::Currency();
}

bool AnyShown(Machine& m, std::span<const FixedLine> lines) {
  for (const FixedLine& line : lines) {
    if (Shows(m, line)) return true;
  }
  return false;
}

void AppendShown(Machine& m, Lines& out, std::span<const FixedLine> lines) {
  for (const FixedLine& line : lines) {
    if (Shows(m, line)) out.push_back(FixedAmountLine(m, line));
  }
}

constexpr FixedLine kContributions[] = {
    {.caption = "50% Contributions", .fillTo = 63, .indent = "", .slot = 761},
    {.caption = "30% Contributions", .fillTo = 63, .indent = "", .slot = 760}};
constexpr FixedLine kHomeOfScheduleA[] = {
    {.caption = "Operating Expenses", .fillTo = 61, .indent = "  ", .slot = 3527},
    {.caption = "Excess Casualty Losses and Depreciation", .fillTo = 61, .indent = "  ", .slot = 3528}};

struct FixedBlock {
  std::string_view title;
  std::array<FixedLine, 2> lines;
};

constexpr FixedBlock kScheduleD = {
    .title = "Schedule D",
    .lines = {{{.caption = "Short-term Capital Loss", .fillTo = 63, .indent = "", .slot = 290},
               {.caption = "Long-term Capital Loss", .fillTo = 63, .indent = "", .slot = 457}}}};
constexpr FixedBlock kLaterBlocks[] = {
    {.title = "Form 2106 #1, Business Use of Home",
     .lines = {{{.caption = "Operating Expenses", .fillTo = 63, .indent = "", .slot = 3553},
                {.caption = "Excess Casualty Losses and Depreciation",
                 .fillTo = 63,
                 .indent = "",
                 .slot = 3554}}}},
    {.title = "Form 2106 #2, Business Use of Home",
     .lines = {{{.caption = "Operating Expenses", .fillTo = 63, .indent = "", .slot = 3582},
                {.caption = "Excess Casualty Losses and Depreciation",
                 .fillTo = 63,
                 .indent = "",
                 .slot = 3583}}}},
    // Both captions are longer than the room beside the amount: AmountLine cuts them.
    {.title = "Miscellaneous",
     .lines = {{{.caption = "Form 4952 - Disallowed Inv. Interest from 1995 Form 4952, Line 7",
                 .fillTo = 75,
                 .indent = "",
                 .slot = 1105},
                {.caption = "Form 4562 - Disallowed Section 179 Deduction",
                 .fillTo = 75,
                 .indent = "",
                 .slot = 901}}}}};

Lines BlockLines(Machine& m, const FixedBlock& block) {
  Lines out;
  if (AnyShown(m, block.lines)) Append(out, Heading(" ", block.title));
  AppendShown(m, out, block.lines);
  return out;
}

Lines ScheduleALines(Machine& m) {
  Lines out;
  const bool contributions = AnyShown(m, kContributions);
  const bool home = AnyShown(m, kHomeOfScheduleA);
  if (contributions || home) Append(out, Heading(" ", "Schedule A"));
  AppendShown(m, out, kContributions);
  if (home) {
    if (contributions) out.emplace_back();
    out.emplace_back("Business Use of Home:");
  }
  AppendShown(m, out, kHomeOfScheduleA);
  return out;
}

// ---- the data-file lists ----

struct ListAmount {
  std::string_view caption;
  int16_t field;  // of EntryText7
};

struct DataList {
  int16_t file;
  std::string_view title;
  std::string_view nameCaption;
  int16_t nameField;  // of EntryTextG
  std::array<ListAmount, 2> amounts;
};

constexpr DataList kBusinesses = {
    .file = 1,
    .title = "Schedule C - Business Use of Home Carryovers",
    .nameCaption = "  Business Name:  ",
    .nameField = 222,
    .amounts = {{{.caption = "Operating Expenses", .field = 1349},
                 {.caption = "Excess Casualty Losses and Depreciation", .field = 1350}}}};
constexpr DataList kRentals = {.file = 2,
                               .title = "Schedule E - Vacation Rental Carryovers",
                               .nameCaption = "  Description:  ",
                               .nameField = 234,
                               .amounts = {{{.caption = "Unused Rental Expenses", .field = 1354},
                                            {.caption = "Unused Rental Depreciation", .field = 1353}}}};

// The lines of the record in the class arrays, none when neither amount is above 0.
Lines RecordLines(Machine& m, const DataList& list, bool placedBefore, int line) {
  Lines out;
  bool qualifies = false;
  for (const ListAmount& a : list.amounts)
    qualifies = qualifies || rt::Val(m.cb.EntryText7(a.field).Str()) > 0;
  if (!qualifies) return out;
  if (!placedBefore || line == kFirstBodyLine) {
    Append(out, Heading(" ", list.title));
    line += 3;
  }
  if (placedBefore && line != kUnderTopHeading) out.emplace_back();
  out.push_back(std::string(list.nameCaption) + Text::Trim(m.cb.EntryTextG(list.nameField).Str()));
  for (const ListAmount& a : list.amounts) {
    const std::string text = m.cb.EntryText7(a.field).Str();
    if (rt::Val(text) > 0)
      out.push_back("  " + PRTMISC0::AmountLine(Leader(a.caption, 61), text, kWidth - 2));
  }
  return out;
}

// False when a page check completed the copy.
bool RunDataList(Machine& m, Layout& layout, const DataList& list) {
  const std::string name(rt::TrimDosName(m.cb.DataFileTable(list.file).Data()));
  if (name.empty() || !m.rt.Files().Exists(name)) return true;
  m.cb.CurrentDataFile = list.file;
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const int32_t count = INPUT8::RecordCount(m);
  bool placed = false;
  for (int32_t r = 1; r <= count; ++r) {
    INPUT8::ReadRecord(m, r);
    INPUT8::UnpackRecord(m);
    const Lines lines = RecordLines(m, list, placed, layout.NextLine());
    if (!lines.empty()) {
      layout.Place(lines);
      placed = true;
    }
    if (layout.PageCheck() == Layout::Check::kComplete) {
      Stage4Statement::CloseKeepingFile(m, list.file);
      return false;
    }
  }
  Stage4Statement::CloseKeepingFile(m, list.file);
  return true;
}

// ---- the passive lists ----

constexpr int kHeaderItems = 6;
constexpr int kRecordItems = 10;
constexpr int kKinds = 5;

struct Kind {
  std::string_view subHeading;
  std::string_view nameCaption;
  std::string_view lossCaption;
};

constexpr Kind kKindsTable[kKinds] = {
    {"  Schedule C", "    Business Name:  ", "Trade or Business Loss"},
    {"  Schedule E - Rental Property", "    Property Name:  ", "Rental Passive Loss"},
    {"  Schedule E - K-1's", "    Entity Name:  ", "Operating / Rental Loss"},
    {"  Schedule F", "    Farm Name:  ", "Farm Passive Loss"},
    {"  Form 4835", "    Farm Rental Name:  ", "Farm Rental Passive Loss"},
};
// Captions of amounts 2 to 6; amount 6 is printed for the K-1 kind only.
constexpr std::string_view kOtherCaptions[] = {"Short-term Loss - Schedule D", "Long-term Loss - Schedule D",
                                               "Part I Loss - Form 4797", "Part II Loss - Form 4797",
                                               "Investment Interest Expense - Form 4952"};
constexpr int kK1Kind = 3;

struct PassiveList {
  std::string_view extension;  // before the year's digits
  std::string_view title;
};

constexpr PassiveList kPassiveLists[] = {{".P", "Passive Activity Loss Carryovers"},
                                         {".A", "AMT Passive Activity Loss Carryovers"}};

// Kind 1 to 5 of an activity record, 0 for any other kind.
int KindOf(const std::string& item) {
  for (int k = 1; k <= kKinds; ++k) {
    if (item == std::to_string(k)) return k;
  }
  return 0;
}

std::string PassiveAmountLine(std::string_view caption, const std::string& amount) {
  return "    " + PRTMISC0::AmountLine(Leader(caption, 59), amount, kWidth - 4);
}

// Items 1 to 10 of an activity record: kind, -, name, -, amounts 1 to 6.
Lines ActivityLines(const std::vector<std::string>& items, int kind, bool firstOfKind, bool placedBefore,
                    int line) {
  const Kind& k = kKindsTable[kind - 1];
  const bool underTopHeading = line == kUnderTopHeading;
  Lines out;
  if (placedBefore && !underTopHeading) out.emplace_back();
  if (firstOfKind || underTopHeading) out.emplace_back(k.subHeading);
  out.push_back(std::string(k.nameCaption) + Text::Trim(items[2]));
  const int lastAmount = kind == kK1Kind ? 6 : 5;
  for (int a = 1; a <= lastAmount; ++a) {
    const std::string& amount = items[static_cast<std::size_t>(a + 3)];
    if (Text::Trim(amount) == "0") continue;
    out.push_back(PassiveAmountLine(a == 1 ? k.lossCaption : kOtherCaptions[a - 2], amount));
  }
  return out;
}

// Reads `count` items; a file that ends inside them is error 62 naming the file and what was being read.
std::vector<std::string> ReadItems(rt::FileTable& files, int n, int count, const std::string& what) {
  try {
    return files.InputItems(n, count);
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::kErrInputPastEnd) throw;
    rt::Raise(e.Number(), files.Name(n) + ": the file ends inside " + what);
  }
}

// False when a page check completed the copy. The file is closed on every way out.
bool RunPassiveList(Machine& m, Layout& layout, const PassiveList& list) {
  const std::string name = m.cb.ReturnBaseName + std::string(list.extension) + m.cb.TaxYearDigits;
  rt::FileTable& files = m.rt.Files();
  if (!files.Exists(name)) return true;
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kInput);
  rt::CloseOnExit closer(files, n);
  ReadItems(files, n, kHeaderItems, "its header");
  const Lines heading = Heading("", list.title);
  layout.Place(heading);
  bool placed = false;
  std::array<int, kKinds> seen{};
  // The check before and after each record; a turned page starts under the list heading again.
  auto check = [&] {
    const Layout::Check result = layout.PageCheck();
    if (result == Layout::Check::kTurned) layout.Place(heading);
    return result != Layout::Check::kComplete;
  };
  for (int record = 1; !files.Eof(n); ++record) {
    if (!check()) return false;
    const std::vector<std::string> items =
        ReadItems(files, n, kRecordItems, "activity record " + std::to_string(record));
    if (const int kind = KindOf(items[0]); kind != 0) {
      const int count = ++seen[static_cast<std::size_t>(kind - 1)];
      layout.Place(ActivityLines(items, kind, count == 1, placed, layout.NextLine()));
      placed = true;
    }
    if (!check()) return false;
  }
  return true;
}

// ---- the page ----

// A fixed block goes where the walk stands, on whichever page that is, and is followed by the page check
// of a list record, so each block lands on exactly one copy. False when the check completed the copy.
bool PlaceFixed(Layout& layout, const Lines& lines) {
  layout.Place(lines);
  return layout.PageCheck() != Layout::Check::kComplete;
}

void PrepareSchedule(Machine& m) {
  if (std::string(m.cb.FormCode) != "CRRY" || m.cb.FormPage != 1) return;
  // Copy numbers count from 1; a copy below 1 is taken as the first page.
  const int copy = m.cb.FormInstance > 1 ? m.cb.FormInstance : 1;
  Layout layout(m, copy);
  WriteHeader(m, layout, copy);
  if (!PlaceFixed(layout, ScheduleALines(m))) return;
  if (!RunDataList(m, layout, kBusinesses)) return;
  if (!PlaceFixed(layout, BlockLines(m, kScheduleD))) return;
  if (!RunDataList(m, layout, kRentals)) return;
  for (const FixedBlock& block : kLaterBlocks) {
    if (!PlaceFixed(layout, BlockLines(m, block))) return;
  }
  for (const PassiveList& list : kPassiveLists) {
    if (!RunPassiveList(m, layout, list)) return;
  }
}

}  // namespace

void Main(Machine& m) {
  // Unlike the business stages it keeps the channel it finds.
  PrepareSchedule(m);
  HandBackFromStage(m, "I00PREP9", "NATFORMS.Exe");
}

}  // namespace taxsuite::I00PREP9
