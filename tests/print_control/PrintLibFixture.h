// A machine with the memory screen, scripted keys, a fake clock and recorded sound, in a temp directory,
// holding a return loaded as a return file with the screen colours (ReturnBuilder.h).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ReturnBuilder.h"
#include "TestSupport.h"
#include "runtime/Clock.h"
#include "runtime/Keyboard.h"
#include "runtime/Sound.h"
#include "shared/Machine.h"

namespace taxsuite::test {

class PrintLibTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    SetUpMachine();
  }
  // The machine's clock, sound, colours and key-wait record, for the machine a test starts with or a fresh
  // one in the same folder.
  void SetUpMachine() {
    ReturnBuilder().Number("LineAttr", 0x1B).Number("BoxAttr", 0x4F).LoadInto(*m);
    atWaits.clear();
    auto clock = std::make_unique<rt::FakeClock>(rt::Date{1996, 3, 15}, 9 * 3600.0 + 0.5);
    clock_ = clock.get();
    m->rt.SetClock(std::move(clock));
    auto sound = std::make_unique<rt::RecordingSound>();
    sound_ = sound.get();
    m->rt.SetSound(std::move(sound));
    m->rt.Keyboard().AddWaitListener([this] { atWaits.push_back(m->rt.Screen().Save()); });
  }
  void Keys(std::string_view script) {
    m->rt.Keyboard().SetSource(rt::ScriptedKeys::Parse(m->rt.Screen(), script, "test keys"));
  }
  rt::Screen& Screen() { return m->rt.Screen(); }
  // Text of columns from..from+n-1 of a row as CP437 bytes.
  std::string Cells(int row, int from, int n) {
    std::string s;
    for (int c = from; c < from + n; ++c) s += static_cast<char>(Screen().At(row, c).ch);
    return s;
  }
  // A row (80 CP437 bytes) of the screen as it stood at a key wait.
  std::string WaitRow(std::size_t wait, int row) const {
    const rt::ScreenImage& img = atWaits.at(wait);
    std::string s;
    for (int c = 1; c <= rt::kScreenCols; ++c)
      s += static_cast<char>(img.cells[static_cast<std::size_t>((row - 1) * rt::kScreenCols + c - 1)].ch);
    return s;
  }
  // Does some row of the screen at the wait hold the text?
  bool WaitShows(std::size_t wait, const std::string& text) const {
    for (int r = 1; r <= rt::kScreenRows; ++r) {
      if (WaitRow(wait, r).find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Every file under the current directory with a hash of its bytes, to show that a run changed none.
  static std::map<std::string, std::size_t> FolderHashes() {
    std::map<std::string, std::size_t> hashes;
    for (const auto& e : std::filesystem::recursive_directory_iterator(".")) {
      if (e.is_regular_file())
        hashes[e.path().generic_string()] = std::hash<std::string>{}(ReadFile(e.path()));
    }
    return hashes;
  }

  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  rt::FakeClock* clock_ = nullptr;
  rt::RecordingSound* sound_ = nullptr;
  std::vector<rt::ScreenImage> atWaits;  // the screen at each key wait
};

}  // namespace taxsuite::test
