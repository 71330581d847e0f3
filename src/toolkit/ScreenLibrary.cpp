/*
 * Turns a readable screen source into the bytes of a screen library, and such bytes back into
 * screens that can be drawn by name. BuildScreenLibrary writes the header, colour table and cells
 * in the order ParseScreenLibrary reads them, so a change of layout in one needs the same change
 * in the other. A ScreenLibrary must have been opened with success before Show or Holds finds
 * anything; it keeps the parsed screens in a map keyed by capital names, which is why lookups
 * capitalise the name first.
 */
#include "toolkit/ScreenLibrary.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "runtime/Cp437.h"
#include "runtime/Errors.h"
#include "runtime/Paths.h"

namespace taxsuite::kit {

namespace {

constexpr std::size_t kHeaderSize = 22;
constexpr char kEndOfText = '\x1A';

// Names are shown and looked up as typed: printable characters without blanks.
bool IsScreenName(std::string_view name) {
  // The length goes into the library as one byte, hence the limit of 255.
  if (name.empty() || name.size() > 255) return false;
  for (const char c : name) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

std::string Capitals(std::string_view s) {
  return rt::UpperAscii(s);
}

// The file name before its NUL and the blanks that pad it.
std::string_view FileNamePart(std::string_view name) {
  // The cut at the NUL comes first, since blanks in front of it become trailing ones only then:
  // "MENU  ", a NUL and "xy" give "MENU".
  if (const auto nul = name.find('\0'); nul != std::string_view::npos) name = name.substr(0, nul);
  return rt::TrimDosName(name);
}

uint32_t ReadU32(std::string_view b, std::size_t at) {
  // Where char is signed, a byte from 80h up would spread its sign over the higher bytes without
  // the step through uint8_t. 2Ch 01h 00h 00h gives 44 + 256 = 300.
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

}  // namespace

bool ParseScreenLibrary(std::string_view bytes, ColourTable& colours,
                        std::map<std::string, StoredScreen>& screens) {
  // The size is tested first, so the fixed offsets below stay inside the bytes: 22 of header and
  // 20 attributes make at least 42.
  if (bytes.size() < kHeaderSize + kColourCount ||
      bytes.substr(0, kScreenLibrarySignature.size()) != kScreenLibrarySignature ||
      bytes[kScreenLibrarySignature.size()] != kEndOfText) {
    return false;
  }
  const uint32_t count = ReadU32(bytes, kScreenLibrarySignature.size() + 1);
  // Colours and screens gather in locals and reach the caller's objects only at the end, so a
  // failure halfway leaves both arguments as they were.
  ColourTable own{};
  for (int i = 0; i < kColourCount; ++i)
    own[static_cast<std::size_t>(i)] = static_cast<uint8_t>(bytes[kHeaderSize + static_cast<std::size_t>(i)]);
  std::map<std::string, StoredScreen> found;
  std::size_t at = kHeaderSize + kColourCount;
  auto take = [&](std::size_t n) {
    // The position stays at or below the size because each advance follows a successful check, so
    // this subtraction cannot wrap below zero.
    if (bytes.size() - at < n) return false;
    return true;
  };
  for (uint32_t s = 0; s < count; ++s) {
    if (!take(1)) return false;
    const std::size_t nameLength = static_cast<uint8_t>(bytes[at++]);
    if (nameLength == 0 || !take(nameLength + 4)) return false;
    StoredScreen screen;
    screen.name = Capitals(bytes.substr(at, nameLength));
    if (!IsScreenName(screen.name)) return false;
    at += nameLength;
    screen.row = static_cast<uint8_t>(bytes[at]);
    screen.col = static_cast<uint8_t>(bytes[at + 1]);
    screen.height = static_cast<uint8_t>(bytes[at + 2]);
    screen.width = static_cast<uint8_t>(bytes[at + 3]);
    at += 4;
    // The last row is row + height - 1: row 20 with height 3 ends at 22. A height or width of 0
    // can pass and yields a screen without cells.
    if (screen.row < 1 || screen.col < 1 || screen.row + screen.height - 1 > rt::kScreenRows ||
        screen.col + screen.width - 1 > rt::kScreenCols) {
      return false;
    }
    const std::size_t cells =
        static_cast<std::size_t>(screen.height) * static_cast<std::size_t>(screen.width);
    if (!take(2 * cells)) return false;
    for (std::size_t c = 0; c < cells; ++c) {
      screen.chars.push_back(static_cast<uint8_t>(bytes[at++]));
      screen.colours.push_back(static_cast<uint8_t>(bytes[at++]));
    }
    // The key is copied from the name before the assignment moves the screen. Of two screens with
    // the same name, the later one stays.
    found[screen.name] = std::move(screen);
  }
  colours = own;
  screens = std::move(found);
  return true;
}

int ScreenLibrary::Open(std::string_view name, const rt::Settings& settings) {
  // Closing first means that each failure return below leaves no library open, even if one was
  // open before.
  Close();
  const std::string_view file = FileNamePart(name);
  if (file.empty() || !rt::FileExists(file, settings)) return rt::kErrFileNotFound;
  std::string bytes;
  try {
    bytes = rt::ReadWholeFile(rt::ResolvePath(file, settings), file);
  } catch (const rt::RuntimeError& e) {
    return e.Number();
  }
  if (!ParseScreenLibrary(bytes, own_, screens_)) return -1;
  open_ = true;
  return 0;
}

void ScreenLibrary::Close() {
  // The handed colour table and its switch are kept, so they also apply to the next library
  // opened.
  open_ = false;
  screens_.clear();
}

bool ScreenLibrary::Holds(std::string_view name) const {
  return open_ && screens_.count(Capitals(rt::TrimDosName(name))) != 0;
}

bool ScreenLibrary::Show(rt::Screen& screen, std::string_view name) const {
  if (!open_) return false;
  const auto it = screens_.find(Capitals(rt::TrimDosName(name)));
  if (it == screens_.end()) return false;
  const StoredScreen& s = it->second;
  const ColourTable& table = useHanded_ ? handed_ : own_;
  for (int r = 0; r < s.height; ++r) {
    for (int c = 0; c < s.width; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * s.width + c);
      int colour = s.colours[i];
      // Colour numbers are not range-checked on parsing, so they are brought into 1..20 here
      // before indexing: 3 takes table[2], while 0 and 21 take table[0].
      if (colour < 1 || colour > kColourCount) colour = 1;
      const char ch = static_cast<char>(s.chars[i]);
      screen.WriteAt(s.row + r, s.col + c, std::string_view(&ch, 1),
                     table[static_cast<std::size_t>(colour - 1)]);
    }
  }
  return true;
}

namespace {

// A line of a source: a named file's own line, or a line of the one unnamed text.
struct Place {
  std::string_view source;
  int line = 0;
};

[[noreturn]] void BadSource(const Place& at, const std::string& why) {
  const std::string where = at.source.empty() ? "screen source line " + std::to_string(at.line)
                                              : std::string(at.source) + ":" + std::to_string(at.line);
  rt::Raise(rt::kErrIllegalFunctionCall, where + ": " + why);
}

int Number(std::string_view word, const Place& line, int low, int high) {
  int v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // The whole word must be consumed, so "12x" fails although from_chars reads 12 from it; a value
  // too large for int fails through ec.
  if (ec != std::errc() || end != word.data() + word.size() || v < low || v > high) {
    BadSource(line, rt::QuoteInMessage(word) + " is not a number from " + std::to_string(low) + " to " +
                        std::to_string(high));
  }
  return v;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string Cp437Row(std::string_view utf8, const Place& line) {
  std::string row;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // One byte per character comes out, so a row's size is also its width in columns, which the
    // bounds check at "end" and the padding count on.
    const auto code = rt::NextUtf8(utf8, pos);
    const auto byte = code ? rt::UnicodeToCp437(*code) : std::nullopt;
    if (!byte) BadSource(line, "a character the screen cannot show");
    row.push_back(static_cast<char>(*byte));
  }
  return row;
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

struct SourceScreen {
  std::string name;
  int row = 1;
  int col = 1;
  std::vector<std::string> rows;
  // Runs parallel to rows; an entry shorter than its row, or empty, stands for colour 1 in the
  // cells it lacks.
  std::vector<std::string> codes;
};

}  // namespace

std::string BuildScreenLibrary(std::string_view source) {
  const ScreenSource one{{}, source};
  return BuildScreenLibrary(std::span<const ScreenSource>(&one, 1));
}

std::string BuildScreenLibrary(std::span<const ScreenSource> sources) {
  ColourTable own{};
  own.fill(rt::kDefaultAttr);
  std::vector<SourceScreen> screens;
  // Lives outside the loop over sources, so a screen begun in one source can continue and end in
  // the next, while line numbers restart with each.
  bool inScreen = false;
  Place lineNo;
  for (const ScreenSource& source : sources) {
    lineNo = Place{source.name, 0};
    std::istringstream in{std::string(source.text)};
    for (std::string line; std::getline(in, line);) {
      ++lineNo.line;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Row and colour lines are taken before the split into words, since their blanks count as
      // columns and must survive.
      if (inScreen && !line.empty() && line[0] == '|') {
        screens.back().rows.push_back(Cp437Row(std::string_view(line).substr(1), lineNo));
        screens.back().codes.emplace_back();
        continue;
      }
      if (inScreen && !line.empty() && line[0] == '~') {
        if (screens.back().rows.empty()) BadSource(lineNo, "colours before any row");
        for (const char c : line.substr(1)) {
          if (c != ' ' && (c < 'A' || c > 'T')) BadSource(lineNo, "colour codes are A to T");
        }
        screens.back().codes.back() = line.substr(1);
        continue;
      }
      const auto words = Words(line);
      if (words.empty() || words[0][0] == '#') continue;
      if (words[0] == "colours" && !inScreen && screens.empty()) {
        if (words.size() != kColourCount + 1) BadSource(lineNo, "colours takes 20 attributes");
        for (int i = 0; i < kColourCount; ++i) {
          own[static_cast<std::size_t>(i)] =
              static_cast<uint8_t>(Number(words[static_cast<std::size_t>(i) + 1], lineNo, 0, 255));
        }
      } else if (words[0] == "screen" && !inScreen) {
        if (words.size() != 4) BadSource(lineNo, "screen NAME ROW COL");
        if (!IsScreenName(words[1])) BadSource(lineNo, "a screen name is up to 255 printable characters");
        SourceScreen s;
        s.name = Capitals(words[1]);
        s.row = Number(words[2], lineNo, 1, rt::kScreenRows);
        s.col = Number(words[3], lineNo, 1, rt::kScreenCols);
        screens.push_back(std::move(s));
        inScreen = true;
      } else if (words[0] == "end" && inScreen) {
        const SourceScreen& s = screens.back();
        std::size_t width = 0;
        for (const auto& r : s.rows) width = std::max(width, r.size());
        if (s.row + static_cast<int>(s.rows.size()) - 1 > rt::kScreenRows ||
            s.col + static_cast<int>(width) - 1 > rt::kScreenCols) {
          BadSource(lineNo, "screen " + s.name + " runs off the screen");
        }
        inScreen = false;
      } else {
        BadSource(lineNo, "unexpected " + rt::QuoteInMessage(words[0]));
      }
    }
  }
  if (inScreen) BadSource(lineNo, "screen " + screens.back().name + " has no end");

  std::string out(kScreenLibrarySignature);
  out.push_back(kEndOfText);
  PutU32(out, static_cast<uint32_t>(screens.size()));
  for (const uint8_t a : own) out.push_back(static_cast<char>(a));
  for (const auto& s : screens) {
    std::size_t width = 0;
    for (const auto& r : s.rows) width = std::max(width, r.size());
    out.push_back(static_cast<char>(s.name.size()));
    out += s.name;
    out.push_back(static_cast<char>(s.row));
    out.push_back(static_cast<char>(s.col));
    out.push_back(static_cast<char>(s.rows.size()));
    out.push_back(static_cast<char>(width));
    for (std::size_t r = 0; r < s.rows.size(); ++r) {
      for (std::size_t c = 0; c < width; ++c) {
        // Short rows are filled with blanks up to the widest, so the number of cells matches
        // height x width as the parser expects.
        out.push_back(c < s.rows[r].size() ? s.rows[r][c] : ' ');
        const char code = c < s.codes[r].size() ? s.codes[r][c] : ' ';
        // 'A' becomes 1 and 'C' becomes 3; a blank or absent code becomes 1.
        out.push_back(static_cast<char>(code == ' ' ? 1 : code - 'A' + 1));
      }
    }
  }
  return out;
}

}  // namespace taxsuite::kit
