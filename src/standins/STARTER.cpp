#include "standins/STARTER.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "shared/CommonAccess.h"
#include "shared/FieldClasses.h"
#include "standins/ReturnFiles.h"
#include "toolkit/BitString.h"

namespace taxsuite::STARTER {

namespace {

// The arrays the starter owns: those its column names as the writer, and those no program of ours
// dimensions (PersonAmounts, ChannelLineCount, FormLines, FormFieldText). The bounds cover every number
// the routines of every piece use, with room to spare; the highest found are in the comments. Arrays that
// one of our programs dimensions (HeadingVars, FilingInfoArray, ListHeadTable, PrintQueue, PrintJobs, the
// data-file layer's arrays, ...) stay undimensioned here; a return file that needs one gives a dim line.
constexpr ArrayDefault kDefaults[] = {
    {"AmountsArray", 1, {{0, 4999}}},  // slots up to 4296 (individual worksheets), 3000-3068 K-1 letter
    {"PersonAmounts", 1, {{0, 299}}},  // elements up to 183
    {"ReturnFlags", 1, {{0, 2999}}},   // class A up to 1163 (1140 + i)
    {"EntryText5", 1, {{0, 299}}},     // class B up to 202
    {"EntryText7", 1, {{0, 2999}}},    // class C up to 2706 (withholding C2589-C2704, home worksheet)
    {"EntryText15", 1, {{0, 1799}}},   // class D up to 1750 (Form 990-T)
    {"EntryText21", 1, {{0, 199}}},    // class E up to 89
    {"EntryText25", 1, {{0, 199}}},    // class F up to 25
    {"EntryTextG", 1, {{0, 299}}},     // class G up to 234
    {"EntryText73", 1, {{0, 199}}},    // class H up to 136
    {"EntryText32", 1, {{0, 149}}},    // options up to 115
    {"SecondClassA", 1, {{0, 2999}}},  // the second set: as the first
    {"SecondClassB", 1, {{0, 299}}},
    {"SecondClassC", 1, {{0, 2999}}},  // up to 2373
    {"SecondClassD", 1, {{0, 1499}}},
    {"SecondClassE", 1, {{0, 199}}},
    {"SecondClassF", 1, {{0, 199}}},
    {"SecondClassG", 1, {{0, 299}}},
    {"SecondClassH", 1, {{0, 199}}},
    {"AssignArrayD", 1, {{0, 4999}}},  // the second set's amounts, numbered as AmountsArray
    {"AssignArrayA", 1, {{0, 99}}},    // by copy number
    {"AssignArrayB", 1, {{0, 99}}},
    {"AssignArrayC", 1, {{0, 99}}},
    {"FormFlags", 3, {{0, 9}, {0, 24}, {0, 1}}},  // (group 1-8, item up to 20, 1)
    {"StageFlags", 1, {{0, 15}}},                 // stages 2-12, and 13 for the next-stage rule
    {"DataFileTable", 1, {{0, 25}}},              // data files up to 21
    {"PrintChannelTable", 1, {{0, 9}}},           // channels 1, 2, 5, 8, 9
    {"ChannelLineCount", 1, {{0, 9}}},
    {"PrintCtl", 1, {{0, 1}}},        // element 1
    {"PrintRunFlags", 1, {{0, 20}}},  // elements 1 and 10
    {"PersonAges", 1, {{0, 2}}},      // 1 taxpayer, 2 spouse
    {"WidthTemplates", 1, {{0, 8}}},  // classes A to H
    {"ScreenBuffer", 1, {{0, 20}}},   // colour table 1-20
    {"ListKeyTable", 1, {{0, 200}}},
    {"FormPrintFlags", 1, {{0, 300}}},  // forms-list indexes up to 200
    {"TickedForms", 1, {{0, 300}}},
    {"FormLines", 1, {{0, 499}}},  // form lines up to 143
    {"FormFieldText", 1, {{0, 499}}},
};

std::string_view Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The line without its comment: `#` outside a text.
std::string_view StripComment(std::string_view line) {
  bool inText = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') inText = !inText;
    if (line[i] == '#' && !inText) return line.substr(0, i);
  }
  return line;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t b = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > b) words.push_back(s.substr(b, i - b));
  }
  return words;
}

int32_t Bound(std::string_view word) {
  std::size_t i = (word.size() > 1 && word[0] == '-') ? 1 : 0;
  if (word.size() == i || word.size() > 10 ||
      word.find_first_not_of("0123456789", i) != std::string_view::npos) {
    rt::Raise(rt::kErrTypeMismatch, "bound " + rt::QuoteInMessage(word) + " is not a whole number");
  }
  long long v = std::stoll(std::string(word));
  if (v < INT32_MIN || v > INT32_MAX) rt::Raise(rt::kErrOverflow, "bound " + std::string(word));
  return static_cast<int32_t>(v);
}

// What a return file's lines load: the block, and the record and item lines to write at the end.
struct Loading {
  SharedCommon& cb;
  ReturnFileLines& files;
  int line = 0;
  int setLines = 0;          // lines that say something: none is no return at all
  int typeLetterLine = 0;    // the last ReturnTypeLetter line
  int filingStatusLine = 0;  // the last FilingStatus line
};

// The return types of the suite; a letter outside them is no return of ours.
constexpr std::string_view kReturnTypeLetters = "CSPFNBI";

void DimLine(Loading& l, std::string_view rest) {
  std::vector<std::string_view> w = Words(rest);
  if (w.size() < 3 || w.size() % 2 == 0) {
    rt::Raise(2, "dim needs an array name and pairs of bounds: dim NAME lo hi [lo hi]...");
  }
  std::vector<rt::Bounds> bounds;
  for (std::size_t i = 1; i < w.size(); i += 2) bounds.push_back({Bound(w[i]), Bound(w[i + 1])});
  DimCommon(l.cb, w[0], bounds);
}

// `select n: 1 2 5`: selection string n as the bit string of those copies.
void SelectLine(Loading& l, std::string_view rest) {
  std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) rt::Raise(2, "expected select N: COPY...");
  std::vector<std::string_view> n = Words(rest.substr(0, colon));
  std::vector<std::string_view> copies = Words(rest.substr(colon + 1));
  if (n.size() != 1 || copies.empty()) rt::Raise(2, "expected select N: COPY...");
  std::vector<int32_t> bits;
  int32_t highest = 0;
  for (std::string_view c : copies) {
    int32_t copy = Bound(c);
    if (copy < 1 || copy > INT16_MAX)
      rt::Raise(rt::kErrOverflow, "copy " + std::string(c) + " outside 1 to 32767");
    bits.push_back(copy);
    highest = std::max(highest, copy);
  }
  std::string selection = kit::ZeroBits(highest);
  for (int32_t b : bits) kit::SetBit(selection, b, true);
  const int32_t index = Bound(n[0]);
  if (!l.cb.SelectionStrings.Contains(index)) {
    rt::Raise(rt::kErrSubscriptOutOfRange,
              "SelectionStrings(" + std::to_string(index) + ") " +
                  (l.cb.SelectionStrings.IsDimensioned() ? "outside its bounds" : "is not dimensioned"));
  }
  l.cb.SelectionStrings(index) = selection;
}

struct Keyword {
  std::string_view word;
  void (*handle)(Loading& l, std::string_view rest);
};

const Keyword kKeywords[] = {
    {"dim", DimLine},
    {"record",
     [](Loading& l, std::string_view rest) { l.files.records.push_back(ParseRecordLine(rest, l.line)); }},
    {"item", [](Loading& l, std::string_view rest) { l.files.items.push_back(ParseItemLine(rest, l.line)); }},
    {"select", SelectLine},
};

void AssignmentLine(Loading& l, std::string_view line) {
  std::size_t eq = line.find('=');
  std::size_t quote = line.find('"');
  if (eq == std::string_view::npos || (quote != std::string_view::npos && quote < eq)) {
    rt::Raise(2, "expected NAME = value, dim, record or item");
  }
  std::string_view value = Trim(line.substr(eq + 1));
  if (value.empty()) rt::Raise(2, "no value after \"=\"");
  CommonRef ref = ParseCommonRef(Trim(line.substr(0, eq)));
  AssignCommon(l.cb, ref, value);
  if (ref.index.empty() && ref.field.empty()) {
    if (ref.member == "ReturnTypeLetter") l.typeLetterLine = l.line;
    if (ref.member == "FilingStatus") l.filingStatusLine = l.line;
  }
}

void Line(Loading& l, std::string_view line) {
  for (const Keyword& k : kKeywords) {
    if (line.substr(0, k.word.size()) != k.word) continue;
    std::string_view rest = line.substr(k.word.size());
    char next = rest.empty() ? ' ' : rest[0];
    if (next != ' ' && next != '\t' && (next < '0' || next > '9')) continue;  // a member's name
    k.handle(l, rest);
    ++l.setLines;
    return;
  }
  AssignmentLine(l, line);
  ++l.setLines;
}

// What makes the file no return: nothing set, a type letter of no return type, a filing status of none.
void CheckReturn(const Loading& l, std::string_view fileName) {
  const std::string where = std::string(fileName) + ":";
  if (l.setLines == 0)
    rt::Raise(rt::kErrSyntaxError, std::string(fileName) + ": no member set: an empty return");
  const std::string letter(Trim(l.cb.ReturnTypeLetter));
  if (l.typeLetterLine > 0 &&
      (letter.size() != 1 || kReturnTypeLetters.find(letter[0]) == std::string::npos)) {
    rt::Raise(rt::kErrSyntaxError, where + std::to_string(l.typeLetterLine) + ": ReturnTypeLetter " +
                                       rt::QuoteInMessage(l.cb.ReturnTypeLetter) +
                                       " is none of C, S, P, F, N, B and I");
  }
  if (l.filingStatusLine > 0 && letter == "I" && (l.cb.FilingStatus < 1 || l.cb.FilingStatus > 5)) {
    rt::Raise(rt::kErrSyntaxError, where + std::to_string(l.filingStatusLine) + ": FilingStatus " +
                                       std::to_string(l.cb.FilingStatus) + " is outside 1 to 5");
  }
}

}  // namespace

std::span<const ArrayDefault> ArrayDefaults() {
  return kDefaults;
}

void DimensionArrays(SharedCommon& cb) {
  for (const ArrayDefault& d : kDefaults) {
    DimCommon(cb, d.member, std::vector<rt::Bounds>(d.bounds, d.bounds + d.dims));
  }
  for (int k = 1; k <= 8; ++k)
    cb.WidthTemplates(k) = std::string(static_cast<std::size_t>(FieldClass::kWidths[k - 1]), ' ');
}

ReturnFileLines LoadReturnText(SharedCommon& cb, std::string_view text, std::string_view fileName) {
  // An editor's mark, invisible to the user, would otherwise be reported as part of the first name.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    rt::Raise(
        rt::kErrSyntaxError,
        std::string(fileName) + ":1: starts with a UTF-8 byte-order mark: save the return as plain text");
  }
  ReturnFileLines files;
  Loading l{cb, files};
  int number = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(StripComment(text.substr(pos, end - pos)));
    pos = end + 1;
    ++number;
    if (line.empty()) continue;
    l.line = number;
    try {
      Line(l, line);
    } catch (const rt::RuntimeError& e) {
      throw rt::RuntimeError(e.Number(),
                             std::string(fileName) + ":" + std::to_string(number) + ": " + e.Detail());
    }
  }
  CheckReturn(l, fileName);
  return files;
}

ReturnFileLines Load(Machine& m, const std::filesystem::path& returnFile, std::string_view shownName) {
  const std::string text = rt::ReadUserFile(returnFile, "return file", shownName);
  DimensionArrays(m.cb);
  return LoadReturnText(m.cb, text, shownName);
}

void WriteFiles(Machine& m, const ReturnFileLines& lines, std::string_view shownName) {
  WriteReturnFiles(m, lines, shownName);
  m.rt.Transcript("STARTER " + std::string(shownName) + " ReturnTypeLetter=\"" + m.cb.ReturnTypeLetter +
                  "\" ReturnBaseName=\"" + m.cb.ReturnBaseName + "\"");
}

void Start(Machine& m, const std::filesystem::path& returnFile, std::string_view shownName) {
  WriteFiles(m, Load(m, returnFile, shownName), shownName);
}

}  // namespace taxsuite::STARTER
