#include "calc_individual/SPPASNUM.h"

#include <array>

#include "calc_business/CALCMSC1.h"
#include "calc_individual/K1Entries.h"
#include "runtime/Currency.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::SPPASNUM {

namespace {

using K1Entries::OwnerCode;

struct Shares {
  rt::Currency taxpayer, spouse;
  void Add(const Shares& o) {
    taxpayer += o.taxpayer;
    spouse += o.spouse;
  }
};

Shares Split(const Machine& m, int ownerField, rt::Currency amount) {
  Shares s;
  CALCMSC1::SplitTaxpayerSpouse(m, OwnerCode(m, ownerField), amount, s.taxpayer, s.spouse);
  return s;
}

void Store(Machine& m, int element, const Shares& s) {
  m.cb.PersonAmounts(element) = s.taxpayer;
  m.cb.PersonAmounts(element + 1) = s.spouse;
}

// A data file of one result per entry (slot base + r), split under the entry's owner code.
// Nothing when the file does not exist.
bool SumResults(Machine& m, int16_t file, int base, int ownerField, Shares& sum) {
  return DataFileWalk::Walk(m, file,
                            [&](int32_t r) { sum.Add(Split(m, ownerField, m.cb.AmountsArray(base + r))); });
}

// The rental and royalty properties: a pair of totals chosen by SecondClassC field 2373, each with the
// taxpayer's, the spouse's and the joint amounts; the owner code alone decides whose.
struct PropertyPair {
  Shares persons;
  rt::Currency joint;
  Shares Shared() const {
    // The joint amount is halved, the taxpayer's half rounded up to whole dollars.
    const rt::Currency half = rt::ToCurrency(rt::RoundHalfUp(joint.ToDouble() * 0.5));
    return {persons.taxpayer + half, persons.spouse + joint - half};
  }
};

void AddProperty(Machine& m, int32_t r, PropertyPair& pair) {
  const rt::Currency result = m.cb.AmountsArray(2000 + r);
  const rt::Currency deductibleLoss = m.cb.AmountsArray(2100 + r);
  // A loss counts only through its deductible part.
  const rt::Currency amount = (result > rt::Currency() ? result : rt::Currency()) - rt::Abs(deductibleLoss);
  switch (m.cb.ReturnFlags(996).View().front()) {
    case 'J':
      pair.joint += amount;
      break;
    case 'S':
      pair.persons.spouse += amount;
      break;
    case 'T':
    case ' ':
      pair.persons.taxpayer += amount;
      break;
    default:
      break;  // no owner of ours: left out
  }
}

// The K-1 entries by kind: the ordinary shares (A), the further nonpassive shares (B) and the section 179
// shares (C, of entries whose first answer is "Y").
constexpr const K1Entries::Kind* kKinds[] = {&K1Entries::kPartnership, &K1Entries::kSCorporation,
                                             &K1Entries::kEstateOrTrust};
struct KindTotals {
  Shares ordinary, further, section179;
};

void AddK1Entry(Machine& m, int32_t r, std::array<KindTotals, 3>& kinds) {
  const char letter = K1Entries::LetterOf(m);
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const K1Entries::Kind& kind = *kKinds[k];
    if (kind.letter != letter) continue;
    const auto& a = m.cb.AmountsArray;
    kinds[k].ordinary.Add(Split(m, kind.owner, a(K1Entries::kOrdinaryBase + r)));
    kinds[k].further.Add(Split(m, kind.owner, a(K1Entries::kFurtherBase + r)));
    if (FlagIs(m, kind.firstAnswer, 'Y'))
      kinds[k].section179.Add(Split(m, kind.owner, a(K1Entries::kSection179Base + r)));
  }
}

Shares Net(const KindTotals& k) {
  return {k.ordinary.taxpayer + k.further.taxpayer - k.section179.taxpayer,
          k.ordinary.spouse + k.further.spouse - k.section179.spouse};
}

// The per-person income total: the taxpayer's elements (the spouse's are each the next one).
constexpr int kIncomeElements[] = {110, 112, 116, 118, 120, 122, 124, 126, 130, 134, 136,
                                   138, 140, 144, 146, 168, 170, 172, 174, 176, 178};
constexpr int kDeductionElements[] = {148, 150, 152, 154, 156, 158, 160, 162, 182};

rt::Currency IncomeTotal(const Machine& m, int offset) {
  rt::Currency total;
  for (int e : kIncomeElements) total += m.cb.PersonAmounts(e + offset);
  for (int e : kDeductionElements) total -= m.cb.PersonAmounts(e + offset);
  return total;
}

}  // namespace

void FillPersonAmounts(Machine& m) {
  auto& p = m.cb.PersonAmounts;
  const int16_t callers = m.cb.CurrentDataFile;
  Shares grand;
  p(180) = rt::Currency();
  p(181) = rt::Currency();

  Shares businesses;
  if (SumResults(m, 1, 1900, 786, businesses)) Store(m, 122, businesses);

  const bool firstPair = !Text::IsBlank(m.cb.SecondClassC(2373).View());
  PropertyPair pairs[2];
  DataFileWalk::Walk(m, 2, [&](int32_t r) { AddProperty(m, r, pairs[firstPair ? 0 : 1]); });
  const rt::Currency jointExtra = m.cb.AmountsArray(1774);
  if (!jointExtra.IsZero()) pairs[1].joint += jointExtra;
  const Shares first = pairs[0].Shared(), second = pairs[1].Shared();
  Store(m, 136, first);
  Store(m, 174, second);
  grand.Add(first);
  grand.Add(second);

  std::array<KindTotals, 3> kinds{};
  if (DataFileWalk::Walk(m, K1Entries::kDataFile, [&](int32_t r) { AddK1Entry(m, r, kinds); })) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      grand.Add(Net(kinds[k]));
      Store(m, 168 + 2 * static_cast<int>(k), kinds[k].ordinary);
    }
  }

  const rt::Currency remic = m.cb.AmountsArray(339);
  if (!remic.IsZero()) {
    const Shares s = Split(m, 1007, remic);
    grand.Add(s);
    Store(m, 176, s);
  }

  // Farm rentals stand at 3415 for the first entry.
  Shares farmRentals;
  SumResults(m, 5, 3414, 369, farmRentals);
  grand.Add(farmRentals);
  Store(m, 178, farmRentals);

  Store(m, 180, grand);

  // Farms have no place in the Schedule E total.
  Shares farms;
  SumResults(m, 4, 2500, 1011, farms);
  Store(m, 138, farms);

  p(184) = IncomeTotal(m, 0);
  p(185) = IncomeTotal(m, 1);
  m.cb.CurrentDataFile = callers;
}

}  // namespace taxsuite::SPPASNUM
