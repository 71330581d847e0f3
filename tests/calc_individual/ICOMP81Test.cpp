/*
 * Checks the payments lines: tax withheld, estimated payments and other payments. The fixture can
 * fill entered rows and also write data file 20, whose records add to the estimated payments. Run
 * then produces the subtotals and their sum in slot 73. The computation goes through the records
 * of file 20, yet the caller's current data file must be the same afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP81.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::DataField;
using test::Dollars;

class Payments : public test::DeductionsTest {
 protected:
  void SetE(int field, const char* text) { m->cb.EntryText21(field) = text; }
  void Run() { ICOMP81::ComputePayments(*m); }

  // Rows 0, 1 and 23 of the withholding rows; row 1 flagged "D".
  void WithholdingRows() {
    // A row's amounts lie five fields apart, so C2704 is 2589 + 23 x 5. The "D" in A1050 moves row
    // 1's 2,000 from the tax withheld to the estimated payments.
    SetC(2589, "1000");
    SetC(2594, "2000");
    SetA(1050, "D");
    SetC(2704, "300");
    SetA(1138, "W");
    A(3458) = Dollars(50);
    A(195) = Dollars(400);
    A(203) = Dollars(100);
    A(1450) = Dollars(25);
  }
  // Data file 20: record 1 counts, record 2 has no description, record 3 is not marked "Y".
  void WithholdingRecords() {
    const std::vector<DataField> layout = {{'C', 1313}, {'C', 1314}, {'C', 1315}};
    WriteDataFile(20, "W20.LAY", "SAMPLE.I20", layout,
                  test::RecordOf(layout, {"700", "9", "9"}) + test::RecordOf(layout, {"800", "9", "9"}) +
                      test::RecordOf(layout, {"900", "9", "9"}));
    // Descriptions and marks are kept outside the records, one field per record. E77 stays blank,
    // so record 2 drops out despite its "Y", and 700 of the 2,400 counts.
    SetE(76, "ACME");
    SetA(976, "Y");
    SetA(977, "Y");
    SetE(78, "BETA");
    SetA(978, "N");
  }
};

TEST_F(Payments, WithholdingRowsAndEstimatedPaymentsByRecord) {
  WithholdingRows();
  WithholdingRecords();
  // A file other than 20, so that a computation leaving file 20 selected would be noticed.
  m->cb.CurrentDataFile = 4;
  Run();
  EXPECT_EQ(A(3598), Dollars(700));
  // 400 + 100 + 700 + 25 before the row flagged "D" moves over.
  EXPECT_EQ(A(88), Dollars(1225));
  EXPECT_EQ(A(71), Dollars(1350)) << "1,000 + 300 + 50: " << rt::Str(A(71));
  // 1,225 plus the 2,000 of the flagged row.
  EXPECT_EQ(A(72), Dollars(3225)) << rt::Str(A(72));
  EXPECT_EQ(A(73), Dollars(4575));
  EXPECT_EQ(m->cb.CurrentDataFile, 4);

  // The flagged row must not move over a second time.
  Run();
  EXPECT_EQ(A(3598), Dollars(700)) << "a second run";
  EXPECT_EQ(A(73), Dollars(4575));
}

TEST_F(Payments, AnEnteredEstimatedTotalWins) {
  WithholdingRows();
  WithholdingRecords();
  SetC(2444, "5000");
  Run();
  EXPECT_EQ(A(88), Dollars(1225));
  EXPECT_EQ(A(71), Dollars(1350));
  // The entered total replaces the flagged row's 2,000 as well, while slot 88 still shows the
  // computed 1,225.
  EXPECT_EQ(A(72), Dollars(5000));
  EXPECT_EQ(A(73), Dollars(6350));
}

TEST_F(Payments, NoDataFile20) {
  WithholdingRows();
  // The table names the file, but the test writes none, so the records add 0 and slot 72 is 400 +
  // 100 + 25 + 2,000.
  m->cb.DataFileTable(20).SetData("SAMPLE.I20");
  m->cb.CurrentDataFile = 4;
  Run();
  EXPECT_EQ(A(3598), Dollars(0));
  EXPECT_EQ(A(72), Dollars(2525));
  EXPECT_EQ(m->cb.CurrentDataFile, 4);
}

TEST_F(Payments, OtherPayments) {
  SetC(2446, "10");
  A(1733) = Dollars(20);
  for (int field = 418; field <= 421; ++field) SetC(field, std::to_string(field - 417).c_str());
  SetC(2445, "100");
  Run();
  EXPECT_EQ(A(74), Dollars(130)) << "without A414 the four fields do not count";
  // With the "Y", 1 + 2 + 3 + 4 joins the 10 + 20 + 100, and the slot is computed anew instead of
  // growing from 130.
  SetA(414, "Y");
  Run();
  EXPECT_EQ(A(74), Dollars(140));
}

}  // namespace
}  // namespace taxsuite
