#include "calc_business/POPINP1.h"

#include <string>
#include <vector>

#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/ERRMSG.h"
#include "shared/ItemList.h"
#include "shared/POPINP3.h"

namespace taxsuite::POPINP1 {

namespace {

void ShowInvalidRecord(Machine& m, int32_t list) {
  rt::DynArray<std::string> lines;
  lines.Dim(0, 4);
  lines(1) = "INVALID RECORD NUMBER";
  lines(2) = "Unable to write to file";
  lines(3) = "List entry number " + rt::Str(list);
  lines(4) = "Press any key to continue";
  int16_t key = 0;  // any key ends the box
  ERRMSG::ERRMSG(m, lines, key, m.cb.BoxAttr);
}

}  // namespace

void EnsureListHeads(Machine& m) {
  if (!m.cb.ListHeadTable.IsDimensioned()) POPINP3::POPINP3(m);
}

void WriteListDirectory(Machine& m) {
  EnsureListHeads(m);
  const ItemList::ListFiles names = ItemList::FederalFiles(m.cb);
  rt::FileTable& files = m.rt.Files();
  // Measured by name: an absent list file has no records, and is not created here.
  const int64_t count =
      files.Exists(names.list) ? files.RecordCountOf(names.list, ItemList::kRecordLength) : 0;

  // Every box is shown before the index is touched, so a failure on the way leaves the old index whole.
  std::vector<std::string> lines;
  for (int32_t list = 1; list <= ItemList::kLastList; ++list) {
    const ListHeadEntry& head = m.cb.ListHeadTable(list);
    if (head.FirstRecord() > count) {
      ShowInvalidRecord(m, list);
      lines.emplace_back(" , , ");
    } else {
      lines.push_back(ItemList::IndexLine(head.FirstRecord(), head.FirstTotal(), head.SecondTotal()));
    }
  }

  const int n = files.FreeFile();
  files.Open(n, names.index, rt::FileMode::kOutput);
  rt::CloseOnExit closer(files, n);
  for (const std::string& line : lines) files.PrintLine(n, line);
}

}  // namespace taxsuite::POPINP1
