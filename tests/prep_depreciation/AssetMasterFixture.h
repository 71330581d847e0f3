// What the depreciation tests share: asset records built by field, an asset master written from them, and a
// machine set up for a calendar 1995 partnership return printing on channels 1 and 2.
#pragma once

#include <string>
#include <vector>

#include "prep_depreciation/DEPRSUBS.h"
#include "shared/StatementFixture.h"

namespace taxsuite::test {

// A federal-book asset of activity `code` (business use 100 % unless set otherwise).
struct Asset {
  std::string code, description, type, placed, cost, method, life, section179 = "", prior = "",
                                                                   convention = " ";
  std::string use = "100", disposal = "";
};
DEPRSUBS::AssetRecord RecordOf(const Asset& a);
void WriteAssetMaster(const std::string& name, const std::vector<DEPRSUBS::AssetRecord>& records);

class DepreciationTest : public StatementTest {
 protected:
  void SetUp() override;
  // Opens the asset master as file 101, as the pass does.
  void OpenAssets();
};

}  // namespace taxsuite::test
