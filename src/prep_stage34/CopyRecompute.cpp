#include "prep_stage34/CopyRecompute.h"

#include <cstdint>
#include <initializer_list>

#include "calc_business/CALCMSC1.h"
#include "prep_stage34/CALC8829.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CopyRecompute {

namespace {

using rt::Currency;

const Currency kHalf = Currency::FromRaw(Currency::kScale / 2);

// The copy's record, its flags and its slots as the formulas name them.
class Copy {
 public:
  explicit Copy(Machine& m) : m_(m), c_(m.cb.FormInstance) {}

  int c() const { return c_; }
  Currency& A(int slot) { return m_.cb.AmountsArray(slot); }
  bool Y(int flag) const { return m_.cb.ReturnFlags(flag) == "Y"; }
  Currency F(int field) const { return rt::ToCurrency(rt::Val(m_.cb.EntryText7(field).View())); }
  // Several fields in one formula: added in double precision, turned into currency once.
  Currency F(std::initializer_list<int> fields) const {
    double total = 0;
    for (int f : fields) total += rt::Val(m_.cb.EntryText7(f).View());
    return rt::ToCurrency(total);
  }
  Currency Sum(int16_t first, int16_t last) { return CALCMSC1::SumFieldRange(m_, "C", first, last, 1); }
  bool Entered(int field) const { return !Text::IsBlank(m_.cb.EntryText7(field).View().substr(0, 1)); }

  void Clear(int first, int last) {
    for (int slot = first; slot <= last; ++slot) A(slot) = Currency();
  }
  // A loss is held to the amount entered in the field, when one is entered.
  void LossLimit(Currency& result, int field) const {
    const Currency limit = rt::Abs(F(field));
    if (Entered(field) && result < Currency() && limit < rt::Abs(result)) result = -limit;
  }
  // The slot read from the copy's own store when the flag is set; otherwise both cleared.
  Currency PerCopy(int flag, int base) {
    if (Y(flag)) return A(base + c_);
    A(base + c_) = Currency();
    return Currency();
  }
  Machine& m() { return m_; }

 private:
  Machine& m_;
  int c_;
};

Currency Pos(Currency x) {
  return CALCMSC1::ExcessOverZero(x, Currency());
}

void ScheduleC(Copy& k) {
  k.Clear(210, 227);
  k.Clear(1738, 1765);
  k.Clear(3472, 3474);
  k.A(225) = k.F(2048);
  k.A(226) = k.Sum(2044, 2048);
  if (k.Y(798)) {
    const Currency t = k.Sum(2057, 2061);
    k.A(225) += t;
    k.A(226) += t;
  }
  k.A(227) = Pos(k.A(226) - k.F(2049));
  k.A(210) = Pos(k.F(2041) - k.F(2042));
  k.A(211) = k.A(227);
  k.A(212) = k.A(210) - k.A(211);
  k.A(213) = k.F(2043);
  // only a flag never written leaves out the other income
  if (k.m().cb.ReturnFlags(797).View()[0] != '\0') k.A(213) += k.Sum(2052, 2056);
  k.A(214) = k.A(212) + k.A(213);
  k.A(216) = k.PerCopy(799, 2700);
  k.A(215) = k.F(1348);
  const Currency t2 = k.Sum(2062, 2079);
  k.A(217) = rt::Int(rt::ToCurrency(k.F(2080).ToDouble() * 0.5) + kHalf);
  k.A(218) = k.F(2080) - k.A(217);
  k.A(219) = Pos(k.F(2082) - k.F(2083));
  if (k.Y(801)) k.A(220) = k.Sum(67, 86);
  k.A(220) += k.A(216);
  k.A(221) = k.F(2081) + k.A(218) + k.A(219) + k.A(220) + t2 + k.A(215);
  k.A(223) = k.A(214) - k.A(221);
  CALC8829::ComputeForm8829(k.m());
  k.A(224) = k.A(1759);
  Currency net = k.A(223) - k.A(224);
  k.LossLimit(net, 2035);
  k.A(222) = net;
  k.A(1800 + k.c()) = net;
}

void ScheduleF(Copy& k) {
  k.Clear(345, 359);
  if (k.m().cb.ReturnFlags(1018) == "A") {
    k.A(355) = k.F({2458, 2460, 2462, 2464, 2465, 2467, 2469, 2471, 2472});
    k.A(356) = k.F({2451, 2459});
    k.A(357) = k.A(356) - k.F(2452);
    if (k.F(2452) > k.A(356) && k.Y(1019)) {
      k.A(357) = rt::Abs(k.A(357));
      k.A(358) = k.A(355) + k.A(357);
    } else {
      k.A(358) = k.A(355) - k.A(357);
    }
    k.A(346) = k.A(358);
  } else {
    k.A(345) = k.F(2458) - k.F(2459);
    k.A(346) = k.F({2460, 2462, 2464, 2465, 2467, 2469, 2470, 2471, 2472}) + k.A(345);
  }
  const Currency t1 = k.Sum(2473, 2484);
  k.A(348) = Pos(k.F(2485) - k.F(2486));
  const Currency t2 = k.Sum(2487, 2496);
  k.A(349) = k.F({2497, 2498, 2499, 2500, 2034, 1793});
  if (k.Y(1024)) k.A(349) += k.Sum(2501, 2507);
  k.A(349) -= rt::Abs(k.F(1578));
  k.A(352) = k.PerCopy(1022, 3200);
  k.A(347) = k.F(1320);
  k.A(349) += k.A(352);
  k.A(350) = k.A(348) + k.A(349) + t1 + t2 + k.A(347);
  Currency net = k.A(346) - k.A(350);
  k.LossLimit(net, 2450);
  k.A(351) = net;
}

void Form4835(Copy& k) {
  k.Clear(1077, 1085);
  k.A(1077) = k.F({957, 959, 961, 962, 964, 966, 967, 968});
  const Currency t1 = k.Sum(969, 980);
  k.A(1079) = Pos(k.F(981) - k.F(982));
  const Currency t2 = k.Sum(983, 992);
  k.A(1080) = k.Sum(993, 998);
  if (k.Y(367)) k.A(1080) += k.Sum(2523, 2527);
  k.A(1084) = k.PerCopy(365, 3424);
  k.A(1078) = k.F(1340);
  k.A(1080) = k.A(1080) + k.A(1084) - rt::Abs(k.F(574));
  k.A(1081) = k.A(1079) + k.A(1080) + t1 + t2 + k.A(1078);
  Currency net = k.A(1077) - k.A(1081);
  k.LossLimit(net, 1019);
  k.A(1082) = net;
  k.A(3409 + k.c()) = net;
  k.A(1083) = net;
}

void Form6198(Copy& k) {
  k.Clear(1293, 1307);
  k.A(1293) = k.Sum(1112, 1115) - k.F(1116);
  if (k.Y(418)) k.A(1293) = k.F(1126) + k.A(1293);
  if (k.Entered(1117) || k.Entered(1118) || k.Entered(1119)) {
    k.A(1294) = k.F({1117, 1118});
    k.A(1295) = k.A(1294) - k.F(1119);
    k.A(1296) = Pos(k.A(1294) - k.F(1119));
  }
  if (k.Y(419)) {
    k.A(1298) = k.F(1123);
  } else {
    k.A(1297) = k.F({1120, 1121});
    k.A(1298) = Pos(k.A(1297) - k.F(1122));
  }
  k.A(1299) = k.F(1124) + k.A(1298);
  k.A(1300) = k.A(1299) - k.F(1125);
  k.A(1301) = Pos(k.A(1299) - k.F(1125));
  k.A(1302) = CALCMSC1::GreaterOf(k.A(1296), k.A(1301));
  if (k.A(1302) <= Currency()) {
    k.A(1302) = Currency();
    k.A(1303) = Currency();
  } else if (k.A(1293) < Currency()) {
    const Currency loss = rt::Abs(k.A(1293));
    k.A(1303) = loss < k.A(1302) ? loss : k.A(1302);
  }
}

void Form8814(Copy& k) {
  const Currency kBase = Currency::FromInt(1000);
  k.Clear(435, 442);
  k.A(435) = k.F({1600, 1602});
  k.A(436) = k.F({1603, 1604});
  k.A(437) = Pos(k.F(1605) - k.F(1606));
  k.A(438) = k.A(435) + k.A(437);
  if (k.A(438) >= Currency::FromInt(5000)) return;
  if (k.A(438) > kBase) k.A(439) = Pos(k.A(438) - kBase);
  if (k.Entered(1607) && k.A(438) > Currency()) {
    const Currency r = rt::ToCurrency(rt::Divide(k.F(1607), k.A(438)));
    const Currency t = Pos(k.A(438) - kBase);
    const Currency g = rt::Int(r * t + kHalf);
    k.A(439) = t - g;
  }
  k.A(440) = Pos(k.A(438) - Currency::FromInt(500));
  if (k.A(440) >= Currency::FromInt(500)) {
    k.A(441) = Currency::FromInt(75);
  } else {
    k.A(441) = rt::Int(rt::ToCurrency(k.A(440).ToDouble() * 0.15) + kHalf);
  }
}

}  // namespace

void RecomputeCopy(Machine& m) {
  const int16_t entry = m.cb.FormInstance;
  Copy copy(m);
  switch (m.cb.CurrentDataFile) {
    case 1:
      ScheduleC(copy);
      break;
    case 4:
      ScheduleF(copy);
      break;
    case 5:
      Form4835(copy);
      break;
    case 6:
      Form6198(copy);
      break;
    case 13:
      Form8814(copy);
      break;
    default:
      break;
  }
  m.cb.FormInstance = entry;
}

}  // namespace taxsuite::CopyRecompute
