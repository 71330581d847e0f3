// Numbered files, DOS paths, devices and the settings file.
#pragma once

namespace taxsuite::rt {

class FileTable {
 public:
  void CloseAll() {}
};

}  // namespace taxsuite::rt
