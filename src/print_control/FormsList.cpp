/*
 * Runs the list in which forms are marked for printing, and the smaller list of copies that opens
 * over it. Both use the same scrolling window, which tracks the first visible entry and the
 * cursor. Form marks live in the second character of each job's title, copy marks as bits in the
 * SelectionStrings entry the job points to, and both are changed in place as keys are pressed.
 * CopyRows prepares the text of the copies from the data files, the notes, the list sheets or the
 * property count, depending on the form's file and selection number.
 */
#include "print_control/FormsList.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "print_control/FINDMSTR.h"
#include "print_control/SWAPCLRS.h"
#include "shared/FIXLINE.h"
#include "shared/INPUT8.h"
#include "shared/PADSTR.h"
#include "shared/TextHelpers.h"
#include "toolkit/BitString.h"
#include "toolkit/Box.h"

namespace taxsuite::FormsList {

namespace {

using PrintJobList::PrintProgram;

constexpr int kListRows = 12;
constexpr int kListRow = 8;
constexpr int kListCol = 9;
constexpr int kListWidth = 63;
constexpr int kCopyRows = 10;
constexpr int kCopyWidth = 43;
constexpr int kMessageRow = 24;
constexpr int kNoteSelection = 9;
constexpr int kListDataSelection = 10;
constexpr int kPropertySelection = 5;
constexpr int kCopyDetailField = 11;  // the record's own title of a copy
constexpr std::string_view kMultipleHint = " Alt-S : Select from Multiple Forms ";

constexpr uint8_t kEnter = 13, kSpace = 32;
// Scan codes, compared only for extended keys; the two above are plain character codes.
constexpr uint8_t kHome = 71, kUp = 72, kPgUp = 73, kEnd = 79, kDown = 80, kPgDn = 81, kAltS = 31;

// A window of rows over a list of `count` entries, with a cursor; entries count from 1.
struct ScrollList {
  int row;
  int col;
  int width;
  int rows;
  int count;
  int first = 1;
  int cursor = 1;

  // Scrolls no further than needed to make the entry visible: with 12 rows from entry 1, showing
  // entry 13 moves the top to 2. The entry is not checked here, so callers pass 1 to `count`.
  void Show(int entry) {
    if (entry < first) first = entry;
    if (entry >= first + rows) first = entry - rows + 1;
    cursor = entry;
  }
  // The cursor keys; false for any other key.
  bool Move(const rt::Key& key) {
    if (!key.IsExtended() || count < 1) return false;
    switch (key.scan) {
      case kHome:
        Show(1);
        return true;
      case kEnd:
        Show(count);
        return true;
      case kUp:
        // Up from the first entry wraps to the last, and down from the last wraps to the first.
        Show(cursor > 1 ? cursor - 1 : count);
        return true;
      case kDown:
        Show(cursor < count ? cursor + 1 : 1);
        return true;
      case kPgUp:
        // The window moves before the cursor, so the cursor keeps its row while a full page is
        // available: top 14 and cursor 20 become 2 and 8 with 12 rows.
        first = std::max(1, first - rows);
        Show(std::max(1, cursor - rows));
        return true;
      case kPgDn:
        // The top stops where the last page is full. With 30 entries and 12 rows, top 14 and
        // cursor 20 become 19 and 30. The outer max covers lists shorter than the window, where
        // the limit would fall below 1.
        first = std::max(1, std::min(first + rows, count - rows + 1));
        Show(std::min(count, cursor + rows));
        return true;
      default:
        return false;
    }
  }
  template <typename TextOf>
  void Draw(rt::Screen& s, int normal, int highlight, TextOf&& textOf) const {
    for (int r = 0; r < rows; ++r) {
      const int entry = first + r;
      // Rows past the end are still written, as blanks, and each text is padded or cut to the
      // width, so nothing of the previous drawing remains.
      std::string text = entry <= count ? textOf(entry) : std::string();
      text.resize(static_cast<std::size_t>(width), ' ');
      s.WriteAt(row + r, col, text, entry == cursor ? highlight : normal);
    }
  }
};

std::string Number(int n) {
  return std::to_string(n);
}

// The selection index must not be 0, because it names the string that holds the copy marks.
bool HasCopiesList(const PrintJobRecord& job) {
  return PrintJobList::IsMarked(job) && job.CopyCount() > 1 && job.SelectionIndex() != 0;
}

// The character the letter keys find a form by: the first of its name, or of the number after "Form ",
// "Schedule " or "Sch ".
char SearchChar(const std::string& title) {
  // Positions count from 0 and skip the three-character mark cell: in " * Form 1120" the word
  // fills 3 to 7 and the search character is the "1" at 8. The fixed offsets hold only when the
  // word directly follows the mark cell.
  std::size_t at = 3;
  if (title.find("Form ") != std::string::npos) {
    at = 8;
  } else if (title.find("Schedule ") != std::string::npos) {
    at = 12;
  } else if (title.find("Sch ") != std::string::npos) {
    at = 7;
  }
  return at < title.size() ? title[at] : ' ';
}

int FindByKey(const PrintJobList::JobList& jobs, int count, int cursor, char key) {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (int step = 1; step <= count; ++step) {
    // Starts after the cursor, wraps, and tries the cursor's own entry last: with 5 entries and
    // the cursor on 4 the order is 5, 1, 2, 3, 4. Pressing the same key again thus steps through
    // the matches.
    const int i = (cursor - 1 + step) % count + 1;
    if (SearchChar(jobs(i).Title()) == wanted) return i;
  }
  return 0;
}

// Copies of a data file's records, one record or a block of records a copy.
void DataFileRows(Machine& m, PrintProgram program, int16_t file, std::vector<std::string>& rows) {
  // The INPUT8 calls for layout, opening and reading take no file number, so the current file is
  // switched for them and put back before returning.
  const int16_t saved = m.cb.CurrentDataFile;
  m.cb.CurrentDataFile = file;
  const std::string data = Text::Trim(m.cb.DataFileTable(file).Data());
  // With no file name or no such file the rows keep their plain labels.
  if (data.empty() || !m.rt.Files().Exists(data)) {
    m.cb.CurrentDataFile = saved;
    return;
  }
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const int32_t records = INPUT8::RecordCount(m);
  const int perCopy = (file == 1 && program != PrintProgram::kC) ? 4 : 1;
  try {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int copy = static_cast<int>(i) + 1;
      if (perCopy > 1) {
        const int first = (copy - 1) * perCopy + 1;
        // Four records go on a copy, and the last range is cut to the records present: copy 2 of 7
        // records reads "5 to 7".
        rows[i] += "  -  Entities " + Number(first) + " to " + Number(std::min(copy * perCopy, records));
      } else if (copy <= records) {
        // Unpacking fills FieldBuffers from the record just read, so the title must be picked up
        // before the next copy's record. A copy beyond the last record gets no detail.
        INPUT8::ReadRecord(m, copy);
        INPUT8::UnpackRecord(m);
        const auto& fields = m.cb.FieldBuffers;
        if (fields.Contains(kCopyDetailField)) rows[i] += " - " + Text::RTrim(fields(kCopyDetailField));
      }
    }
  } catch (...) {
    // The file is closed and the former file number put back before the error travels on.
    INPUT8::CloseDataFile(m, file);
    m.cb.CurrentDataFile = saved;
    throw;
  }
  INPUT8::CloseDataFile(m, file);
  m.cb.CurrentDataFile = saved;
}

// The copies window of one job. Marks go straight into the job's selection string, so Esc closes
// the window but keeps what was set.
struct CopiesList {
  Machine& m;
  PrintJobRecord& job;
  std::vector<std::string> rows;

  std::string& Bits() { return m.cb.SelectionStrings(job.SelectionIndex()); }
  std::string RowText(int copy) {
    return (kit::BitIsSet(Bits(), copy) ? " * " : "   ") + rows[static_cast<std::size_t>(copy - 1)];
  }

  void Run() {
    rt::Screen& s = m.rt.Screen();
    // Saved before anything is drawn over it; the color swap that follows is paired with the one
    // after the loop.
    kit::SavedScreen under(s);
    SWAPCLRS::SwapColors(m);
    const int count = static_cast<int>(rows.size());
    ScrollList list{kListRow + 1, kListCol + 19, kCopyWidth, std::min(kCopyRows, count), count};
    for (;;) {
      list.Draw(s, m.cb.LineAttr, m.cb.BoxAttr, [&](int copy) { return RowText(copy); });
      const rt::Key key = m.rt.Keyboard().Read();
      if (list.Move(key)) continue;
      if (key == rt::keys::kEsc) break;
      if (!key.IsExtended() && (key.code == kEnter || key.code == kSpace)) {
        const bool on = !kit::BitIsSet(Bits(), list.cursor);
        kit::SetBit(Bits(), list.cursor, on);
        // Marking the last copy closes the list. Clearing it does not, and the cursor then wraps
        // to copy 1.
        if (list.cursor == count && on) break;
        list.Move(rt::keys::kDown);
      }
    }
    SWAPCLRS::SwapColors(m);
    under.Restore();
  }
};

void OpenCopiesList(Machine& m, PrintProgram program, PrintJobRecord& job) {
  CopiesList list{m, job, CopyRows(m, program, job)};
  if (!list.rows.empty()) list.Run();
}

void Hint(Machine& m, const PrintJobRecord& job) {
  if (HasCopiesList(job)) {
    const int col = 40 - static_cast<int>(kMultipleHint.size()) / 2;
    m.rt.Screen().WriteAt(kMessageRow, col, kMultipleHint, m.cb.BoxAttr);
  } else {
    FIXLINE::FIXLINE(m);
  }
}

}  // namespace

std::vector<std::string> CopyRows(Machine& m, PrintProgram program, const PrintJobRecord& job) {
  const int copies = std::max<int>(0, job.CopyCount());
  const int16_t selection = job.SelectionIndex();
  // A copy, because FindFormEntry trims its argument in place and the job is constant here.
  std::string code = job.PrintCode();
  const int16_t entry = FINDMSTR::FindFormEntry(m, code);
  const int16_t file = entry > 0 ? m.cb.PrintQueue(entry).InstanceDataFile() : 0;
  int width = static_cast<int>(Number(copies).size());
  // Numbers are right-justified to the digits of the highest one, so 12 copies run from "# 1" to
  // "#12". For this selection of program kC the width comes from the data file's table value
  // instead of the copy count.
  if (program == PrintProgram::kC && selection == kListDataSelection && m.cb.DataFileTable.Contains(file))
    width = static_cast<int>(Number(std::abs(m.cb.DataFileTable(file).FormsListValue())).size());
  std::vector<std::string> rows;
  const std::string label = Text::RTrim(job.CopyLabel(), Text::kBlankOrNul);
  for (int i = 1; i <= copies; ++i)
    rows.push_back(label + " #" + PADSTR::RightJustify(Number(i), " ", static_cast<int16_t>(width)));

  if (file >= 1 && file <= 10) {
    DataFileRows(m, program, file, rows);
  } else if (file == 0 && selection == kNoteSelection) {
    int copy = 0;
    // Blank notes are skipped and the rest numbered without gaps: fields 90 and 93 become notes 1
    // and 2. The test against `copies` keeps the index inside `rows`.
    for (int f = 90; f <= 99 && copy < copies; ++f) {
      const std::string note = Text::RTrim(m.cb.EntryTextG(f).View());
      if (note.empty()) continue;
      ++copy;
      rows[static_cast<std::size_t>(copy - 1)] = "Note #" + Number(copy) + " - " + note;
    }
  } else if (file == 0 && selection == kListDataSelection && program != PrintProgram::kC) {
    const std::vector<std::string> sheets = PrintJobList::ListDataSheets(m, program);
    for (std::size_t i = 0; i < rows.size() && i < sheets.size(); ++i) rows[i] += " - " + sheets[i];
  } else if (file == 0 && selection == kPropertySelection) {
    const int properties = PrintJobList::SheetPropertyCount(m, program);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Four properties to a copy: with 6 of them, copy 2 reads "5 to 6".
      const int first = static_cast<int>(i) * 4 + 1;
      rows[i] += " - Properties " + Number(first) + " to " + Number(std::min(first + 3, properties));
    }
  }
  return rows;
}

// Marks are written into `jobs` and the selection strings at once, so a false return does not undo
// them; the caller has to discard them. With an empty list only Esc and F10 have an effect.
bool ChooseForms(Machine& m, PrintProgram program, PrintJobList::JobList& jobs) {
  rt::Screen& s = m.rt.Screen();
  const int count = jobs.IsDimensioned() ? jobs.UBound() : 0;
  ScrollList list{kListRow, kListCol, kListWidth, kListRows, count};
  for (;;) {
    list.Draw(s, m.cb.LineAttr, m.cb.BoxAttr, [&](int i) { return jobs(i).Title(); });
    if (count > 0) Hint(m, jobs(list.cursor));
    const rt::Key key = m.rt.Keyboard().Read();
    if (key == rt::keys::kEsc) return false;
    if (key == rt::keys::kF10) return true;
    if (count < 1 || list.Move(key)) continue;
    PrintJobRecord& job = jobs(list.cursor);
    if (key.IsExtended()) {
      if (key.scan == kAltS && HasCopiesList(job)) OpenCopiesList(m, program, job);
      continue;
    }
    if (key.code == kEnter || key.code == kSpace) {
      std::string title = job.Title();
      // The codes of blank (32) and "*" (42) add up to 74, so subtracting either gives the other.
      // The title must already hold one of the two in this place.
      title[1] = static_cast<char>(74 - static_cast<unsigned char>(title[1]));  // " " <-> "*"
      job.SetTitle(title);
      if (job.SelectionIndex() != 0) {
        std::string& bits = m.cb.SelectionStrings(job.SelectionIndex());
        // Copy marks are cleared whether the form was just marked or unmarked, so old choices
        // never carry over. The string keeps its length.
        bits.assign(bits.size(), '\0');
      }
      if (HasCopiesList(job)) {
        // Redrawn first so that the new mark is already visible around the copies window.
        list.Draw(s, m.cb.LineAttr, m.cb.BoxAttr, [&](int i) { return jobs(i).Title(); });
        OpenCopiesList(m, program, job);
      }
      list.Move(rt::keys::kDown);
    } else if (std::isalpha(key.code) || (key.code >= '1' && key.code <= '9')) {
      // The digit 0 is not a search key, and a key without a match leaves the cursor where it is.
      const int found = FindByKey(jobs, count, list.cursor, static_cast<char>(key.code));
      if (found > 0) list.Show(found);
    }
  }
}

}  // namespace taxsuite::FormsList
