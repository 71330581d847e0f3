/*
 * Reads the text file that describes a form and supplies the text for its lines. Load opens the
 * file, joins its lines and hands them to Parse, which splits each line into tokens and builds the
 * pages in one pass. The order in the file matters: the form line comes first because it sets the
 * page range, and a page line must precede its fields. LineText later resolves a field against the
 * machine's current data.
 */
#include "standins/FormDefinition.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "runtime/Errors.h"
#include "shared/FieldClasses.h"
#include "shared/INPUT4.h"
#include "shared/PageText.h"

namespace taxsuite {

std::span<const FormFieldDef> FormDefinition::FieldsOf(int16_t page) const {
  for (const FormPageDef& p : pages) {
    if (p.page == page) return p.fields;
  }
  // The span views the definition's own vector, so it is valid only while the definition lives
  // unchanged.
  return {};
}

namespace FormDefinitions {

namespace {

struct Token {
  std::string text;
  // Keeps "H1" in quotes, a literal, apart from a bare H1, a field of the return.
  bool quoted = false;
};

[[noreturn]] void Fail(std::string_view message) {
  rt::Raise(rt::kErrSyntaxError, std::string(message));
}

// Words separated by blanks; a text in double quotes is one word and may hold blanks and "#".
std::vector<Token> Tokens(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::size_t end = line.find('"', i + 1);
      if (end == std::string_view::npos) Fail("a text without its closing quote");
      // There is no escape for a quote inside a text; an empty text "" still yields a token.
      tokens.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
      i = end + 1;
    } else {
      // A bare word also ends at a quote or "#", so 12#note gives the word 12 and a comment.
      std::size_t end = line.find_first_of(" \t\r\"#", i);
      if (end == std::string_view::npos) end = line.size();
      tokens.push_back({std::string(line.substr(i, end - i)), false});
      i = end;
    }
  }
  return tokens;
}

int32_t Number(const Token& t, std::string_view what, int32_t lo, int32_t hi) {
  int32_t v = 0;
  const char* end = t.text.data() + t.text.size();
  auto [p, ec] = std::from_chars(t.text.data(), end, v);
  // from_chars stops at the first character that is no digit, so "12x" is caught by p != end, and
  // a number too big for 32 bits by ec.
  if (t.quoted || t.text.empty() || ec != std::errc() || p != end) {
    Fail(std::string(what) + " \"" + t.text + "\" is not a whole number");
  }
  if (v < lo || v > hi) {
    Fail(std::string(what) + " " + t.text + " outside " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  return v;
}

constexpr char kAmountSource = 'N';  // as in the field-assignment files
constexpr int32_t kMaxInt16 = std::numeric_limits<int16_t>::max();

void FieldLine(FormPageDef& page, const std::vector<Token>& t) {
  if (t.size() < 3 || t.size() > 4 || !t[2].quoted) {
    Fail("expected a field line: NUMBER WIDTH \"field text\" [FIELD or \"line\"]");
  }
  FormFieldDef f;
  f.number = static_cast<int16_t>(Number(t[0], "field number", 1, kMaxInt16));
  f.width = static_cast<int16_t>(Number(t[1], "width", 0, kMaxInt16));
  f.text = t[2].text;
  if (t.size() == 4 && t[3].quoted) {
    f.literal = t[3].text;
  } else if (t.size() == 4) {
    const std::string& s = t[3].text;
    const bool amount = !s.empty() && s[0] == kAmountSource;
    // H1 passes as class H, number 1, and N3 as amount slot 3; a lone H has no number and is
    // refused.
    if (s.size() < 2 || !(amount || FieldClass::IsClass(s[0]))) {
      Fail("\"" + s +
           "\" is no field of the return (class letter A to H and a number) nor an amount (N and "
           "a slot)");
    }
    f.fieldClass = s[0];
    f.fieldNumber =
        Number({s.substr(1), false}, amount ? "slot" : "field", 0, std::numeric_limits<int32_t>::max());
  }
  for (const FormFieldDef& other : page.fields) {
    if (other.number == f.number) Fail("field " + std::to_string(f.number) + " given twice on the page");
  }
  page.fields.push_back(std::move(f));
}

}  // namespace

std::string FileName(const SharedCommon& cb, std::string_view code) {
  return cb.FormsDirectory + std::string(code) + ".FDF";
}

FormDefinition Parse(std::string_view text, std::string_view fileName) {
  FormDefinition def;
  bool haveForm = false;
  FormPageDef* page = nullptr;
  int number = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // Steps past the newline, or past the end after a last line without one, which ends the loop.
    pos = end + 1;
    // Counted before parsing, so blank and comment lines keep the reported numbers in step with
    // the file.
    ++number;
    try {
      std::vector<Token> t = Tokens(line);
      if (t.empty()) continue;
      // Keywords count only unquoted.
      if (!t[0].quoted && t[0].text == "form") {
        if (haveForm) Fail("a second form line");
        if (t.size() != 4 || !t[1].quoted || t[2].quoted || t[2].text != "pages") {
          Fail("expected: form \"CODE\" pages N");
        }
        if (t[1].text.empty()) Fail("an empty form code");
        def.code = t[1].text;
        def.pageCount = static_cast<int16_t>(Number(t[3], "page count", 1, kMaxInt16));
        haveForm = true;
      } else if (!haveForm) {
        Fail("the first line must be: form \"CODE\" pages N");
      } else if (!t[0].quoted && t[0].text == "page") {
        if (t.size() != 2) Fail("expected: page N");
        auto p = static_cast<int16_t>(Number(t[1], "page", 1, def.pageCount));
        if (std::any_of(def.pages.begin(), def.pages.end(),
                        [p](const FormPageDef& d) { return d.page == p; })) {
          Fail("page " + std::to_string(p) + " given twice");
        }
        def.pages.push_back({p, {}});
        // Taken anew after each push_back, since growth of the vector can move the pages and leave
        // the old pointer dangling.
        page = &def.pages.back();
      } else if (page == nullptr) {
        Fail("a field line before the first page line");
      } else {
        FieldLine(*page, t);
      }
    } catch (const rt::RuntimeError& e) {
      // The helpers know only what is wrong; file and line are put in front here, and the error
      // number is kept.
      throw rt::RuntimeError(e.Number(),
                             std::string(fileName) + ":" + std::to_string(number) + ": " + e.Detail());
    }
  }
  // Reached with an empty text or one of comments alone, so there is no line to name.
  if (!haveForm) rt::Raise(rt::kErrSyntaxError, std::string(fileName) + ": no form line");
  return def;
}

std::string LineText(Machine& m, const FormFieldDef& field) {
  // Class 0 covers both a quoted literal and a field line without a fourth word, whose literal is
  // empty.
  if (field.fieldClass == 0) return field.literal;
  if (field.fieldClass == kAmountSource) return PageText::AmountText(m.cb.AmountsArray(field.fieldNumber));
  return INPUT4::GetField(m, std::string(1, field.fieldClass), field.fieldNumber);
}

FormDefinition Load(Machine& m, std::string_view code) {
  rt::FileTable& files = m.rt.Files();
  const std::string name = FileName(m.cb, code);
  if (!files.Exists(name)) {
    rt::Raise(rt::kErrFileNotFound, name + ": no form definition for form \"" + std::string(code) + "\"");
  }
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kInput);
  // Set up before reading, so its scope also covers an error raised by Parse or by the code check.
  rt::CloseOnExit close(files, n);
  std::string text;
  while (!files.Eof(n)) text += files.LineInput(n) + "\n";
  FormDefinition def = Parse(text, name);
  // The comparison is exact, so a definition copied under another form's file name is refused.
  if (def.code != code) {
    rt::Raise(rt::kErrSyntaxError,
              name + ": defines form \"" + def.code + "\", not \"" + std::string(code) + "\"");
  }
  return def;
}

}  // namespace FormDefinitions

}  // namespace taxsuite
