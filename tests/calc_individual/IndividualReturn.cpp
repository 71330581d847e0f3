#include "IndividualReturn.h"

namespace taxsuite::test {

void DimensionIndividualReturn(Machine& m) {
  SharedCommon& cb = m.cb;
  cb.FormFlags.Dim({{1, 8}, {1, 20}, {1, 1}});
  cb.StageFlags.Dim(0, 12);
  cb.AmountsArray.Dim(0, 4400);
  cb.PersonAmounts.Dim(0, 200);
  cb.DataFileTable.Dim(1, 20);
  cb.ReturnFlags.Dim(0, 1100);
  cb.EntryText5.Dim(0, 100);
  cb.EntryText7.Dim(0, 3000);
  cb.EntryText15.Dim(0, 400);
  for (auto& f : cb.ReturnFlags.Elements()) f = "";
  for (auto& f : cb.EntryText5.Elements()) f = "";
  for (auto& f : cb.EntryText7.Elements()) f = "";
  for (auto& f : cb.EntryText15.Elements()) f = "";
}

}  // namespace taxsuite::test
