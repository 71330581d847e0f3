/*
 * Turns "record" and "item" lines of a return file into the data files and statement list files
 * that the programs read. ParseRecordLine and ParseItemLine read one line each through a Cursor
 * and check what the line alone can show; WriteReturnFiles later groups the results and checks
 * them against the data-file table and the layouts. Each file's contents are built in memory
 * before that file is opened, so a bad line leaves the file it belongs to as it was. Errors found
 * while writing are given the file name and line by AtLine.
 */
#include "standins/ReturnFiles.h"

#include <algorithm>
#include <array>
#include <map>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/CommonAccess.h"
#include "shared/FieldClasses.h"
#include "shared/INPUT8.h"
#include "shared/ItemList.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::STARTER {

namespace {

constexpr std::size_t kChainBytes = 21;  // next, previous and list number: the writer's own

std::string Quote(std::string_view s) {
  return rt::QuoteInMessage(s);
}

// A cursor over the words of a line.
class Cursor {
 public:
  // Both arguments are kept as views, so the line's text must outlive the cursor.
  Cursor(std::string_view text, std::string_view usage) : s_(text), usage_(usage) {}

  void SkipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  bool AtEnd() {
    SkipBlanks();
    return i_ >= s_.size();
  }
  // Skips blanks first and gives a NUL at the end of the line, so callers can compare the result
  // without testing for the end.
  char Peek() { return AtEnd() ? '\0' : s_[i_]; }
  [[noreturn]] void Fail(const std::string& what) const {
    rt::Raise(2, what + "; expected " + std::string(usage_));
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("no \"") + c + "\"" + Where());
    ++i_;
  }
  // Digits, as a number from `lowest` to `highest`.
  int Number(std::string_view what, int lowest, int highest) {
    SkipBlanks();
    std::size_t b = i_;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
    if (i_ == b) Fail("no " + std::string(what) + Where());
    const std::string digits(s_.substr(b, i_ - b));
    // More than five digits are not converted, as std::stoi could overflow; highest + 1 makes the
    // range check refuse them. With a highest of 32767, "123456" becomes 32768 and raises the
    // overflow error with the digits as typed. Leading zeros count as digits, so "000001" is
    // refused too.
    const int value = digits.size() > 5 ? highest + 1 : std::stoi(digits);
    if (value < lowest || value > highest) {
      rt::Raise(rt::kErrOverflow, std::string(what) + " " + digits + " outside " + std::to_string(lowest) +
                                      " to " + std::to_string(highest));
    }
    return value;
  }
  // Up to a blank, an "=" or a quote.
  std::string_view Word() {
    // The word is empty, and the cursor stays put, when an "=" or a quote comes next. FieldName
    // and KeyedWord refuse an empty word.
    SkipBlanks();
    std::size_t b = i_;
    while (i_ < s_.size() && s_[i_] != ' ' && s_[i_] != '\t' && s_[i_] != '=' && s_[i_] != '"') ++i_;
    return s_.substr(b, i_ - b);
  }
  std::string Quoted(std::string_view what) {
    if (Peek() != '"') Fail("no " + std::string(what) + " in double quotes" + Where());
    // Peek has left the cursor on the opening quote, so the search starts one further on. There is
    // no escape: the next quote ends the text, and a value cannot contain one.
    std::size_t end = s_.find('"', i_ + 1);
    if (end == std::string_view::npos)
      Fail("the text " + std::string(s_.substr(i_)) + " has no closing quote");
    std::string text(s_.substr(i_ + 1, end - i_ - 1));
    i_ = end + 1;
    return text;
  }

 private:
  std::string Where() const {
    return i_ < s_.size() ? " at " + Quote(s_.substr(i_)) : " at the end of the line";
  }
  std::string_view s_;
  std::string_view usage_;
  std::size_t i_ = 0;
};

constexpr std::string_view kRecordUsage = "record N: FIELD=\"value\" ...";
constexpr std::string_view kItemUsage =
    "item N: \"description\" [AMOUNT [AMOUNT2]] [key=\"KEY\"] [field=F] [owner=K] [@OFFSET=\"text\"]...";

// A field of a class "A".."H": the letter and its number.
std::pair<char, int> FieldName(std::string_view name, Cursor& c) {
  // One letter and one to five digits, which std::stoi can hold: "B12" gives B and 12.
  // WriteDataFile takes names apart again without a check and relies on this one.
  const bool digits = name.size() >= 2 && name.size() <= 6 &&
                      name.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if (!digits || !FieldClass::IsClass(name[0])) c.Fail(Quote(name) + " is no field A0 to H99999");
  return {name[0], std::stoi(std::string(name.substr(1)))};
}

// Gives the amount without leading blanks and raises an error rather than cutting digits off when
// it is too wide for the record.
std::string AmountText(rt::Currency amount) {
  std::string text = Text::LTrim(rt::Str(amount));
  if (text.size() > ItemList::ItemRecord::kAmountWidth) {
    rt::Raise(rt::kErrOverflow, text + " is longer than an amount's 10 characters");
  }
  return text;
}

// A file written whole: created or emptied, its bytes, closed.
void WriteWholeFile(Machine& m, std::string_view name, std::string_view bytes) {
  rt::FileTable& files = m.rt.Files();
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kOutput);
  // Closes the file when WriteBytes throws as well.
  rt::CloseOnExit closer(files, n);
  files.WriteBytes(n, bytes);
}

// The starter's own error names the return file and the line.
template <typename F>
void AtLine(std::string_view fileName, int line, F&& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    // Keeps the error number and puts the place in front of the detail, as in "name:12: detail".
    // Only rt::RuntimeError is caught; other exceptions pass through unchanged.
    throw rt::RuntimeError(e.Number(),
                           std::string(fileName) + ":" + std::to_string(line) + ": " + e.Detail());
  }
}

// Needs at least one line, since errors that concern the whole file are reported at the first one.
// The lines become records in their given order, so the third line for a file is its record 3.
void WriteDataFile(Machine& m, int16_t file, const std::vector<const RecordLine*>& lines,
                   std::string_view fileName) {
  INPUT8::RecordLayout layout;
  std::string layoutName, dataName;
  AtLine(fileName, lines.front()->line, [&] {
    auto& table = m.cb.DataFileTable;
    if (!table.Contains(file)) {
      rt::Raise(rt::kErrSubscriptOutOfRange, "data file " + std::to_string(file) + ": DataFileTable holds " +
                                                 std::to_string(table.LBound()) + " to " +
                                                 std::to_string(table.UBound()));
    }
    const std::string entry = "DataFileTable(" + std::to_string(file) + ")";
    layoutName = rt::TrimDosName(table(file).Layout());
    dataName = rt::TrimDosName(table(file).Data());
    if (layoutName.empty()) rt::Raise(2, entry + ".Layout is blank: the record needs a layout");
    if (dataName.empty()) rt::Raise(2, entry + ".Data is blank: the record needs a data file");
    layout = INPUT8::LoadLayout(m.rt.Files(), layoutName);
  });

  std::string bytes;
  for (const RecordLine* line : lines) {
    AtLine(fileName, line->line, [&] {
      // Starts as blanks of the full record length, so fields the line does not name stay blank.
      std::string record(static_cast<std::size_t>(layout.recordLength), ' ');
      for (const auto& [name, value] : line->fields) {
        const char letter = name[0];
        const int number = std::stoi(name.substr(1));
        auto f = std::find_if(layout.fields.begin(), layout.fields.end(), [&](const INPUT8::LayoutField& lf) {
          return lf.letter == letter && lf.number == number;
        });
        if (f == layout.fields.end()) rt::Raise(2, name + " is not a field of the layout " + layoutName);
        const auto width = static_cast<std::size_t>(f->width);
        // A value that is too long is an error; it is not cut.
        if (value.size() > width) {
          rt::Raise(rt::kErrTypeMismatch,
                    Quote(value) + " is longer than " + std::to_string(width) + " characters");
        }
        // Replaces exactly the field's width so the record keeps its length: "AB" in a field of
        // width 5 at position 10 fills bytes 10 to 14 with "AB" and three blanks.
        record.replace(static_cast<std::size_t>(f->position), width,
                       value + std::string(width - value.size(), ' '));
      }
      bytes += record;
    });
  }
  AtLine(fileName, lines.front()->line, [&] { WriteWholeFile(m, dataName, bytes); });
}

// Chains the items of each list through one common file of records. Items for lists 2, 5 and 2
// become records 1, 2 and 3: record 1 points on to 3, record 3 back to 1, and record 2 stands
// alone in list 5.
void WriteLists(Machine& m, const std::vector<ItemLine>& items, std::string_view fileName) {
  struct Head {
    int32_t first = 0, last = 0;
    rt::Currency firstTotal, secondTotal;
  };
  // Indexed by list number, so element 0 stays unused.
  std::array<Head, ItemList::kLastList + 1> heads{};
  std::vector<ItemList::ItemRecord> records;
  for (const ItemLine& item : items) {
    AtLine(fileName, item.line, [&] {
      // Record numbers start at 1 and run across all lists, which leaves 0 to mark the end of a
      // chain.
      const auto number = static_cast<int32_t>(records.size() + 1);
      Head& head = heads[static_cast<std::size_t>(item.list)];
      ItemList::ItemRecord r;
      r.SetNext(0);
      r.SetPrevious(head.last);
      r.SetListNumber(item.list);
      r.SetDescription(item.description);
      if (!item.amounts.empty()) r.SetFirstAmount(AmountText(item.amounts[0]));
      if (item.amounts.size() > 1) r.SetSecondAmount(AmountText(item.amounts[1]));
      SUPPLIST::KeyedRecord keyed(r);
      if (item.key) keyed.SetKey(*item.key);
      if (item.field) keyed.SetFieldNumber(*item.field);
      if (item.owner) keyed.SetOwner(*item.owner);
      // The key, field and owner were set on a separate object and reach the record only here. The
      // @OFFSET texts follow, so they win where they overlap those or the description and amounts.
      r = keyed;
      for (const auto& [offset, text] : item.texts)
        r.SetTextAt(static_cast<std::size_t>(offset), text.size(), text);
      // The list's previous item is already in the vector, one place below its record number. This
      // must happen before head.last moves on to the new record.
      if (head.last > 0) records[static_cast<std::size_t>(head.last - 1)].SetNext(number);
      if (head.first == 0) head.first = number;
      head.last = number;
      if (!item.amounts.empty()) head.firstTotal += item.amounts[0];
      if (item.amounts.size() > 1) head.secondTotal += item.amounts[1];
      records.push_back(r);
    });
  }
  std::string bytes;
  for (const ItemList::ItemRecord& r : records) bytes.append(r.Bytes().begin(), r.Bytes().end());
  std::string index;
  // Every list gets a line, with first record 0 and zero totals when it has no items, so a line's
  // place in the index gives its list number.
  for (int list = 1; list <= ItemList::kLastList; ++list) {
    const Head& h = heads[static_cast<std::size_t>(list)];
    index += ItemList::IndexLine(h.first, h.firstTotal, h.secondTotal) + "\r\n";
  }
  const ItemList::ListFiles names = ItemList::FederalFiles(m.cb);
  AtLine(fileName, items.front().line, [&] {
    WriteWholeFile(m, names.list, bytes);
    WriteWholeFile(m, names.index, index);
  });
}

// key="KEY", field=F or owner=K of a keyed statement record, each at most once and before any @OFFSET text.
void KeyedWord(Cursor& c, ItemLine& item) {
  const std::string word(c.Word());
  // Runs before the value is read: it refuses a repeated word or one after an @OFFSET text, then
  // consumes the "=".
  auto once = [&](bool given) {
    if (given) c.Fail(word + " given twice");
    if (!item.texts.empty()) c.Fail(word + " after an @OFFSET text");
    c.Expect('=');
  };
  if (word == "key") {
    once(item.key.has_value());
    std::string key = c.Quoted("list key");
    if (key.empty() || key.size() > SUPPLIST::KeyedRecord::kKeyWidth) {
      rt::Raise(rt::kErrTypeMismatch, "key=" + Quote(key) + " is not 1 to 8 characters");
    }
    item.key = std::move(key);
  } else if (word == "field") {
    once(item.field.has_value());
    item.field = c.Number("field number", 0, 32767);
  } else if (word == "owner") {
    once(item.owner.has_value());
    item.owner = c.Number("owner number", 0, 32767);
  } else {
    c.Fail(Quote(word) + " is none of key, field and owner");
  }
}

}  // namespace

RecordLine ParseRecordLine(std::string_view rest, int line) {
  Cursor c(rest, kRecordUsage);
  RecordLine r;
  r.line = line;
  r.file = static_cast<int16_t>(c.Number("data-file number", 1, 32767));
  c.Expect(':');
  while (!c.AtEnd()) {
    std::string_view name = c.Word();
    // Called only for its check; the name is stored as text.
    FieldName(name, c);
    // A second value for the same name is refused, as it would otherwise silently replace the
    // first when the record is filled.
    for (const auto& f : r.fields) {
      if (f.first == name) c.Fail(std::string(name) + " given twice");
    }
    c.Expect('=');
    // A line such as 3: A1="X" B12="Y" gives file 3 with two fields. A line with no fields is
    // accepted and becomes a blank record.
    r.fields.emplace_back(std::string(name), c.Quoted("value of " + std::string(name)));
  }
  return r;
}

ItemLine ParseItemLine(std::string_view rest, int line) {
  Cursor c(rest, kItemUsage);
  ItemLine item;
  item.line = line;
  item.list = c.Number("list number", 1, ItemList::kLastList);
  c.Expect(':');
  item.description = c.Quoted("description");
  if (item.description.size() > ItemList::ItemRecord::kDescriptionWidth) {
    rt::Raise(rt::kErrTypeMismatch,
              Quote(item.description) + " is longer than a description's 30 characters");
  }
  while (!c.AtEnd()) {
    if (c.Peek() == '@') {
      c.Expect('@');
      const int offset = c.Number("offset", 0, ItemList::kRecordLength - 1);
      c.Expect('=');
      std::string text = c.Quoted("text at @" + std::to_string(offset));
      // Offset 21 is the first one allowed, because WriteLists sets the links and list number in
      // front of it.
      if (offset < static_cast<int>(kChainBytes)) {
        rt::Raise(2, "@" + std::to_string(offset) + " would write over the chain (bytes 0 to 20)");
      }
      // The text may end on the record's last byte but not go beyond it.
      if (static_cast<std::size_t>(offset) + text.size() > ItemList::kRecordLength) {
        rt::Raise(rt::kErrTypeMismatch,
                  "@" + std::to_string(offset) + "=" + Quote(text) + " runs past byte 150");
      }
      item.texts.emplace_back(offset, std::move(text));
      continue;
    }
    // A letter starts a keyed word; anything else that is not "@" is read as an amount.
    const char next = c.Peek();
    if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')) {
      KeyedWord(c, item);
      continue;
    }
    // Amounts must stand directly after the description, so one that follows a keyed word or a
    // text is refused, as is a third.
    if (!item.texts.empty() || item.key || item.field || item.owner || item.amounts.size() == 2)
      c.Fail("more than two amounts, or an amount after a text");
    rt::Currency amount = ParseCurrencyText(c.Word());
    // Only the width check matters here; the text is made again in WriteLists. This way a too wide
    // amount fails while its line is being parsed.
    AmountText(amount);
    item.amounts.push_back(amount);
  }
  return item;
}

void WriteReturnFiles(Machine& m, const ReturnFileLines& lines, std::string_view fileName) {
  // Groups the records by file so that each data file is written once, in rising file number, with
  // its lines in input order. The pointers refer to lines.records, which must not change until the
  // loop below is done.
  std::map<int16_t, std::vector<const RecordLine*>> byFile;
  for (const RecordLine& r : lines.records) byFile[r.file].push_back(&r);
  for (const auto& [file, records] : byFile) WriteDataFile(m, file, records, fileName);
  // Without items the list and index files are left untouched; WriteLists also needs a first item
  // to report write errors at.
  if (!lines.items.empty()) WriteLists(m, lines.items, fileName);
}

}  // namespace taxsuite::STARTER
