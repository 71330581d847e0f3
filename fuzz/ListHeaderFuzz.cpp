// The list header and the depreciation list data file it describes, both of any bytes: every field of every
// record read, or a numbered error; never a crash, and neither file changed.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "calc_business/DEPRC40F.h"
#include "runtime/Errors.h"

using namespace taxsuite;

// The input is the header (PDINP95.DAT) and the list data file, as fuzz::SplitTwo cuts it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [header, records] = fuzz::SplitTwo(data, size);
  fuzz::ScratchDir dir;
  auto m = std::make_unique<Machine>();
  m->cb.ReturnTypeLetter = "P";
  m->cb.TaxYearDigits = "95";
  m->cb.ListDataFileName = "SAMPLE.DPL";
  const std::string headerName = DEPRC40F::ListHeaderFileName(*m);
  fuzz::WriteBytes(headerName, header);
  fuzz::WriteBytes(m->cb.ListDataFileName, records);
  try {
    DEPRC40F::ListDataFile file(*m);
    const int64_t count = file.RecordCount();
    if (static_cast<std::size_t>(count) > records.size()) fuzz::Fail("more records than bytes");
    for (int64_t r = 1; r <= count; ++r) {
      file.Read(r);
      for (int16_t i = 0; i <= file.FieldCount(); ++i) {
        file.Field(i);
        try {
          file.Value(i);
        } catch (const rt::RuntimeError& e) {
          if (e.Number() != rt::kErrOverflow) throw;
        }
      }
    }
  } catch (const rt::RuntimeError&) {
  }
  fuzz::CheckUnchanged(headerName, header);
  fuzz::CheckUnchanged(m->cb.ListDataFileName, records);
  return 0;
}
