/*
 * Prepares a machine for statement tests, writes list files by hand and turns print files into
 * lines that can be compared. SetUp fills the machine and its channels; a test then starts a page
 * or sets the form kind, lets the code under test print, and reads the result through
 * PrintedLines. GoldenLines cuts its fixture with the same splitter, so SameLines compares like
 * with like.
 */
#include "StatementFixture.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "ReturnBuilder.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"

namespace taxsuite::test {

namespace {

std::vector<std::string> SplitCrLf(const std::string& bytes, const std::string& name) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // A closing CR LF adds no empty line at the end, and empty input gives no lines. If the last CR
  // LF is missing, the failure is recorded, the rest is kept as a line, and at passes the size,
  // which ends the loop.
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << name << ": last line without CR LF";
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Form feeds and trailing blanks made visible in messages.
std::string Shown(const std::string& line) {
  std::string s;
  for (char c : line) s += c == '\f' ? std::string("<FF>") : std::string(1, c);
  return "\"" + s + "\" (" + std::to_string(line.size()) + ")";
}

}  // namespace

void StatementTest::SetUp() {
  TempDirTest::SetUp();
  // The arrays are dimensioned before their elements are filled. CurrentChannel 1 makes STMT.PRN,
  // set up below, the current print file.
  ReturnBuilder()
      .Text("ReturnTypeLetter", "P")
      .Text("TaxYearDigits", "95")
      .Text("ReturnBaseName", "SAMPLE")
      .Dim("HeadingVars", 0, 30)
      .Text("HeadingVars(1)", "Alpha Holdings Inc")
      .Text("HeadingVars(6)", "123456789")
      .Dim("FormLines", 0, 99)
      .Number("CurrentChannel", 1)
      .LoadInto(m);
  SetChannel(1, "STMT.PRN", 80);
  SetChannel(8, "STSET.PRN", 80);
  SetChannel(9, "STATE.PRN", 80);
}

void StatementTest::SetChannel(int n, const std::string& target, int width) {
  PrintChannelRecord& ch = m.cb.PrintChannelTable(n);
  ch.SetTarget(target);
  ch.SetLineWidth(static_cast<int16_t>(width));
  ch.SetPageNumber(1);
}

void StatementTest::StartPage(int lines) {
  SUPPINFO::NewPage(m);
  PRTMISC0::ScheduleHeader(m);
  for (int i = 1; i <= lines; ++i) SUPPINFO::PrintLine(m, "Line " + std::to_string(i) + " of the statement");
}

void StatementTest::SetStateForm(bool state) {
  // PrintQueue needs its elements before record 3 can be written. Only the sign of the stage
  // number tells the two kinds apart: negative is a state form.
  m.cb.PrintQueue.Dim(0, 5);
  m.cb.FormIndex = 3;
  m.cb.PrintQueue(3).SetNextStage(state ? -1 : 1);
}

void WriteListFiles(const std::string& listFile, const std::string& indexFile,
                    const std::vector<ListItem>& items) {
  // Pads and cuts, so a text longer than its field cannot push the later fields out of place.
  auto field = [](const std::string& text, std::size_t width) {
    return (text + std::string(width, ' ')).substr(0, width);
  };
  // Indexed by list number, with element 0 unused by the index file. An item's list must therefore
  // lie within 1 to 150 to be counted there.
  std::vector<int> first(151, 0);
  std::vector<double> total1(151, 0), total2(151, 0);
  std::string bytes;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ListItem& it = items[i];
    // Records count from 1, which leaves 0 free to mean no neighbour. Items of lists 5, 7, 5 give
    // record 1 next 3, record 2 no links and record 3 previous 1.
    int record = static_cast<int>(i) + 1;
    int next = 0, previous = 0;
    for (std::size_t j = i + 1; j < items.size() && next == 0; ++j) {
      if (items[j].list == it.list) next = static_cast<int>(j) + 1;
    }
    // Runs on without an early stop, so the last match, the nearest earlier item, wins.
    for (std::size_t j = 0; j < i; ++j) {
      if (items[j].list == it.list) previous = static_cast<int>(j) + 1;
    }
    if (first[static_cast<std::size_t>(it.list)] == 0) first[static_cast<std::size_t>(it.list)] = record;
    total1[static_cast<std::size_t>(it.list)] += it.amount.empty() ? 0 : std::stod(it.amount);
    total2[static_cast<std::size_t>(it.list)] += it.amount2.empty() ? 0 : std::stod(it.amount2);
    std::string r = field(std::to_string(next), 10) + field(std::to_string(previous), 10) +
                    std::string(1, static_cast<char>(it.list)) + field(it.description, 30) +
                    field(it.amount, 10) + field(it.amount2, 10) + field(it.key, 8) + field(it.field, 5) +
                    field(it.owner, 5);
    // The fields above take 89 bytes (10+10+1+30+10+10+8+5+5); 61 blanks fill the record to 150.
    bytes += r + std::string(150 - r.size(), ' ');
  }
  WriteFile(listFile, bytes);
  std::ostringstream index;
  for (std::size_t n = 1; n <= 150; ++n)
    index << first[n] << ", " << total1[n] << ", " << total2[n] << "\r\n";
  WriteFile(indexFile, index.str());
}

std::vector<std::string> PrintedLines(const std::string& fileName) {
  return SplitCrLf(ReadFile(fileName), fileName);
}

std::vector<std::string> GoldenLines(const std::string& fixture) {
  // Checked first so that a missing fixture is reported by its full path and not just as a
  // difference in lines.
  EXPECT_TRUE(std::filesystem::exists(Fixture(fixture))) << Fixture(fixture);
  return SplitCrLf(ReadFile(Fixture(fixture)), fixture);
}

::testing::AssertionResult SameLines(const std::vector<std::string>& expected,
                                     const std::vector<std::string>& got) {
  std::ostringstream diff;
  int shown = 0;
  std::size_t n = std::max(expected.size(), got.size());
  // Runs to the longer of the two, so surplus lines on either side count as differences. The
  // report stops after twelve of them; the totals in the heading still show a difference in
  // length.
  for (std::size_t i = 0; i < n && shown < 12; ++i) {
    bool haveE = i < expected.size(), haveG = i < got.size();
    if (haveE && haveG && expected[i] == got[i]) continue;
    diff << "line " << i + 1 << ":\n  - " << (haveE ? Shown(expected[i]) : "(none)") << "\n  + "
         << (haveG ? Shown(got[i]) : "(none)") << "\n";
    ++shown;
  }
  if (shown == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << expected.size() << " lines expected, " << got.size() << " printed\n"
                                       << diff.str();
}

}  // namespace taxsuite::test
