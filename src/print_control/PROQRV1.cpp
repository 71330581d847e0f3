/*
 * Shows the pick list with its side panel of screen labels, keeps the marked entries, and sends
 * the printer header file with its titles filled in. InputSheetList asks the window for one key at
 * a time: the window handles movement, while the caller handles marking, help, the calculator and
 * leaving. Both share the current entry and the first visible line through ListSettings, and the
 * descriptions carry the visible marks. The cursor must be placed before the call, because the
 * window takes its position from it. SendHeaderFile is independent of the list and needs an open
 * printer channel.
 */
#include "print_control/PROQRV1.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "print_control/EntryScreen.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"
#include "toolkit/Box.h"
#include "toolkit/Calculator.h"

namespace taxsuite::PROQRV1 {

namespace {

constexpr int kWidth = 48;
// The first row below the window: with the list starting on row 7 it has 21 - 7 = 14 rows, 7 to
// 20.
constexpr int kBottomRow = 21;
// Table entries past this number are neither drawn nor lit.
constexpr int kPanelLabels = 54;
constexpr kit::BoxArea kPanel{.top = 5, .left = 57, .bottom = 22, .right = 77};
constexpr uint8_t kRuleChar = 196;

// Modes of the list window.
constexpr int kFirstDraw = 1;
// This mode, kWaiting and kBringIntoView take the same path in ShowMarkList, which settles and
// redraws on each of them.
constexpr int kRedraw = 2;
constexpr int kWaiting = 3;
constexpr int kEnded = 4;
constexpr int kForget = 5;
constexpr int kBringIntoView = 6;

constexpr int16_t kCodeEnter = 13;
constexpr int16_t kCodeSpace = 32;
// Extended keys are negative scan codes, as CodeOf makes them, so they cannot be mistaken for
// characters.
constexpr int16_t kCodeF1 = -59;
constexpr int16_t kCodeF2 = -60;
constexpr int16_t kCodeAltM = -50;
constexpr int16_t kCodeAltC = -46;

// An array without dimensions counts as empty, so loops from 1 do not run.
int UpperOf(const rt::DynArray<std::string>& a) {
  return a.IsDimensioned() ? a.UBound() : 0;
}
int UpperOf(const rt::DynArray<int16_t>& a) {
  return a.IsDimensioned() ? a.UBound() : 0;
}

char Capital(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int16_t CodeOf(rt::Key k) {
  return k.IsExtended() ? static_cast<int16_t>(-k.scan) : static_cast<int16_t>(k.code);
}

// The list window: where it stands on the screen, which entries it shows, and its panel of screen labels.
class MarkListWindow {
 public:
  MarkListWindow(Machine& m, const rt::DynArray<std::string>& descriptions,
                 const rt::DynArray<InputScreenEntry>& table, const rt::DynArray<int16_t>& menuNumbers,
                 ListSettings& settings)
      : m_(m), descriptions_(descriptions), table_(table), menuNumbers_(menuNumbers), settings_(settings) {}

  // One call of the window: draws it as the mode says and, unless the mode ends it, reads keys (one, or
  // with mode 0 until Enter or Esc), moving the current entry; the last key comes back as text and code.
  void ShowMarkList(int& mode, std::string& keyText, int16_t& keyCode) {
    // These two modes neither draw nor read a key, so the key text and code stay as they were.
    if (mode == kEnded || mode == kForget) return;
    if (mode == kFirstDraw) Learn();
    const bool once = mode != 0;
    for (;;) {
      // The caller may have moved the current entry since the last call, so range and scroll
      // position are put right before drawing.
      Settle();
      Draw();
      mode = once ? kWaiting : 0;
      const rt::Key k = m_.rt.Keyboard().Read();
      keyText = k.Text();
      keyCode = CodeOf(k);
      if (k == rt::keys::kEnter || k == rt::keys::kEsc) {
        // A caller that wants to go on after Enter must set another mode, or the next call returns
        // at once.
        mode = kEnded;
        return;
      }
      Move(k);
      if (once) return;
    }
  }

 private:
  int Count() const { return UpperOf(descriptions_); }
  int Height() const { return std::max(1, kBottomRow - topRow_); }
  bool Fits() const { return Count() <= Height(); }
  bool IsRule(int i) const {
    // A separator starts with the line character or is a lone "-"; the arrow keys step over it.
    const std::string& d = descriptions_(i);
    return (!d.empty() && static_cast<uint8_t>(d[0]) == kRuleChar) || Text::RTrim(d) == "-";
  }
  int LabelCount() const { return table_.IsDimensioned() ? std::min<int>(kPanelLabels, table_.UBound()) : 0; }
  // The panel label of an entry, or 0 when its menu number names none.
  int LabelOf(int entry) const {
    if (entry < 1 || entry > UpperOf(menuNumbers_)) return 0;
    const int label = menuNumbers_(entry);
    return (label >= 1 && label <= LabelCount()) ? label : 0;
  }
  static bool OnScreen(const InputScreenEntry& e) {
    return e.Row() >= 1 && e.Row() <= rt::kScreenRows && e.Column() >= 1 && e.Column() <= rt::kScreenCols;
  }

  // The first draw: the place below the cursor, and the panel with its labels.
  void Learn() {
    const rt::Cursor& c = m_.rt.Screen().CursorState();
    // A cursor on row 6, column 3 puts the first line on row 7; Draw starts the text two columns
    // further right.
    topRow_ = c.row + 1;
    leftCol_ = c.col;
    litLabel_ = 0;
    rt::Screen& s = m_.rt.Screen();
    for (int r = kPanel.top; r <= kPanel.bottom; ++r) {
      s.FillAt(r, kPanel.left, kPanel.right - kPanel.left + 1, ' ', settings_.Colour(5));
    }
    for (int i = 1; i <= LabelCount(); ++i) {
      const InputScreenEntry& e = table_(i);
      if (OnScreen(e)) s.WriteAt(e.Row(), e.Column(), Text::Trim(e.ScreenCode()), settings_.Colour(5));
    }
  }

  // The current entry inside the list and the window over it.
  void Settle() {
    int& cur = settings_.current;
    int& top = settings_.top;
    // The entry is clamped first and the window then follows it: with 14 rows, top 1 and entry 20,
    // top becomes 7 and rows 7 to 20 show. An empty list settles at 1 and 1.
    cur = std::clamp(cur, 1, std::max(1, Count()));
    if (cur < top) top = cur;
    if (cur > top + Height() - 1) top = cur - Height() + 1;
    top = std::clamp(top, 1, std::max(1, Count() - Height() + 1));
  }

  void Draw() {
    rt::Screen& s = m_.rt.Screen();
    const int n = Count();
    for (int r = 0; r < Height(); ++r) {
      const int i = settings_.top + r;
      std::string text;
      if (i <= n) text = IsRule(i) ? std::string(kWidth, static_cast<char>(kRuleChar)) : descriptions_(i);
      // Padding, also for rows past the end of the list, overwrites what the row showed before.
      text.resize(kWidth + 1, ' ');
      const bool current = i == settings_.current && i <= n;
      s.WriteAt(topRow_ + r, leftCol_ + 2, text, current ? settings_.Colour(5) : settings_.Colour(3));
    }
    // The old label is put back before the new one is lit. In the other order, two neighbouring
    // entries with the same label would leave it unlit.
    LightLabel(litLabel_, settings_.Colour(5));
    litLabel_ = LabelOf(n > 0 ? settings_.current : 0);
    LightLabel(litLabel_, settings_.Colour(3));
  }

  // The label coloured from one column before it to its end.
  void LightLabel(int label, int attr) {
    if (label == 0 || !OnScreen(table_(label))) return;
    const InputScreenEntry& e = table_(label);
    // A 4-character code in column 60 is coloured from column 59 to 63.
    m_.rt.Screen().SetAttrAt(e.Row(), e.Column() - 1, e.CodeLength() + 1, attr);
  }

  void Move(rt::Key k) {
    const int n = Count();
    if (n == 0) return;
    int& cur = settings_.current;
    int& top = settings_.top;
    const int h = Height();
    if (k == rt::keys::kUp) {
      // Past the first entry, a list that fits the window goes round to its last entry that is not
      // a separator; a longer list stays where it is. Down mirrors this.
      int i = cur - 1;
      while (i >= 1 && IsRule(i)) --i;
      if (i >= 1) {
        cur = i;
      } else if (Fits()) {
        for (i = n; i > cur && IsRule(i);) --i;
        cur = i;
      }
    } else if (k == rt::keys::kDown) {
      int i = cur + 1;
      while (i <= n && IsRule(i)) ++i;
      if (i <= n) {
        cur = i;
      } else if (Fits()) {
        for (i = 1; i < cur && IsRule(i);) ++i;
        cur = i;
      }
    } else if (k == rt::keys::kPgUp) {
      if (top == 1) {
        cur = 1;
      } else {
        // The entry keeps its row in the window: with 14 rows, top 20 and entry 23 become top 6
        // and entry 9.
        const int newTop = std::max(1, top - h);
        cur = newTop + (cur - top);
        top = newTop;
      }
    } else if (k == rt::keys::kPgDn) {
      const int lastTop = std::max(1, n - h + 1);
      if (top >= lastTop) {
        cur = n;
      } else {
        // With 30 entries and 14 rows the last top is 17, so top 10 and entry 12 become top 17 and
        // entry 19. From the last page the key goes to the last entry instead.
        const int newTop = std::min(lastTop, top + h);
        cur = std::min(n, newTop + (cur - top));
        top = newTop;
      }
    } else if (k == rt::keys::kHome) {
      cur = 1;
    } else if (k == rt::keys::kEnd) {
      cur = n;
    } else if (k == rt::keys::kLeft || k == rt::keys::kRight) {
      SameRowLabel(k == rt::keys::kRight ? 1 : -1);
    } else if (!k.IsExtended() && k.code >= 33 && k.code <= 122) {
      // The range starts at 33, which leaves the space bar to the caller as a marking key. Text
      // that begins with "[" is matched by its third character.
      const char wanted = Capital(static_cast<char>(k.code));
      for (int step = 1; step <= n; ++step) {
        const int j = (cur - 1 + step) % n + 1;
        const std::string& d = descriptions_(j);
        const char first = d.empty() ? ' ' : d[0];
        const char shown = first == '[' ? (d.size() > 2 ? d[2] : ' ') : first;
        if (Capital(shown) == wanted) {
          cur = j;
          break;
        }
      }
    }
  }

  // The next entry (round the list once) whose panel label is another label on the current label's row.
  void SameRowLabel(int direction) {
    const int n = Count();
    const int label = LabelOf(settings_.current);
    if (label == 0) return;
    const int row = table_(label).Row();
    for (int step = 1; step < n; ++step) {
      // The remainder is negative when going back past the start, so n is added and it is taken
      // again: from entry 1 of 10, -1 becomes 9 and gives entry 10.
      const int j = ((settings_.current - 1 + direction * step) % n + n) % n + 1;
      const int other = LabelOf(j);
      if (other != 0 && other != label && table_(other).Row() == row) {
        settings_.current = j;
        return;
      }
    }
  }

  Machine& m_;
  // A reference, not a copy: marks that InputSheetList writes into the descriptions appear at the
  // next draw.
  const rt::DynArray<std::string>& descriptions_;
  const rt::DynArray<InputScreenEntry>& table_;
  const rt::DynArray<int16_t>& menuNumbers_;
  ListSettings& settings_;
  int topRow_ = 7;
  int leftCol_ = 3;
  int litLabel_ = 0;
};

void HelpBox(Machine& m, const ListSettings& settings) {
  static constexpr std::string_view kLines[] = {
      "F1 ........:  This help screen",       "F2 ........:  Calculator",
      "ALT-M......:  Mark all entries",       "ALT-C......:  Unmark all entries",
      "Alt-P/F10..:  Print selected entries", "<UP>.......:  Move up one entry",
      "<DOWN>.....:  Move down one entry",    "<PgUp>.....:  Move up one page",
      "<PgDn>.....:  Move down one page",
  };
  constexpr kit::BoxArea kBox{.top = 5, .left = 13, .bottom = 20, .right = 63};
  rt::Screen& s = m.rt.Screen();
  kit::SavedScreen saved(s);
  s.SetCursorVisible(false);
  const int attr = settings.Colour(3);
  kit::DrawBox(s, kBox, kit::FrameStyle::kDouble, attr);
  const std::string_view title = "Entry Help";
  s.WriteAt(6, kBox.left + 1 + (kBox.right - kBox.left - 1 - static_cast<int>(title.size())) / 2, title,
            attr);
  kit::DrawDivider(s, kBox, 7, kit::FrameStyle::kDouble, false, attr);
  int row = 8;
  // The nine lines take rows 8 to 16, and the divider on row 18 leaves room for one more.
  for (const std::string_view line : kLines) s.WriteAt(row++, kBox.left + 2, line, attr);
  kit::DrawDivider(s, kBox, 18, kit::FrameStyle::kDouble, false, attr);
  s.WriteAt(19, kBox.left + 2, "PgDn", attr);
  const std::string_view exit = "Esc: Exit Help";
  s.WriteAt(19, kBox.right - 1 - static_cast<int>(exit.size()), exit, attr);
  for (int r = kBox.top + 1; r <= kBox.bottom + 1; ++r) s.SetAttrAt(r, kBox.right + 1, 1, kit::kShadowAttr);
  s.SetAttrAt(kBox.bottom + 1, kBox.left + 1, kBox.right - kBox.left + 1, kit::kShadowAttr);
  while (m.rt.Keyboard().Read() != rt::keys::kEsc) {
  }
}

void SetMarkCell(std::string& description, char c) {
  // A short description is lengthened with blanks so that the mark cell exists.
  if (description.size() <= kMarkCell) description.resize(kMarkCell + 1, ' ');
  description[kMarkCell] = c;
}

bool HasMark(const std::string& d) {
  return d.size() > kMarkCell && static_cast<uint8_t>(d[kMarkCell]) == kMarkChar;
}

// Overwrites the first occurrence of the placeholder in the block with the text (as long as it).
void FillPlaceholder(std::string& block, std::string_view placeholder, const std::string& text) {
  const std::size_t at = block.find(placeholder);
  if (at != std::string::npos) block.replace(at, placeholder.size(), text);
}

std::string Fitted(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, std::min(s.size(), width));
  out.resize(width, ' ');
  return out;
}

}  // namespace

void InputSheetList(Machine& m, rt::DynArray<std::string>& descriptions,
                    const rt::DynArray<InputScreenEntry>& table, const rt::DynArray<int16_t>& menuNumbers,
                    rt::DynArray<int16_t>& marks, int16_t& markCount, int16_t& key, ListSettings& settings) {
  const char mark = static_cast<char>(kMarkChar);
  const int n = UpperOf(descriptions);
  const int capacity = UpperOf(marks);
  // The count is rebuilt from the marks list, not taken from the caller.
  markCount = 0;
  if (settings.restart == -1) {
    settings.restart = 0;
    settings.current = 1;
    settings.top = 1;
  }
  // A marks list in ascending order is shown marked again.
  for (int i = 1; i <= n; ++i) {
    // markCount also serves as the position in the list: marks 2 and 5 are met in turn as i rises,
    // and a 0 ends the matching. Marks out of order would be missed, hence the need for ascending
    // order.
    if (markCount < capacity && marks(markCount + 1) == i) {
      SetMarkCell(descriptions(i), mark);
      ++markCount;
    }
  }

  MarkListWindow window(m, descriptions, table, menuNumbers, settings);
  std::string keyText;
  int16_t keyCode = 0;
  int mode = kFirstDraw;
  const std::string esc(1, '\x1b');
  do {
    window.ShowMarkList(mode, keyText, keyCode);
    const int cur = settings.current;
    if (keyCode == kCodeEnter || keyCode == kCodeSpace) {
      if (n > 0) {
        std::string& d = descriptions(cur);
        // A full marks list takes no further entries.
        if (d.size() > kMarkCell && d[kMarkCell] == ' ' && markCount < capacity) {
          marks(++markCount) = static_cast<int16_t>(cur);
          SetMarkCell(d, mark);
        } else if (HasMark(d)) {
          int at = 1;
          while (at <= markCount && marks(at) != cur) ++at;
          // Closes the gap and clears the freed slot: taking 8 out of 3, 8, 5 leaves 3, 5, 0.
          for (; at < markCount; ++at) marks(at) = marks(at + 1);
          if (at == markCount) marks(markCount) = 0;
          --markCount;
          SetMarkCell(d, ' ');
        }
      }
      // The window reads this Down as its next key, so marking moves on to the following entry.
      m.rt.Keyboard().Push(rt::keys::kDown);
      // Enter has left the mode at kEnded. Without this the next call would return at once with
      // the same key, and the entry would be toggled over and over.
      mode = kRedraw;
    } else if (keyText.size() == 1 && std::isalnum(static_cast<unsigned char>(keyText[0])) &&
               keyText[0] != '0') {
      const char wanted = Capital(keyText[0]);
      // Starts after the current entry and goes round the list; the last step comes back to the
      // entry itself. Leading blanks are skipped, so indented entries are found by their label.
      for (int step = 1; step <= n; ++step) {
        const int j = (cur - 1 + step) % n + 1;
        const std::string d = Text::LTrim(descriptions(j));
        if (!d.empty() && d[0] == wanted) {
          settings.current = j;
          break;
        }
      }
      mode = kBringIntoView;
    } else if (keyCode == kCodeF1) {
      HelpBox(m, settings);
      keyCode = 0;
    } else if (keyCode == kCodeF2) {
      // The calculator's tape lives in the common block; a run that never had one starts it here.
      if (!m.cb.CalculatorWork.IsDimensioned()) m.cb.CalculatorWork.Dim(0, EntryScreen::kCalculatorLines - 1);
      kit::Calculator(m.rt.Screen(), m.rt.Keyboard(), m.cb.CalculatorWork, m.cb.BoxAttr);
      keyCode = 0;
    } else if (keyCode == kCodeAltM) {
      ClearSlots(marks, 1, capacity);
      markCount = 0;
      // The list is rebuilt in ascending order, whatever order the earlier marks were made in.
      for (int i = 1; i <= n && i <= capacity; ++i) {
        marks(i) = static_cast<int16_t>(i);
        SetMarkCell(descriptions(i), mark);
        ++markCount;
      }
      mode = kRedraw;
    } else if (keyCode == kCodeAltC) {
      ClearSlots(marks, 1, capacity);
      for (int i = 1; i <= n; ++i) {
        if (HasMark(descriptions(i))) SetMarkCell(descriptions(i), ' ');
      }
      markCount = 0;
      mode = kRedraw;
    } else if (keyCode == kKeyF10 || keyCode == kKeyAltP || keyCode == kKeyCtrlP) {
      // Ends the loop as Esc does, while keyCode keeps the print key that the caller tests.
      keyText = esc;
    }
  } while (keyText != esc);
  mode = kForget;
  window.ShowMarkList(mode, keyText, keyCode);
  for (int i = 1; i <= n; ++i) {
    std::string& d = descriptions(i);
    // The first two characters are blanked on the way out; the selection itself goes back in the
    // marks list.
    if (d.size() > kMarkCell && d[kMarkCell] != ' ') d.replace(0, 2, "  ");
  }
  key = keyCode;
}

void SendHeaderFile(Machine& m, const std::string& fileName, std::string& sheetTitle, std::string& typeTitle,
                    int printer) {
  rt::FileTable& files = m.rt.Files();
  // Without the header file nothing is sent and the titles stay unpadded.
  if (!files.Exists(fileName)) return;
  // The widths 20 and 30 equal the lengths of the two placeholders, so filling them in does not
  // shift the bytes after them. The caller's strings are changed too.
  sheetTitle = Fitted(sheetTitle, 20);
  typeTitle = Fitted(typeTitle, 30);
  files.SetWidth(printer, rt::FileTable::kNoLineBreaking);
  constexpr int kBlock = 128;
  const int n = files.FreeFile();
  files.Open(n, fileName, rt::FileMode::kRandom, kBlock);
  rt::CloseOnExit closer(files, n);
  const int64_t length = files.Lof(n);
  int64_t r = 1;
  // Each placeholder has to lie whole within one 128-byte block to be found. A file of 300 bytes
  // has two full blocks here and 44 bytes left for the step below.
  for (; r <= length / kBlock; ++r) {
    files.GetRecord(n, r);
    std::string block(files.RecordBuffer(n));
    FillPlaceholder(block, "ANY TEXT PLACED HERE", sheetTitle);
    FillPlaceholder(block, "TAX RETURN TYPE GOES HERE.....", typeTitle);
    files.WriteBytes(printer, block);
  }
  if (length % kBlock > 0) {
    // `r` already points at the partial record. Just its remaining bytes are written, because the
    // rest of the buffer is not file content.
    files.GetRecord(n, r);
    files.WriteBytes(printer, files.RecordBuffer(n).substr(0, static_cast<std::size_t>(length % kBlock)));
  }
}

}  // namespace taxsuite::PROQRV1
