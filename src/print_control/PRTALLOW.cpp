/*
 * Looks a form code up in a text file chosen by the return type and, on a match, answers 0 and can
 * put a timed notice on the screen. The file lists exclusions, so both a missing file and an
 * unlisted code answer -1. The lookup is over before the box is drawn.
 */
#include "print_control/PRTALLOW.h"

#include "print_control/SOUNDIT.h"
#include "print_control/WAIT4KEY.h"
#include "shared/TextHelpers.h"
#include "toolkit/Box.h"

namespace taxsuite::PRTALLOW {

namespace {

constexpr kit::BoxArea kBox{.top = 10, .left = 10, .bottom = 17, .right = 70};
constexpr int16_t kShowSeconds = 4;

// Reads lines until one equals the code; an empty list lists nothing.
bool IsListed(Machine& m, const std::string& fileName, const std::string& code) {
  rt::FileTable& files = m.rt.Files();
  const int n = files.FreeFile();
  files.Open(n, fileName, rt::FileMode::kInput);
  rt::CloseOnExit closer(files, n);
  while (!files.Eof(n)) {
    // The comparison is exact: neither side is trimmed or case-folded here.
    if (files.LineInput(n) == code) return true;
  }
  return false;
}

void ShowUnavailable(Machine& m, const std::string& title) {
  rt::Screen& s = m.rt.Screen();
  // Taken before the box is drawn, so that Restore brings back what it covers.
  kit::SavedScreen saved(s);
  SOUNDIT::Beep(m, 1);
  const int attr = m.cb.BoxAttr;
  kit::DrawBox(s, kBox, kit::FrameStyle::kDouble, attr);
  s.WriteAt(12, 12, "FORM : " + title, attr);
  s.WriteAt(14, 16, "This form is unavailable in the current release.", attr);
  s.WriteAt(16, 34, "Press Any Key", attr);
  WAIT4KEY::WaitForKey(m, kShowSeconds);
  saved.Restore();
}

}  // namespace

int16_t FormAvailable(Machine& m, const std::string& code, const std::string& title, int16_t show) {
  const std::string fileName = Text::Trim(m.cb.ReturnTypeLetter) + "00Allow.dat";
  if (!m.rt.Files().Exists(fileName)) return -1;
  if (!IsListed(m, fileName, code)) return -1;
  if (show != 0) ShowUnavailable(m, title);
  return 0;
}

}  // namespace taxsuite::PRTALLOW
