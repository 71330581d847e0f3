/*
 * Asks the required-forms rules of the three return types for one form code at a time and compares
 * the number they leave behind. Ask passes a starting value in and hands back what the rule made
 * of it: in the cases below -1 marks a required form, 0 one that is ruled out, an unchanged value
 * means that no rule applied, and the counting codes add to the value. The fixture sizes the
 * arrays the rules read, and Clear blanks them so that cases don't influence each other. Rules
 * that look at records get small data files, written together with their layouts by DataFile.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PrintLibFixture.h"
#include "print_control/FEDREQC.h"
#include "print_control/FEDREQP.h"
#include "print_control/FEDREQS.h"
#include "runtime/Errors.h"

namespace taxsuite {
namespace {

enum class Type { kS, kP, kC };
// Serves only the failure message of the case table, where the enum value itself would not print
// readably.
const char* Name(Type t) {
  return t == Type::kS ? "S" : t == Type::kP ? "P" : "C";
}

namespace test_helpers {
// Fills entry 1 of the ticked forms, so a second call replaces the first tick instead of adding
// one. The code goes in after four blanks, as part of a form line and not as a bare code.
void Tick(Machine& m, const std::string& code) {
  m.cb.TickedForms(1).SetFormLine("    " + code);
  m.cb.TickedForms(1).SetTick(251);
}
// Amounts are stored as currency, so a test value such as 0.01 or 0.6 arrives as an exact number
// of ten-thousandths.
void Slot(Machine& m, int n, double v) {
  m.cb.AmountsArray(n) = rt::ToCurrency(v);
}
}  // namespace test_helpers
using test_helpers::Slot;
using test_helpers::Tick;

class RequiredFormsTest : public test::PrintLibTest {
 protected:
  // The upper bounds here and the loops in Clear must agree: raising one without the other leaves
  // elements uncleared or indexes past the array. Clear comes last because it writes to arrays
  // that have to be dimensioned first.
  void SetUp() override {
    PrintLibTest::SetUp();
    m->cb.AmountsArray.Dim(0, 1400);
    m->cb.ReturnFlags.Dim(0, 200);
    m->cb.EntryText7.Dim(0, 10);
    m->cb.EntryText15.Dim(0, 500);
    m->cb.EntryText32.Dim(0, 200);
    m->cb.EntryTextG.Dim(0, 100);
    m->cb.DataFileTable.Dim(0, 10);
    m->cb.TickedForms.Dim(0, 3);
    Clear();
  }
  // Resets amounts, flags, entry fields and ticks, but not DataFileTable, the list file settings
  // or CurrentDataFile. A test can therefore call it halfway through and still use the data files
  // it has set up.
  void Clear() {
    for (int n = 0; n <= 1400; ++n) m->cb.AmountsArray(n) = rt::Currency{};
    for (int n = 0; n <= 200; ++n) m->cb.ReturnFlags(n) = "";
    for (int n = 0; n <= 10; ++n) m->cb.EntryText7(n) = "";
    for (int n = 0; n <= 500; ++n) m->cb.EntryText15(n) = "";
    for (int n = 0; n <= 200; ++n) m->cb.EntryText32(n) = "";
    for (int n = 0; n <= 100; ++n) m->cb.EntryTextG(n) = "";
    for (int t = 0; t <= 3; ++t) m->cb.TickedForms(t) = TickedFormEntry{};
  }
  // The default start of 5 is neither -1 nor 0, so an untouched value can be told from both
  // answers. The rule changes the local copy through its argument, and just one of the three calls
  // runs for a given type.
  int16_t Ask(Type t, const std::string& code, int16_t from = 5) {
    int16_t required = from;
    if (t == Type::kS) FEDREQS::RequiredFormsS(*m, code, required);
    if (t == Type::kP) FEDREQP::RequiredFormsP(*m, code, required);
    if (t == Type::kC) FEDREQC::RequiredFormsC(*m, code, required);
    return required;
  }
  // Data file d with its layout file and records.
  void DataFile(int16_t d, const std::string& layout, const std::string& records) {
    // With d = 2 the records go to SAMPLE.D02 and the layout to D2.LAY. A second call for the same
    // d replaces both, which is how a test makes a file grow from four records to five.
    const std::string data = "SAMPLE.D0" + std::to_string(d);
    m->cb.DataFileTable(d).SetData(data);
    m->cb.DataFileTable(d).SetLayout("D" + std::to_string(d) + ".LAY");
    test::WriteFile("D" + std::to_string(d) + ".LAY", layout);
    test::WriteFile(data, records);
  }
};

TEST_F(RequiredFormsTest, RulesOfEachType) {
  // One row is one question: setUp prepares a cleared machine, then the code is asked for under
  // the given type. The same code may stand in several rows, because the answer depends on the
  // type as well as on the data.
  struct Case {
    const char* what;
    Type type;
    const char* code;
    std::function<void(Machine&)> setUp;
    int16_t required;  // from the caller's 5
  };
  // For rows that need nothing beyond the cleared arrays.
  const auto none = [](Machine&) {};
  const Case kCases[] = {
      {"no rule", Type::kS, "CVR", none, 5},
      {"shared rule first", Type::kC, "SUPPLE", none, -1},
      {"the return", Type::kS, "1120S", none, -1},
      {"the return", Type::kP, "1065", none, -1},
      {"1120 unless the short form", Type::kC, "1120", none, -1},
      {"short form filed", Type::kC, "1120", [](Machine& m) { m.cb.ReturnFlags(54) = "Y"; }, 5},
      {"short form filed", Type::kC, "1120A", [](Machine& m) { m.cb.ReturnFlags(54) = "Y"; }, -1},
      {"self-employment", Type::kS, "ENPIT",
       [](Machine& m) {
         // Flag and amount are needed together; the next row sets the flag alone and keeps the
         // caller's 5.
         m.cb.ReturnFlags(23) = "Y";
         Slot(m, 14, 100);
       },
       -1},
      {"self-employment without the slot", Type::kS, "ENPIT", [](Machine& m) { m.cb.ReturnFlags(23) = "Y"; },
       5},
      {"self-employment, worksheets left out", Type::kS, "ENPIT",
       [](Machine& m) {
         m.cb.ReturnFlags(23) = "Y";
         Slot(m, 14, 100);
         // Leaving the worksheets out turns the -1 of the same data into 0, not into the caller's
         // 5: the rule gives an answer of its own. The flag is accepted as "Yes" here and as "Y"
         // in the short-year row further down.
         m.cb.EntryText32(82) = "Yes";
       },
       0},
      {"self-employment", Type::kP, "65SE", [](Machine& m) { m.cb.ReturnFlags(38) = "Y"; }, -1},
      {"Schedule D, half a dollar is no whole", Type::kS, "20SD", [](Machine& m) { Slot(m, 700, 0.5); }, 5},
      {"Schedule D count", Type::kS, "20SD", [](Machine& m) { Slot(m, 700, 1); }, -1},
      {"Schedule D field", Type::kS, "20SD", [](Machine& m) { m.cb.EntryText15(198) = "x"; }, -1},
      {"Schedule D loss", Type::kP, "65D", [](Machine& m) { Slot(m, 85, -1200); }, -1},
      {"Schedule D of the corporation", Type::kC, "20D", [](Machine& m) { Slot(m, 113, 3); }, -1},
      {"Schedule F", Type::kP, "65F", [](Machine& m) { Slot(m, 90, 2); }, -1},
      {"no Schedule F rule", Type::kS, "65F", [](Machine& m) { Slot(m, 90, 2); }, 5},
      {"2220 with a small tax", Type::kS, "2220",
       [](Machine& m) {
         Slot(m, 1327, 10);
         // 499 is just under the limit and gives 0, while 500 two rows below gives -1, so the
         // limit itself already requires the form.
         Slot(m, 1004, 499);
       },
       0},
      {"2220 with a small tax, forced", Type::kS, "2220A",
       [](Machine& m) {
         Slot(m, 1327, 10);
         Slot(m, 1004, 499);
         // "F" outweighs the small tax: the amounts are those of the row before, which gave 0.
         m.cb.ReturnFlags(67) = "F";
       },
       -1},
      {"2220", Type::kS, "2220",
       [](Machine& m) {
         Slot(m, 1327, 10);
         Slot(m, 1004, 500);
       },
       -1},
      {"2220 suppressed", Type::kC, "2220",
       [](Machine& m) {
         Slot(m, 1247, 10);
         Slot(m, 924, 800);
         // "S" works the other way and gives 0 although both amounts are filled in.
         m.cb.ReturnFlags(45) = "S";
       },
       0},
      {"no 2220 rule", Type::kP, "2220", [](Machine& m) { Slot(m, 1004, 100); }, 5},
      {"4797 page 1, nothing counted", Type::kS, "4797A", none, 0},
      {"4797 page 1, a field", Type::kS, "4797A", [](Machine& m) { m.cb.EntryText15(437) = "1"; }, -1},
      {"4797 page 1, ticked", Type::kC, "4797A", [](Machine& m) { Tick(m, "4797-1"); }, -1},
      {"4797 page 2, summed", Type::kP, "4797B",
       [](Machine& m) {
         // Neither slot reaches one by itself, but 0.6 + 0.6 = 1.2 does. The slots must be added
         // before the comparison; testing them one by one would leave the 5.
         Slot(m, 275, 0.6);
         Slot(m, 276, 0.6);
       },
       -1},
      {"4797 page 2, sum below one", Type::kP, "4797B", [](Machine& m) { Slot(m, 275, 0.5); }, 5},
      {"4797 page 2, single slot below one", Type::kP, "4797B", [](Machine& m) { Slot(m, 273, 0.9); }, 5},
      {"4797 page 2, single slot", Type::kC, "4797B", [](Machine& m) { Slot(m, 674, -3); }, -1},
      {"credit fields", Type::kC, "3468", [](Machine& m) { m.cb.EntryText15(204) = "9"; }, -1},
      {"credit with owners", Type::kP, "3468A", [](Machine& m) { m.cb.EntryText15(209) = "9"; }, 5},
      {"fuel credit flag", Type::kP, "4136", [](Machine& m) { m.cb.ReturnFlags(107) = "Y"; }, -1},
      {"fuel credit slot", Type::kS, "4136", [](Machine& m) { Slot(m, 383, 0.01); }, -1},
      {"ticked", Type::kP, "8822", [](Machine& m) { Tick(m, "8822"); }, -1},
      {"not ticked", Type::kC, "1120X", none, 5},
      {"extension", Type::kS, "7004", [](Machine& m) { m.cb.ReturnFlags(90) = "Y"; }, -1},
      {"no extension rule", Type::kP, "7004", [](Machine& m) { m.cb.ReturnFlags(90) = "Y"; }, 5},
      {"8736", Type::kP, "8736", [](Machine& m) { m.cb.ReturnFlags(2) = "Y"; }, -1},
      {"1120-W", Type::kC, "1120W", [](Machine& m) { m.cb.ReturnFlags(41) = "X"; }, -1},
      {"corporation depreciation", Type::kC, "DEPR", [](Machine& m) { m.cb.EntryText15(176) = "1500"; }, -1},
      {"corporation depreciation of 0", Type::kC, "4562", [](Machine& m) { m.cb.EntryText15(176) = "0.00"; },
       5},
      {"contributions worksheet", Type::kC, "CWRKSHT",
       [](Machine& m) {
         Slot(m, 45, 100);
         // This row and the next differ only in the entry field: with 300 the worksheet is
         // required, with -600, which is more than the 500 in slot 17, it is not.
         Slot(m, 17, 500);
         m.cb.EntryText15(27) = "300";
       },
       -1},
      {"contributions worksheet, nothing left", Type::kC, "CWRKSHT",
       [](Machine& m) {
         Slot(m, 45, 100);
         Slot(m, 17, 500);
         m.cb.EntryText15(27) = "-600";
       },
       0},
      {"short year", Type::kC, "TAXCOMP",
       [](Machine& m) {
         // Dates are month, day and two-digit year without separators: January 1 to June 30 here,
         // against December 31 in the full-year row.
         m.cb.EntryText7(1) = "010195";
         m.cb.EntryText7(2) = "063095";
       },
       -1},
      {"full year", Type::kC, "TAXCOMP",
       [](Machine& m) {
         m.cb.EntryText7(1) = "010195";
         m.cb.EntryText7(2) = "123195";
       },
       5},
      {"full year, flag", Type::kC, "SHORTWK",
       [](Machine& m) {
         m.cb.EntryText7(1) = "010195";
         m.cb.EntryText7(2) = "123195";
         // The dates span a full year, for which the row above keeps 5, so the -1 can only come
         // from this flag.
         m.cb.ReturnFlags(5) = "Y";
       },
       -1},
      {"short year, worksheets left out", Type::kC, "SHORTWK",
       [](Machine& m) {
         m.cb.EntryText7(1) = "010195";
         m.cb.EntryText7(2) = "063095";
         m.cb.EntryText32(82) = "Y";
       },
       0},
      {"no dates", Type::kC, "TAXCOMP", none, 5},
  };
  // Clearing before each setUp keeps the rows independent of their order; otherwise a flag such as
  // 54 or 82 would carry over into later rows.
  for (const Case& c : kCases) {
    Clear();
    c.setUp(*m);
    EXPECT_EQ(Ask(c.type, c.code), c.required) << Name(c.type) << " " << c.code << ": " << c.what;
  }
}

// These rules depend on which data files exist and how many records they hold. The first two
// questions are asked while the table is still empty and must leave the 5.
TEST_F(RequiredFormsTest, DataFilesOfTheReturn) {
  EXPECT_EQ(Ask(Type::kS, "20SK1"), 5) << "no owners' file";
  EXPECT_EQ(Ask(Type::kP, "8825A"), 5);
  // The layout gives the record length, the number of fields and then a class letter and field
  // number for each field. Fifteen bytes of data are therefore exactly one record.
  DataFile(2, "15\r\n1\r\nD,1\r\n", std::string(15, 'x'));
  EXPECT_EQ(Ask(Type::kS, "20SK1"), -1);
  EXPECT_EQ(Ask(Type::kP, "LET"), -1);
  // 60 bytes / 15 = 4 records, the most that fit the form itself; the 75 bytes below make 5.
  DataFile(1, "15\r\n1\r\nD,1\r\n", std::string(60, 'x'));
  EXPECT_EQ(Ask(Type::kP, "8825A"), -1);
  EXPECT_EQ(Ask(Type::kS, "8825B"), 5) << "four properties fit the form";
  DataFile(1, "15\r\n1\r\nD,1\r\n", std::string(75, 'x'));
  EXPECT_EQ(Ask(Type::kS, "8825B"), -1) << "a fifth needs the statement";
  // The rule has to close the data file it opened to count, or the next user of the table would
  // find it marked open.
  EXPECT_EQ(m->cb.DataFileTable(1).OpenFlag(), 0);
  // One code reads different files by type: data file 1 exists by now and answers for the
  // corporation, while the S corporation's file 3 was never set up.
  EXPECT_EQ(Ask(Type::kC, "6252"), -1) << "the corporation's installment sales are data file 1";
  EXPECT_EQ(Ask(Type::kS, "6252"), 5) << "data file 3 of the S corporation";
}

// The same list of records is read for two codes. 4562 adds one to the caller's value for each
// record that counts, whereas DEPR answers -1 as soon as there is one.
TEST_F(RequiredFormsTest, DepreciationScanCountsOrStopsAtTheFirst) {
  m->cb.ListDataFileName = "SAMPLE.LST";
  m->cb.ListDataRecordLength = 8;
  EXPECT_EQ(Ask(Type::kS, "4562", 0), 0) << "no list file";
  // properties 1 and 2 of data file 1: field 462 of the first is 0, of the second 250; field 466 the reverse
  const auto field = [](const std::string& v) { return v + std::string(15 - v.size(), ' '); };
  // Two records of 30 bytes, each holding field 462 and then field 466: "0" and "75" for property
  // 1, "250" and "0" for property 2.
  DataFile(1, "30\r\n2\r\nD,462\r\nD,466\r\n", field("0") + field("75") + field("250") + field("0"));
  // kinds A, B of property 1, B of property 2, C of property 1
  test::WriteFile("SAMPLE.LST", std::string("A\0\0xxxxxB\1\0xxxxxB\2\0xxxxxC\1\0xxxxx", 32));
  Slot(*m, 10, 1);
  EXPECT_EQ(Ask(Type::kS, "4562", 0), 2) << "kind A by slot 10, kind B of property 2";
  EXPECT_EQ(Ask(Type::kS, "DEPR", 0), -1);
  // 5 + 2 = 7; a rule that assigned its count would give 2.
  EXPECT_EQ(Ask(Type::kS, "4562", 5), 7) << "the count is added to the caller's value";
  // Takes slot 10 away again, while the list and data file 1 stay in place for the partnership.
  Clear();
  m->cb.EntryText15(223) = "5";
  Slot(*m, 389, 2);
  // All four list records count here: A through slot 389, both B records through field 223
  // whatever their property holds, and C through field 466 of property 1.
  EXPECT_EQ(Ask(Type::kP, "4562", 0), 4) << "A by slot 389, both B by field 223, C by property 1's 75";
  EXPECT_EQ(m->cb.DataFileTable(1).OpenFlag(), 0);

  // A list record past data file 1 is not counted, and the message line names it.
  Clear();
  // Property 9 lies beyond the two records of data file 1. The scan must skip that list record and
  // go on, since the second one still counts.
  test::WriteFile("SAMPLE.LST", std::string("B\x09\0xxxxxB\2\0xxxxx", 16));
  EXPECT_EQ(Ask(Type::kS, "4562", 0), 1) << "property 2 only";
  EXPECT_NE(m->rt.Screen().RowText(24).find("List record 1: no property record 9 - not counted"),
            std::string::npos)
      << m->rt.Screen().RowText(24);
  // Skipping a record must not leave the data file open either.
  EXPECT_EQ(m->cb.DataFileTable(1).OpenFlag(), 0);
  EXPECT_EQ(Ask(Type::kS, "DEPR", 0), -1);
}

// Counts account records that have a name and kind 3, adding them to the caller's value. A ticked
// form counts as one even when there is no accounts file.
TEST_F(RequiredFormsTest, ForeignAccountsOfKind3) {
  EXPECT_EQ(Ask(Type::kP, "TDF", 0), 0) << "no accounts file";
  Tick(*m, "TDF-1");
  EXPECT_EQ(Ask(Type::kP, "TDF", 0), 1) << "ticked";
  Clear();
  // An arbitrary number that has to survive the scan, which works on data file 5.
  m->cb.CurrentDataFile = 7;
  // account name (the 32-character class), kind flag
  const auto account = [](const std::string& name, char kind) {
    // 32 characters of name and one of kind make the 33 bytes of the layout. A name over 32
    // characters would wrap the unsigned subtraction.
    return name + std::string(32 - name.size(), ' ') + kind;
  };
  DataFile(
      5, "33\r\n2\r\nG,19\r\nA,108\r\n",
      account("First Bank", '3') + account("", '3') + account("Second Bank", '1') + account("Third", '3'));
  // Of the four records, the one without a name and the one of kind 1 drop out, which leaves First
  // Bank and Third.
  EXPECT_EQ(Ask(Type::kP, "TDF", 0), 2);
  EXPECT_EQ(Ask(Type::kP, "TDF", 5), 7);
  EXPECT_EQ(m->cb.CurrentDataFile, 7);
  EXPECT_EQ(m->cb.DataFileTable(5).OpenFlag(), 0);
  // The field mapping has to be undone as well as the file closed, so that a later user of data
  // file 5 maps its fields anew.
  EXPECT_EQ(m->cb.DataFileTable(5).FieldedFlag(), 0);
  m->cb.ReturnFlags(94) = "Y";
  EXPECT_EQ(Ask(Type::kP, "TDF", 0), 0) << "the return says no accounts are reported";
  m->cb.ReturnFlags(94) = "";
  DataFile(3, "33\r\n2\r\nG,15\r\nA,58\r\n", account("Bank", '3'));
  // Data file 5 is still there and would give 2, so the answer 1 shows that file 3 was read.
  EXPECT_EQ(Ask(Type::kC, "TDF", 0), 1) << "the corporation's accounts are data file 3";
}

}  // namespace
}  // namespace taxsuite
