// DOS names of any bytes, resolved in a small tree: a path, a device or a numbered error, never a crash.
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "runtime/Paths.h"

using namespace taxsuite;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchDir dir;
  // Spellings that differ only in case, so the matching has choices to make.
  std::filesystem::create_directories("Tax/Forms");
  std::filesystem::create_directories("TAX/forms");
  fuzz::WriteBytes("Tax/Forms/PFRM.SLB", "x");
  fuzz::WriteBytes("Tax/Sample.RET", "yy");
  fuzz::WriteBytes("tax.cfg", "");
  rt::Settings settings;
  settings.SetDrive('C', dir.Path());
  settings.SetDrive('d', dir.Path() / "Tax");
  settings.SetDrive('E', "relative/missing");

  const std::string_view name = fuzz::AsText(data, size);
  rt::DeviceName(name);
  try {
    const std::filesystem::path path = rt::ResolvePath(name, settings);
    const bool exists = rt::FileExists(name, settings);
    try {
      rt::FileSize(name, settings);
    } catch (const rt::RuntimeError& e) {
      if (exists) fuzz::Fail("a file that exists has no size: " + std::string(e.what()));
    }
  } catch (const rt::RuntimeError&) {
  }
  try {
    rt::MatchingFiles(name, settings);
  } catch (const rt::RuntimeError&) {
  }
  return 0;
}
