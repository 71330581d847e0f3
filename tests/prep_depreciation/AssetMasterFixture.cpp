#include "AssetMasterFixture.h"

#include "TestSupport.h"

namespace taxsuite::test {

DEPRSUBS::AssetRecord RecordOf(const Asset& a) {
  DEPRSUBS::AssetRecord r;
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
  for (const DEPRSUBS::AssetRecord& r : records) bytes.append(r.Bytes().begin(), r.Bytes().end());
  WriteFile(name, bytes);
}

void DepreciationTest::SetUp() {
  StatementTest::SetUp();
  SharedCommon& cb = m.cb;
  SetChannel(2, "DEPR.PRN", 80);
  cb.AssetMasterName = "ASSETS.DAT";
  cb.TaxYearBeginDate = "123194";
  cb.TaxYearEndDate = "123195";
  cb.TaxYearDateA = "010195";
  cb.EntryText32.Dim(0, 100);
  cb.ReturnFlags.Dim(0, 300);
  for (int i = 0; i <= 300; ++i) cb.ReturnFlags(i) = " ";
}

void DepreciationTest::OpenAssets() {
  m.rt.Files().Open(DEPRSUBS::kAssetFile, "ASSETS.DAT", rt::FileMode::kRandom, DEPRSUBS::kAssetRecordLength);
}

}  // namespace taxsuite::test
