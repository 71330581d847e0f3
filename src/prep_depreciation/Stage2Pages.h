// The small page blocks of the stage-2 programs: the section 179 summary sheet, Forms 4255 and 4136, and the
// corporation's Forms 3800, 4626 and its worksheet.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::Stage2Pages {

// "4562A" page 1: the sheet's title, the overflow note when line 9 holds more than 0, then the list of `key`.
void Section179Summary(Machine& m, const std::string& key);

// Where a return type keeps Form 4255's inputs.
struct Form4255Bases {
  int firstFlag;               // ReturnFlags: recovery and reduction flag of property 1, then the others
  std::array<int, 4> percent;  // AmountsArray slots of properties 1-4
  std::array<int, 4> date;     // EntryText7 fields of properties 1-4
  bool bare;                   // the percentages without the percent sign and the leading blanks
  std::span<const std::string_view> lists;
};
// "4255" page 1: the marks, the recapture percentages and the lists.
void Form4255(Machine& m, const Form4255Bases& b);

// "4136" page 2: the two lists, then a field text loses its first character for each EntryText7 pair with
// one side blank.
void Form4136Page2(Machine& m, std::string_view firstList, std::string_view secondList,
                   const std::array<std::array<int, 2>, 3>& pairs);

// The corporation's Form 3800 pages 1 and 2, Form 4626 pages 1 and 2 and the worksheet "626W".
void Form3800Page1(Machine& m);
void Form3800Page2(Machine& m);
void Form4626Page1(Machine& m);
void Form4626Page2(Machine& m);
void Form626WPage1(Machine& m);

}  // namespace taxsuite::Stage2Pages
