// Members, elements and record fields of the common block by name, as the return file and `taxsuite show`
// write them: `FilingStatus`, `AmountsArray(43)`, `FormFlags(5,5,1)`, `D440`, `SA3`,
// `DataFileTable(2).RecordLength`, `PrintCtl(1).StateCode(3)`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "shared/SharedCommon.h"

namespace taxsuite {

struct CommonRef {
  std::string member;          // the member's name; a field shorthand names its class array
  std::vector<int64_t> index;  // empty: the member itself
  std::string field;           // an accessor of a record element, or empty
  bool fieldIndexed = false;   // the accessor takes an index (StateCode(i))
  int fieldIndex = 0;
  std::string text;  // as written, for messages and for `show`
};

// Parses an expression; a malformed one is error 2 with the expression in the detail. Whether the member
// exists is checked when the reference is used.
CommonRef ParseCommonRef(std::string_view text);

// Raises error 2 when the member does not exist, or the reference does not fit its kind (an index on a
// plain member, a field on an element that is no record, an unknown field).
void CheckCommonRef(const CommonRef& ref);
// Error 9 when the reference gives a dimensioned array of the block a wrong number of subscripts.
void CheckCommonRefDimensions(const SharedCommon& cb, const CommonRef& ref);

// The lines `show` prints for a reference: (expression, value) pairs. Numbers show as the run-time's number
// text without the leading blank, texts in double quotes as stored, an array member its bounds, a record
// element every named field. An index outside the bounds is error 9.
std::vector<std::pair<std::string, std::string>> ShowCommon(const SharedCommon& cb, const CommonRef& ref);

// Assigns the value text of a return-file line: a whole number to an integer, an exact decimal (at most four
// places) to currency, a text in double quotes to a string or text member (a text longer than a fixed
// width is refused, not cut). Errors: 2 unknown names, 9 an index outside the bounds, 13 a value of the
// wrong kind, 6 a number that does not fit.
void AssignCommon(SharedCommon& cb, const CommonRef& ref, std::string_view value);

// Dimensions an array member anew: fresh elements, blanks in the field arrays, the option strings and the
// print choices. Error 2 when the name is
// no array member, 9 for bad bounds.
void DimCommon(SharedCommon& cb, std::string_view member, const std::vector<rt::Bounds>& bounds);

// An exact decimal as currency: optional sign, digits, at most four places; never through a double.
rt::Currency ParseCurrencyText(std::string_view text);

// The class arrays by letter: "A".."H" the field classes, "SA".."SH" the second set. Empty when the code
// is none of them.
std::string_view FieldClassArray(std::string_view code);

}  // namespace taxsuite
