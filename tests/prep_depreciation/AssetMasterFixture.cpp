/*
 * Turns assets given as text into fixed-length records, writes them back to back as the asset
 * master, and prepares the machine that reads it.
 */
#include "AssetMasterFixture.h"

#include "ReturnBuilder.h"
#include "TestSupport.h"

namespace taxsuite::test {

DEPRSUBS::AssetRecord RecordOf(const Asset& a) {
  DEPRSUBS::AssetRecord r;
  // Blanks first, so whatever no setter below writes, such as the AMT book, reads as empty.
  r.Bytes().fill(' ');
  const DEPRSUBS::BookFields& f = DEPRSUBS::kFederalBook;
  r.SetActivityCode(a.code);
  r.SetDescription(a.description);
  r.SetPropertyType(a.type);
  r.SetDateInService(a.placed);
  r.SetCost(f, a.cost);
  r.SetMethod(f, a.method);
  r.SetLife(f, a.life);
  r.SetSection179(f, a.section179);
  r.SetPrior(f, a.prior);
  r.SetConvention(f, a.convention);
  r.SetBusinessUse(a.use);
  r.SetDisposalDate(a.disposal);
  return r;
}

void WriteAssetMaster(const std::string& name, const std::vector<DEPRSUBS::AssetRecord>& records) {
  std::string bytes;
  // No separators: random access finds records by length alone.
  for (const DEPRSUBS::AssetRecord& r : records) bytes.append(r.Bytes().begin(), r.Bytes().end());
  WriteFile(name, bytes);
}

void DepreciationTest::SetUp() {
  StatementTest::SetUp();
  SetChannel(2, "DEPR.PRN", 80);
  // The year begins on the day before 1 January because months count from the begin date's month:
  // 123194 to 123195 gives 12/12, while 010195 would give 11/12.
  ReturnBuilder()
      .Text("AssetMasterName", "ASSETS.DAT")
      .Text("TaxYearBeginDate", "123194")
      .Text("TaxYearEndDate", "123195")
      .Text("TaxYearDateA", "010195")
      .Dim("EntryText32", 0, 100)
      .Dim("ReturnFlags", 0, 300)
      .AddTo(m);
}

void DepreciationTest::OpenAssets() {
  m.rt.Files().Open(DEPRSUBS::kAssetFile, "ASSETS.DAT", rt::FileMode::kRandom, DEPRSUBS::kAssetRecordLength);
}

}  // namespace taxsuite::test
