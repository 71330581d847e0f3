// Val over any text: a number or error 6, never a crash; a value read prints and reads back.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

using namespace taxsuite;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  double v = 0;
  try {
    v = rt::Val(fuzz::AsText(data, size));
  } catch (const rt::RuntimeError&) {
    return 0;
  }
  if (!std::isfinite(v)) fuzz::Fail("Val gave a value that is not finite");
  std::string text = rt::Str(v);
  try {
    double back = rt::Val(text);
    // Str shows 15 significant digits; tiny values below the normal range may read back as 0.
    if (std::fabs(v) >= 1e-300 && std::fabs(back - v) > 1e-14 * std::fabs(v))
      fuzz::Fail("Str and Val disagree: " + text);
  } catch (const rt::RuntimeError&) {
    // the largest values print rounded up past the largest double: overflow on reading back
  }
  return 0;
}
