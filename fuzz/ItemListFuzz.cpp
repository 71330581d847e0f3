// The itemised-list loader and the list walk over a list file and its index, both of any bytes: every list
// loaded and walked to its end, or a numbered error; never a crash or an endless walk, neither file changed.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "shared/ItemList.h"
#include "shared/POPINP3.h"

using namespace taxsuite;

// The input is the index (SAMPLE.LST) and the list file (SAMPLE.OVF), as fuzz::SplitTwo cuts it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [index, list] = fuzz::SplitTwo(data, size);
  fuzz::ScratchDir dir;
  fuzz::WriteBytes("SAMPLE.LST", index);
  fuzz::WriteBytes("SAMPLE.OVF", list);
  auto m = std::make_unique<Machine>();
  m->rt.Keyboard().SetSource(std::make_unique<fuzz::PressEnter>());
  m->cb.ReturnBaseName = "SAMPLE";
  try {
    POPINP3::POPINP3(*m);
    ItemList::ListFile file(*m, ItemList::FederalFiles(m->cb).list);
    const int32_t count = file.RecordCount();
    for (int n = 1; n <= ItemList::kLastList; ++n) {
      int32_t visits = 0;
      ItemList::Walk(*m, file, n, [&](int32_t record, ItemList::ItemRecord&) {
        if (record < 1 || record > count) fuzz::Fail("the walk visited a record outside the file");
        if (++visits > count) fuzz::Fail("the walk visited more records than the file holds");
        return true;
      });
    }
  } catch (const rt::RuntimeError&) {
  }
  fuzz::CheckUnchanged("SAMPLE.LST", index);
  fuzz::CheckUnchanged("SAMPLE.OVF", list);
  return 0;
}
