/*
 * Prints the asset listing and the supporting schedules of one activity to the report channel. Run
 * first computes the activity's assets and files their record positions under categories; the
 * listing and the schedule pages then read and compute the assets again, since only positions are
 * kept. Computations pass the call count and recovery year on to one another through the Pass
 * object, so their order is part of the result. Page layout rests on a running line count and a
 * flag for the column header, both shared by the printing methods.
 */
#include "prep_depreciation/DEPRSCH1.h"

#include <cctype>

#include "runtime/Errors.h"
#include "runtime/FormatUsing.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/FIXLINE.h"
#include "shared/FLASHMSG.h"
#include "shared/INDASH.h"
#include "shared/JULDATE.h"
#include "shared/JULDATE2.h"
#include "shared/PADSTR.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::DEPRSCH1 {

using ADCALC::AssetComputation;
using ADCALC::kBooks;
using DEPRSUBS::AssetRecord;
using DEPRSUBS::BookFields;
using rt::Currency;

namespace {

constexpr int kFederal = 1;
constexpr int kStateBookNumber = 3;
constexpr int kAmtBookNumber = 4;
// Progress messages appear only when the asset file holds more records than this, counted over all
// activities.
constexpr int kProgressThreshold = 100;
constexpr int16_t kNoAmtOption = 83;

// Books 2 and 5 fall through to the federal fields, so their inputs repeat those of book 1.
const BookFields& FieldsOfBook(int b) {
  if (b == kStateBookNumber) return DEPRSUBS::kStateBook;
  if (b == kAmtBookNumber) return DEPRSUBS::kAmtBook;
  return DEPRSUBS::kFederalBook;
}

Currency Rounded(Currency c) {
  return rt::RoundHalfUp(c);
}

// A line built from texts placed at columns (from 1); a text that would start left of what is already there
// follows it.
class Columns {
 public:
  // Pads only when the line is still too short. On an empty line, At(5, "abc") fills columns 5 to
  // 7; a following At(6, "x") then lands in column 8 and overwrites nothing.
  Columns& At(int column, const std::string& text) {
    if (line_.size() < static_cast<std::size_t>(column - 1))
      line_.resize(static_cast<std::size_t>(column - 1), ' ');
    line_ += text;
    return *this;
  }
  const std::string& Str() const { return line_; }

 private:
  std::string line_;
};

// "MM/DD/YY" of the date in service with a leading "0" as a blank.
std::string DateText(const std::string& mmddyy) {
  // Converts a copy, so the caller's text stays as it is. A date that converts to 0 days gives
  // eight blanks, which keeps the columns after it in place; "031095" gives " 3/10/95".
  std::string date = mmddyy;
  int32_t days = JULDATE2::TextToDays(date);
  if (days == 0) return std::string(8, ' ');
  std::string mask = "MM/DD/YY";
  std::string text = JULDATE::FormatDate(days, mask);
  if (!text.empty() && text[0] == '0') text[0] = ' ';
  return text;
}

void ShowCentred(Machine& m, const std::string& text) {
  FIXLINE::FIXLINE(m);
  // A text of 30 characters starts in column 25. From 79 characters on, the division gives 0 or
  // less and column 1 is used instead.
  int col = (80 - static_cast<int>(text.size())) / 2;
  m.rt.Screen().WriteAt(24, col < 1 ? 1 : col, text, m.cb.BoxAttr);
}

int ChannelFile(Machine& m) {
  return SUPPINFO::Channel(m).FileNumber();
}

int ChannelWidth(Machine& m) {
  return SUPPINFO::Channel(m).LineWidth();
}

std::string Fmt(const char* mask, Currency value) {
  return rt::FormatUsing(mask, value);
}

class Pass {
 public:
  Pass(Machine& m, const std::string& code, const std::string& title)
      : m_(m), code_(code), title_(Text::Trim(title)) {
    // Run and AssetListing compare this with the record's activity code as a whole, so a shorter
    // code needs its trailing blanks: "A" becomes "A" and two blanks.
    code_.resize(3, ' ');
  }
  void Run();

 private:
  void Compute(int64_t position, AssetValues& v);
  void PageBreak();
  void EntryHeader(const std::array<std::string, 7>& lines);
  void Line(const std::string& text);
  void Empty() { Line(""); }
  void Progress(int64_t position, const char* report);

  void AssetListing();
  void SchedulePages();
  void Section179Page();
  void RealPropertyPage(int category, const char* heading, const char* report);
  void ListedPropertyPage(int category);
  void AmortizationPage(int category);
  void MinimumTaxPage(int category);

  Machine& m_;
  std::string code_;
  std::string title_;
  TaxYear year_;
  ADCALC::DepreciationTable table_{};
  bool tableFound_ = false;
  bool tableWanted_ = false;  // an asset of the activity needs the table that is not there
  // This and the recovery year below go into each computation and are taken back from it, across
  // assets and across report pages.
  int16_t callCount_ = 1;
  int16_t taxYearRecoveryYear_ = 0;
  int64_t count_ = 0;
  // Record positions by category number, not computed values; the pages call Compute again for
  // each position.
  Categories categories_;
  // Position on the page as PageBreak judges it. Code that prints without Line has to add its
  // lines here itself.
  int lineCount_ = 0;
  // True while the current column header stands on the current page. A page break clears it, and
  // so does the start of each report.
  bool headerPrinted_ = false;
};

// Reads the record, unpacks it and runs the computation. The carried values are set after
// UnpackAsset, which would otherwise leave those of the fresh v in place. A recovery year still 0
// after the computation is filled from the computed one, because Classify and the pages test that
// field.
void Pass::Compute(int64_t position, AssetValues& v) {
  AssetRecord r;
  DEPRSUBS::GetAssetRecord(m_, position, r);
  UnpackAsset(r, year_, v);
  v.c.callCount = callCount_;
  v.c.taxYearRecoveryYear = taxYearRecoveryYear_;
  ADCALC::ComputeAssetDepreciation(v.c, table_);
  if (v.c.taxYearRecoveryYear == 0) v.c.taxYearRecoveryYear = v.c.recoveryYear;
  callCount_ = v.c.callCount;
  taxYearRecoveryYear_ = v.c.taxYearRecoveryYear;
}

void Pass::Line(const std::string& text) {
  PrintScheduleLine(m_, text);
  ++lineCount_;
}

// Acts only once the count has gone beyond the limit, so it is called before an entry and not
// after each line. The count restarts at 5 for the heading, and clearing the flag makes
// EntryHeader repeat the column titles on the new page.
void Pass::PageBreak() {
  if (lineCount_ <= kReportPageLines) return;
  m_.rt.Files().PrintLine(ChannelFile(m_), "\f");
  PrintScheduleHeading(m_);
  lineCount_ = 5;
  headerPrinted_ = false;
}

void Pass::EntryHeader(const std::array<std::string, 7>& lines) {
  // The page break comes first because it may clear headerPrinted_; tested the other way round, a
  // new page would start without column titles.
  PageBreak();
  if (headerPrinted_) return;
  PrintHeaderLines(m_, lines);
  // Four title lines and the rule of dashes that PrintHeaderLines adds make 5.
  lineCount_ += 5;
  headerPrinted_ = true;
}

void Pass::Progress(int64_t position, const char* report) {
  if (count_ <= kProgressThreshold) return;
  // No blank is needed before the number, as Str puts one in front of a positive value.
  ShowCentred(m_, " Printing asset" + rt::Str(position) + " to " + report + " ");
}

// Loads the table and the tax year first, since the computation of each asset needs both. Then it
// goes over the asset file once to fill the categories, prints the listing, and prints schedule
// pages only if some category is too large.
void Pass::Run() {
  m_.cb.CurrentChannel = kReportChannel;
  SUPPINFO::OpenChannel(m_);
  tableFound_ = LoadDepreciationTable(m_, table_);
  year_ = TaxYearOf(m_);

  rt::FileTable& files = m_.rt.Files();
  const std::string name = Text::Trim(m_.cb.AssetMasterName);
  // Without an asset file there is nothing to list, and no line is printed.
  if (name.empty() || !files.Exists(name)) return;
  files.Open(DEPRSUBS::kAssetFile, name, rt::FileMode::kRandom, DEPRSUBS::kAssetRecordLength);
  rt::CloseOnExit closeAssets(files, DEPRSUBS::kAssetFile);
  count_ = DEPRSUBS::AssetRecordCount(m_);

  for (int64_t n = 1; n <= count_; ++n) {
    AssetRecord r;
    DEPRSUBS::GetAssetRecord(m_, n, r);
    if (count_ > kProgressThreshold) ShowCentred(m_, " Processing Asset " + rt::Str(n) + " ");
    if (r.ActivityCode() != code_) continue;
    AssetValues v;
    Compute(n, v);
    // Once set it stays set, so one asset in need of the absent table is enough to bring out the
    // notice in the listing and on the screen.
    tableWanted_ = tableWanted_ || (!tableFound_ && ADCALC::NeedsTable(v.c));
    // Has to follow Compute, as the categories depend on the computed recovery year, deduction and
    // current depreciation.
    Classify(m_, year_, v, n, categories_);
  }
  if (count_ > kProgressThreshold) {
    FIXLINE::FIXLINE(m_);
    FLASHMSG::FLASHMSG(m_, " Producing Report ");
  }

  AssetListing();
  bool any = false;
  // A category that stays within its limit asks for no schedule. The heading is printed once here,
  // and the pages that follow share it until a page break.
  for (int k = 1; k <= 11; ++k) any = any || static_cast<int>(categories_[k].size()) > kCategoryLimits[k];
  if (any) {
    PrintScheduleHeading(m_);
    lineCount_ = 5;
    SchedulePages();
  }
  FIXLINE::FIXLINE(m_);
  FLASHMSG::FLASHMSG(m_, " Generating Schedules ");
  // Last, so that it stays on the message line.
  if (tableWanted_) FLASHMSG::FLASHMSG(m_, kTableMissingFlash);
}

// Lists the activity's assets except type "M" and totals them. The heading waits for the first
// asset that qualifies, so an activity without one leaves no empty page.
void Pass::AssetListing() {
  std::array<std::string, 7> header{};
  header[1] = "Form 4562 Asset Listing, " + title_;
  header[2] = std::string(74, '-');
  header[3] = "------ Asset -----  Acq.  Pct. I    Cost  D  C  Est   Prior    Sec    19" +
              Text::Trim(m_.cb.TaxYearDigits);
  header[4] = "  # Description  T  Date  Used C   Basis  M    Life   Depr.    179    Depr";
  Currency cost, prior, deduction, s179Current, s179Prior;
  int listed = 0;
  headerPrinted_ = false;
  for (int64_t n = 1; n <= count_; ++n) {
    AssetRecord r;
    DEPRSUBS::GetAssetRecord(m_, n, r);
    if (r.ActivityCode() != code_ || Text::UpperCase(r.PropertyType()) == "M") continue;
    AssetValues v;
    Compute(n, v);
    if (listed == 0) {
      lineCount_ = 1;
      PrintScheduleHeading(m_);
    }
    ++listed;
    Progress(n, "Asset Listing");
    EntryHeader(header);
    const AssetComputation& c = v.c;
    std::string credit = v.creditCode;
    if (Text::IsBlank(credit)) credit = "N";
    // A blank convention is shown as the one implied by the type: "MM" for "R", "HY" for the
    // others. "M" is printed as "MQ" to keep it apart from "MM".
    std::string conv = c.convention[kFederal];
    if (Text::IsBlank(conv))
      conv = v.type == "R" ? "MM" : "HY";
    else if (conv == "M")
      conv = "MQ";
    // The prior column shows the amount stored in the record, not the prior depreciation the
    // computation returns.
    Currency priorStored = AmountOf(r.Prior(DEPRSUBS::kFederalBook));
    Line(Columns()
             .At(1, PADSTR::RightJustify(std::to_string(listed), " ", 3))
             .At(5, v.description)
             .At(18, v.type)
             .At(20, r.DateInService())
             .At(27, rt::FormatUsing("###%", static_cast<double>(c.businessUse)))
             .At(32, credit)
             .At(33, Fmt("########", c.cost[kFederal]))
             .At(43, v.methodLetter[kFederal])
             .At(45, conv)
             .At(48, PADSTR::RightJustify(rt::Str(c.life[kFederal]), " ", 4))
             .At(52, Fmt("########", priorStored))
             .At(60, Fmt("#######", c.section179[kFederal]))
             .At(67, Fmt("########", c.deduction[kFederal]))
             .Str());
    // Amounts are rounded before they are added, so the totals are sums of rounded amounts and not
    // rounded sums.
    cost += Rounded(c.cost[kFederal]);
    prior += Rounded(priorStored);
    deduction += Rounded(c.deduction[kFederal]);
    std::string date = c.dateInService;
    int32_t days = JULDATE2::TextToDays(date);
    // Section 179 amounts split by date in service: within the tax year, both end days included,
    // they count as current, otherwise as prior. The two sums go on separate total lines.
    if (days >= year_.startDay && days <= year_.endDay)
      s179Current += Rounded(c.section179[kFederal]);
    else
      s179Prior += Rounded(c.section179[kFederal]);
  }
  // Reached, for example, when the activity has only type "M" assets. A page is still produced if
  // one of them needed the absent table, so that the notice appears in print too.
  if (listed == 0) {
    if (!tableWanted_) return;
    lineCount_ = 1;
    PrintScheduleHeading(m_);
    Line(kTableMissingLine);
    m_.rt.Files().Print(ChannelFile(m_), "\f");
    return;
  }
  Line(std::string(30, ' ') + std::string(44, '-'));
  Line(Columns()
           .At(1, "Prior Year Totals")
           .At(52, Fmt("########", prior))
           .At(60, Fmt("#######", s179Prior))
           .Str());
  Line(Columns()
           .At(1, "Current Year Totals")
           .At(33, Fmt("########", cost))
           .At(60, Fmt("#######", s179Current))
           .At(67, Fmt("########", deduction))
           .Str());
  Line(std::string(30, ' ') + std::string(44, '='));
  if (tableWanted_) Line(kTableMissingLine);
  // Ends the listing's page, so that the heading Run prints for the schedules starts on a new one.
  m_.rt.Files().Print(ChannelFile(m_), "\f");
}

// Prints a page for each category that has grown past its own limit. Two Section 179 assets print
// nothing here, while three print all three and not just the third. The minimum tax and state
// categories 8 to 10 have no such allowance and are printed as soon as they hold one asset.
void Pass::SchedulePages() {
  if (categories_[1].size() > 2) Section179Page();
  if (categories_[2].size() > 2)
    RealPropertyPage(2, "Part II, Line 15g - Residential Rental Property", "Rental Property Report");
  if (categories_[3].size() > 2)
    RealPropertyPage(3, "Part II, Line 15h - Nonresidential Real Property", "Real Property Report");
  if (categories_[4].size() > 1)
    RealPropertyPage(4, "Part II, line 16c - ADS 40 Year Property", "ADS Report");
  if (categories_[5].size() > 3) ListedPropertyPage(5);
  if (categories_[6].size() > 3) ListedPropertyPage(6);
  if (categories_[7].size() > 2) AmortizationPage(7);
  if (categories_[11].size() > 1) AmortizationPage(11);
  for (int k : {8, 9, 10}) {
    if (!categories_[k].empty()) MinimumTaxPage(k);
  }
}

std::array<std::string, 7> ScheduleHeader(const std::string& title, const std::string& line2,
                                          const std::string& line4) {
  // Element 0 is left empty because the header lines count from 1. Elements 5 and 6 stay blank and
  // are dropped by PrintHeaderLines.
  std::array<std::string, 7> h{};
  h[1] = "Form 4562 Schedules, " + title;
  h[2] = line2;
  h[3] = std::string(74, '-');
  h[4] = line4;
  return h;
}

Currency BusinessCost(const AssetComputation& c) {
  // Business share of the cost, rounded to whole units by adding one half and cutting: 1,001 at 50
  // percent is 500.5, plus 0.5 is 501.
  return rt::Int(rt::ToCurrency(c.cost[kFederal].ToDouble() * c.businessUse / 100 + 0.5));
}

Currency BusinessBasis(const AssetComputation& c) {
  // The business percentage applies to the cost only; Section 179 is then taken off in full.
  // 10,000 at 80 percent with 2,000 expensed leaves 6,000.
  return rt::Int(rt::ToCurrency(c.cost[kFederal].ToDouble() * c.businessUse / 100 -
                                c.section179[kFederal].ToDouble() + 0.5));
}

std::string AmountText(Currency c) {
  return rt::Str(c);
}

// Prints category 1 with the business share of each cost beside the amount expensed. The totals
// add the same rounded figures that the lines show.
void Pass::Section179Page() {
  const auto header =
      ScheduleHeader(title_, "Part I - Election to expense under Section 179",
                     "         Description           Date in Service      Cost         Deduction");
  headerPrinted_ = false;
  Currency costTotal, s179Total;
  for (int64_t position : categories_[1]) {
    AssetValues v;
    Compute(position, v);
    Progress(position, "Sec 179 Report");
    EntryHeader(header);
    const Currency cost = BusinessCost(v.c);
    const Currency s179 = Rounded(v.c.section179[kFederal]);
    std::string text =
        std::string(5, ' ') + PADSTR::LeftJustify(v.description, " ", 35) + DateText(v.c.dateInService);
    text = PRTMISC0::AmountLine(PRTMISC0::AmountLine(text, AmountText(cost), 61), AmountText(s179), 74);
    Line(text);
    costTotal += cost;
    s179Total += s179;
  }
  // The total block goes round Line, so its five lines are added to the count in one step below.
  // No page break is tested between them, which keeps the block together. The other schedule pages
  // with such a block do the same.
  PrintScheduleLine(m_, std::string(49, ' ') + "------------  ------------");
  PrintScheduleLine(m_,
                    PRTMISC0::AmountLine(PRTMISC0::AmountLine("          Total", AmountText(costTotal), 61),
                                         AmountText(s179Total), 74));
  PrintScheduleLine(m_, std::string(49, ' ') + "============  ============");
  PrintScheduleLine(m_, "");
  PrintScheduleLine(m_, "");
  lineCount_ += 5;
}

// Serves categories 2, 3 and 4, which differ in heading and column titles. The basis shown is the
// business share of the cost less Section 179, so it can be lower than the cost in the asset
// listing.
void Pass::RealPropertyPage(int category, const char* heading, const char* report) {
  const char* columns = category == 4
                            ? "      Description            Date       Basis     Life   Method  Deduction"
                            : "      Description          Acq. Date     Basis     Life  Method  Deduction";
  const auto header = ScheduleHeader(title_, heading, columns);
  headerPrinted_ = false;
  Currency basisTotal, deductionTotal;
  for (int64_t position : categories_[static_cast<std::size_t>(category)]) {
    AssetValues v;
    Compute(position, v);
    Progress(position, report);
    EntryHeader(header);
    const Currency basis = BusinessBasis(v.c);
    const Currency deduction = Rounded(v.c.deduction[kFederal]);
    Line(Columns()
             .At(1, v.description)
             .At(28, DateText(v.c.dateInService))
             .At(37, Fmt("#########,.", basis))
             .At(49, rt::Str(v.c.life[kFederal]) + " yr")
             .At(60, MethodName(v.c.method[kFederal]))
             .At(64, Fmt("#########,.", deduction))
             .Str());
    basisTotal += basis;
    deductionTotal += deduction;
  }
  if (category == 4 && !headerPrinted_) return;
  PrintScheduleLine(m_, Columns().At(36, "------------").At(64, "------------").Str());
  PrintScheduleLine(m_, Columns()
                            .At(1, "      Total")
                            .At(37, Fmt("#########,.", basisTotal))
                            .At(64, Fmt("#########,.", deductionTotal))
                            .Str());
  PrintScheduleLine(m_, Columns().At(36, "============").At(64, "============").Str());
  PrintScheduleLine(m_, "");
  PrintScheduleLine(m_, "");
  lineCount_ += 5;
}

// Serves category 5, business use above 50 percent, and category 6, the rest. Cost is shown in
// full, while the basis beside it is already cut to the business share and reduced by Section 179.
void Pass::ListedPropertyPage(int category) {
  const auto header =
      ScheduleHeader(title_,
                     category == 5 ? "Part V, Line 24   - Depreciation of Listed Property Used MORE than 50%"
                                   : "Part V, Line 25   - Depreciation of Listed Property Used 50% OR less",
                     "Description  Acq Date Use%    Cost     Basis  Mth/Life   Deduction   Exp  ");
  headerPrinted_ = false;
  Currency costTotal, basisTotal, deductionTotal, expenseTotal;
  for (int64_t position : categories_[static_cast<std::size_t>(category)]) {
    AssetValues v;
    Compute(position, v);
    Progress(position, "Listed Prop. Report");
    EntryHeader(header);
    const AssetComputation& c = v.c;
    const Currency cost = Rounded(c.cost[kFederal]);
    const Currency basis = BusinessBasis(c);
    const Currency deduction = Rounded(c.deduction[kFederal]);
    // Section 179 counts as this year's expense only in the first recovery year; later the column
    // shows zero.
    const Currency expense = c.taxYearRecoveryYear == 1 ? Rounded(c.section179[kFederal]) : Currency();
    std::string method = MethodName(c.method[kFederal]);
    if (!method.empty()) method += "-";
    // The substr drops the blank that Str puts before a positive number. Method code 1 with a life
    // of 5 gives "DDB-5yr"; a code without a name gives just "5yr".
    method += rt::Str(c.life[kFederal]).substr(1) + "yr";
    Columns line;
    // A description of 13 characters fills column 13 as well, so the date then starts in column 14
    // and ends in 21, just before the percentage at 22. With a shorter description the date starts
    // in 13.
    line.At(1, v.description.substr(0, 13)).At(13, DateText(c.dateInService));
    // A use of 0 leaves the column blank; the next At pads over the gap.
    if (c.businessUse != 0) line.At(22, rt::FormatUsing("###%", static_cast<double>(c.businessUse)));
    line.At(26, Fmt("########,.", cost))
        .At(36, Fmt("########,.", basis))
        .At(47, method)
        .At(58, Fmt("######,.", deduction))
        .At(68, Fmt("#####,.", expense));
    Line(line.Str());
    costTotal += cost;
    basisTotal += basis;
    deductionTotal += deduction;
    expenseTotal += expense;
  }
  PrintScheduleLine(
      m_, Columns().At(26, "----------").At(36, " ---------").At(58, "--------").At(67, " -------").Str());
  PrintScheduleLine(m_, Columns()
                            .At(1, "     Total")
                            .At(26, Fmt("########,.", costTotal))
                            .At(36, Fmt("########,.", basisTotal))
                            .At(58, Fmt("######,.", deductionTotal))
                            .At(68, Fmt("#####,.", expenseTotal))
                            .Str());
  PrintScheduleLine(
      m_, Columns().At(26, "==========").At(36, " =========").At(58, "========").At(67, " =======").Str());
  PrintScheduleLine(m_, "");
  PrintScheduleLine(m_, "");
  lineCount_ += 5;
}

// Category 7 holds amortization in its first year, category 11 that of other years. Both come from
// the type "M" assets that the asset listing leaves out.
void Pass::AmortizationPage(int category) {
  const auto header =
      ScheduleHeader(title_,
                     category == 7 ? "Part VI, Line 40 - Amortization For Current Year Property"
                                   : "Part VI, Line 41 - Amortization For Prior Year Property",
                     "      Description          Acq. Date    Basis    Code  Period Amortization");
  headerPrinted_ = false;
  Currency basisTotal, deductionTotal;
  for (int64_t position : categories_[static_cast<std::size_t>(category)]) {
    AssetValues v;
    Compute(position, v);
    const bool firstYear = v.c.taxYearRecoveryYear == 1;
    // The recovery year is tested again on the fresh computation. Classify puts whatever is not
    // year 1 into category 11, so an asset whose year is 0 gets that far and is passed over here.
    // The test stands before EntryHeader, so a skipped asset prints nothing and adds nothing to
    // the totals.
    if (category == 7 ? !firstYear : v.c.taxYearRecoveryYear <= 1) continue;
    Progress(position, "Amortization Report");
    EntryHeader(header);
    const Currency basis = BusinessBasis(v.c);
    const Currency deduction = Rounded(v.c.deduction[kFederal]);
    Line(Columns()
             .At(1, v.description)
             .At(27, DateText(v.c.dateInService))
             .At(36, Fmt("#########,.", basis))
             .At(57, rt::Str(v.c.life[kFederal]) + " yr")
             .At(64, Fmt("#########,.", deduction))
             .Str());
    basisTotal += basis;
    deductionTotal += deduction;
  }
  PrintScheduleLine(m_, Columns().At(35, " -----------").At(63, "------------").Str());
  PrintScheduleLine(m_, Columns()
                            .At(1, "      Total")
                            .At(36, Fmt("#########,.", basisTotal))
                            .At(64, Fmt("#########,.", deductionTotal))
                            .Str());
  PrintScheduleLine(m_, Columns().At(35, " ===========").At(63, "============").Str());
  PrintScheduleLine(m_, "");
  PrintScheduleLine(m_, "");
  lineCount_ += 5;
}

// Compares the federal deduction with that of a second book: state for category 10, alternative
// minimum tax for 8 and 9. The adjustment column is federal less the other book, so it is negative
// where the other book deducts more.
void Pass::MinimumTaxPage(int category) {
  // Starts a new page unless only the heading has been printed so far, which is what a count of 5
  // stands for.
  if (lineCount_ > 5) {
    m_.rt.Files().PrintLine(ChannelFile(m_), "\f");
    PrintScheduleHeading(m_);
    lineCount_ = 5;
  }
  std::array<std::string, 7> header{};
  header[1] = "Form 4562 Schedules, " + title_;
  if (category == 10) {
    header[2] = "State Depreciation";
    header[3] = std::string(74, '-');
    header[4] = "        Asset     Acq.    Cost   ST   Meth/    ST       Reg.    ST     ST ";
    header[5] = "  #  Description  Date    Basis Life  Conv.   Prior     Depr    Depr   Adj";
  } else {
    header[2] = "Alternative Minimum Tax/Tax Preferences";
    header[3] = category == 8 ? "Depr. of property placed in service after 1986"
                              : "Accelerated depr. of real property in service before 1987";
    header[4] = std::string(75, '-');
    header[5] = "                  Acq.    Cost  AMT   Meth/    AMT      Reg.    AMT    AMT";
    header[6] = "  # Description   Date    Basis Life  Conv.   Prior     Depr    Depr   Adj";
  }
  const char* report = category == 8 ? "AMT Report" : category == 9 ? "ATM Report" : "State Depr. Report";
  const int book = category == 10 ? kStateBookNumber : kAmtBookNumber;
  headerPrinted_ = false;
  Currency costTotal, priorTotal, regularTotal, otherTotal, adjustmentTotal;
  int entry = 0;
  for (int64_t position : categories_[static_cast<std::size_t>(category)]) {
    AssetValues v;
    Compute(position, v);
    ++entry;
    Progress(position, report);
    EntryHeader(header);
    const AssetComputation& c = v.c;
    AssetRecord r;
    DEPRSUBS::GetAssetRecord(m_, position, r);
    // A blank method in this book makes the line show the federal method's name. Cost, life and
    // prior depreciation still come from the book itself.
    const bool ownMethod = !Text::IsBlank(r.Method(FieldsOfBook(book)));
    const int method = ownMethod ? c.method[book] : c.method[kFederal];
    std::string methodText = PADSTR::RightJustify(MethodName(method).substr(0, 6), " ", 6);
    if (c.method[book] == 1 || c.method[book] == 2 || c.method[book] == 5)
      methodText += c.convention[kFederal] == "M" ? "mq" : "hy";
    Currency regular = c.deduction[kFederal];
    Currency other = c.deduction[book];
    // In the first year the state comparison includes Section 179 on both sides. With federal
    // 2,000 plus 10,000 and state 2,000 plus 5,000, the line shows 12,000 against 7,000 and an
    // adjustment of 5,000.
    if (category == 10 && c.taxYearRecoveryYear == 1) {
      regular += c.section179[kFederal];
      other += c.section179[book];
    }
    regular = Rounded(regular);
    other = Rounded(other);
    // Taken from the two amounts already rounded, so that the three printed columns agree with one
    // another.
    const Currency adjustment = Rounded(regular - other);
    const Currency cost = c.cost[book];
    const Currency prior = c.prior[book];
    // Life is cut to whole years to fit its two columns, so 27.5 shows as 27.
    Line(Columns()
             .At(1, rt::FormatUsing("### ", static_cast<double>(entry)))
             .At(5, rt::FormatUsing("\\          \\", v.description))
             .At(18, c.dateInService)
             .At(25, Fmt("########", cost))
             .At(34, PADSTR::RightJustify(rt::Str(rt::Int(double(c.life[book]))), " ", 2) + " " + methodText)
             .At(45, Fmt("########", prior))
             .At(54, Fmt("#######", regular))
             .At(62, Fmt("#######", other))
             .At(70, Fmt("#####", adjustment))
             .Str());
    costTotal += cost;
    priorTotal += prior;
    regularTotal += regular;
    otherTotal += other;
    adjustmentTotal += adjustment;
  }
  Line(Columns().At(25, std::string(50, '-')).Str());
  Line(Columns().At(1, "  Prior Year Totals").At(45, Fmt("########", priorTotal)).Str());
  Line(Columns()
           .At(1, "  Current Year Totals")
           .At(25, Fmt("########", costTotal))
           .At(54, Fmt("#######", regularTotal))
           .At(62, Fmt("#######", otherTotal))
           .At(70, Fmt("#####", adjustmentTotal))
           .Str());
  Line(Columns().At(25, std::string(50, '=')).Str());
  Empty();
  Empty();
  // If this starts a new page, the count is back at 5 and a following minimum tax page does not
  // eject another one.
  PageBreak();
}

}  // namespace

// Fills the table from a text file of numbers in sequence and returns false, with the table all
// zero, when the file does not exist. A file that is there but short or malformed raises an error
// instead, so a partly filled table is not computed with.
bool LoadDepreciationTable(Machine& m, ADCALC::DepreciationTable& table) {
  table = ADCALC::DepreciationTable{};
  rt::FileTable& files = m.rt.Files();
  const std::string name = kTableFile;
  if (!files.Exists(name)) return false;
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kInput);
  rt::CloseOnExit closeTable(files, n);
  int item = 0;
  // The numbers come column by column from the last column to the first, with rows 1 to 74 inside
  // each. Number 1 is row 1 of column 12, number 74 is row 74 of column 12 and number 75 is row 1
  // of column 11.
  for (int column = ADCALC::kTableColumns; column >= 1; --column) {
    for (int row = 1; row <= ADCALC::kTableRows; ++row) {
      ++item;
      std::string text;
      try {
        text = files.InputItem(n);
      } catch (const rt::RuntimeError& e) {
        // Raises the same error number again, now with the file's name and the position of the
        // item that could not be read.
        rt::Raise(e.Number(), name + ": number " + std::to_string(item) + " of " +
                                  std::to_string(kTableNumbers) + " missing");
      }
      std::string t = Text::Trim(text);
      // Val turns text that is no number into 0, which would pass as a rate, so the first
      // character is tested before the conversion.
      if (t.empty() ||
          !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.' || t[0] == '-' || t[0] == '+'))
        rt::Raise(rt::kErrTypeMismatch, name + ": number " + std::to_string(item) + " is \"" + t + "\"");
      table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = static_cast<float>(rt::Val(t));
    }
  }
  return true;
}

TaxYear TaxYearOf(Machine& m) {
  TaxYear y;
  y.begin = m.cb.TaxYearBeginDate.Str();
  y.end = m.cb.TaxYearEndDate.Str();
  std::string a = m.cb.TaxYearDateA.Str();
  std::string end = y.end;
  // The start day is taken from TaxYearDateA, while the begin text above comes from
  // TaxYearBeginDate. Date comparisons in the schedules use the days; the computation is given the
  // texts.
  y.startDay = JULDATE2::TextToDays(a);
  y.endDay = JULDATE2::TextToDays(end);
  int months =
      12 - static_cast<int>(rt::Val(y.begin.substr(0, 2))) + static_cast<int>(rt::Val(y.end.substr(0, 2)));
  if (months > 12) months -= 12;
  y.shortYearFraction = static_cast<float>(months) / 12.0f;
  return y;
}

// Only the first character counts. Digits stand for themselves, and "A" and "B" in either case
// extend the range to 10 and 11. Anything else, including an empty field, gives 0, for which
// MethodName has no name.
int16_t MethodCode(const std::string& letter) {
  const char c = letter.empty() ? ' ' : letter[0];
  if (c >= '0' && c <= '9') return static_cast<int16_t>(c - '0');
  if (c == 'A' || c == 'a') return 10;
  if (c == 'B' || c == 'b') return 11;
  return 0;
}

// A life entered as 27 or 31 stands for 27.5 or 31.5 years, which Classify later compares exactly.
// Both whole numbers and both halves are exact in a float, so the equality tests hold; other
// lives, such as 39, pass unchanged.
float LifeOf(const std::string& text) {
  const auto life = static_cast<float>(rt::Val(text));
  if (life == 27) return 27.5f;
  if (life == 31) return 31.5f;
  return life;
}

// Several codes share a name, so the name cannot be turned back into a code. Codes 1 to 11 all
// have one; an empty result means there is no method to show.
std::string MethodName(int code) {
  switch (code) {
    case 3:
    case 4:
    case 6:
    case 10:
      return "SL";
    case 5:
      return "PRE";
    case 1:
    case 7:
      return "DDB";
    case 2:
    case 8:
      return "150DB";
    case 9:
      return "125DB";
    case 11:
      return "SYD";
    default:
      return "";
  }
}

// Turns the record's text fields into the inputs of the computation. The structure is reset first
// so that nothing of an earlier asset remains in it; the call count and recovery year are carried
// over the reset because they belong to the sequence of computations, not to the asset.
void UnpackAsset(const AssetRecord& r, const TaxYear& year, AssetValues& v) {
  AssetComputation& c = v.c;
  const int16_t calls = c.callCount;
  const int16_t recoveryYear = c.taxYearRecoveryYear;
  c = AssetComputation{};
  c.callCount = calls;
  c.taxYearRecoveryYear = recoveryYear;
  for (int b = 1; b <= kBooks; ++b) {
    // Books 2 and 5 read the federal fields here, which gives them the same inputs as book 1.
    const BookFields& f = FieldsOfBook(b);
    c.cost[b] = AmountOf(r.Cost(f));
    c.section179[b] = AmountOf(r.Section179(f));
    c.priorIn[b] = AmountOf(r.Prior(f));
    c.current[b] = AmountOf(r.Current(f));
    v.methodLetter[b] = r.Method(f);
    c.method[b] = MethodCode(r.Method(f));
    c.life[b] = LifeOf(r.Life(f));
    c.convention[b] = r.Convention(f);
  }
  v.description = Text::Trim(r.Description());
  // Raised to upper case once, as Classify and the listing compare the type with capital letters.
  v.type = Text::UpperCase(r.PropertyType());
  v.creditCode = r.CreditCode();
  c.dateInService = r.DateInService();
  c.averaging = "1";
  c.beginForMonths = year.begin;
  c.beginForYears = year.begin;
  c.taxYearEnd = year.end;
  c.creditCode = r.CreditCode();
  c.creditTaken = AmountOf(r.CreditAmount1()) + AmountOf(r.CreditAmount2());
  c.shortFirstYearStart = "010180";
  c.propertyType = v.type;
  c.businessUse = static_cast<int16_t>(rt::Val(r.BusinessUse()));
  c.yearsToCompute = 1;
  c.salvage = AmountOf(r.Salvage());
  c.disposalDate = r.DisposalDate();
  c.shortYearFactor = year.shortYearFraction;
}

// Files one computed asset under the categories it belongs to. The categories do not exclude one
// another: an asset can stand in 10 for the state, in 1 for its Section 179 amount and in 8 for
// the minimum tax at once.
void Classify(Machine& m, const TaxYear& year, const AssetValues& v, int64_t position,
              Categories& categories) {
  const AssetComputation& c = v.c;
  auto add = [&](int k) { categories[static_cast<std::size_t>(k)].push_back(position); };
  std::string disposal = c.disposalDate;
  const int32_t disposalDay = Text::IsBlank(disposal) ? 0 : JULDATE2::TextToDays(disposal);
  // An asset disposed of before the tax year appears in no category, while one disposed of during
  // the year stays in. A blank disposal date, or one that converts to 0, counts as not disposed.
  if (disposalDay != 0 && disposalDay < year.startDay) return;
  if (v.type == "M") {
    add(c.taxYearRecoveryYear == 1 ? 7 : 11);
    return;
  }
  // The element is read only if the array contains it. "Y" there keeps the asset out of categories
  // 8, 9 and 10.
  const bool noAmt = m.cb.EntryText32.Contains(kNoAmtOption) &&
                     Text::UpperCase(Text::Trim(m.cb.EntryText32(kNoAmtOption).Str())) == "Y";
  if (!noAmt) add(10);
  const bool listed = v.type == "A" || v.type == "O";
  if (listed) {
    // Exactly 50 percent belongs to category 6, in line with the "50% OR less" of its heading.
    add(c.businessUse > 50 ? 5 : 6);
  } else {
    if (c.taxYearRecoveryYear == 1 && v.type != "R" && c.section179[kFederal] > Currency()) add(1);
    if (!c.deduction[kFederal].IsZero()) {
      std::string date = c.dateInService;
      const bool thisYear = JULDATE2::TextToDays(date) >= year.startDay;
      const float life = c.life[kFederal];
      const int method = c.method[kFederal];
      // Only property placed in service since the start of the tax year gets this far. Type "R"
      // passes with any life, but the inner test still needs 31.5 or 39 for category 3 and 27.5
      // for category 2; with another life it enters neither.
      if ((method == 1 || method == 2 || method == 3) && thisYear &&
          (v.type == "R" || life == 27.5f || life == 31.5f || life == 39.0f)) {
        if (life == 31.5f || life == 39.0f)
          add(3);
        else if (life == 27.5f)
          add(2);
      } else if (method == 4 && thisYear && life == 40.0f) {
        add(4);
      }
    }
  }
  if (noAmt) return;
  const std::string t = Text::Trim(v.type);
  const bool found = t.empty() || t == "N" || t == "U" || t == "A" || t == "O" || t == "R";
  // Types other than blank and the five letters take no part in the minimum tax categories.
  if (!found) return;
  // One positive amount in either book is enough. The test after rounding then drops an asset
  // whose two amounts both come to zero.
  if (!(c.current[kFederal] > Currency() || c.current[kAmtBookNumber] > Currency())) return;
  const Currency regular = Rounded(c.current[kFederal]);
  const Currency amt = Rounded(c.current[kAmtBookNumber]);
  if (regular.IsZero() && amt.IsZero()) return;
  // Characters 5 and 6 of MMDDYY are the year. "031095" gives 95 and category 8; "070185" gives 85
  // and category 9, but only for type "R", as other property of those years is not listed.
  const auto yy = static_cast<int>(rt::Val(c.dateInService.substr(4, 2)));
  if (yy <= 86) {
    if (v.type == "R") add(9);
  } else {
    add(8);
  }
}

void DepreciationSchedules(Machine& m, const std::string& activityCode, const std::string& title) {
  Pass(m, activityCode, title).Run();
}

// Does not touch the line count of the running report, so the caller has to set it when it prints
// a heading.
void PrintScheduleHeading(Machine& m) {
  const int width = ChannelWidth(m);
  PrintScheduleLine(m, "");
  PrintScheduleLine(m, "");
  PrintScheduleLine(m, std::string(24, ' ') + "Supporting Schedules" + std::string(26, ' ') + "19" +
                           Text::Trim(m.cb.TaxYearDigits));
  const std::string type = Text::Trim(m.cb.ReturnTypeLetter);
  const std::string& name = m.cb.HeadingVars(1);
  const std::string& number = m.cb.HeadingVars(6);
  if (type == "I")
    PrintScheduleLine(m,
                      PADSTR::LeftJustify("Name: " + name, " ", 57) + " SSN: " + INDASH::INDASH(number, "S"));
  else
    PrintScheduleLine(
        m, PADSTR::LeftJustify("Company: " + name, " ", 54) + " EIN: " + INDASH::INDASH(number, "E"));
  PrintScheduleLine(m, Text::Repeat("*", width));
  PrintScheduleLine(m, "");
}

void PrintScheduleLine(Machine& m, const std::string& text) {
  const int width = ChannelWidth(m);
  // Brings the text to the channel's width; a width of 0 or less means the text is printed as it
  // stands.
  m.rt.Files().PrintLine(ChannelFile(m),
                         width > 0 ? PADSTR::LeftJustify(text, " ", static_cast<int16_t>(width)) : text);
}

void PrintHeaderLines(Machine& m, const std::array<std::string, 7>& lines) {
  std::size_t last = 0;
  for (std::size_t i = lines.size() - 1; i >= 1 && last == 0; --i) {
    if (!Text::IsBlank(lines[i])) last = i;
  }
  for (std::size_t i = 1; i <= last; ++i) PrintScheduleLine(m, Text::Trim(lines[i]) == "." ? "" : lines[i]);
  PrintScheduleLine(m, Text::Repeat("-", ChannelWidth(m)));
}

}  // namespace taxsuite::DEPRSCH1
