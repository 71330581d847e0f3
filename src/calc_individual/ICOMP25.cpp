/*
 * Totals the K-1 entries into the Schedule E columns and into the taxpayer's and spouse's shares.
 * The entry point clears the totals, walks the K-1 data file with TotalEntry run on each record,
 * then restores the caller's data file number. TotalEntry only adds to its slots, so the clearing
 * has to come first. The walk shares the field buffers with the entry screen's data, which is why
 * an entry being edited is read back at the end.
 */
#include "calc_individual/ICOMP25.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/K1Entries.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/INPUT8.h"

namespace taxsuite::ICOMP25 {

namespace {

using K1Entries::Kind;

// Where a kind's figures go on Schedule E; an estate or trust has no section 179 column.
struct Columns {
  int passiveLoss;
  int passiveIncome;
  int nonpassiveLoss;
  int section179;  // 0: none
  int nonpassiveIncome;
};
constexpr Columns kPartsII = {.passiveLoss = 320,
                              .passiveIncome = 321,
                              .nonpassiveLoss = 322,
                              .section179 = 323,
                              .nonpassiveIncome = 324};
constexpr Columns kPartIII = {.passiveLoss = 332,
                              .passiveIncome = 333,
                              .nonpassiveLoss = 334,
                              .section179 = 0,
                              .nonpassiveIncome = 335};

// One entry's figures, losses as positive amounts.
struct EntryFigures {
  rt::Currency passiveLoss, passiveIncome, nonpassiveLoss, section179, nonpassiveIncome;
};

void TotalEntry(Machine& m, int32_t r) {
  auto& a = m.cb.AmountsArray;
  const char letter = K1Entries::LetterOf(m);
  // A letter other than E or P falls to the S corporation kind, and so to the Parts II columns.
  const Kind& kind = letter == 'E'   ? K1Entries::kEstateOrTrust
                     : letter == 'P' ? K1Entries::kPartnership
                                     : K1Entries::kSCorporation;
  const Columns& columns = letter == 'E' ? kPartIII : kPartsII;
  // One "Y" among the three answers makes the ordinary amount nonpassive.
  const bool nonpassive = FlagIs(m, kind.firstAnswer, 'Y') || FlagIs(m, K1Entries::kCommonAnswer, 'Y') ||
                          FlagIs(m, kind.thirdAnswer, 'Y');

  EntryFigures f;
  const rt::Currency ordinary = a(K1Entries::kOrdinaryBase + r);
  // An ordinary amount of -500 with no "Y" becomes a passive loss of 500; zero goes to the income
  // side.
  if (ordinary < rt::Currency()) {
    (nonpassive ? f.nonpassiveLoss : f.passiveLoss) = rt::Abs(ordinary);
  } else {
    (nonpassive ? f.nonpassiveIncome : f.passiveIncome) = ordinary;
  }
  // This amount is nonpassive whatever the answers say. It is added without netting: nonpassive
  // ordinary income of 300 and a further -100 leave 300 of income and 100 of loss.
  const rt::Currency further = a(K1Entries::kFurtherBase + r);
  if (further >= rt::Currency()) {
    f.nonpassiveIncome += further;
  } else {
    f.nonpassiveLoss += rt::Abs(further);
  }
  // For an estate or trust the figure stays zero, so the net below is not reduced by it and slot 0
  // is not touched.
  if (columns.section179 != 0) f.section179 = a(K1Entries::kSection179Base + r);

  a(columns.passiveLoss) += f.passiveLoss;
  a(columns.passiveIncome) += f.passiveIncome;
  a(columns.nonpassiveLoss) += f.nonpassiveLoss;
  if (columns.section179 != 0) a(columns.section179) += f.section179;
  a(columns.nonpassiveIncome) += f.nonpassiveIncome;

  const rt::Currency net =
      f.passiveIncome - f.passiveLoss + f.nonpassiveIncome - f.nonpassiveLoss - f.section179;
  rt::Currency taxpayer, spouse;
  CALCMSC1::SplitTaxpayerSpouse(m, K1Entries::OwnerCode(m, kind.owner), net, taxpayer, spouse);
  m.cb.PersonAmounts(kind.personElement) += taxpayer;
  m.cb.PersonAmounts(kind.personElement + 1) += spouse;

  // Slot 913 takes the ordinary amount with its sign, without the further amount or section 179.
  if (!FlagIs(m, kind.firstAnswer, 'Y') && !FlagIs(m, kind.firstAnswer + 1, 'Y')) a(913) += ordinary;
}

// The entry being edited goes back into the class arrays when data file 3 is the caller's own.
void RestoreEditedEntry(Machine& m) {
  if (!DataFileWalk::Exists(m, K1Entries::kDataFile)) return;
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const int16_t editing = DataFileWalk::EntryOf(m, K1Entries::kDataFile).CurrentRecord();
  // A position outside 1 to the record count has no stored record to read back.
  if (editing >= 1 && editing <= INPUT8::RecordCount(m)) {
    INPUT8::ReadRecord(m, editing);
    INPUT8::UnpackRecord(m);
  }
}

}  // namespace

void ComputeScheduleEK1Totals(Machine& m) {
  auto& a = m.cb.AmountsArray;
  // The range also covers the income, loss and net slots that the Schedule E summary fills, so the
  // summary has to run after this.
  ClearSlots(a, 320, 338);
  a(913) = rt::Currency();
  for (int element = 168; element <= 173; ++element) m.cb.PersonAmounts(element) = rt::Currency();

  const int16_t callers = m.cb.CurrentDataFile;
  const bool walked = DataFileWalk::Walk(m, K1Entries::kDataFile, [&](int32_t r) { TotalEntry(m, r); });
  m.cb.CurrentDataFile = callers;
  if (!walked) return;
  // Erase before restoring; the other way round would wipe the entry just read back.
  m.cb.FieldBuffers.Erase();
  if (callers == K1Entries::kDataFile) RestoreEditedEntry(m);
}

}  // namespace taxsuite::ICOMP25
