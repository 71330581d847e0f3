/*
 * Works out one asset's depreciation in each of its books for the tax year, and its investment
 * credit. Run parses the dates, fixes the recovery year and the credit, then steps through the
 * years to compute, adding each year's deduction to the prior total of the next. For each book and
 * year, Book takes the basis, the first-year months and a rate, cuts the rate for a disposal, and
 * limits the amount. Inputs, working values and results share one AssetComputation, so the order
 * of the steps matters.
 */
#include "prep_depreciation/ADCALC.h"

#include <algorithm>

#include "runtime/NumberText.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ADCALC {

namespace {

// A date of MMDDYY with its four-digit year: two digits below 21 are 20yy.
struct Date {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t Number() const { return year * 10000 + month * 100 + day; }
};

// "031095" gives 1995, 3 and 10, and Number() 19950310, so dates compare as plain integers.
Date DateOf(const std::string& mmddyy) {
  std::string s = mmddyy;
  s.resize(6, ' ');
  Date d;
  d.month = static_cast<int32_t>(rt::Val(s.substr(0, 2)));
  d.day = static_cast<int32_t>(rt::Val(s.substr(2, 2)));
  auto yy = static_cast<int32_t>(rt::Val(s.substr(4, 2)));
  d.year = yy < 21 ? 2000 + yy : 1900 + yy;
  return d;
}

Date YearOn(const Date& d) {
  return Date{d.year + 1, d.month, d.day};
}

// " 3 / 10 / 95": a leading "0" of the month becomes a blank.
std::string SlashText(const std::string& mmddyy) {
  std::string s = mmddyy;
  s.resize(6, ' ');
  std::string t = s.substr(0, 2) + " / " + s.substr(2, 2) + " / " + s.substr(4, 2);
  if (t[0] == '0') t[0] = ' ';
  return t;
}

// One more year when the months from the earlier date's month to the later one's make a full year.
int32_t YearsBetween(const Date& from, const Date& to) {
  // Days are ignored: March 1993 to December 1995 gives 2 + 1 = 3, October 1995 to June 1996 gives
  // 1 + 0 = 1.
  return to.year - from.year + ((12 - from.month) + to.month >= 12 ? 1 : 0);
}

bool IsRealType(const std::string& t) {
  return t == "R" || t == "M";
}

bool IsPersonalType(const std::string& t) {
  return t == "N" || t == "U" || t == "A" || t == "O";
}

// The quarter factor of the months after the month placed in service (or before disposal).
float QuarterFactor(int months, bool atMost) {
  const int bounds[] = {3, 6, 9, 12};
  const float factors[] = {0.125f, 0.375f, 0.625f, 0.875f};
  for (int i = 0; i < 4; ++i) {
    // In a calendar year, 9 months after the placing means March, still the first quarter (0.875),
    // hence the strict test; a disposal in month 3 is also still in the first quarter (0.125),
    // hence the inclusive one.
    if (atMost ? months <= bounds[i] : months < bounds[i]) return factors[i];
  }
  return 1.0f;
}

// Automobile limits per placed-in-service window (exclusive bounds as YYYYMMDD, 0 = none).
struct AutoLimit {
  int32_t after, before;
  // Each figure is multiplied by the business-use percentage to give dollars: 27.6 at 80 percent
  // is 2208.
  float year1, year2, year3, later;
  bool section179Step;
};
constexpr AutoLimit kAutoLimits[] = {
    {19840618, 19850101, 60.0f, 60.0f, 60.0f, 60.0f, false},
    {19841231, 19850403, 62.0f, 62.0f, 62.0f, 62.0f, false},
    {19850402, 19870101, 48.0f, 48.0f, 48.0f, 48.0f, false},
    {19861231, 19890101, 25.6f, 41.0f, 24.5f, 14.75f, true},
    {19881231, 19910101, 26.6f, 42.0f, 25.5f, 14.75f, true},
    {19901231, 19920101, 26.6f, 43.0f, 25.5f, 15.75f, true},
    {19911231, 19930101, 27.6f, 44.0f, 26.5f, 15.75f, true},
    {19921231, 19940101, 28.6f, 46.0f, 27.5f, 16.75f, true},
    {19931231, 19950101, 29.6f, 47.0f, 28.5f, 16.75f, true},
    {19941231, 0, 30.6f, 49.0f, 29.5f, 17.75f, true},
};

class Computation {
 public:
  Computation(AssetComputation& a, const DepreciationTable& table) : a_(a), table_(table) {}

  void Run();

 private:
  void RecoveryYear();
  void InvestmentCredit();
  void Book(int b, int year);
  void Basis(int b);
  void FirstYearMonths(int b);
  void ShortFirstYear();
  float YearRate(int b, int year);
  float TableRate(int row, int column) const;
  float DisposalFraction(int b);
  void AutomobileLimits(int b, int year);

  int MonthsAfterPlaced() const { return a_.firstYearMonths - (inService_.day < 16 ? 1 : 0); }
  int DisposalMonthOfYear() const;
  bool DisposedAtPeriodEnd(int b, int year) const;

  AssetComputation& a_;
  const DepreciationTable& table_;
  std::string type_;
  Date inService_, beginMonths_, beginYears_, shortStart_, disposal_, yearEnd_;
  bool hasDisposal_ = false;
};

void Computation::Run() {
  type_ = Text::UpperCase(a_.propertyType.substr(0, 1));
  inService_ = DateOf(a_.dateInService);
  beginMonths_ = DateOf(a_.beginForMonths);
  beginYears_ = DateOf(a_.beginForYears);
  shortStart_ = DateOf(a_.shortFirstYearStart);
  disposal_ = DateOf(a_.disposalDate);
  yearEnd_ = DateOf(a_.taxYearEnd);
  a_.dateNumber = inService_.Number();

  // Starts over from priorIn, since the loop below adds to prior; the input itself stays
  // unchanged.
  for (int b = 1; b <= kBooks; ++b) a_.prior[b] = a_.priorIn[b];

  hasDisposal_ = rt::Val(a_.disposalDate) != 0;
  // 1 means disposed of in the tax year, 2 or more in an earlier one, 0 or less after its end.
  if (hasDisposal_) a_.disposalYears = static_cast<int16_t>(YearsBetween(disposal_, yearEnd_));

  RecoveryYear();
  InvestmentCredit();

  for (int n = 1; n <= a_.yearsToCompute; ++n) {
    // With recovery year 5 and three years to compute, the years are 3, 4 and 5; with recovery
    // year 2 and four years, -1 and 0 are skipped.
    int year = n + (a_.taxYearRecoveryYear - a_.yearsToCompute);
    a_.recoveryYear = static_cast<int16_t>(year);
    if (year <= 0) {
      a_.recoveryYear = 0;
      continue;
    }
    for (int b = 1; b <= kBooks; ++b) {
      // The year just computed becomes part of prior before Basis and Book read it. In the first
      // pass this adds any deduction the asset came in with.
      a_.prior[b] += a_.deduction[b];
      a_.deduction[b] = rt::Currency();
    }
    for (int b = 1; b <= kBooks; ++b) {
      if (a_.life[b] == 0) continue;
      Book(b, year);
    }
  }

  // Set only after the loop, because convention "F" takes its deduction from the value that
  // current had on entry.
  for (int b = 1; b <= kBooks; ++b) a_.current[b] = a_.deduction[b];
  ++a_.callCount;
  a_.dateText = SlashText(a_.dateInService);
  a_.disposalText = SlashText(a_.disposalDate);
}

void Computation::RecoveryYear() {
  a_.nextYear = static_cast<int16_t>(beginYears_.year + 1);
  Date yearOn = YearOn(beginYears_);
  a_.yearOnDate = std::to_string(yearOn.Number());
  const bool withinYear = yearOn.Number() <= yearEnd_.Number();
  // With beginForYears 123194 the date a year on is 19951231, which a year end of 123195 reaches;
  // an asset of 031093 then counts 1995 - 1993 + 1 = 3.
  int32_t year = withinYear ? YearsBetween(inService_, yearEnd_) : YearsBetween(inService_, yearOn);
  // YearsBetween adds no year when the year end's month comes before the month placed in service;
  // for a short year, October 1994 to June 1995 makes 1, raised here to 2.
  if (a_.shortYearFactor != 1 && (12 - inService_.month) + yearEnd_.month < 12 && withinYear) ++year;
  a_.recoveryYear = static_cast<int16_t>(year);
  // Kept apart because Run overwrites recoveryYear with each year it computes.
  a_.taxYearRecoveryYear = a_.recoveryYear;
}

void Computation::InvestmentCredit() {
  if (a_.recoveryYear != 1 || !IsPersonalType(type_)) return;
  const std::string code = a_.creditCode.substr(0, 1);
  if (a_.method[1] == 5 || a_.method[1] == 6) {
    const float period = a_.life[1];
    if (code == "E") {
      if (period == 3) a_.creditRate = 0.04f;
      if (period >= 5) a_.creditRate = 0.08f;
    } else if (code == "H") {
      if (period == 3) a_.creditRate = 0.06f;
      if (period >= 5) a_.creditRate = 0.10f;
    }
  }
  if (Text::IsBlank(code)) return;
  rt::Currency credit = RoundCents((a_.cost[1] - a_.section179[1]).ToDouble() * double(a_.creditRate));
  if (a_.businessUse < 50) credit = rt::Currency();
  if (type_ == "A") {
    rt::Currency cap = rt::Currency::FromInt(code == "H" ? 675 : 450);
    // The cap comes before the business share: a cost of 12000 at 0.06 gives 720, capped at 675,
    // and 80 percent use makes it 540.
    if (code == "H" || code == "E") credit = std::min(credit, cap);
  }
  credit = RoundCents(credit.ToDouble() * a_.businessUse / 100);
  a_.credit = credit;
  a_.creditTaken = credit;
}

void Computation::Basis(int b) {
  const int method = a_.method[b];
  const double use = a_.businessUse / 100.0;
  const double cost = a_.cost[b].ToDouble();
  const double costLessSalvage = (a_.cost[b] - a_.salvage).ToDouble();
  const double s179 = a_.section179[b].ToDouble();
  const double prior = a_.prior[b].ToDouble();
  double basis = 0;
  // Methods 1, 2, 7, 8 and 9 apply their rate to what is left, so prior comes off here; the others
  // apply theirs to the full basis. With cost 10000, full use, section 179 of 1000 and prior of
  // 1800, method 1 gives 7200 and method 3 gives 9000.
  switch (method) {
    case 5:
    case 6:
      basis = cost * use - s179;
      if (a_.creditCode.substr(0, 1) == "H") basis -= a_.creditTaken.ToDouble() * use / 2;
      break;
    case 1:
    case 2:
      basis = cost * use - prior - s179;
      break;
    case 3:
    case 4:
      basis = cost * use - s179;
      break;
    case 7:
    case 8:
    case 9:
      basis = costLessSalvage * use - prior - s179;
      break;
    case 10:
    case 11:
      basis = costLessSalvage * use - s179;
      break;
    default:
      break;
  }
  rt::Currency rounded = RoundCents(basis);
  // Methods 5 and 6 may keep a negative basis; Book's floor of zero still gives no deduction.
  if (method != 5 && method != 6 && rounded < rt::Currency()) rounded = rt::Currency();
  a_.basis[b] = rounded;
}

void Computation::FirstYearMonths(int b) {
  const int method = a_.method[b];
  int m = 0;
  if (method == 5 || method == 6) {
    const Date& end = a_.shortYearFactor != 1 ? beginMonths_ : yearEnd_;
    // Counts the months of the year up to the one placed in service, then turns them into the
    // months after it: a December year end and March give 3, then 9.
    m = (12 - end.month) + inService_.month;
    if (m > 12) m -= 12;
    m = 12 - m;
    if (a_.life[b] >= 15) ++m;
    if (m == 0) m = 1;
  } else {
    m = (12 - yearEnd_.month) + inService_.month;
    if (m > 12) m -= 12;
    m = 12 - m;
    // A day before the 16th earns the month itself. MonthsAfterPlaced takes it off again, so it
    // gives 9 for both March 10 and March 20.
    if (inService_.day < 16) ++m;
  }
  a_.firstYearMonths = static_cast<int16_t>(m);
}

void Computation::ShortFirstYear() {
  if (Text::IsBlank(a_.shortFirstYearStart)) return;
  const int32_t placed = inService_.Number();
  if (placed >= shortStart_.Number() && placed < YearOn(shortStart_).Number() &&
      placed <= YearOn(beginMonths_).Number() && beginMonths_.Number() < shortStart_.Number()) {
    // With beginForMonths 123194 and a short start of 040195, f is 4 and the factor 1 - 3/12 =
    // 0.75.
    int f = (12 - beginMonths_.month) + shortStart_.month;
    if (f > 12) f -= 12;
    a_.shortFirstYearFactor = 1.0f - static_cast<float>(f - 1) / 12.0f;
  }
}

float Computation::TableRate(int row, int column) const {
  if (row < 0 || row > kTableRows || column < 0 || column > kTableColumns) return 0;
  return table_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] / 100.0f;
}

float Computation::YearRate(int b, int year) {
  const int method = a_.method[b];
  const float period = a_.life[b];
  const std::string& conv = a_.convention[b];
  float rate = 0;
  switch (method) {
    case 5:
      if (period == 3) {
        const float r[] = {0.25f, 0.38f, 0.37f};
        // Run skips years below 1, so the index holds. Type A keeps a rate after the third year,
        // as the automobile limits may have left basis to recover; the room in Book ends it.
        rate = year <= 3 ? r[year - 1] : (type_ == "A" ? 0.37f : 0.0f);
      } else if (period == 5) {
        rate = year == 1 ? 0.15f : year == 2 ? 0.22f : year <= 5 ? 0.21f : (type_ == "A" ? 0.21f : 0.0f);
      } else if (period == 10) {
        if (year == 1)
          rate = 0.08f;
        else if (year == 2)
          rate = 0.14f;
        else if (year == 3)
          rate = 0.12f;
        else if (type_ == "A")
          rate = 0.09f;
        else if (year <= 6)
          rate = 0.10f;
        else if (year <= 10)
          rate = 0.09f;
      } else if (period == 15) {
        rate = CutRate(TableRate(year, a_.firstYearMonths));
      } else if (period == 18) {
        const int32_t mmdd = inService_.month * 100 + inService_.day;
        const bool early = inService_.year <= 1984 && mmdd >= 316 && mmdd <= 622;
        // The table stacks its blocks: year 1 reads row 1 for life 15, row 17 or 36 for life 18
        // and row 55 for life 19.
        rate = CutRate(TableRate(year + (early ? 16 : 35), a_.firstYearMonths));
        if (a_.firstYearMonths == 1 && year == 1) rate = 0.004f;
        if (a_.firstYearMonths == 1 && year == 19) rate = 0.036f;
      } else if (period == 19) {
        rate = CutRate(TableRate(year + 54, a_.firstYearMonths));
      }
      if (year == 1 && period < 15) rate *= a_.shortFirstYearFactor;
      break;
    case 6:
      rate = period == 0 ? 0.0f : 1.0f / period;
      if (period == 19 && year >= 2) rate = year <= 13 ? 0.053f : 0.052f;
      if (period == 18 && year >= 2) rate = year <= 10 ? 0.06f : 0.05f;
      if (year == 1) {
        if (IsPersonalType(type_))
          rate = rate / 2 * a_.shortFirstYearFactor;
        else if (IsRealType(type_))
          rate = rate * static_cast<float>(a_.firstYearMonths) / 12.0f;
      }
      break;
    case 1:
    case 2:
    case 7:
    case 8:
    case 9: {
      // Indexed by method - 1; the zeros fill the places of methods 3 to 6, which never reach this
      // case. Method 1 over 5 years gives 2 / 5 = 0.40.
      const float factors[] = {2.0f, 1.5f, 0, 0, 0, 0, 2.0f, 1.5f, 1.25f};
      rate = period == 0 ? 0.0f : factors[method - 1] / period;
      break;
    }
    case 3:
    case 4:
    case 10:
      // Nothing here ends the rate once the life is over: the room in Book cuts the last year to
      // what is left and later ones to 0.
      rate = period == 0 ? 0.0f : 1.0f / period;
      break;
    case 11: {
      const auto whole = static_cast<int>(period);
      a_.yearsDigits = static_cast<float>(whole * (whole + 1) / 2);
      rate = a_.yearsDigits == 0 ? 0.0f : (period - static_cast<float>(year - 1)) / a_.yearsDigits;
      break;
    }
    default:
      break;
  }

  const bool declining = method == 1 || method == 2 || (method >= 7 && method <= 9) || method == 11;
  if (declining) {
    // The whole years of life left, not counting the part the first year did not use. At 0 the
    // rate becomes 1, which takes all that remains; below 0 only type A goes on.
    const float r = period - static_cast<float>(year - 1);
    if (r < 0 && type_ != "A") {
      rate = 0;
    } else if (r <= 0) {
      rate = 1;
    } else {
      float sl = 0;
      // The straight-line rate over the remaining life, with the unused part of the first year
      // added back. For method 1 over 5 years with half a year first, year 4 gives 1 / 2.5 = 0.40,
      // and year 5 gives 1 / 1.5 = 0.667, which overtakes the declining 0.40.
      if (method == 1 || method == 2) {
        sl = conv == "M" ? 1.0f / (r + 1.0f - QuarterFactor(MonthsAfterPlaced(), false)) : 1.0f / (r + 0.5f);
      } else if (a_.averaging == "1") {
        sl = 1.0f / (r + static_cast<float>(12 - a_.firstYearMonths) / 12.0f);
      } else if (a_.averaging == "2") {
        sl = 1.0f / (r + 0.5f);
      } else if (a_.averaging == "3") {
        sl = 1.0f / r;
      }
      a_.straightLineRate = sl;
      // Convention "C" and method 11 never switch to straight line, though straightLineRate is
      // still recorded.
      if (method != 11 && conv != "C" && sl > rate) rate = sl;
    }
  }

  if (year == 1) {
    if (method >= 1 && method <= 4) {
      if (IsRealType(type_)) {
        rate = rate * (static_cast<float>(MonthsAfterPlaced()) + 0.5f) / 12.0f;
      } else if (conv == "M") {
        rate = rate * QuarterFactor(MonthsAfterPlaced(), false);
      } else {
        rate = rate / 2 * a_.shortFirstYearFactor;
      }
    } else if (method >= 7 && method <= 11) {
      if (a_.averaging == "1")
        rate = rate * static_cast<float>(a_.firstYearMonths) / 12.0f;
      else if (a_.averaging == "2")
        rate = rate / 2;
      else if (a_.averaging == "3" && a_.firstYearMonths < 6)
        rate = 0;
    }
  }
  return rate;
}

// The month of the tax year (1 to 12) that holds the disposal; 0 when the disposal lies outside the year.
int Computation::DisposalMonthOfYear() const {
  // For a year ending June 1996, March 1996 is month 6 + 3 = 9 and October 1995 is month 10 - 6 =
  // 4.
  if (disposal_.year == yearEnd_.year && yearEnd_.month >= disposal_.month)
    return (12 - yearEnd_.month) + disposal_.month;
  if (disposal_.year == yearEnd_.year - 1 && yearEnd_.month < disposal_.month)
    return disposal_.month - yearEnd_.month;
  return 0;
}

// Declining balance in the last year of its recovery period, disposed of when the convention puts the
// disposal at or after the period's end: half year, any time; mid-quarter, in the quarter placed in service
// or later. What is left of the basis is then the year's whole depreciation.
bool Computation::DisposedAtPeriodEnd(int b, int year) const {
  const int method = a_.method[b];
  if ((method != 1 && method != 2) || IsRealType(type_)) return false;
  const float remaining = a_.life[b] - static_cast<float>(year - 1);
  if (remaining > 0 || remaining <= -1) return false;
  if (a_.convention[b] != "M") return true;
  const auto quarter = [](int monthOfYear) { return (monthOfYear - 1) / 3 + 1; };
  // With 4 months after the placing, the asset was placed in month 8, the third quarter, so a
  // disposal in month 5 does not qualify.
  return quarter(DisposalMonthOfYear()) >= quarter(12 - MonthsAfterPlaced());
}

float Computation::DisposalFraction(int b) {
  const int method = a_.method[b];
  const int month = DisposalMonthOfYear();
  auto months = static_cast<float>(month);
  const bool counted = month != 0;
  float fraction = a_.disposalFraction;
  if (counted) {
    const float period = a_.life[b];
    bool done = false;
    if (method == 5 || method == 6) {
      if (period == 15) months -= 1;
      if (inService_.Number() > 19840622 && period > 15) months -= 0.5f;
      // Keeps the fraction below 1, since Book treats 1 as no cut for the disposal.
      if (period < 15 && months == 12) months = 11;
    } else if (method >= 1 && method <= 4) {
      if (IsRealType(type_)) {
        months -= 0.5f;
      } else if (a_.convention[b] == "M") {
        fraction = QuarterFactor(static_cast<int>(months), true);
        done = true;
      } else {
        months = 6;
      }
    } else if (method >= 7 && method <= 11) {
      if (a_.averaging == "1" && disposal_.day < 16)
        months -= 1;
      else if (a_.averaging == "2")
        months = 6;
      else if (a_.averaging == "3" && months < 7)
        months = 0;
    }
    if (!done) fraction = months / 12.0f;
  }
  if (a_.disposalYears <= 0) fraction = 1;
  a_.disposalFraction = fraction;
  return fraction;
}

void Computation::AutomobileLimits(int b, int year) {
  const int32_t placed = a_.dateNumber;
  for (const AutoLimit& row : kAutoLimits) {
    if (placed <= row.after || (row.before != 0 && placed >= row.before)) continue;
    auto limitOf = [&](float figure) { return RoundCents(double(figure) * a_.businessUse); };
    rt::Currency& dep = a_.deduction[b];
    if (year == 1) {
      rt::Currency limit = limitOf(row.year1);
      rt::Currency& s179 = a_.section179[b];
      // Section 179 is lowered in the asset itself, so Basis uses the lower amount in the
      // following years.
      if (row.section179Step && s179 > limit) s179 = limit;
      if (dep > limit) dep = limit;
      // With a limit of 2208, section 179 of 1500 leaves at most 708 for depreciation.
      if (s179 + dep > limit) dep = std::max(limit - s179, rt::Currency());
    } else {
      rt::Currency limit = limitOf(year == 2 ? row.year2 : year == 3 ? row.year3 : row.later);
      if (dep > limit) dep = limit;
    }
    return;
  }
}

void Computation::Book(int b, int year) {
  a_.yearsDigits = 0;
  a_.rate = 0;
  a_.straightLineRate = 0;
  const int method = a_.method[b];
  const std::string& conv = a_.convention[b];

  Basis(b);
  // YearRate needs the months and the short-year factor that this call and the next one set.
  FirstYearMonths(b);
  ShortFirstYear();
  float rate = YearRate(b, year);

  if (hasDisposal_) {
    const float fraction = DisposalFraction(b);
    if (a_.disposalYears > 0 && a_.taxYearRecoveryYear - a_.disposalYears + 1 <= year && fraction < 1) {
      const float period = a_.life[b];
      if (method == 5 || method == 6) {
        const bool none = period < 15 && (method == 5 || IsPersonalType(type_));
        rate = none ? 0.0f : rate * fraction;
      } else if (method >= 1 && method <= 4) {
        if (!DisposedAtPeriodEnd(b, year))
          rate = (IsRealType(type_) || conv == "M") ? rate * fraction : rate / 2;
      } else if (method >= 7 && method <= 11) {
        if (a_.averaging == "1")
          rate *= fraction;
        else if (a_.averaging == "2")
          rate /= 2;
        else if (a_.averaging == "3" && fraction < 0.5f)
          rate = 0;
      }
    }
    if (a_.disposalYears > 1) rate = 0;
    // Placed in service and disposed of in the same year: no depreciation, real property too.
    if (method >= 1 && method <= 4 && year == 1 && (!IsRealType(type_) || a_.disposalYears > 0)) {
      rate = 0;
      a_.section179[b] = rt::Currency();
    }
  }

  if (conv == "R") rate = 0;
  a_.rate = rate;

  rt::Currency& dep = a_.deduction[b];
  if (conv == "F") {
    dep = a_.current[b];
  } else {
    double amount = a_.basis[b].ToDouble() * double(rate);
    // For the methods whose basis already had prior taken off, the ceiling goes back to cost, or
    // prior would count twice. Method 3 with basis 9000, prior 8500 and rate 0.20 works out 1800
    // and is held to the room of 500.
    rt::Currency ceiling = a_.basis[b];
    if (method >= 7 && method <= 9)
      ceiling = a_.cost[b] - a_.salvage;
    else if (method == 1 || method == 2)
      ceiling = a_.cost[b];
    const double room = (ceiling - a_.prior[b]).ToDouble();
    amount = std::max(std::min(amount, room), 0.0);
    dep = RoundCents(amount);
    if (method >= 1 && method <= 6 && type_ == "A") AutomobileLimits(b, year);
    dep = RoundCents(dep.ToDouble());
    // The short tax year is applied after the automobile limits, so it reduces the limited amount;
    // the result is not rounded to cents again.
    dep = rt::ToCurrency(dep.ToDouble() * double(a_.shortYearFactor));
  }
}

}  // namespace

rt::Currency RoundCents(double amount) {
  // 10.126 becomes 1012.6 + 0.5 = 1013.1, cut to 1013, and gives 10.13.
  return rt::ToCurrency(rt::Int(amount * 100 + 0.5) / 100);
}

float CutRate(float rate) {
  // Taking the thousandths to Currency first drops float noise before the rounding: 0.0867 gives
  // 86.7, then 87 and 0.087.
  rt::Currency thousandths = rt::ToCurrency(double(rate) * 1000);
  return static_cast<float>(rt::Int(thousandths + rt::ToCurrency(0.5)).ToDouble() / 1000);
}

bool NeedsTable(const AssetComputation& a) {
  for (int b = 1; b <= kBooks; ++b) {
    const float period = a.life[b];
    // These are the cases in which YearRate calls TableRate; for other assets the table's contents
    // are not read.
    if (a.method[b] == 5 && (period == 15 || period == 18 || period == 19)) return true;
  }
  return false;
}

void ComputeAssetDepreciation(AssetComputation& a, const DepreciationTable& table) {
  Computation(a, table).Run();
}

}  // namespace taxsuite::ADCALC
