#include "calc_business/PCOMP06.h"

#include "calc_business/CALCMSC1.h"
#include "calc_business/DetailRecords.h"

namespace taxsuite::PCOMP06 {

void ComputeScheduleM1Form1065(Machine& m) {
  using CALCMSC1::ValueOrDefault;
  using DetailRecords::StartsBlank;
  using DetailRecords::ValueD;
  auto& a = m.cb.AmountsArray;
  auto& d = m.cb.EntryText15;
  DetailRecords::ClearSlots(m, 61, 69);
  a(363) = rt::Currency();
  a(364) = rt::Currency();

  // Half the meals and entertainment of page 1, worked in double precision, rounded half up.
  a(363) = rt::ToCurrency(rt::Int(ValueD(m, 46).ToDouble() * 0.5 + 0.5));
  a(364) = a(352);
  a(62) = ValueOrDefault(d(147).View(), a(23));
  a(63) = StartsBlank(d(149).View()) ? a(363) : ValueD(m, 149);
  a(64) = ValueD(m, 148) + a(63) + ValueD(m, 150);
  a(66) = ValueD(m, 81) + ValueD(m, 151);
  a(67) = ValueOrDefault(d(153).View(), a(364));
  a(68) = ValueD(m, 152) + a(67) + ValueD(m, 154);
  a(69) = a(66) + a(68);
  a(65) = a(30) + a(69);
  a(61) = a(65) - a(64) - a(62) - ValueD(m, 146);
}

}  // namespace taxsuite::PCOMP06
