// The settings file TAXSUITE.CFG with any bytes: settings or error 2, never a crash.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"

using namespace taxsuite;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  unsetenv(std::string(rt::kSettingsEnvVar).c_str());  // the file in the current directory is the one read
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchDir dir;
  fuzz::WriteBytes(rt::kSettingsFileName, fuzz::AsText(data, size));
  rt::FileTable files;
  try {
    const rt::Settings& settings = files.CurrentSettings();
    for (std::string_view device : {"LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3", "SCRN"})
      rt::DeviceTarget(device, settings);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      if (!settings.Drive(letter)) continue;
      // What the programs do with a drive: find their files on it.
      files.Exists(std::string(1, letter) + ":\\TAXSUITE.CFG");
    }
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::kErrSyntaxError) fuzz::Fail("the settings raised " + std::string(e.what()));
  }
  return 0;
}
