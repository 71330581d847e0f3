#include "shared/CommonAccess.h"

#include <cctype>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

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
  rt::Raise(rt::kErrTypeMismatch, Quoted(value) + " is not " + std::string(want));
}

int64_t ParseWhole(std::string_view value, int64_t lo, int64_t hi) {
  std::size_t i = 0;
  bool neg = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) neg = value[i++] == '-';
  if (i == value.size()) BadValue(value, "a whole number");
  __int128 n = 0;
  for (; i < value.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(value[i]))) BadValue(value, "a whole number");
    n = n * 10 + (value[i] - '0');
    if (n > (static_cast<__int128>(1) << 64)) break;
  }
  if (neg) n = -n;
  if (n < lo || n > hi) {
    rt::Raise(rt::kErrOverflow,
              std::string(value) + " outside " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  return static_cast<int64_t>(n);
}

std::string ParseQuoted(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"')
    BadValue(value, "a text in double quotes");
  std::string_view inner = value.substr(1, value.size() - 2);
  if (inner.find('"') != std::string_view::npos) BadValue(value, "one text in double quotes");
  return std::string(inner);
}

std::string ParseFixed(std::string_view value, std::size_t width) {
  std::string s = ParseQuoted(value);
  if (s.size() > width) {
    rt::Raise(rt::kErrTypeMismatch, Quoted(s) + " is longer than " + std::to_string(width) + " characters");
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
  out = ParseFixed(v, 1).append(1, ' ')[0];
}
template <std::size_t N>
void Parse(std::string_view v, rt::FixedText<N>& out) {
  out = ParseFixed(v, N);
}

// ---- record fields by accessor name ----

template <typename R>
struct RecordField {
  std::string_view name;
  bool indexed;
  std::function<std::string(const R&, int)> show;
  std::function<void(R&, int, std::string_view)> assign;
};

template <typename R, typename V, typename P>
RecordField<R> Field(std::string_view name, V (R::*get)() const, void (R::*set)(P)) {
  return {name, false, [get](const R& r, int) { return ValueText((r.*get)()); },
          [get, set](R& r, int, std::string_view v) {
            std::remove_cvref_t<V> x{};
            if constexpr (std::is_same_v<V, std::string>) {
              x = ParseFixed(v, (R{}.*get)().size());  // the width of the record's text
            } else {
              static_cast<void>(get);  // only texts need it
              Parse(v, x);
            }
            (r.*set)(x);
          }};
}

template <typename R, typename V, typename P>
RecordField<R> Indexed(std::string_view name, V (R::*get)(int) const, void (R::*set)(int, P)) {
  return {name, true, [get](const R& r, int k) { return ValueText((r.*get)(k)); },
          [get, set](R& r, int k, std::string_view v) {
            std::remove_cvref_t<V> x{};
            if constexpr (std::is_same_v<V, std::string>) {
              x = ParseFixed(v, (R{}.*get)(k).size());
            } else {
              static_cast<void>(get);
              Parse(v, x);
            }
            (r.*set)(k, x);
          }};
}

template <typename R>
std::vector<RecordField<R>> FieldsOf();

template <>
std::vector<RecordField<DataFileEntry>> FieldsOf() {
  using R = DataFileEntry;
  return {Field("Layout", &R::Layout, &R::SetLayout),
          Field("Data", &R::Data, &R::SetData),
          Field("FileNumber", &R::FileNumber, &R::SetFileNumber),
          Field("OpenFlag", &R::OpenFlag, &R::SetOpenFlag),
          Field("FieldedFlag", &R::FieldedFlag, &R::SetFieldedFlag),
          Field("CurrentRecord", &R::CurrentRecord, &R::SetCurrentRecord),
          Field("RecordLength", &R::RecordLength, &R::SetRecordLength),
          Field("FormsListValue", &R::FormsListValue, &R::SetFormsListValue),
          Field("FieldCount", &R::FieldCount, &R::SetFieldCount),
          Field("PrintControlMark", &R::PrintControlMark, &R::SetPrintControlMark)};
}

template <>
std::vector<RecordField<FieldLayoutEntry>> FieldsOf() {
  using R = FieldLayoutEntry;
  return {Field("ClassLetter", &R::ClassLetter, &R::SetClassLetter),
          Field("Number", &R::Number, &R::SetNumber)};
}

template <>
std::vector<RecordField<ListHeadEntry>> FieldsOf() {
  using R = ListHeadEntry;
  return {Field("FirstRecord", &R::FirstRecord, &R::SetFirstRecord),
          Field("FirstTotal", &R::FirstTotal, &R::SetFirstTotal),
          Field("SecondTotal", &R::SecondTotal, &R::SetSecondTotal)};
}

template <>
std::vector<RecordField<ListKeyEntry>> FieldsOf() {
  using R = ListKeyEntry;
  return {Field("Key", &R::Key, &R::SetKey), Field("FirstField", &R::FirstField, &R::SetFirstField),
          Field("LastField", &R::LastField, &R::SetLastField)};
}

template <>
std::vector<RecordField<PrintChannelRecord>> FieldsOf() {
  using R = PrintChannelRecord;
  return {Field("OpenFlag", &R::OpenFlag, &R::SetOpenFlag), Field("Target", &R::Target, &R::SetTarget),
          Field("FileNumber", &R::FileNumber, &R::SetFileNumber),
          Field("LineWidth", &R::LineWidth, &R::SetLineWidth),
          Field("PageNumber", &R::PageNumber, &R::SetPageNumber)};
}

template <>
std::vector<RecordField<PrintQueueRecord>> FieldsOf() {
  using R = PrintQueueRecord;
  return {Field("LeadValue", &R::LeadValue, &R::SetLeadValue),
          Field("PrintCode", &R::PrintCode, &R::SetPrintCode),
          Field("PrintFlagIndex", &R::PrintFlagIndex, &R::SetPrintFlagIndex),
          Field("Name", &R::Name, &R::SetName),
          Field("Description", &R::Description, &R::SetDescription),
          Field("NextStage", &R::NextStage, &R::SetNextStage),
          Field("FormAttribute", &R::FormAttribute, &R::SetFormAttribute),
          Field("ValueAt72", &R::ValueAt72, &R::SetValueAt72),
          Field("FormCode", &R::FormCode, &R::SetFormCode),
          Field("InstanceDataFile", &R::InstanceDataFile, &R::SetInstanceDataFile),
          Field("SelectionIndex", &R::SelectionIndex, &R::SetSelectionIndex),
          Field("CopyCount", &R::CopyCount, &R::SetCopyCount),
          Field("ExtraText", &R::ExtraText, &R::SetExtraText)};
}

template <>
std::vector<RecordField<PrintJobRecord>> FieldsOf() {
  using R = PrintJobRecord;
  return {Field("PrintCode", &R::PrintCode, &R::SetPrintCode),
          Field("Title", &R::Title, &R::SetTitle),
          Field("SelectionIndex", &R::SelectionIndex, &R::SetSelectionIndex),
          Field("CopyCount", &R::CopyCount, &R::SetCopyCount),
          Field("CopyLabel", &R::CopyLabel, &R::SetCopyLabel),
          Field("ValueAt93", &R::ValueAt93, &R::SetValueAt93)};
}

template <>
std::vector<RecordField<PrintCtlRecord>> FieldsOf() {
  using R = PrintCtlRecord;
  return {Field("PrintItemCount", &R::PrintItemCount, &R::SetPrintItemCount),
          Field("JobCount", &R::JobCount, &R::SetJobCount),
          Field("JobIndex", &R::JobIndex, &R::SetJobIndex),
          Field("Page", &R::Page, &R::SetPage),
          Field("DispatchMark", &R::DispatchMark, &R::SetDispatchMark),
          Field("CopyNumber", &R::CopyNumber, &R::SetCopyNumber),
          Field("FederalChoice", &R::FederalChoice, &R::SetFederalChoice),
          Field("StateChoice", &R::StateChoice, &R::SetStateChoice),
          Field("PlannerChoice", &R::PlannerChoice, &R::SetPlannerChoice),
          Field("Phase", &R::Phase, &R::SetPhase),
          Field("StateCount", &R::StateCount, &R::SetStateCount),
          Field("CurrentState", &R::CurrentState, &R::SetCurrentState),
          Indexed("StateCode", &R::StateCode, &R::SetStateCode),
          Field("PlannerPassCounter", &R::PlannerPassCounter, &R::SetPlannerPassCounter),
          Indexed("OutputOpenFlag", &R::OutputOpenFlag, &R::SetOutputOpenFlag),
          Indexed("OutputFileNumber", &R::OutputFileNumber, &R::SetOutputFileNumber),
          Indexed("SlotFlag", &R::SlotFlag, &R::SetSlotFlag),
          Indexed("SlotDownload", &R::SlotDownload, &R::SetSlotDownload),
          Indexed("CountWord", &R::CountWord, &R::SetCountWord),
          Field("AppendChoice", &R::AppendChoice, &R::SetAppendChoice)};
}

template <>
std::vector<RecordField<TickedFormEntry>> FieldsOf() {
  using R = TickedFormEntry;
  return {Field("FormLine", &R::FormLine, &R::SetFormLine), Field("Tick", &R::Tick, &R::SetTick),
          Field("InputScreenIndex", &R::InputScreenIndex, &R::SetInputScreenIndex)};
}

template <>
std::vector<RecordField<InputScreenEntry>> FieldsOf() {
  using R = InputScreenEntry;
  return {Field("ScreenCode", &R::ScreenCode, &R::SetScreenCode), Field("Row", &R::Row, &R::SetRow),
          Field("Column", &R::Column, &R::SetColumn), Field("CodeLength", &R::CodeLength, &R::SetCodeLength)};
}

template <typename R>
std::string FieldNames() {
  std::string names;
  for (const RecordField<R>& f : FieldsOf<R>()) names += (names.empty() ? "" : ", ") + std::string(f.name);
  return names;
}

template <typename R>
const RecordField<R>& FindField(const CommonRef& ref, const std::vector<RecordField<R>>& fields) {
  for (const RecordField<R>& f : fields) {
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
  rt::Raise(kErrSyntax, "unknown member \"" + ref.member + "\"");
}

template <typename A>
auto& Element(A& a, const CommonRef& ref) {
  if (!a.IsDimensioned())
    rt::Raise(rt::kErrSubscriptOutOfRange, ref.text + ": " + ref.member + " is not dimensioned");
  if (static_cast<int>(ref.index.size()) != a.Dimensions()) {
    rt::Raise(rt::kErrSubscriptOutOfRange, ref.text + ": " + ref.member + " has " +
                                               std::to_string(a.Dimensions()) + " dimension" +
                                               (a.Dimensions() == 1 ? "" : "s"));
  }
  for (std::size_t d = 0; d < ref.index.size(); ++d) {
    const rt::Bounds& b = a.AllBounds()[d];
    if (ref.index[d] < b.lower || ref.index[d] > b.upper) {
      rt::Raise(rt::kErrSubscriptOutOfRange, ref.text + ": index " + std::to_string(ref.index[d]) +
                                                 " outside " + std::to_string(b.lower) + " to " +
                                                 std::to_string(b.upper));
    }
  }
  return a.At(ref.index);
}

std::string BoundsText(const std::vector<rt::Bounds>& bounds) {
  if (bounds.empty()) return "not dimensioned";
  std::string s = "dim";
  for (const rt::Bounds& b : bounds) s += " " + std::to_string(b.lower) + " " + std::to_string(b.upper);
  return s;
}

// Checks the shape of a reference against the member's kind; calls f(member) when it fits.
template <typename Block, typename F>
void WithMember(Block& cb, const CommonRef& ref, F&& f) {
  bool found = VisitMember(cb, ref.member, [&](const MemberLayout&, auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsDynArray<M>::value) {
      using T = std::remove_cvref_t<decltype(member.Elements()[0])>;
      if (!ref.field.empty()) {
        if constexpr (kIsRecord<T>) {
          if (ref.index.empty()) rt::Raise(kErrSyntax, ref.text + ": a field needs an element");
          FindField(ref, FieldsOf<T>());
        } else {
          rt::Raise(kErrSyntax, ref.text + ": the elements of " + ref.member + " have no fields");
        }
      }
    } else if (!ref.index.empty() || !ref.field.empty()) {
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
        if (k.size() != 1 || k[0] < std::numeric_limits<int>::min() ||
            k[0] > std::numeric_limits<int>::max()) {
          Fail("one index for the field");
        }
        ref.fieldIndexed = true;
        ref.fieldIndex = static_cast<int>(k[0]);
      }
    }
    SkipBlanks();
    if (pos_ != text_.size()) Fail("end of the expression");
    // A field shorthand: class letter (S for the second set) and field number.
    std::size_t digits = ref.member.find_first_of("0123456789");
    if (ref.index.empty() && ref.field.empty() && digits != std::string::npos && digits > 0) {
      std::string_view array = FieldClassArray(std::string_view(ref.member).substr(0, digits));
      std::string_view number = std::string_view(ref.member).substr(digits);
      if (!array.empty() && number.find_first_not_of("0123456789") == std::string_view::npos &&
          number.size() <= 6) {
        ref.index = {std::stoll(std::string(number))};
        ref.member = std::string(array);
      }
    }
    return ref;
  }

 private:
  char Peek() {
    SkipBlanks();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  [[noreturn]] void Fail(std::string_view want) {
    rt::Raise(kErrSyntax, "\"" + std::string(text_) + "\": expected " + std::string(want));
  }
  std::string Ident(std::string_view what) {
    SkipBlanks();
    std::size_t b = pos_;
    if (pos_ >= text_.size() || !IsIdentStart(text_[pos_])) Fail(what);
    while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(b, pos_ - b));
  }
  std::vector<int64_t> Indexes() {
    ++pos_;  // '('
    std::vector<int64_t> idx;
    for (;;) {
      SkipBlanks();
      std::size_t b = pos_;
      if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      std::string_view num = text_.substr(b, pos_ - b);
      if (num.empty() || num == "-" || num == "+" || num.size() > 10) Fail("an index");
      idx.push_back(std::stoll(std::string(num)));
      if (idx.size() > rt::DynArray<int>::kMaxDims) Fail("at most eight indexes");
      char c = Peek();
      ++pos_;
      if (c == ')') return idx;
      if (c != ',') Fail("\",\" or \")\"");
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

constexpr std::string_view kFieldClasses[][2] = {
    {"A", "ReturnFlags"},   {"B", "EntryText5"},    {"C", "EntryText7"},    {"D", "EntryText15"},
    {"E", "EntryText21"},   {"F", "EntryText25"},   {"G", "EntryTextG"},    {"H", "EntryText73"},
    {"SA", "SecondClassA"}, {"SB", "SecondClassB"}, {"SC", "SecondClassC"}, {"SD", "SecondClassD"},
    {"SE", "SecondClassE"}, {"SF", "SecondClassF"}, {"SG", "SecondClassG"}, {"SH", "SecondClassH"},
};

// The field arrays, the option strings and the print choices start as blanks, as a return loaded from its
// files would.
bool StartsBlank(std::string_view member) {
  if (member == "EntryText32" || member == "FormPrintFlags") return true;
  for (const auto& c : kFieldClasses) {
    if (c[1] == member) return true;
  }
  return false;
}

}  // namespace

std::string_view FieldClassArray(std::string_view code) {
  for (const auto& c : kFieldClasses) {
    if (c[0] == code) return c[1];
  }
  return {};
}

rt::Currency ParseCurrencyText(std::string_view text) {
  std::size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  __int128 raw = 0;
  int digits = 0;
  int places = -1;  // -1: no point yet
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' && places < 0) {
      places = 0;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) BadValue(text, "a decimal number");
    if (places >= 0 && ++places > 4) BadValue(text, "a decimal number with at most four places");
    raw = raw * 10 + (c - '0');
    ++digits;
    if (raw > static_cast<__int128>(std::numeric_limits<int64_t>::max()) * 10) {
      rt::Raise(rt::kErrOverflow, std::string(text) + " does not fit a currency value");
    }
  }
  if (digits == 0) BadValue(text, "a decimal number");
  for (int p = places < 0 ? 0 : places; p < 4; ++p) raw *= 10;
  if (neg) raw = -raw;
  if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min()) {
    rt::Raise(rt::kErrOverflow, std::string(text) + " does not fit a currency value");
  }
  return rt::Currency::FromRaw(static_cast<int64_t>(raw));
}

CommonRef ParseCommonRef(std::string_view text) {
  return RefParser(text).Parse();
}

void CheckCommonRef(const CommonRef& ref) {
  const auto probe = std::make_unique<const SharedCommon>();  // only the members' kinds are looked at
  WithMember(*probe, ref, [](const auto&) {});
}

std::vector<std::pair<std::string, std::string>> ShowCommon(const SharedCommon& cb, const CommonRef& ref) {
  std::vector<std::pair<std::string, std::string>> lines;
  WithMember(cb, ref, [&](const auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsDynArray<M>::value) {
      if (ref.index.empty()) {
        lines.emplace_back(ref.text, BoundsText(member.AllBounds()));
        return;
      }
      const auto& e = Element(member, ref);
      using T = std::remove_cvref_t<decltype(e)>;
      if constexpr (kIsRecord<T>) {
        for (const RecordField<T>& f : FieldsOf<T>()) {
          if (!ref.field.empty()) {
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
        FindField(ref, FieldsOf<T>()).assign(e, ref.fieldIndex, value);
      } else {
        Parse(value, e);
      }
    } else if constexpr (!IsReserved<M>::value) {
      Parse(value, member);
    }
  });
}

void DimCommon(SharedCommon& cb, std::string_view member, const std::vector<rt::Bounds>& bounds) {
  CommonRef ref;
  ref.member = std::string(member);
  ref.text = ref.member;
  WithMember(cb, ref, [&](auto& m) {
    using M = std::remove_cvref_t<decltype(m)>;
    if constexpr (IsDynArray<M>::value) {
      m.Dim(bounds);
      using T = std::remove_cvref_t<decltype(m.Elements()[0])>;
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
