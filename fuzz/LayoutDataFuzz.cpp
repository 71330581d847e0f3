// The data-file layer over a layout file and the data file it describes, both of any bytes: every record
// read and unpacked into the field arrays, or a numbered error; never a crash, and neither file changed.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "shared/INPUT8.h"

using namespace taxsuite;

namespace {

constexpr int kFile = 2;
constexpr std::string_view kLayoutName = "PPART.LAY";
constexpr std::string_view kDataName = "SAMPLE.P02";

void TakeArrays(SharedCommon& cb, const SharedCommon& from) {
  cb.DataFileTable = from.DataFileTable;
  cb.WidthTemplates = from.WidthTemplates;
  cb.ReturnFlags = from.ReturnFlags;
  cb.EntryText5 = from.EntryText5;
  cb.EntryText7 = from.EntryText7;
  cb.EntryText15 = from.EntryText15;
  cb.EntryText21 = from.EntryText21;
  cb.EntryText25 = from.EntryText25;
  cb.EntryTextG = from.EntryTextG;
  cb.EntryText73 = from.EntryText73;
}

}  // namespace

// The input is the layout file and the data file (fuzz::SplitTwo).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [layout, records] = fuzz::SplitTwo(data, size);
  fuzz::ScratchDir dir;
  fuzz::WriteBytes(kLayoutName, layout);
  fuzz::WriteBytes(kDataName, records);
  auto m = std::make_unique<Machine>();
  TakeArrays(m->cb, fuzz::StarterBlock());
  m->cb.DataFileCount = kFile;
  m->cb.CurrentDataFile = kFile;
  m->cb.DataFileTable(kFile).SetLayout(kLayoutName);
  m->cb.DataFileTable(kFile).SetData(kDataName);
  try {
    INPUT8::ReadLayout(*m);
    INPUT8::OpenDataFile(*m);
    const int32_t count = INPUT8::RecordCount(*m);
    if (static_cast<std::size_t>(count) > records.size()) fuzz::Fail("more records than bytes");
    for (int32_t r = 1; r <= count; ++r) {
      INPUT8::ReadRecord(*m, r);
      INPUT8::UnpackRecord(*m);
    }
  } catch (const rt::RuntimeError&) {
  }
  try {
    INPUT8::CloseAllDataFiles(*m);
  } catch (const rt::RuntimeError& e) {
    fuzz::Fail("closing the data files raised " + std::string(e.what()));
  }
  fuzz::CheckUnchanged(kLayoutName, layout);
  // An empty data file is deleted when it is closed; any other stays as it was.
  if (!records.empty()) fuzz::CheckUnchanged(kDataName, records);
  return 0;
}
