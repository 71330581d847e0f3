// The starter's reader over a return file of any bytes: a loaded block or a numbered error naming the line,
// never a crash. Now and then the block loaded is saved as an image, which must load back as it was.
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "shared/CommonImage.h"
#include "standins/STARTER.h"

using namespace taxsuite;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchDir dir;
  const std::string_view bytes = fuzz::AsText(data, size);
  fuzz::WriteBytes("SAMPLE.RET", bytes);
  auto cb = std::make_unique<SharedCommon>(fuzz::StarterBlock());
  try {
    std::ifstream f("SAMPLE.RET", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    STARTER::LoadReturnText(*cb, text, "SAMPLE.RET");
  } catch (const rt::RuntimeError& e) {
    if (e.Detail().rfind("SAMPLE.RET:", 0) != 0)
      fuzz::Fail("an error that names no line: " + std::string(e.what()));
    return 0;
  }
  // An image of the whole block takes longer than the rest; one input in 64 is enough to catch a block the
  // image cannot hold.
  if (std::hash<std::string_view>{}(bytes) % 64 == 0) {
    const std::string image = SaveCommonImage(*cb);
    if (SaveCommonImage(*LoadCommonImage(image, "image")) != image)
      fuzz::Fail("the image of a loaded return does not load back as it was");
  }
  return 0;
}
