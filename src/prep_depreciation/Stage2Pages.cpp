#include "prep_depreciation/Stage2Pages.h"

#include "runtime/NumberText.h"
#include "shared/SUPPLIST.h"

namespace taxsuite::Stage2Pages {

void Section179Summary(Machine& m, const std::string& key) {
  m.cb.FormLines(2) = "4562 Sec. 179 Summary Sheet";
  if (rt::Val(m.cb.FormLines(9)) > 0) m.cb.FormLines(7) = std::string(m.cb.OverflowNote.View());
  SUPPLIST::SUPPLIST(m, key, 0, 0, 0);
}

}  // namespace taxsuite::Stage2Pages
