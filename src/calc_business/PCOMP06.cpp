#include "calc_business/PCOMP06.h"

#include "calc_business/CALCMSC1.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP06 {

void ComputeScheduleM1Form1065(Machine& m) {
  using CALCMSC1::ValueOrDefault;
  auto& a = m.cb.AmountsArray;
  auto& d = m.cb.EntryText15;
  ClearSlots(m.cb.AmountsArray, 61, 69);
  a(363) = rt::Currency();
  a(364) = rt::Currency();

  // Half the meals and entertainment of page 1, worked in double precision, rounded half up.
  a(363) = rt::ToCurrency(rt::Int(FieldAmount(m, 'D', 46).ToDouble() * 0.5 + 0.5));
  a(364) = a(352);
  a(62) = ValueOrDefault(d(147).View(), a(23));
  a(63) = Text::StartsBlank(d(149).View()) ? a(363) : FieldAmount(m, 'D', 149);
  a(64) = FieldAmount(m, 'D', 148) + a(63) + FieldAmount(m, 'D', 150);
  a(66) = FieldAmount(m, 'D', 81) + FieldAmount(m, 'D', 151);
  a(67) = ValueOrDefault(d(153).View(), a(364));
  a(68) = FieldAmount(m, 'D', 152) + a(67) + FieldAmount(m, 'D', 154);
  a(69) = a(66) + a(68);
  a(65) = a(30) + a(69);
  a(61) = a(65) - a(64) - a(62) - FieldAmount(m, 'D', 146);
}

}  // namespace taxsuite::PCOMP06
