/*
 * Reads and writes the common block through names held in text. RefParser turns an expression into
 * a CommonRef without looking at the block; WithMember then finds the member, checks that the
 * reference fits its kind and hands the typed member to a callback. Show, assign, dimension and
 * the two checks are such callbacks, so they share the same tests and messages. Values go out
 * through the ValueText overloads and come in through the Parse overloads, picked by the member's
 * type. A new kind of member therefore needs one of each.
 */
#include "shared/CommonAccess.h"

#include <cctype>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/FieldClasses.h"

namespace taxsuite {

namespace {

constexpr int kErrSyntax = 2;

template <typename T>
struct IsDynArray : std::false_type {};
template <typename T>
struct IsDynArray<rt::DynArray<T>> : std::true_type {};

template <typename T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<rt::FixedText<N>> : std::true_type {};

template <typename T>
struct IsReserved : std::false_type {};
template <std::size_t N>
struct IsReserved<Reserved<N>> : std::true_type {};

// True for a type whose ByteRecord base has exactly the size of the type itself; a record that
// grew beyond its base would no longer count as one.
template <typename T>
constexpr bool kIsRecord = std::is_base_of_v<ByteRecord<sizeof(T)>, T>;

// ---- values as text ----

std::string NumberText(rt::Currency c) {
  std::string s = rt::Str(c);
  return s[0] == ' ' ? s.substr(1) : s;
}
std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

std::string ValueText(int16_t v) {
  return std::to_string(v);
}
std::string ValueText(int32_t v) {
  return std::to_string(v);
}
std::string ValueText(uint8_t v) {
  return std::to_string(v);
}
std::string ValueText(rt::Currency v) {
  return NumberText(v);
}
std::string ValueText(const std::string& v) {
  return Quoted(v);
}
std::string ValueText(char v) {
  return Quoted(std::string(1, v));
}
template <std::size_t N>
std::string ValueText(const rt::FixedText<N>& v) {
  return Quoted(v.View());
}

// ---- values from text ----

[[noreturn]] void BadValue(std::string_view value, std::string_view want) {
  rt::Raise(rt::kErrTypeMismatch, rt::QuoteInMessage(value) + " is not " + std::string(want));
}

// Reads an optional sign and digits, then tests the range last, so that a wrong character is a
// type mismatch and a number too large is an overflow. The sum is kept in 128 bits, which lets the
// limits of every caller be compared without wrapping.
int64_t ParseWhole(std::string_view value, int64_t lo, int64_t hi) {
  std::size_t i = 0;
  bool neg = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) neg = value[i++] == '-';
  // Catches both an empty text and a sign with nothing after it.
  if (i == value.size()) BadValue(value, "a whole number");
  __int128 n = 0;
  for (; i < value.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(value[i]))) BadValue(value, "a whole number");
    n = n * 10 + (value[i] - '0');
    // Past 2^64 the number is outside any int64_t range whatever follows, so the loop stops before
    // n itself could overflow, and the range test below raises the error.
    if (n > (static_cast<__int128>(1) << 64)) break;
  }
  if (neg) n = -n;
  if (n < lo || n > hi) {
    rt::Raise(rt::kErrOverflow,
              std::string(value) + " outside " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  return static_cast<int64_t>(n);
}

// There is no escape for a quote inside the text, so an inner one is refused. The length test is
// needed because a lone quote is both the front and the back of its text.
std::string ParseQuoted(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"')
    BadValue(value, "a text in double quotes");
  std::string_view inner = value.substr(1, value.size() - 2);
  if (inner.find('"') != std::string_view::npos) BadValue(value, "one text in double quotes");
  return std::string(inner);
}

// Checks the length but does not pad: a shorter text comes back as short as it was written.
std::string ParseFixed(std::string_view value, std::size_t width) {
  std::string s = ParseQuoted(value);
  if (s.size() > width) {
    rt::Raise(rt::kErrTypeMismatch,
              rt::QuoteInMessage(s) + " is longer than " + std::to_string(width) + " characters");
  }
  return s;
}

void Parse(std::string_view v, int16_t& out) {
  out = static_cast<int16_t>(
      ParseWhole(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}
void Parse(std::string_view v, int32_t& out) {
  out = static_cast<int32_t>(
      ParseWhole(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
void Parse(std::string_view v, uint8_t& out) {
  out = static_cast<uint8_t>(ParseWhole(v, 0, 255));
}
void Parse(std::string_view v, rt::Currency& out) {
  out = ParseCurrencyText(v);
}
void Parse(std::string_view v, std::string& out) {
  out = ParseQuoted(v);
}
void Parse(std::string_view v, char& out) {
  // The added blank gives an empty text a first character, so "" becomes ' ' while "X" stays 'X'.
  out = ParseFixed(v, 1).append(1, ' ')[0];
}
template <std::size_t N>
void Parse(std::string_view v, rt::FixedText<N>& out) {
  out = ParseFixed(v, N);
}

// ---- record fields by accessor name ----

template <typename R>
struct FieldAccess {
  std::string_view name;
  bool indexed;
  // The int is the field's index; accessors of plain fields ignore it.
  std::function<std::string(const R&, int)> show;
  std::function<void(R&, int, std::string_view)> assign;
};

// A value of a record field's kind parsed from return-file text; a text is held to the field's width.
template <typename V>
V ParseFieldValue(std::string_view v, std::size_t width) {
  // A text field comes as std::string, whose type says nothing of its width, so the width has to
  // come from the field's descriptor. For other kinds the type alone picks the Parse overload.
  if constexpr (std::is_same_v<V, std::string>) {
    return ParseFixed(v, width);
  } else {
    V x{};
    Parse(v, x);
    return x;
  }
}

// The closures copy the descriptor f, so they stay valid after the call that made them.
template <typename R, typename V>
FieldAccess<R> AccessOf(const RecordField<V>& f) {
  return {f.name, false, [f](const R& r, int) { return ValueText(r.Get(f)); },
          [f](R& r, int, std::string_view v) { r.Set(f, ParseFieldValue<V>(v, f.width)); }};
}

template <typename R, typename V>
FieldAccess<R> AccessOf(const IndexedRecordField<V>& f) {
  return {f.name, true, [f](const R& r, int k) { return ValueText(r.Get(f, k)); },
          [f](R& r, int k, std::string_view v) { r.Set(f, k, ParseFieldValue<V>(v, f.width)); }};
}

// Every named field of a record, in the record's own order.
template <typename R>
std::vector<FieldAccess<R>> FieldsOf() {
  // Unpacks the tuple R::kFields into a braced list, which keeps the tuple's order. The vector is
  // built anew on each call.
  return std::apply([](const auto&... f) { return std::vector<FieldAccess<R>>{AccessOf<R>(f)...}; },
                    R::kFields);
}

template <typename R>
std::string FieldNames() {
  std::string names;
  for (const FieldAccess<R>& f : FieldsOf<R>()) names += (names.empty() ? "" : ", ") + std::string(f.name);
  return names;
}

// Returns a reference into the caller's vector, so that vector must outlive its use. A temporary
// one lasts only to the end of the full expression. A field name that exists but is written with
// an index it does not take, or without one it needs, is an error of its own.
template <typename R>
const FieldAccess<R>& FindField(const CommonRef& ref, const std::vector<FieldAccess<R>>& fields) {
  for (const FieldAccess<R>& f : fields) {
    if (f.name != ref.field) continue;
    if (f.indexed != ref.fieldIndexed) {
      rt::Raise(kErrSyntax,
                ref.text + ": field " + ref.field + (f.indexed ? " needs an index" : " takes no index"));
    }
    return f;
  }
  rt::Raise(kErrSyntax, ref.text + ": no field \"" + ref.field + "\" (fields: " + FieldNames<R>() + ")");
}

// ---- walking a reference ----

[[noreturn]] void UnknownMember(const CommonRef& ref) {
  rt::Raise(kErrSyntax, "unknown member " + rt::QuoteInMessage(ref.member));
}

// One subscript per dimension: AmountsArray(4,3) on an array of one dimension raises error 9.
template <typename A>
void CheckSubscriptCount(const A& a, const CommonRef& ref) {
  if (static_cast<int>(ref.index.size()) != a.Dimensions()) {
    rt::Raise(rt::kErrSubscriptOutOfRange, ref.text + ": " + ref.member + " has " +
                                               std::to_string(a.Dimensions()) + " dimension" +
                                               (a.Dimensions() == 1 ? "" : "s"));
  }
}

// Makes its own tests before calling At, so that the message can quote the expression. Their order
// matters: the count is checked first because the loop takes a Bounds for each subscript written.
template <typename A>
auto& Element(A& a, const CommonRef& ref) {
  if (!a.IsDimensioned())
    rt::Raise(rt::kErrSubscriptOutOfRange, ref.text + ": " + ref.member + " is not dimensioned");
  CheckSubscriptCount(a, ref);
  for (std::size_t d = 0; d < ref.index.size(); ++d) {
    const rt::Bounds& b = a.AllBounds()[d];
    // Both bounds are inclusive: with bounds 1 to 5, index 5 passes and 0 or 6 is refused.
    if (ref.index[d] < b.lower || ref.index[d] > b.upper) {
      rt::Raise(rt::kErrSubscriptOutOfRange, ref.text + ": index " + std::to_string(ref.index[d]) +
                                                 " outside " + std::to_string(b.lower) + " to " +
                                                 std::to_string(b.upper));
    }
  }
  return a.At(ref.index);
}

// Bounds of 1 to 5 and 0 to 3 give "dim 1 5 0 3".
std::string BoundsText(const std::vector<rt::Bounds>& bounds) {
  if (bounds.empty()) return "not dimensioned";
  std::string s = "dim";
  for (const rt::Bounds& b : bounds) s += " " + std::to_string(b.lower) + " " + std::to_string(b.upper);
  return s;
}

// Checks the shape of a reference against the member's kind; calls f(member) when it fits.
template <typename Block, typename F>
void WithMember(Block& cb, const CommonRef& ref, F&& f) {
  // The generic lambda is compiled for every kind of member, hence the constexpr branches: code
  // for one kind need not compile for another. It tests only the shape of the reference; subscript
  // counts and ranges are left to the callback.
  bool found = VisitMember(cb, ref.member, [&](const MemberLayout&, auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsDynArray<M>::value) {
      using T = std::remove_cvref_t<decltype(member.Elements()[0])>;
      if (!ref.field.empty()) {
        if constexpr (kIsRecord<T>) {
          if (ref.index.empty()) rt::Raise(kErrSyntax, ref.text + ": a field needs an element");
          // Called only for the errors it raises; the result is dropped.
          FindField(ref, FieldsOf<T>());
        } else {
          rt::Raise(kErrSyntax, ref.text + ": the elements of " + ref.member + " have no fields");
        }
      }
    } else if (!ref.index.empty() || !ref.field.empty()) {
      // Reserved members come here too, as do plain ones.
      rt::Raise(kErrSyntax, ref.text + ": " + ref.member + " is not an array");
    }
    f(member);
  });
  if (!found) UnknownMember(ref);
}

bool IsIdentStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsIdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// A parser for one expression that moves pos_ forward through the text. It holds a view, so the
// text must outlive the parser. Blanks and tabs may stand between the parts but not inside a name
// or number.
class RefParser {
 public:
  explicit RefParser(std::string_view text) : text_(text) {}

  CommonRef Parse() {
    CommonRef ref;
    ref.text = std::string(text_);
    ref.member = Ident("a member name");
    if (Peek() == '(') ref.index = Indexes();
    if (Peek() == '.') {
      ++pos_;
      ref.field = Ident("a field name");
      if (Peek() == '(') {
        std::vector<int64_t> k = Indexes();
        // Indexes accepts values of up to ten characters, so 9999999999 gets this far and must be
        // refused before the cast to int.
        if (k.size() != 1 || k[0] < std::numeric_limits<int>::min() ||
            k[0] > std::numeric_limits<int>::max()) {
          Fail("one index for the field");
        }
        ref.fieldIndexed = true;
        ref.fieldIndex = static_cast<int>(k[0]);
      }
    }
    SkipBlanks();
    // Without this test, trailing text such as the X in "D440 X" would be silently dropped.
    if (pos_ != text_.size()) Fail("end of the expression");
    // A field shorthand: class letter (S for the second set) and field number.
    std::size_t digits = ref.member.find_first_of("0123456789");
    // D440 splits into "D" and 440 and becomes element 440 of the class array; SA3 splits into
    // "SA" and 3. A name with its own index or field, an unknown class code or anything but digits
    // after the code is left as it stands. ref.text keeps the shorthand for messages and for show.
    if (ref.index.empty() && ref.field.empty() && digits != std::string::npos && digits > 0) {
      std::string_view array = FieldClassArray(std::string_view(ref.member).substr(0, digits));
      std::string_view number = std::string_view(ref.member).substr(digits);
      if (!array.empty() && number.find_first_not_of("0123456789") == std::string_view::npos &&
          number.size() <= 6) {
        // The number is a view into ref.member, so it must be read before the next line replaces
        // that string. Six digits at most keep stoll in range.
        ref.index = {std::stoll(std::string(number))};
        ref.member = std::string(array);
      }
    }
    return ref;
  }

 private:
  // Skips blanks first. The '\0' it gives at the end of the text equals none of the delimiters the
  // callers look for.
  char Peek() {
    SkipBlanks();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  [[noreturn]] void Fail(std::string_view want) {
    rt::Raise(kErrSyntax, rt::QuoteInMessage(text_) + ": expected " + std::string(want));
  }
  std::string Ident(std::string_view what) {
    SkipBlanks();
    std::size_t b = pos_;
    if (pos_ >= text_.size() || !IsIdentStart(text_[pos_])) Fail(what);
    while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(b, pos_ - b));
  }
  // Expects pos_ on the opening parenthesis and leaves it just after the closing one. An empty
  // list is refused.
  std::vector<int64_t> Indexes() {
    ++pos_;  // '('
    std::vector<int64_t> idx;
    for (;;) {
      SkipBlanks();
      std::size_t b = pos_;
      if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      std::string_view num = text_.substr(b, pos_ - b);
      // Ten characters, sign included, always fit an int64_t, so stoll below cannot throw for
      // range.
      if (num.empty() || num == "-" || num == "+" || num.size() > 10) Fail("an index");
      idx.push_back(std::stoll(std::string(num)));
      if (idx.size() > rt::DynArray<int>::kMaxDims) Fail("at most eight indexes");
      char c = Peek();
      // At the end of the text this steps one past it, but c is then '\0' and Fail raises before
      // pos_ is used again.
      ++pos_;
      if (c == ')') return idx;
      if (c != ',') Fail("\",\" or \")\"");
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The field arrays, the option strings and the print choices start as blanks, as a return loaded from its
// files would.
bool StartsBlank(std::string_view member) {
  if (member == "EntryText32" || member == "FormPrintFlags") return true;
  // Looks through both name tables at once, the first and the second set of classes.
  for (int k = 0; k < 8; ++k) {
    if (FieldClass::kArrayNames[k] == member || FieldClass::kSecondArrayNames[k] == member) return true;
  }
  return false;
}

}  // namespace

std::string_view FieldClassArray(std::string_view code) {
  // The length decides which table applies, so the "A" of "SA" is looked up in the second set and
  // a plain "A" in the first.
  if (code.size() == 1 && FieldClass::IsClass(code[0]))
    return FieldClass::kArrayNames[FieldClass::IndexOf(code[0])];
  if (code.size() == 2 && code[0] == 'S' && FieldClass::IsClass(code[1]))
    return FieldClass::kSecondArrayNames[FieldClass::IndexOf(code[1])];
  return {};
}

// Collects the digits as one whole number, counts the decimal places and then scales to
// ten-thousandths, the raw unit of currency. For "12.5" raw is 125 with one place, and three more
// factors of ten make it 125000.
rt::Currency ParseCurrencyText(std::string_view text) {
  std::size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  __int128 raw = 0;
  int digits = 0;
  int places = -1;  // -1: no point yet
  for (; i < text.size(); ++i) {
    char c = text[i];
    // A second point does not match here and falls through to the digit test, which refuses it.
    if (c == '.' && places < 0) {
      places = 0;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) BadValue(text, "a decimal number");
    // Counts the digit just met. A fifth place is refused even when it is a zero, since nothing is
    // rounded.
    if (places >= 0 && ++places > 4) BadValue(text, "a decimal number with at most four places");
    raw = raw * 10 + (c - '0');
    ++digits;
    // An early stop for long input. It leaves raw small enough that the scaling below, at most a
    // factor of 10000, cannot overflow 128 bits.
    if (raw > static_cast<__int128>(std::numeric_limits<int64_t>::max()) * 10) {
      rt::Raise(rt::kErrOverflow, std::string(text) + " does not fit a currency value");
    }
  }
  // Catches an empty text, a lone sign and a lone point.
  if (digits == 0) BadValue(text, "a decimal number");
  for (int p = places < 0 ? 0 : places; p < 4; ++p) raw *= 10;
  // The sign goes on before the range test, because the lowest int64_t has no positive
  // counterpart: -922337203685477.5808 fits, the same number without its sign does not.
  if (neg) raw = -raw;
  if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min()) {
    rt::Raise(rt::kErrOverflow, std::string(text) + " does not fit a currency value");
  }
  return rt::Currency::FromRaw(static_cast<int64_t>(raw));
}

CommonRef ParseCommonRef(std::string_view text) {
  return RefParser(text).Parse();
}

// Runs WithMember with a callback that does nothing, so just its own tests apply. Subscripts are
// not compared with any bounds.
void CheckCommonRef(const CommonRef& ref) {
  const auto probe = std::make_unique<const SharedCommon>();  // only the members' kinds are looked at
  WithMember(*probe, ref, [](const auto&) {});
}

void CheckCommonRefDimensions(const SharedCommon& cb, const CommonRef& ref) {
  WithMember(cb, ref, [&](const auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsDynArray<M>::value) {
      // An array not yet dimensioned passes, as it has no count to compare with. The range of each
      // subscript is not tested here.
      if (!ref.index.empty() && member.IsDimensioned()) CheckSubscriptCount(member, ref);
    }
  });
}

// A reserved member gives no lines at all. When a whole record element is shown, fields that take
// an index are left out; they appear only when named with their index.
std::vector<std::pair<std::string, std::string>> ShowCommon(const SharedCommon& cb, const CommonRef& ref) {
  std::vector<std::pair<std::string, std::string>> lines;
  WithMember(cb, ref, [&](const auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsDynArray<M>::value) {
      // No field can be lost here: WithMember has already refused a field without an element.
      if (ref.index.empty()) {
        lines.emplace_back(ref.text, BoundsText(member.AllBounds()));
        return;
      }
      const auto& e = Element(member, ref);
      using T = std::remove_cvref_t<decltype(e)>;
      if constexpr (kIsRecord<T>) {
        for (const FieldAccess<T>& f : FieldsOf<T>()) {
          if (!ref.field.empty()) {
            // WithMember has matched the name and the use of an index, so show gets an index
            // whenever the field needs one.
            if (f.name == ref.field) lines.emplace_back(ref.text, f.show(e, ref.fieldIndex));
          } else if (!f.indexed) {
            lines.emplace_back(ref.text + "." + std::string(f.name), f.show(e, 0));
          }
        }
      } else {
        lines.emplace_back(ref.text, ValueText(e));
      }
    } else if constexpr (!IsReserved<M>::value) {
      lines.emplace_back(ref.text, ValueText(member));
    }
  });
  return lines;
}

// The value is parsed in full before anything is stored, so a refused value leaves the block as it
// was. An assignment to a reserved member passes without effect.
void AssignCommon(SharedCommon& cb, const CommonRef& ref, std::string_view value) {
  WithMember(cb, ref, [&](auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsDynArray<M>::value) {
      if (ref.index.empty()) rt::Raise(kErrSyntax, ref.text + " is an array: give an element, or dim it");
      using T = std::remove_cvref_t<decltype(member.Elements()[0])>;
      T& e = Element(member, ref);
      if constexpr (kIsRecord<T>) {
        if (ref.field.empty()) {
          rt::Raise(kErrSyntax, ref.text + " is a record: name a field (" + FieldNames<T>() + ")");
        }
        // The temporary vector lives until the end of this statement, long enough for the accessor
        // taken from it.
        FindField(ref, FieldsOf<T>()).assign(e, ref.fieldIndex, value);
      } else {
        Parse(value, e);
      }
    } else if constexpr (!IsReserved<M>::value) {
      Parse(value, member);
    }
  });
}

// Takes the member's full name: it does not go through the parser, so a shorthand such as D440 is
// not resolved here. The reference it builds has no index and no field, which leaves WithMember
// just the name to check.
void DimCommon(SharedCommon& cb, std::string_view member, const std::vector<rt::Bounds>& bounds) {
  CommonRef ref;
  ref.member = std::string(member);
  ref.text = ref.member;
  WithMember(cb, ref, [&](auto& m) {
    using M = std::remove_cvref_t<decltype(m)>;
    if constexpr (IsDynArray<M>::value) {
      m.Dim(bounds);
      using T = std::remove_cvref_t<decltype(m.Elements()[0])>;
      // Only arrays of fixed-width text are considered; the others keep the elements as Dim leaves
      // them.
      if constexpr (IsFixedText<T>::value) {
        if (StartsBlank(member)) {
          for (T& e : m.Elements()) e = "";
        }
      }
    } else {
      rt::Raise(kErrSyntax, std::string(member) + " is not an array");
    }
  });
}

}  // namespace taxsuite
