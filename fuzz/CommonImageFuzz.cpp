// The common-block image loader over any bytes: a block or error 54 or 62, never a crash; a block loaded
// saves to an image that loads back to the same image.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "shared/CommonImage.h"

using namespace taxsuite;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchDir dir;
  fuzz::WriteBytes("IN.CBK", fuzz::AsText(data, size));
  auto cb = std::make_unique<SharedCommon>();
  try {
    LoadCommonImageFile(*cb, "IN.CBK");
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::kErrBadFileMode && e.Number() != rt::kErrInputPastEnd)
      fuzz::Fail("the image loader raised " + std::string(e.what()));
    return 0;
  }
  const std::string image = SaveCommonImage(*cb);
  if (SaveCommonImage(*LoadCommonImage(image, "image")) != image)
    fuzz::Fail("a loaded image does not save and load back as it was");
  return 0;
}
