#include "prep_k1/K1TRAN.h"

#include <algorithm>
#include <optional>

#include "prep_k1/COPYTRAN.h"
#include "prep_k1/K1NUMS.h"
#include "prep_k1/SETTRAN.h"
#include "runtime/FormatUsing.h"
#include "runtime/NumberText.h"
#include "shared/FCOMP31.h"
#include "shared/FEDPREP.h"
#include "shared/FLASHMSG.h"
#include "shared/INDASH.h"
#include "shared/JULDATE.h"
#include "shared/JULDATE2.h"
#include "shared/PCOMP10.h"
#include "shared/PRTMISC0.h"
#include "shared/SCOMP15.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::K1TRAN {

namespace {

using rt::Currency;

constexpr int16_t kStatementChannel = 5;
constexpr int16_t kTemplateLines = 50;
constexpr int16_t kBlockLines = 15;
constexpr int16_t kFederalBlock = 9;
constexpr std::size_t kLineWidth = 64;
constexpr int16_t kLetterPageLines = 57;
constexpr int kStateAmounts = 17;
// A merged line this long stops merging: no template line needs it, and it bounds what a code can grow.
constexpr std::size_t kLongestMerge = 4096;
constexpr std::string_view kBlankOrNul{" \0", 2};
constexpr int16_t kNoItem = -1;  // below both the filing items and the state amounts

// Reads lines into elements 1..count, " " past the end of the file, `skip` lines first.
void ReadLines(Machine& m, const std::string& name, rt::DynArray<std::string>& lines, int count, int skip) {
  auto& files = m.rt.Files();
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kInput);
  rt::CloseOnExit close(files, n);
  for (int i = 0; i < skip && !files.Eof(n); ++i) files.LineInput(n);
  for (int i = 1; i <= count; ++i) lines(i) = files.Eof(n) ? std::string(" ") : files.LineInput(n);
}

void SetLast(const rt::DynArray<std::string>& lines, int count, int16_t& last) {
  for (int i = count; i >= 1; --i) {
    if (!Text::IsBlank(lines(i))) {
      last = static_cast<int16_t>(i);
      return;
    }
  }
}

std::string FieldText(std::string_view field) {
  return Text::Trim(Text::RTrim(field, kBlankOrNul));
}

// "city, ST  ZIP", empty when all three are.
std::string CityLine(const std::string& city, const std::string& state, const std::string& zip) {
  const std::string line = Text::RTrim(city + ", " + state + "  " + zip);
  return Text::Trim(line) == "," ? std::string() : line;
}

std::string DateText(int32_t days) {
  if (days <= 0) return {};
  std::string mask = "MM/DD/YY";
  return JULDATE::FormatDate(days, mask);
}

std::string Amount(std::string_view mask, Currency value) {
  return Text::Trim(rt::FormatUsing(mask, value));
}

// The line to print of a text longer than the line width: up to its last blank at or before column 64, or
// its first 64 characters when it has none; the rest goes to `rest`.
std::string BreakLine(const std::string& text, std::string& rest) {
  for (std::size_t b = kLineWidth; b >= 1; --b) {
    if (text[b - 1] == ' ') {
      rest = Text::Trim(text.substr(b));
      return Text::RTrim(text.substr(0, b));
    }
  }
  rest = Text::Trim(text.substr(kLineWidth));
  return text.substr(0, kLineWidth);
}

// A state code of a "~" code names a file: two letters or digits only.
bool StateCodeAccepted(std::string_view code) {
  auto alnum = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  };
  return code.size() == 2 && alnum(code[0]) && alnum(code[1]);
}

// The file name without its directory, for messages.
std::string BareName(const std::string& name) {
  const std::size_t slash = name.find_last_of("\\/:");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool IsDateCode(std::string_view code, bool state) {
  static constexpr std::string_view kCodes[] = {"dat", "ed1", "ed2", "ed3", "ed4", "yed"};
  const auto end = std::end(kCodes) - (state ? 1 : 0);  // no "~yed"
  return std::find(std::begin(kCodes), end, code.substr(1)) != end;
}

// The owner's name field of the return type, 0 for a type without owners.
int OwnerNameField(const std::string& type) {
  return type == "S" ? 19 : type == "P" ? 32 : type == "F" ? 92 : 0;
}

class Letter {
 public:
  explicit Letter(Machine& m) : m_(m), cb_(m.cb) {}

  void Print(const rt::Currency& percent) {
    percent_ = percent;
    const std::string& type = cb_.ReturnTypeLetter;
    auto& t = cb_.TemplateNameTable;
    cb_.CurrentChannel = kStatementChannel;
    SUPPINFO::OpenChannel(m_);

    const std::string fedClient = t(SETTRAN::kFederal, SETTRAN::kClientCopy);
    const std::string fedFirm = cb_.ProgramDirectory + type + "TranFd.Dat";
    const std::string fed = m_.rt.Files().Exists(fedClient) ? fedClient : fedFirm;
    int16_t blockLast = 0;
    if (m_.rt.Files().Exists(fed)) {
      LoadTemplateBlock(m_, fed, federal_, blockLast, kFederalBlock);
    } else {
      federal_.Dim(0, kBlockLines);
      for (int i = 1; i <= kBlockLines; ++i) federal_(i) = " ";
    }
    const std::string viewCodes = "VIEWCODE." + type;
    if (!m_.rt.Files().Exists(viewCodes)) {
      FLASHMSG::FLASHMSG(m_, " " + viewCodes + " not found: the letter's codes print as text ");
    }
    codes_ = ReadViewCodes(m_, viewCodes);
    templateName_ = t(SETTRAN::kK1, SETTRAN::kClientCopy);
    rt::DynArray<std::string> lines;
    int16_t n = 0;
    LoadTemplateLines(m_, templateName_, lines, n);
    int16_t& channelLines = cb_.ChannelLineCount(cb_.CurrentChannel);
    if (channelLines > 1) channelLines = 0;

    for (int i = 1; i <= n; ++i) {
      std::string line = Text::RTrim(lines(i), kBlankOrNul);
      // A carry is merged text already: the scan starts behind it.
      std::size_t scanFrom = 0;
      if (!carry_.empty()) {
        if (EndsParagraph(line)) {
          FlushCarry();
        } else {
          const std::string carried = Text::Trim(carry_);
          line = Text::RTrim(carried + " " + line);
          scanFrom = carried.size();
          carry_.clear();
        }
      }
      Emit(Merge(line, scanFrom));
    }
    if (!Text::RTrim(carry_).empty()) FlushCarry();
    if (n > 0) Emit("");
    Emit("\f");
    SUPPINFO::CloseChannel(m_);
  }

 private:
  // A pending carry is printed alone before an empty line, an indented line and a line that holds a block
  // code, whose rule drops what stands in front of the code: a carry joined to it would be lost.
  static bool EndsParagraph(const std::string& line) {
    if (line.empty() || line.front() == ' ') return true;
    static constexpr std::string_view kBlockCodes[] = {"@com", "@pre", "@irs", "~sta", "@esa",
                                                       "@fna", "@tst", "@nam", "~epa"};
    return std::any_of(std::begin(kBlockCodes), std::end(kBlockCodes),
                       [&](std::string_view c) { return line.find(c) != std::string::npos; });
  }

  // The carry on lines of its own, broken as a merged line is, so that none of it is lost.
  void FlushCarry() {
    std::string rest = Text::Trim(carry_);
    carry_.clear();
    while (rest.size() > kLineWidth) {
      std::string next;
      Emit(BreakLine(rest, next));
      rest = std::move(next);
    }
    Emit(rest);
  }

  void Emit(const std::string& text) {
    if (++letterLines_ > kLetterPageLines) {
      letterLines_ = 0;
      SUPPINFO::NewPage(m_);
      PRTMISC0::ScheduleHeader(m_);
    }
    SUPPINFO::PrintLine(m_, text);
  }

  const ViewCodeEntry* EntryOf(std::string_view code) const {
    for (const ViewCodeEntry& e : codes_) {
      if (e.code.View().substr(0, 4) == code) return &e;
    }
    return nullptr;
  }

  // The merged line to print; a reflow leaves the rest in the carry. Each code is replaced once, by its
  // first entry, and the scan goes on behind what took its place, so merged data is never merged again.
  std::string Merge(const std::string& line, std::size_t scanFrom) {
    std::string work = line;
    std::size_t pos = scanFrom;
    for (;;) {
      const std::size_t p = work.find_first_of("@~", pos);
      if (p == std::string::npos) break;
      if (work.size() > kLongestMerge) {
        FLASHMSG::FLASHMSG(m_, " Letter line too long, merge stopped: " + OwnerName() + " ");
        break;
      }
      const std::string code = work.substr(p, 4);
      const ViewCodeEntry* e = code.size() == 4 ? EntryOf(code) : nullptr;
      if (e == nullptr) {
        pos = p + 1;
      } else if (code.front() == '@') {
        pos = ApplyAt(work, p, code, e->value);
      } else {
        pos = ApplyTilde(work, p, code, e->value);
      }
    }
    if (work.size() <= kLineWidth) return Text::RTrim(work);
    return BreakLine(work, carry_);
  }

  // Each rule returns where the scan goes on: behind the inserted text, or behind the code's first
  // character when the code stays as text.
  static std::size_t InPlace(std::string& work, std::size_t p, std::size_t width, const std::string& text) {
    work.replace(p, std::min(width, work.size() - p), text);
    return p + text.size();
  }

  // The block's last line is the rest of the line: nothing of it is scanned.
  std::size_t Block(std::string& work, std::size_t p, const std::vector<std::string>& texts) {
    const std::string indent(p, ' ');
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) Emit(indent + texts[i]);
    work = indent + texts.back();
    return work.size();
  }

  std::string T73(int field) const { return FieldText(cb_.EntryText73(field).View()); }
  std::string T32(int field) const { return FieldText(cb_.EntryText32(field).View()); }
  Currency Slots(int first, int last) const {
    Currency sum;
    for (int s = first; s <= last; ++s) sum += cb_.AmountsArray(s);
    return sum;
  }
  std::string OwnerName() const {
    const int field = OwnerNameField(cb_.ReturnTypeLetter);
    const std::string name = field != 0 ? T73(field) : std::string();
    return name.empty() ? "owner" + rt::Str(cb_.FormInstance) : name;
  }

  // The item of FilingInfoArray that a code's value names; none outside the array's bounds.
  std::optional<Currency> FilingItem(int16_t value) const {
    const auto& items = cb_.FilingInfoArray;
    if (!items.IsDimensioned() || value < items.LBound() || value > items.UBound()) return std::nullopt;
    return items(value);
  }
  std::optional<Currency> StateAmount(int16_t value) const {
    if (value < 1 || value > kStateAmounts) return std::nullopt;
    return state_.amounts[static_cast<std::size_t>(value)];
  }

  std::size_t ApplyAt(std::string& work, std::size_t p, const std::string& code, int16_t value) {
    const std::string& type = cb_.ReturnTypeLetter;
    if (code == "@com") {
      const bool f = type == "F";
      return Block(work, p,
                   {T73(f ? 3 : 1), T73(f ? 4 : 3),
                    CityLine(FieldText(f ? cb_.EntryText21(1).View() : cb_.EntryText25(1).View()),
                             FieldText(cb_.EntryText5(1).View()),
                             INDASH::INDASH(FieldText(cb_.EntryText15(1).View()), "Z"))});
    }
    if (code == "@fna") {
      const std::string firm =
          cb_.EntryText32(81).View().starts_with('Y') || T32(62).empty() ? T32(61) : T32(62);
      return Block(work, p, {firm, T32(63), CityLine(T32(64), T32(65), T32(66))});
    }
    if (code == "@tst") return Block(work, p, {T73(1), T73(2)});
    if (code == "@pre") return Block(work, p, {cb_.PreparerName});
    if (code == "@irs" || code == "@esa") {
      const int first = code == "@irs" ? 2 : 5;
      return Block(
          work, p,
          {Text::Trim(federal_(first)), Text::Trim(federal_(first + 1)), Text::Trim(federal_(first + 2))});
    }
    const bool owners = type == "S" || type == "P";
    if (code == "@nam") {
      const int first = OwnerNameField(type);
      if (first == 0) return p + 1;
      return Block(work, p, {T73(first), T73(first + 1), T73(first + 2)});
    }
    if (code == "@per") return owners ? InPlace(work, p, 4, Amount("####.#### ", percent_)) : p + 1;
    if (code == "@shr") {
      if (!owners) return p + 1;
      const Currency income =
          type == "S" ? Slots(3000, 3010) - Slots(3011, 3015) - Slots(3035, 3035) - Slots(3038, 3038)
                      : Slots(3000, 3011) - Slots(3012, 3016) - Slots(3038, 3038) - Slots(3041, 3041);
      return InPlace(work, p, 4, Amount("########, ", income));
    }
    const std::optional<Currency> item = FilingItem(value);
    if (!item) return p + 1;
    if (IsDateCode(code, false)) return InPlace(work, p, 4, DateText(rt::ToInt32(*item)));
    return InPlace(work, p, 4, "$" + Amount("#########, ", *item));
  }

  std::size_t ApplyTilde(std::string& work, std::size_t p, const std::string& code, int16_t value) {
    const std::string stateCode = work.size() > p + 5 ? work.substr(p + 5, 2) : std::string();
    if (!StateCodeAccepted(stateCode)) {
      FLASHMSG::FLASHMSG(m_, " State code \"" + stateCode + "\" of " + code + " in " +
                                 BareName(templateName_) + " not accepted ");
      return p + 1;
    }
    const bool amountCode = code != "~nam" && code != "~sta" && code != "~epa";
    if (amountCode && !StateAmount(value)) return p + 1;
    if (stateCode != state_.code) LoadStateLetter(m_, stateCode, state_);
    if (code == "~nam") return InPlace(work, p, 8, Text::RTrim(state_.name.View()));
    if (!amountCode) {
      const auto& lines = code == "~sta" ? state_.firstAddress : state_.secondAddress;
      return Block(
          work, p,
          {std::string(lines[0].View()), std::string(lines[1].View()), std::string(lines[2].View())});
    }
    const Currency amount = *StateAmount(value);
    if (!IsDateCode(code, true)) return InPlace(work, p, 8, "$" + Amount("#########, ", amount));
    std::string digits = Text::Trim(rt::Str(amount));
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    if (JULDATE2::IsDate(digits) == 0) return p + 1;
    return InPlace(work, p, 8, DateText(JULDATE2::TextToDays(digits)));
  }

  Machine& m_;
  SharedCommon& cb_;
  rt::DynArray<std::string> federal_;
  std::vector<ViewCodeEntry> codes_;
  std::string templateName_;
  StateLetterRecord state_;
  std::string carry_;
  int letterLines_ = 0;
  Currency percent_;
};

}  // namespace

void LoadTemplateLines(Machine& m, const std::string& name, rt::DynArray<std::string>& lines, int16_t& last) {
  lines.Dim(0, kTemplateLines);
  ReadLines(m, name, lines, kTemplateLines, 0);
  SetLast(lines, kTemplateLines, last);
}

void LoadTemplateBlock(Machine& m, const std::string& name, rt::DynArray<std::string>& block, int16_t& last,
                       const int16_t& blockNumber) {
  block.Dim(0, kBlockLines);
  ReadLines(m, name, block, kBlockLines, kBlockLines * std::max(0, blockNumber - 1));
  SetLast(block, kBlockLines, last);
}

std::vector<ViewCodeEntry> ReadViewCodes(Machine& m, const std::string& name) {
  std::vector<ViewCodeEntry> table;
  auto& files = m.rt.Files();
  if (!files.Exists(name)) return table;
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kInput);
  rt::CloseOnExit close(files, n);
  int count = 0;
  for (int line = 1; line <= 5 && !files.Eof(n); ++line) {
    const std::string text = files.LineInput(n);
    if (line >= 2 && line <= 4) count += rt::ToInt16(rt::Val(text));
  }
  for (int i = 0; i < count && !files.Eof(n); ++i) {
    ViewCodeEntry e;
    e.code = files.InputItem(n);
    files.InputItem(n);  // the description and the first two numbers serve other programs
    files.InputNumber(n);
    files.InputNumber(n);
    // A value no 16-bit number holds is outside every array too: its code stays as text, as any
    // out-of-range value's does, instead of stopping the print run with an overflow.
    const double value = files.InputNumber(n);
    e.value = value > -32768.5 && value < 32767.5 ? rt::ToInt16(value) : kNoItem;
    table.push_back(e);
  }
  return table;
}

void LoadStateLetter(Machine& m, const std::string& code, StateLetterRecord& state) {
  state = StateLetterRecord{};
  state.name = "";
  for (auto& l : state.firstAddress) l = "";
  for (auto& l : state.secondAddress) l = "";
  auto& files = m.rt.Files();
  const std::string name = m.cb.ReturnBaseName + "." + code + "T";
  if (files.Exists(name)) {
    const int n = files.FreeFile();
    files.Open(n, name, rt::FileMode::kInput);
    rt::CloseOnExit close(files, n);
    if (!files.Eof(n)) state.name = files.LineInput(n);
    for (auto* lines : {&state.firstAddress, &state.secondAddress}) {
      for (auto& l : *lines) {
        if (!files.Eof(n)) l = files.LineInput(n);
      }
    }
    for (int k = 1; k <= kStateAmounts && !files.Eof(n); ++k) {
      state.amounts[static_cast<std::size_t>(k)] = rt::ToCurrency(files.InputNumber(n));
    }
  }
  state.code = code;
}

void PrintTransmittal(Machine& m) {
  auto& cb = m.cb;
  FEDPREP::SetPreparerName(m);
  Currency percent;
  const std::string& type = cb.ReturnTypeLetter;
  const int16_t owner = 0;
  if (type == "S") {
    SCOMP15::SCorpFilingInfo(m);
    K1NUMS::SCorpOwnerAmounts(m, percent, owner);
  } else if (type == "P") {
    PCOMP10::PartnershipFilingInfo(m);
    Currency loss;
    K1NUMS::PartnershipOwnerAmounts(m, loss, percent, owner);
  } else if (type == "F") {
    FCOMP31::FiduciaryFilingInfo(m);
  }
  const std::string k1Template = cb.TemplateNameTable(SETTRAN::kK1, SETTRAN::kClientCopy);
  if (!m.rt.Files().Exists(k1Template)) {
    FLASHMSG::FLASHMSG(m, " No K-1 letter: " + BareName(k1Template) + " not found ");
    return;
  }
  Letter(m).Print(percent);
}

void PrintLetterWhenDue(Machine& m) {
  const char option = m.cb.EntryText32(73).View().front();
  if (option == ' ' || option == 'N') return;
  SETTRAN::SetTranNames(m);
  const int16_t mode = 1;
  COPYTRAN::CopyTranTemplates(m, mode);
  PrintTransmittal(m);
  m.cb.ChannelLineCount(m.cb.CurrentChannel) = 0;
}

}  // namespace taxsuite::K1TRAN
