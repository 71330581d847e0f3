#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "calc_business/PCOMP08.h"
#include "prep_k1/K1Shares.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"
#include "standins/STARTER.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;
using rt::Currency;

constexpr int kRecordLength = 1900;
constexpr const char* kDataFile = "PARTNERS.P02";

// A partner record as the allocation left it in data file 2.
struct PartnerRecord {
  std::map<int, std::string> d;  // class D fields, trimmed
  std::map<int, char> a;         // class A fields
  std::string D(int field) const { return d.at(field); }
  bool Yes(int field) const { return a.at(field) == 'Y'; }
};

// Percentages as the K-1 stage takes them: rounded half up to four places, as fractions.
double Fraction(const PartnerRecord& pr, int field, int fallback) {
  const std::string& text = pr.D(field).empty() ? pr.D(fallback) : pr.D(field);
  return std::floor(rt::Val(text) * 10000 + 0.5) / 10000 / 100;
}
Currency BySign(Currency total, double profit, double loss) {
  if (total > Currency{}) return rt::RoundedProduct(total.ToDouble() * profit);
  if (total < Currency{}) return rt::RoundedProduct(total.ToDouble() * loss);
  return {};
}

// What the return's net income is built of: items 0 to 11, less 12 to 16, 38 and 41.
Currency NetIncome(const std::vector<Currency>& items) {
  Currency net;
  for (int i = 0; i <= 11; ++i) net += items[static_cast<std::size_t>(i)];
  for (int i : {12, 13, 14, 15, 16, 38, 41}) net -= items[static_cast<std::size_t>(i)];
  return net;
}

class AllocationTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    fs::copy_file(test::Fixture("partnership/PPART.LAY"), "PPART.LAY");
  }

  // The fixture's return, its partner records taking the extra fields given, then further return lines.
  void Start(const std::vector<std::string>& partnerExtras = {}, const std::string& lines = "") {
    std::istringstream in(test::ReadFile(test::Fixture("partnership/PARTNERS.RET")));
    std::string text, line;
    std::size_t partner = 0;
    while (std::getline(in, line)) {
      if (line.rfind("record 2:", 0) == 0 && partner < partnerExtras.size())
        line += " " + partnerExtras[partner];
      if (line.rfind("record 2:", 0) == 0) ++partner;
      text += line + "\n";
    }
    StartText(text + lines);
  }
  // The fixture's return without its partner records, then `lines` (records of their own among them).
  void StartWithRecords(const std::string& lines) {
    std::istringstream in(test::ReadFile(test::Fixture("partnership/PARTNERS.RET")));
    std::string text, line;
    while (std::getline(in, line)) {
      if (line.rfind("record ", 0) != 0) text += line + "\n";
    }
    StartText(text + lines);
  }
  void StartText(const std::string& text) {
    test::WriteFile("PARTNERS.RET", text);
    STARTER::Start(M(), "PARTNERS.RET", "PARTNERS.RET");
  }
  void Run() { PCOMP08::AllocateScheduleK1(M()); }

  Machine& M() { return *m_; }
  Currency& A(int slot) { return m_->cb.AmountsArray(slot); }
  std::string H(int field) { return Text::RTrim(m_->cb.EntryText73(field).Str()); }

  // Reads data file 2 back through the data-file layer (after the allocation, which closed it).
  std::vector<PartnerRecord> Partners() {
    auto& cb = m_->cb;
    const int16_t saved = cb.CurrentDataFile;
    cb.CurrentDataFile = 2;
    INPUT8::ReadLayout(M());
    INPUT8::OpenDataFile(M());
    std::vector<PartnerRecord> partners;
    for (int r = 1; r <= INPUT8::RecordCount(M()); ++r) {
      INPUT8::ReadRecord(M(), r);
      INPUT8::UnpackRecord(M());
      PartnerRecord pr;
      for (int j = 1; j <= cb.FieldLayout.UBound(); ++j) {
        const char letter = cb.FieldLayout(j).ClassLetter();
        const int n = cb.FieldLayout(j).Number();
        if (letter == 'D') pr.d[n] = Text::Trim(cb.EntryText15(n).Str());
        if (letter == 'A') pr.a[n] = cb.ReturnFlags(n).View().front();
      }
      partners.push_back(pr);
    }
    INPUT8::CloseDataFile(M(), 2);
    cb.CurrentDataFile = saved;
    return partners;
  }

  // The share of item i of a partner other than the designated one, found the way the K-1 stage finds it
  // from the slots the allocation leaves and the partner's own entries.
  Currency K1Share(const PartnerRecord& pr, int i) {
    const Currency total = A(400 + i);
    const double p = Fraction(pr, 357, 356);
    const double q = Fraction(pr, 360, 359);
    std::optional<Currency> flagged;
    const int amountField = i < 45 ? 368 + i : 366 + i;
    if (pr.Yes(68) && !pr.D(amountField).empty()) {
      flagged = AmountOf(pr.D(amountField));
    } else if (pr.Yes(68) && !pr.D(amountField + 100).empty()) {
      flagged = rt::RoundedProduct(rt::Val(pr.D(amountField + 100)) * total.ToDouble() / 100);
    }
    if (A(750) == Currency::FromInt(1)) return flagged ? *flagged : BySign(total, p, q);
    if (A(754) != Currency::FromInt(1)) return BySign(total, p, q);
    if (flagged) return *flagged;
    const Currency special = A(800 + i);
    if (special.IsZero()) return BySign(total, p, q);
    const double rest = (total - special).ToDouble();
    if (total > Currency{} && !A(900 + i).IsZero())
      return rt::RoundedProduct(rest * p / (A(900 + i).ToDouble() / 100));
    if (total < Currency{} && !A(950 + i).IsZero())
      return rt::RoundedProduct(rest * q / (A(950 + i).ToDouble() / 100));
    return {};
  }
  // The designated partner's: its own entry where the allocation marked the item its own, else 460 + i.
  Currency DesignatedShare(const PartnerRecord& pr, int i) {
    if (A(850 + i) != Currency::FromInt(1)) return A(460 + i);
    const int amountField = i < 45 ? 368 + i : 366 + i;
    if (!pr.D(amountField).empty()) return AmountOf(pr.D(amountField));
    return rt::RoundedProduct(rt::Val(pr.D(amountField + 100)) * A(400 + i).ToDouble() / 100);
  }

  struct Checks {
    bool items = true;       // every item's shares add to its total
    bool analysis = true;    // the analysis of net income adds to Schedule K's
    bool remainders = true;  // the designated partner took the remainders of D142 and the capital columns
    // Also the items the designated partner has special, which take no remainder and need not add up.
    bool designatedSpecialItems = true;
  };

  void ExpectProperties(const std::string& label, Checks checks) {
    const std::vector<PartnerRecord> partners = Partners();
    const auto designated = static_cast<std::size_t>(A(752).Raw() / Currency::kScale - 1);
    ASSERT_LT(designated, partners.size()) << label;

    std::vector<Currency> totals;
    for (int i = 0; i < 49; ++i) totals.push_back(A(400 + i));
    if (checks.items) {
      for (int i = 0; i < 49; ++i) {
        if (i == 45 || i == 46) continue;  // distributions: the capital columns divide them
        if (!checks.designatedSpecialItems && A(850 + i) == Currency::FromInt(1)) continue;
        Currency sum = DesignatedShare(partners[designated], i);
        for (std::size_t r = 0; r < partners.size(); ++r) {
          if (r != designated) sum += K1Share(partners[r], i);
        }
        EXPECT_EQ(sum, totals[static_cast<std::size_t>(i)]) << label << ": item " << i << " shares";
      }
    }
    if (checks.analysis) {
      Currency analysis;
      for (int slot = 31; slot <= 42; ++slot) analysis += A(slot);
      EXPECT_EQ(analysis, NetIncome(totals)) << label << ": the analysis of net income";
    }

    // Ending percentages add to 100; the ending capital accounts reconcile with the year's movements.
    Currency pct, ending, positive, contributed;
    for (const PartnerRecord& pr : partners) {
      pct += AmountOf(pr.D(276));
      const Currency capital = AmountOf(pr.D(277));
      ending += capital;
      if (capital > Currency{}) positive += capital;
      if (pr.Yes(89) && !pr.D(364).empty()) contributed += AmountOf(pr.D(364));
    }
    EXPECT_EQ(pct, Currency::FromInt(100)) << label << ": ending percentages";
    EXPECT_EQ(ending, A(512) + A(374) - A(517) + contributed) << label << ": ending capital";
    EXPECT_EQ(positive, A(384)) << label << ": slot 384";
    if (checks.remainders) {
      auto& d = m_->cb.EntryText15;
      EXPECT_EQ(A(367) + A(368), AmountOf(d(142).Str())) << label << ": D142";
      EXPECT_EQ(A(512), AmountOf(d(156).Str())) << label << ": beginning capital";
      EXPECT_EQ(A(374), AmountOf(d(157).Str()) - AmountOf(d(160).Str()) + A(61))
          << label << ": M-2 income lines";
      EXPECT_EQ(A(782) + A(790), AmountOf(d(158).Str())) << label << ": distributions of money";
      EXPECT_EQ(A(783) + A(791), AmountOf(d(159).Str())) << label << ": distributions of property";
    }
  }

  void ExpectSlots(const std::string& label, const std::vector<std::pair<int, const char*>>& slots) {
    for (const auto& [slot, amount] : slots) {
      EXPECT_EQ(A(slot), AmountOf(amount))
          << label << ": slot " << slot << " expected " << amount << ", got " << rt::Str(A(slot));
    }
  }

 private:
  std::unique_ptr<Machine> m_ = std::make_unique<Machine>();
};

// Three partners 50 / 30 / 20, partner 2 designated: every figure worked out by hand.
TEST_F(AllocationTest, SampleReturnSharesRemaindersAndRecords) {
  Start();
  // Mark the fillers of every record: the X filler (bytes 5-7) is blanked, the Y filler (1877-1878) and the
  // bytes no field covers are kept.
  std::string bytes = test::ReadFile(kDataFile);
  ASSERT_EQ(bytes.size(), 3u * kRecordLength);
  for (std::size_t r = 0; r < 3; ++r) {
    bytes.replace(r * kRecordLength + 5, 3, "xxx");
    bytes.replace(r * kRecordLength + 1877, 23, std::string(23, 'y'));
  }
  test::WriteFile(kDataFile, bytes);
  M().cb.CurrentDataFile = 5;
  Run();

  ExpectSlots(
      "sample",
      {
          {400, "10000"},   {401, "-3001"}, {412, "700"},  {460, "3000"}, {461, "-901"},  {472, "210"},
          {31, "3150"},     {33, "1889"},   {40, "1260"},  {367, "703"},  {368, "300"},   {514, "14003"},
          {515, "6000"},    {512, "20003"}, {376, "7700"}, {377, "3300"}, {374, "11000"}, {782, "2100"},
          {790, "900"},     {783, "420"},   {791, "180"},  {517, "3600"}, {520, "1080"},  {380, "6000"},
          {381, "3300"},    {382, "1080"},  {383, "8220"}, {379, "8220"}, {384, "27403"}, {386, "70.0033"},
          {385, "29.9967"}, {537, "1000"},  {538, "-700"}, {539, "200"},  {540, "-140"},  {550, "4000"},
          {551, "-900"},    {559, "1200"},  {560, "-270"}, {570, "2500"}, {574, "700"},   {590, "750"},
          {594, "210"},     {643, "3000"},  {644, "600"},  {362, "3"},    {1101, "3"},    {752, "2"},
          {750, "0"},       {754, "0"},     {1104, "1"},   {1105, "1"},   {1106, "2"},    {1102, "1"},
          {1103, "1"},      {1107, ".2"},   {756, "100"},  {757, "100"},  {764, "100"},   {765, "100"},
          {766, "100"},     {767, "100"},   {900, "0"},
      });
  ExpectProperties("sample", {});

  // The first partner marked in A90 names the return's partner.
  EXPECT_EQ(H(4), "Beta Brown");
  EXPECT_EQ(H(5), "12 Main Street");
  EXPECT_EQ(H(6), "Springfield, IL 62701");
  EXPECT_EQ(Text::Trim(M().cb.EntryText15(29).Str()), "222-22-2222");
  EXPECT_EQ(M().cb.CurrentDataFile, 5);
  EXPECT_EQ(M().cb.DataFileTable(2).OpenFlag(), 0);

  const std::vector<PartnerRecord> partners = Partners();
  ASSERT_EQ(partners.size(), 3u);
  const char* const pct[] = {"50.0018", "29.9967", "20.0015"};
  const char* const capital[] = {"13702", "8220", "5481"};
  const char* const entered[] = {"50", "30", "20"};
  for (std::size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(partners[r].D(276), pct[r]) << "partner " << r + 1;
    EXPECT_EQ(partners[r].D(277), capital[r]) << "partner " << r + 1;
    EXPECT_EQ(partners[r].D(361), entered[r]) << "partner " << r + 1;
  }
  bytes = test::ReadFile(kDataFile);
  for (std::size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(bytes.substr(r * kRecordLength + 5, 3), "   ") << "record " << r + 1;
    EXPECT_EQ(bytes.substr(r * kRecordLength + 1877, 23), std::string(23, 'y')) << "record " << r + 1;
  }
}

struct Regime {
  const char* name;
  std::vector<std::string> partners;  // extra fields of partners 1 to 3
  const char* lines;                  // further return lines
  std::vector<std::pair<int, const char*>> slots;
  bool analysisAddsUp = true;
  bool remainders = true;
};

const Regime kRegimes[] = {
    {"no special allocations",
     {},
     "",
     {{460, "3000"}, {461, "-901"}, {472, "210"}, {31, "3150"}, {900, "0"}}},
    {"special amounts",
     {"A68=\"Y\" D368=\"6000\"", "", "A68=\"Y\" D480=\"50\""},
     "",
     {{754, "1"},
      {800, "6000"},
      {812, "350"},
      {900, "50"},
      {912, "80"},
      {901, "100"},
      {850, "0"},
      {460, "2400"},
      {461, "-901"},
      {472, "131"},
      {31, "4281"},
      {33, "1368"},
      {40, "650"}}},
    {"special percentages",
     {"A68=\"Y\" D468=\"60\"", "", "A68=\"Y\" D469=\"25\""},
     "",
     {{800, "6000"},
      {801, "-750"},
      {900, "50"},
      {951, "80"},
      {460, "2400"},
      {461, "-844"},
      {472, "210"},
      {31, "4243"},
      {33, "1346"},
      {40, "710"}}},
    // The designated partner's own item stays out of 460; a special amount of 0 still counts as special.
    {"designated partner's special amounts",
     {"", "A68=\"Y\" D368=\"1000\"", "A68=\"Y\" D369=\"0\""},
     "",
     {{800, "1000"},
      {850, "1"},
      {900, "70"},
      {801, "0"},
      {951, "80"},
      {460, "0"},
      {461, "-1501"},
      {31, "4579"},
      {33, "-711"},
      {40, "2431"}}},
    {"own D142 amounts",
     {"D352=\"400\""},
     "",
     {{763, "1"},
      {758, "400"},
      {756, "50"},
      {757, "50"},
      {369, "1"},
      {367, "641"},
      {368, "362"},
      {900, "100"}}},
    {"own capital columns",
     {"A89=\"Y\" D365=\"12000\" D364=\"500\"", "", "A89=\"Y\" D366=\"2000\" D367=\"1000\""},
     "",
     {{755, "1"},       {759, "12000"},   {760, "2000"}, {761, "1000"},  {762, "0"},    {764, "80"},
      {765, "50"},      {766, "80"},      {767, "100"},  {514, "15201"}, {515, "4802"}, {376, "7625"},
      {377, "3375"},    {782, "2250"},    {790, "750"},  {783, "420"},   {791, "180"},  {384, "27903"},
      {386, "74.0279"}, {385, "25.9721"}, {379, "7247"}, {1110, "0"}}},
    {"answers: own beginning capital and distributions, partners to report, an entered analysis",
     {"D365=\"9000\" D367=\"1000\" D278=\"100\"", "D365=\"7000\" D367=\"800\"",
      "D365=\"4000\" D367=\"400\" D278=\"50\""},
     "A87 = \"Y\"\nA88 = \"Y\"\nC4 = \"5\"\nD85 = \"777\"\n",
     {{514, "13000"},
      {515, "7000"},
      {512, "20000"},
      {782, "1400"},
      {783, "150"},
      {790, "800"},
      {791, "0"},
      {643, "2200"},
      {644, "150"},
      {384, "28650"},
      {386, "66.8412"},
      {385, "33.1588"},
      {362, "5"},
      {31, "777"},
      {33, "1889"},
      {40, "1260"}},
     false,
     false},
    {"answer: the designated partner takes its own shares",
     {},
     "A92 = \"Y\"\n",
     {{750, "1"},
      {367, "703"},
      {368, "301"},
      {515, "6001"},
      {377, "3300"},
      {790, "900"},
      {791, "180"},
      {460, "3000"},
      {384, "27404"},
      {386, "70.0007"},
      {385, "29.9993"}},
     true,
     false},
};

TEST_F(AllocationTest, RegimesOfSpecialAllocationsCapitalColumnsAndAnswers) {
  for (const Regime& c : kRegimes) {
    SCOPED_TRACE(c.name);
    Start(c.partners, c.lines);
    Run();
    ExpectSlots(c.name, c.slots);
    ExpectProperties(c.name, {true, c.analysisAddsUp, c.remainders});
    fs::remove(kDataFile);
  }
}

// A loss year: the whole-number part of a negative share floors (-2,000.2 + 0.5 gives -2,000, not -1,999).
TEST_F(AllocationTest, LossYearSharesFloor) {
  Start(
      {},
      "AmountsArray(43) = -10001\nAmountsArray(30) = -13702\nAmountsArray(61) = -12000\nD142 = \"-1003\"\n");
  Run();
  ExpectSlots("loss year", {{460, "-3001"},
                            {461, "-901"},
                            {472, "210"},
                            {31, "-6850"},
                            {33, "-4112"},
                            {40, "-2740"},
                            {367, "-702"},
                            {368, "-301"},
                            {376, "-7000"},
                            {377, "-3000"},
                            {384, "6403"},
                            {379, "1920"}});
  ExpectProperties("loss year", {});
}

// Thirds as 33.3333 / 33.3333 / 33.3334: the percentage sums round to 100 and the profit and loss fractions
// add to 1, but the capital fractions, summed to four places as they stand in slot 1107, add to 0.9999: the
// designated partner then takes its own share of the capital columns, not their remainders.
TEST_F(AllocationTest, ThirdsSplitFollowsTheFourPlaceSums) {
  StartWithRecords(
      "AmountsArray(19) = 0\nD43 = \"\"\nAmountsArray(30) = 10000\nD142 = \"1000\"\nD156 = \"10000\"\n"
      "D159 = \"\"\n"
      "record 2: A63=\"1\" A64=\"C\" D357=\"33.3333\" D360=\"33.3333\" D361=\"33.3333\"\n"
      "record 2: A63=\"1\" A64=\"E\" D357=\"33.3333\" D360=\"33.3333\" D361=\"33.3333\"\n"
      "record 2: A63=\"3\" A64=\"N\" D357=\"33.3334\" D360=\"33.3334\" D361=\"33.3334\"\n");
  Run();
  ExpectSlots("thirds", {{756, "100"},    {757, "100"},  {764, "100"},    {765, "100"},    {1104, "1"},
                         {1105, "1"},     {1106, "2"},   {1107, ".3333"}, {1102, ".9999"}, {1103, "0"},
                         {460, "3334"},   {31, "3333"},  {35, "3334"},    {42, "3333"},    {367, "666"},
                         {368, "334"},    {376, "7334"}, {377, "3666"},   {514, "6666"},   {515, "3333"},
                         {512, "9999"},   {782, "2000"}, {790, "1000"},   {384, "17999"},  {386, "66.6704"},
                         {385, "33.3296"}});
  // D142 and the income lines give the designated partner the remainder, the capital columns do not.
  ExpectProperties("thirds", {true, true, false});
}

// A negative total that special allocations overshoot leaves the designated partner the positive remainder:
// item 1 is -3,001, partner 1 takes -4,000 and partner 3 gets 999 / 0.5 x 0.2 = 400, so partner 2 takes
// -3,001 + 4,000 - 400 = 599.
TEST_F(AllocationTest, NegativeTotalOvershotBySpecialAllocations) {
  Start({"A68=\"Y\" D369=\"-4000\""});
  Run();
  ExpectSlots("overshoot", {{801, "-4000"}, {951, "50"}, {461, "599"}, {460, "3000"}});
  ExpectProperties("overshoot", {});
}

// The designated partner takes T - A(i) whatever the signs, 0 included, and a special percentage whose share
// rounds to 0 is still that partner's special share. Only item 0 (slot 43) or item 1 (slot 19) has a total.
TEST_F(AllocationTest, DesignatedRemainderWhateverTheSign) {
  struct Case {
    const char* name;
    std::string lines;
    std::vector<std::pair<int, const char*>> slots;
  };
  auto partner = [](const char* pct, const char* type, const std::string& extra = "") {
    return std::string("record 2: A63=\"1\" A64=\"") + type + "\" D357=\"" + pct + "\" D360=\"" + pct +
           "\" D361=\"" + pct + "\" " + extra + "\n";
  };
  const Case kCases[] = {
      // Partner 2 takes its special -150 of -100; partner 1 is left -100 + 150 = 50.
      {"a special above a negative total",
       "AmountsArray(19) = -100\nC28 = \"1\"\n" + partner("50", "C") +
           partner("50", "I", "A68=\"Y\" D369=\"-150\""),
       {{801, "-150"}, {461, "50"}, {31, "50"}, {33, "-150"}}},
      // -3 x 0.2 = -0.6, whole part of -0.1 is -1 for each of four; the designated partner's -3 + 4 = 1.
      {"five at 20 % of -3",
       "AmountsArray(19) = -3\nC28 = \"3\"\n" + partner("20", "C") + partner("20", "C") + partner("20", "C") +
           partner("20", "C") + partner("20", "C"),
       {{461, "1"}, {31, "-3"}}},
      // A special of 59 on an item of 0: the others get 0, the designated partner 0 - 59.
      {"a special on a total of 0",
       "AmountsArray(43) = 0\nC28 = \"1\"\n" + partner("50", "C") +
           partner("50", "I", "A68=\"Y\" D368=\"59\""),
       {{800, "59"}, {460, "-59"}, {31, "-59"}, {33, "59"}}},
      // 1 % of 13 is 0.13, a special share of 0, not a plain 50 % share of 7: the designated partner
      // takes 13.
      {"1 % of 13, two partners",
       "AmountsArray(19) = 13\nC28 = \"2\"\n" + partner("50", "C", "A68=\"Y\" D469=\"1\"") +
           partner("50", "I"),
       {{801, "0"}, {901, "50"}, {461, "13"}, {31, "0"}, {33, "13"}}},
      // The same beside a plain 25 % partner: 13 x 0.25 = 3.25 is 3; the designated partner 13 - 3 = 10.
      {"1 % of 13, three partners",
       "AmountsArray(19) = 13\nC28 = \"3\"\n" + partner("50", "C", "A68=\"Y\" D469=\"1\"") +
           partner("25", "I") + partner("25", "P"),
       {{461, "10"}, {31, "0"}, {33, "3"}, {34, "10"}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    StartWithRecords("AmountsArray(43) = 0\nAmountsArray(19) = 0\nD43 = \"\"\n" + c.lines);
    Run();
    ExpectSlots(c.name, c.slots);
    ExpectProperties(c.name, {});
    fs::remove(kDataFile);
  }
}

// Four partners 40 / 30 / 17.5 / 12.5, each designated in turn, with an item of each kind: 10,001 with a 10 %
// special of partner 3; -3,001 overshot by partner 2's -4,000; -3 with partner 1's 1 % (a special of 0); 0
// with partner 4's 59; 700 with no special.
TEST_F(AllocationTest, EachPartnerDesignated) {
  const std::string lines =
      "AmountsArray(43) = 10001\nAmountsArray(19) = -3001\nAmountsArray(20) = -3\nAmountsArray(21) = 0\n"
      "D43 = \"700\"\n"
      "record 2: A63=\"1\" A64=\"C\" D357=\"40\" D360=\"40\" D361=\"40\" A68=\"Y\" D470=\"1\"\n"
      "record 2: A63=\"1\" A64=\"I\" D357=\"30\" D360=\"30\" D361=\"30\" A68=\"Y\" D369=\"-4000\"\n"
      "record 2: A63=\"2\" A64=\"P\" D357=\"17.5\" D360=\"17.5\" D361=\"17.5\" A68=\"Y\" D468=\"10\"\n"
      "record 2: A63=\"2\" A64=\"E\" D357=\"12.5\" D360=\"12.5\" D361=\"12.5\" A68=\"Y\" D374=\"59\"\n";
  // Item 0: 1,000 to partner 3, 9,001 / 0.825 to the others: 4,364, 3,273, 1,364. Item 1: 999 / 0.7 to
  // partners 1, 3 and 4: 571, 250, 178. Item 2: partner 1's 0; -0.9, -0.525 and -0.375 give -1, -1 and 0.
  // Item 12: 280, 210, 122.5 and 87.5 give 280, 210, 123 and 88.
  struct Case {
    const char* c28;
    std::vector<std::pair<int, const char*>> slots;
    bool analysis;  // false where the designated partner's own special leaves an item not adding up
  };
  const Case kCases[] = {
      {"1", {{460, "4364"}, {461, "571"}, {462, "0"}, {852, "1"}, {466, "-59"}, {472, "279"}}, false},
      {"2", {{460, "3273"}, {461, "0"}, {851, "1"}, {462, "-2"}, {466, "-59"}, {472, "209"}}, true},
      {"3", {{460, "0"}, {850, "1"}, {461, "250"}, {462, "-2"}, {466, "-59"}, {472, "122"}}, true},
      {"4", {{460, "1364"}, {461, "178"}, {462, "-1"}, {466, "0"}, {856, "1"}, {472, "87"}}, false},
  };
  for (const Case& c : kCases) {
    const std::string label = std::string("partner ") + c.c28 + " designated";
    SCOPED_TRACE(label);
    StartWithRecords(lines + "C28 = \"" + c.c28 + "\"\n");
    Run();
    ExpectSlots(label, c.slots);
    ExpectProperties(label, {true, c.analysis, true, false});
    fs::remove(kDataFile);
  }
}

// Many partnerships drawn at random (2 to 6 partners, uneven profit and loss percentages that total 100, the
// designated partner anywhere, special amounts and percentages, items of every sign, 0, a few dollars and
// cents): on the K-1 pages every item's shares add up to its total. Left out: the items the designated
// partner has special (they take no remainder), line 12b(1) (the page's sum of the partner's 4a to 4f), line
// 15a (self-employment, by partner type) and the distributions (the capital columns).
TEST_F(AllocationTest, RandomPartnershipsAddUpOnTheK1Pages) {
  // The source of each item of 0 to 44 but 17 and 27: a slot, or a class D field.
  const std::pair<int, int> kSlotItems[] = {{0, 43},   {1, 19},   {2, 20},   {6, 21},  {7, 22},  {9, 23},
                                            {10, 24},  {11, 44},  {13, 25},  {15, 26}, {18, 28}, {19, 638},
                                            {20, 639}, {21, 640}, {22, 641}, {26, 45}, {30, 391}};
  const std::pair<int, int> kFieldItems[] = {
      {3, 34},  {4, 35},  {5, 36},  {8, 39},  {12, 43}, {14, 45}, {16, 48}, {23, 56}, {24, 57},
      {25, 58}, {28, 61}, {29, 62}, {31, 64}, {32, 65}, {33, 66}, {34, 67}, {35, 68}, {36, 71},
      {37, 72}, {38, 77}, {39, 78}, {40, 79}, {41, 80}, {42, 81}, {43, 82}, {44, 83}};
  // Page 2's lines of items 27 to 48.
  const int kPage2Lines[] = {5,  6,  7,  8,  9,  10, 11, 12, 13, 16, 17,
                             20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31};
  auto lineOf = [&](int item) { return item < 27 ? 37 + item : kPage2Lines[item - 27]; };

  std::mt19937 random(27);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto amount = [&](bool cents) {
    const int sign = below(2) == 0 ? -1 : 1;
    std::string text;
    switch (below(5)) {
      case 0:
        return std::string("0");
      case 1:
        text = std::to_string(1 + below(9));  // a few dollars
        break;
      default:
        text = std::to_string(below(100000));
    }
    if (cents && below(3) == 0) text += "." + std::to_string(10 + below(90));
    return (sign < 0 ? "-" : "") + text;
  };
  // n percentages with four places that total exactly 100, none below 1.
  auto split = [&](int n) {
    std::vector<int> units(static_cast<std::size_t>(n), 10000);
    for (int left = 1000000 - 10000 * n; left > 0;) {
      const int piece = std::min(left, 1 + below(200000));
      units[static_cast<std::size_t>(below(n))] += piece;
      left -= piece;
    }
    std::vector<std::string> pct;
    for (int u : units) pct.push_back(Text::Trim(rt::Str(u / 10000.0)));
    return pct;
  };
  const char* const kPercents[] = {"1", ".5", "12.5", "33.3333", "50", "100", "7.25", "0"};
  const char* const kTypes[] = {"C", "A", "I", "P", "E", "N"};

  for (int partnership = 1; partnership <= 150; ++partnership) {
    const int count = 2 + below(5);
    const int designated = 1 + below(count);
    std::string lines = "C28 = \"" + std::to_string(designated) + "\"\n";
    std::vector<std::string> drawn(49, "0");  // each item's amount as the return gives it
    for (const auto& [item, slot] : kSlotItems) {
      std::string& text = drawn[static_cast<std::size_t>(item)];
      text = amount(false);
      lines += "AmountsArray(" + std::to_string(slot) + ") = " + text + "\n";
    }
    for (const auto& [item, field] : kFieldItems) {
      std::string& text = drawn[static_cast<std::size_t>(item)];
      text = amount(true);
      lines += "D" + std::to_string(field) + " = \"" + text + "\"\n";
    }
    const std::vector<std::string> profit = split(count), loss = split(count);
    for (int r = 0; r < count; ++r) {
      const auto k = static_cast<std::size_t>(r);
      lines += std::string("record 2: A63=\"") + (below(2) == 0 ? "1" : "2") + "\" A64=\"" +
               kTypes[below(6)] + "\" D357=\"" + profit[k] + "\" D360=\"" + loss[k] + "\" D361=\"" +
               profit[k] + "\"";
      if (below(5) < 2) {
        lines += " A68=\"Y\"";
        for (int i = 0; i < 45; ++i) {
          if (below(7) != 0) continue;
          if (below(2) == 0) {
            lines += " D" + std::to_string(368 + i) + "=\"" + amount(false) + "\"";
          } else {
            lines += " D" + std::to_string(468 + i) + "=\"" + kPercents[below(8)] + "\"";
          }
        }
      }
      lines += "\n";
    }
    const std::string label = "partnership " + std::to_string(partnership) + " of " + std::to_string(count) +
                              " partners, partner " + std::to_string(designated) + " designated";
    SCOPED_TRACE(label);
    StartWithRecords(lines);
    Run();
    ASSERT_EQ(A(1106), Currency::FromInt(2));

    // Each partner's K-1 pages, as the K-1 stage prepares them from its record.
    std::vector<Currency> sums(49);
    std::vector<std::string> shares(49);
    auto& cb = M().cb;
    cb.CurrentDataFile = 2;
    INPUT8::ReadLayout(M());
    INPUT8::OpenDataFile(M());
    for (int r = 1; r <= count; ++r) {
      INPUT8::ReadRecord(M(), r);
      INPUT8::UnpackRecord(M());
      cb.FormInstance = static_cast<int16_t>(r);
      K1Shares::AllocatePage1(M());
      K1Shares::AllocatePage2(M());
      for (int i = 0; i < 49; ++i) {
        const std::string line = cb.FormLines(lineOf(i));
        sums[static_cast<std::size_t>(i)] += AmountOf(line);
        shares[static_cast<std::size_t>(i)] += " " + line;
      }
    }
    INPUT8::CloseDataFile(M(), 2);
    for (int i = 0; i < 49; ++i) {
      if (i == 17 || i == 27 || i == 45 || i == 46) continue;
      // The shares are checked against the amounts drawn, not only against what the stage took for them.
      EXPECT_EQ(A(400 + i), AmountOf(drawn[static_cast<std::size_t>(i)]))
          << label << ": item " << i << " total";
      if (A(850 + i) == Currency::FromInt(1)) continue;
      EXPECT_EQ(sums[static_cast<std::size_t>(i)], A(400 + i))
          << label << ": item " << i << " total " << rt::Str(A(400 + i)) << ", shares"
          << shares[static_cast<std::size_t>(i)];
    }
    fs::remove(kDataFile);
  }
}

TEST_F(AllocationTest, OnePartnerTakesEveryTotal) {
  StartWithRecords("record 2: A63=\"1\" A64=\"A\" D357=\"100\" D360=\"100\" D361=\"100\"\n");  // C28 is 2
  Run();
  ExpectSlots("one partner", {{752, "1"},
                              {460, "10000"},
                              {461, "-3001"},
                              {472, "700"},
                              {32, "6299"},
                              {367, "0"},
                              {368, "1003"},
                              {515, "20003"},
                              {377, "11000"},
                              {790, "3000"},
                              {791, "600"},
                              {379, "27403"},
                              {384, "27403"},
                              {385, "100"},
                              {539, "1000"},
                              {540, "-700"},
                              {362, "1"}});
  ExpectProperties("one partner", {});
  const std::vector<PartnerRecord> partners = Partners();
  ASSERT_EQ(partners.size(), 1u);
  EXPECT_EQ(partners[0].D(276), "100");
  EXPECT_EQ(partners[0].D(277), "27403");
}

// Capital percentages left blank come from the contributions; the designated partner takes 100 less the rest.
TEST_F(AllocationTest, CapitalPercentagesFromContributions) {
  StartWithRecords(
      "record 2: A63=\"1\" A89=\"Y\" D364=\"1000\" D357=\"50\" D360=\"50\"\n"
      "record 2: A63=\"1\" A89=\"Y\" D364=\"2000\" D357=\"30\" D360=\"30\"\n"
      "record 2: A63=\"1\" A89=\"Y\" D364=\"3000\" D357=\"20\" D360=\"20\"\n");
  Run();
  const std::vector<PartnerRecord> partners = Partners();
  ASSERT_EQ(partners.size(), 3u);
  EXPECT_EQ(partners[0].D(361), "16.6667");
  EXPECT_EQ(partners[1].D(361), "33.3333");
  EXPECT_EQ(partners[2].D(361), "50");
  ExpectSlots("contributions", {{765, "100"},
                                {1102, "1"},
                                {1103, "1"},
                                {514, "13336"},
                                {515, "6667"},
                                {782, "2000"},
                                {790, "1000"},
                                {783, "400"},
                                {791, "200"},
                                {384, "33403"}});
  EXPECT_EQ(partners[0].D(277), "9234");
  EXPECT_EQ(partners[1].D(277), "10767");
  EXPECT_EQ(partners[2].D(277), "13402");
  ExpectProperties("contributions", {});
}

// A designated-partner number outside 1 to the count, a negative one too, is partner 1; the number is
// rounded to the nearest, halves to even. Its share of item 0 shows whose remainder 460 is.
TEST_F(AllocationTest, DesignatedPartnerBounds) {
  struct Case {
    const char* c28;
    int designated;
    const char* share;
  };
  const Case kCases[] = {{"", 1, "5000"},    {"0", 1, "5000"},   {"-2", 1, "5000"},
                         {"3", 3, "2000"},   {"4", 1, "5000"},   {"2.6", 3, "2000"},
                         {"2.5", 2, "3000"}, {"1.5", 2, "3000"}, {"9999999", 1, "5000"}};
  for (const Case& c : kCases) {
    Start({}, std::string("C28 = \"") + c.c28 + "\"\n");
    Run();
    EXPECT_EQ(A(752), Currency::FromInt(c.designated)) << "C28 \"" << c.c28 << "\" got " << rt::Str(A(752));
    EXPECT_EQ(A(460), AmountOf(c.share)) << "C28 \"" << c.c28 << "\" got " << rt::Str(A(460));
    ExpectProperties(std::string("C28 ") + c.c28, {});
    fs::remove(kDataFile);
  }
}

// Without a partner file nothing of an earlier run survives in the slots the allocation owns.
TEST_F(AllocationTest, MissingPartnerFileClearsTheOwnedSlots) {
  Start();
  fs::remove(kDataFile);
  const int owned[] = {31, 362, 368, 460, 515, 521, 539, 540, 643, 644, 752, 790, 1101, 1113};
  for (int slot : owned) A(slot) = Currency::FromInt(99);
  M().cb.EntryText73(4) = "An earlier partner";
  M().cb.CurrentDataFile = 5;
  Run();
  for (int slot : owned) EXPECT_EQ(A(slot), Currency{}) << "slot " << slot << " got " << rt::Str(A(slot));
  ExpectSlots("missing file", {{400, "10000"}, {401, "-3001"}, {412, "700"}, {537, "1000"}, {550, "4000"}});
  EXPECT_EQ(H(4), "");
  EXPECT_EQ(M().cb.CurrentDataFile, 5);
  EXPECT_FALSE(fs::exists(kDataFile));
}

TEST_F(AllocationTest, EmptyPartnerFileGetsNoRecord) {
  StartWithRecords("");
  test::WriteFile(kDataFile, "");
  A(460) = Currency::FromInt(99);
  Run();
  EXPECT_TRUE(!fs::exists(kDataFile) || fs::file_size(kDataFile) == 0);
  ExpectSlots("no records", {{1101, "0"}, {752, "1"}, {460, "0"}, {362, "0"}, {643, "3000"}, {644, "600"}});
}

}  // namespace
}  // namespace taxsuite
