/*
 * Fills the table of letter template names from fixed default and firm names and, for the client's
 * copy, the return's base name.
 */
#include "prep_k1/SETTRAN.h"

#include <string>

namespace taxsuite::SETTRAN {

void SetTranNames(Machine& m) {
  auto& cb = m.cb;
  auto& t = cb.TemplateNameTable;
  t.Dim({{0, 5}, {0, 3}});
  const std::string& base = cb.ReturnBaseName;
  struct Row {
    int row;
    const char* dft;
    const char* firm;
    const char* clientExtension;
  };
  const Row kRows[] = {{kFederal, "TranFd.Dft", "TranFd.Dat", ".FDZ"},
                       {kSC, "TranSC.Dft", "TranSC.Dat", ".TLS"},
                       {kPR, "TranPR.Dft", "TranPR.Dat", ".TLP"},
                       {kState, "TranST.Dft", "", ""},
                       {kK1, "TranK1.Dft", "TranK1.Dat", ".K1Z"}};
  for (const Row& r : kRows) {
    t(r.row, kDefault) = r.dft;
    t(r.row, kFirmCopy) = r.firm;
    // A base name of ABC gives ABC.FDZ in the federal row. A row without an extension gets an
    // empty name, not the bare base name.
    t(r.row, kClientCopy) = *r.clientExtension != '\0' ? base + r.clientExtension : std::string();
  }
}

}  // namespace taxsuite::SETTRAN
