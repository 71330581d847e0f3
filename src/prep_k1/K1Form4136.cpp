/*
 * Prints one partner's statement of fuel gallons in two passes over the same slots. The first
 * loads the partnership's gallons and finds out whether there is anything to print; the second
 * replaces each by the partner's share and prints it. Because the first pass reloads every slot
 * from the entry fields, a call for the next partner starts again from the full gallons and not
 * from the last partner's shares.
 */
#include "prep_k1/K1Form4136.h"

#include <string>

#include "prep_k1/K1Shares.h"
#include "runtime/FormatUsing.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::K1Form4136 {

namespace {

using rt::Currency;

constexpr int kSlots = 650;
constexpr int16_t kChannel = 5;
constexpr int kNameField = 32;  // the partner's name (H) and identifying number (D)
constexpr int kIdField = 351;
constexpr int kRowCount = 36;

// A row with an empty rate is a heading, spacer or footnote and prints without gallons.
struct Row {
  const char* description;
  const char* rate;
  int gallonsField;  // class C; 0: none
};
// The position ties a row to its slot: row k uses slot 650 + k, so an inserted row shifts the
// slots of those after it. kRowCount must grow and shrink with the list, as missing rows would
// hold null texts.
constexpr Row kRows[kRowCount] = {
    {" 4  Nontaxable Use of Gasoline:", "", 0},
    {"  a Off-highway business use......................", ".184 ", 39},
    {"  b Use on a farm for farming purposes............", ".184 ", 40},
    {"  c Other nontaxable use..........................", ".184 ", 41},
    {" 5  Nontaxable Use of Gasohol:", "", 0},
    {"  a At least 10% alcohol..........................", ".13  ", 42},
    {"  b At least 7.7% but less than 10% alcohol.......", ".1424", 43},
    {"  c At least 5.7% but less than 7.7% alcohol......", ".1532", 44},
    {" 6  Nontaxable Use of Undyed Diesel Fuel:", "", 0},
    {"  a Heating oil...................................", ".244 ", 45},
    {"  b Off-highway business use......................", ".244 ", 46},
    {"  c Other nontaxable use..........................", ".244 ", 47},
    {"  d Registered ultimate vendors ..................", ".244 ", 48},
    {" 7  Nontaxable Use of Other Fuels:", "", 0},
    {"  a Special motor fuel (other than LPG)...........", ".184 ", 49},
    {"  b Liquified petroleum gas (LPG).................", ".183 ", 50},
    {"  c LPG used in intercity or local buses..........", ".109 ", 51},
    {"  d Compressed gas (rate per 1000 cubic feet).....", ".4854", 52},
    {" 8  Gasoline Used in Aviation:", "", 0},
    {"  a Used in foreign trade, farm, or helicopters...", ".184 ", 53},
    {"  b Used in commercial aviation...................", ".183/", 54},
    {"", ".14* ", 103},
    {" 9  Aviation Fuel (other than gasoline):", "", 0},
    {"  a Used in foreign trade, farm, or helicopters...", ".219 ", 55},
    {"  b Used in commercial aviation...................", ".218/", 56},
    {"", ".175*", 104},
    {"10  Gasahol Blenders:", "", 0},
    {"  a At least 10% alcohol..........................", ".0396", 57},
    {"  b At least 7.7% but less than 10% alcohol.......", ".0298", 58},
    {"  c At least 5.7% but less than 7.7% alcohol......", ".0216", 59},
    {"11  Train & Bus Use of Undyed Diesel Fuel:", "", 0},
    {"  a Diesel-powered trains.........................", ".175/", 60},
    {"", ".1875*", 105},
    {"  b Certain intercity & local buses...............", ".17  ", 61},
    {"", "", 0},
    {"* This rate is only for fuel purchased after 9/30/95", "", 0},
};

std::string Padded(const std::string& text, std::size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

}  // namespace

void Form4136Statement(Machine& m) {
  auto& cb = m.cb;
  auto& a = cb.AmountsArray;
  bool any = false;
  for (int k = 0; k < kRowCount; ++k) {
    const int field = kRows[k].gallonsField;
    // Rows without a field are set to zero, so no older value stays in their slots.
    a(kSlots + k) = field == 0 ? Currency{} : AmountOf(cb.EntryText7(field).View());
    any = any || a(kSlots + k) > Currency{};
  }
  // Gallons of zero or below do not start a statement. The slots then keep the partnership's
  // figures, unshared.
  if (!any) return;

  // OpenChannel is given no channel number, so this has to be set before it.
  cb.CurrentChannel = kChannel;
  SUPPINFO::OpenChannel(m);
  if (SUPPINFO::LineCount(m) == 0) {
    PRTMISC0::ScheduleHeader(m);
  } else {
    // Lines already on the channel mean an earlier page is still open: it gets its footer before
    // the new page starts.
    SUPPINFO::ContinuedFooter(m);
    SUPPINFO::NewPage(m);
    PRTMISC0::ScheduleHeader(m);
  }
  rt::DynArray<PRTMISC0::BlockLine> block;
  block.Dim(1, 4);
  block(1) = "Form 4136 - Individual";
  block(2) = "Name:  " + Text::Trim(cb.EntryText73(kNameField).View());
  block(3) = "ID #:  " + INDASH::INDASH(Text::RTrim(cb.EntryText15(kIdField).View()), "E");
  // The heading ends in the same column as the figures: 12 + 42 + 4 + 9 + 7 = 74 here, and 54 + 11
  // + 9 = 74 in a row below.
  block(4) = "TYPE OF FUEL" + std::string(42, ' ') + "RATE" + std::string(9, ' ') + "GALLONS";
  PRTMISC0::PrintBlock(m, block);

  const K1Shares::Fractions fr = K1Shares::PartnerFractions(m);
  for (int k = 0; k < kRowCount; ++k) {
    const Currency gallons = a(kSlots + k);
    // Gallons above 0 go by the profit fraction, others by the loss fraction; 1,200 gallons at .25
    // become 300.
    a(kSlots + k) = rt::RoundedProduct(gallons.ToDouble() * (gallons > Currency{} ? fr.profit : fr.loss));
    const std::string rate = Padded(kRows[k].rate, 11);
    std::string line = Padded(kRows[k].description, 54) + rate;
    // An empty rate is padded to blanks, so its first character tells the rows without gallons. A
    // rated row prints its figure even when the share is zero.
    if (rate.front() != ' ') line += rt::FormatUsing("#,###,###", a(kSlots + k));
    SUPPINFO::PrintLine(m, line);
  }
  SUPPINFO::CloseChannel(m);
}

}  // namespace taxsuite::K1Form4136
