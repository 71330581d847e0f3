/*
 * Asks on an entry screen for a port and a font-file pattern, then copies the matching files to
 * that parallel port. The screen loop ends on Esc, on an "N" answer, or when a download finishes
 * or is halted; a bad port or a pattern without files brings the user back to the fields. Port and
 * outcome return through the reference parameters, while the pattern and the FontsDownloaded mark
 * stay in the shared machine state. Esc is also polled during the transfer, after each block.
 */
#include "print_control/SOFTFONT.h"

#include <string>
#include <vector>

#include "print_control/ERRWAIT.h"
#include "print_control/EntryScreen.h"
#include "print_control/SOUNDIT.h"
#include "runtime/Currency.h"
#include "runtime/Files.h"
#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/FIXLINE.h"
#include "shared/FLASHMSG.h"
#include "shared/TextHelpers.h"
#include "toolkit/Box.h"

namespace taxsuite::SOFTFONT {

namespace {

constexpr char kLayout[] = "softFont.dat";
constexpr char kScreen[] = "PRINT7";
// Positions in the layout's field list, counted from 0; the editor's current field counts from 1.
constexpr std::size_t kAnswerField = 0, kPortField = 1, kSpecField = 2;
constexpr int kFontSpecOption = 26;
constexpr int kTitleRow = 3;
constexpr int kMessageRow = 24;
constexpr int16_t kMessageSeconds = 3;
constexpr int kBlockSize = 255;
// kHalted serves both for Esc on the screen and for Esc during the transfer. kNoFonts does not end
// the dialog, it sends the user back to the fields.
constexpr int16_t kSent = -1, kHalted = 27, kNoFonts = 0;
// The planner's print programs have no entity line of their own.
constexpr char kPlannerBanner[] = "Tax Planner";

// The progress box: a bar of 44 columns.
constexpr kit::BoxArea kProgressBox{.top = 10, .left = 16, .bottom = 14, .right = 65};
constexpr int kBarRow = 12, kBarCol = 19, kBarWidth = 44;
constexpr uint8_t kBarEmpty = 176, kBarFull = 219;

std::string PortText(int16_t port) {
  return Text::Trim(rt::Str(port));
}

// The port on the screen, when it is one of the three parallel ports.
bool PortOnScreen(const kit::EntryField& field, int16_t& port) {
  // Comparing the unrounded number turns down entries such as 2.5. On failure `port` is left as it
  // was, which the caller relies on when it leaves the screen with a bad entry.
  const double v = rt::Val(field.value);
  if (v != 1 && v != 2 && v != 3) return false;
  port = static_cast<int16_t>(v);
  return true;
}

void WriteTitle(Machine& m) {
  const std::string id = Text::Trim(m.cb.ProgramId);
  const std::string type = Text::Trim(m.cb.ReturnTypeLetter);
  rt::Screen& s = m.rt.Screen();
  std::string title;
  if (id == "BLANKSET") {
    title = "Blank Form Set";
  } else if (id == "BATCH") {
    title = "Batch Printing";
  } else if (id == "TLFRM" || id == "FRMTL") {
    const std::string banner = kPlannerBanner;
    // Centred around column 40, unlike the other titles, which start in column 1; hence the return
    // right after it.
    s.WriteAt(kTitleRow, 40 - rt::ToInt16(static_cast<double>(banner.size()) / 2), banner, m.cb.LineAttr);
    return;
  } else if (type == "C" || type == "S" || type == "P" || type == "N" || type == "B") {
    title = "Company: " + Text::Trim(m.cb.EntryText73(1).Str());
  } else if (type == "F") {
    title = "Name: " + Text::Trim(m.cb.EntryText73(1).Str());
  } else if (type == "I") {
    title = "Name: " + Text::Trim(m.cb.EntryText15(2).Str());
  }
  // A program and return type that match no case above leave the title row as it is.
  if (!title.empty()) s.WriteAt(kTitleRow, 1, title, m.cb.LineAttr);
}

void Message(Machine& m, const std::string& text) {
  FIXLINE::FIXLINE(m);
  std::string key;
  ERRWAIT::TimedMessage(m, text, kMessageRow, key, kMessageSeconds);
}

void DrawProgress(Machine& m, int64_t sent, int64_t total) {
  // With 255 of 1020 bytes sent, 11 of the 44 columns are filled. When all the files are empty the
  // total is 0, and the bar is drawn full instead of dividing by zero.
  const int filled =
      total > 0 ? rt::ToInt16(static_cast<double>(sent) / static_cast<double>(total) * kBarWidth) : kBarWidth;
  rt::Screen& s = m.rt.Screen();
  s.FillAt(kBarRow, kBarCol, filled, kBarFull, m.cb.BoxAttr);
  s.FillAt(kBarRow, kBarCol + filled, kBarWidth - filled, kBarEmpty, m.cb.BoxAttr);
}

bool EscWaiting(Machine& m) {
  std::optional<rt::Key> k = m.rt.Keyboard().Inkey();
  return k && *k == rt::keys::kEsc;
}

// The folder part of the font-file pattern, the way the file listing splits it.
std::string FolderOf(const std::string& spec) {
  // The names are joined to this folder later, so it keeps its trailing separator: "C:\FONTS\*.*"
  // gives "C:\FONTS\", "A:*.*" gives "A:", and a bare pattern gives an empty text.
  const std::size_t cut = spec.find_last_of("\\/");
  if (cut != std::string::npos) return spec.substr(0, cut + 1);
  return spec.size() >= 2 && spec[1] == ':' ? spec.substr(0, 2) : std::string();
}

// Sends every file the font-file pattern matches to the port, byte for byte, in blocks of 255 bytes.
int16_t Download(Machine& m, int16_t port, const std::string& spec) {
  rt::FileTable& files = m.rt.Files();
  const std::vector<std::string> names = rt::MatchingFiles(spec, files.CurrentSettings());
  // Tested before the port is opened, so a wrong path sends nothing to the printer.
  if (names.empty()) {
    Message(m, " No Font Files Found - Check Path ");
    return kNoFonts;
  }
  const std::string dir = FolderOf(spec);
  // Added up beforehand so that the bar measures bytes over all files rather than starting again
  // for each one.
  int64_t total = 0;
  for (const std::string& name : names) total += files.Size(dir + name);

  const int device = files.FreeFile();
  files.Open(device, "LPT" + PortText(port) + ":BIN", rt::FileMode::kOutput);
  rt::CloseOnExit closeDevice(files, device);
  // Font data is binary, and line breaks put in at a print width would corrupt it.
  files.SetWidth(device, rt::FileTable::kNoLineBreaking);

  rt::Screen& s = m.rt.Screen();
  kit::DrawBox(s, kProgressBox, kit::FrameStyle::kDouble, m.cb.BoxAttr);
  s.WriteAt(kProgressBox.top + 1, kBarCol, "Downloading soft fonts - Esc halts", m.cb.BoxAttr);
  DrawProgress(m, 0, total);
  int64_t sent = 0;
  for (const std::string& name : names) {
    FIXLINE::FIXLINE(m);
    FLASHMSG::FLASHMSG(m, " Downloading " + name + " to LPT" + PortText(port) + "  ");
    const int font = files.FreeFile();
    files.Open(font, dir + name, rt::FileMode::kRandom, kBlockSize);
    rt::CloseOnExit closeFont(files, font);
    const int64_t length = files.Lof(font);
    // Rounds up so that a short tail gets its own block: 600 bytes give (600 + 254) / 255 = 3
    // blocks, sent as 255, 255 and 90 bytes. An empty file gives no blocks.
    const int64_t blocks = (length + kBlockSize - 1) / kBlockSize;
    for (int64_t b = 1; b <= blocks; ++b) {
      files.GetRecord(font, b);
      // the last block holds only what is left of the file
      const int64_t bytes = b * kBlockSize <= length ? kBlockSize : length - (b - 1) * kBlockSize;
      files.WriteBytes(device, files.RecordBuffer(font).substr(0, static_cast<std::size_t>(bytes)));
      sent += bytes;
      DrawProgress(m, sent, total);
      if (EscWaiting(m)) {
        // Both files are closed before the message, so the port is not held while the message is
        // on show.
        files.Close(font);
        files.Close(device);
        Message(m, " Operation Halted ");
        m.cb.FontsDownloaded = 0;
        return kHalted;
      }
    }
  }
  files.Close(device);
  // Reached only when every block of every file has been written.
  m.cb.FontsDownloaded = -1;
  return kSent;
}

}  // namespace

void DownloadSoftFonts(Machine& m, kit::ScreenLibrary& library, int16_t& port, int16_t& result) {
  EntryScreen::DimEntryWork(m);
  rt::DynArray<std::string> calculatorTape;
  calculatorTape.Dim(0, EntryScreen::kCalculatorLines - 1);
  EntryScreen::Screen screen{kScreen, kit::ReadEntryLayout(m.rt.Files(), kLayout), {}};
  // The three fields are used by position below, so a shorter layout has to stop here.
  if (screen.fields.size() <= kSpecField) {
    rt::Raise(rt::kErrInputPastEnd, std::string(kLayout) + ": " + std::to_string(screen.fields.size()) +
                                        " fields, the screen needs 3");
  }
  if (result == 99) result = 0;
  // An unusable port from the caller becomes 1, so the field starts with a value that passes the
  // port check.
  if (port < 1 || port > 3) port = 1;
  // These references point into the field list, which must not grow or shrink while they are in
  // use; edits on the screen are read back through them.
  kit::EntryField& portField = screen.fields[kPortField];
  kit::EntryField& specField = screen.fields[kSpecField];
  portField.value = PortText(port);
  portField.kind = std::string(1, kit::kNumberField);
  // the font-file pattern kept from the last run, else the layout's own
  const std::string kept = Text::Trim(m.cb.EntryText32(kFontSpecOption).Str());
  if (!kept.empty()) specField.value = kept;

  library.Show(m.rt.Screen(), kScreen);
  WriteTitle(m);
  EntryScreen::ShowFields(m, screen);
  HelpLibraryReader help;
  int current = 1;
  for (;;) {
    // Esc is handled before any field is looked at, so a bad port cannot keep the user on the
    // screen.
    if (EntryScreen::EditFields(m, screen, current, calculatorTape, help) == rt::keys::kEsc) {
      result = kHalted;
      break;
    }
    const std::string answer = Text::Trim(screen.fields[kAnswerField].value);
    // Only the first letter decides, and a blank answer goes on to the download just as a "Y"
    // does.
    if (!answer.empty() && (answer[0] == 'N' || answer[0] == 'n')) {
      result = 0;
      break;
    }
    int16_t chosen = port;
    if (!PortOnScreen(portField, chosen)) {
      // only LPT1 to LPT3 take soft fonts: back to the port
      SOUNDIT::Beep(m, 1);
      current = static_cast<int>(kPortField) + 1;
      continue;
    }
    port = chosen;
    result = Download(m, port, Text::Trim(specField.value));
    // After a search without matches the loop goes on, with the typed pattern still in its field
    // for correcting.
    if (result != kNoFonts) break;
  }

  (void)PortOnScreen(portField, port);
  // Runs after Esc and "N" too, so a changed pattern is kept even when nothing was sent. Both
  // sides are compared trimmed, so trailing blanks alone do not mark the printer setup as changed.
  // An emptied field is stored as well, and the next call then falls back to the layout's pattern.
  const std::string spec = Text::Trim(specField.value);
  if (spec != Text::Trim(m.cb.EntryText32(kFontSpecOption).Str())) {
    m.cb.EntryText32(kFontSpecOption) = spec;
    m.cb.PrinterSetupChanged = -1;
  }
  // Set after a finished download and after an "N" answer. A halted transfer keeps the 0 set by
  // Download, and Esc on the screen keeps the value from before the call.
  if (result != kHalted) m.cb.FontsDownloaded = -1;
}

}  // namespace taxsuite::SOFTFONT
