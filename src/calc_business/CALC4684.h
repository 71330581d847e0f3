// Form 4684 section B, casualties and thefts of business and income-producing property: each casualty
// record's properties sorted by holding period into the short and long rows, Form 4797 run for its
// casualty gain from the recapture part, and the summary lines 31 to 39.
#pragma once

#include <optional>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::CALC4684 {

struct Form4684Bases {
  char type;
  int l;                    // the summary: L-3 to L+24
  int firstCasualtyLoss;    // the per-casualty loss slots of records 1 to 10
  int16_t dataFile;         // the casualties
  int casualtyDate;         // class C; the dates acquired follow it
  int firstDescription;     // class F
  int firstAmount;          // class D: four per property
  std::optional<int> kind;  // class A: "B" business property; a corporation's are all business
};

inline constexpr int kProperties = 12;
inline constexpr int kCasualtyLossSlots = 10;

// Summary slots, L + offset.
namespace L {
inline constexpr int kSpareRow = -3, kShortCount = -2, kLongCount = -1, kShortA = 0, kShortB = 3,
                     kShortTotals = 6, kLine31 = 9, kLine32 = 10, kLine33 = 11, kLongA = 12, kLongB = 15,
                     kLongTotals = 18, kLine36 = 20, kLine37 = 21, kLine38a = 22, kLine38b = 23, kLine39 = 24;
// Columns of a row.
inline constexpr int kBusinessLoss = 0, kIncomeLoss = 1, kGains = 2;
}  // namespace L

// The bases of a return type ("C", "S" or "P"); none for another.
std::optional<Form4684Bases> BasesOf(std::string_view returnType);

// Clears its slots, works through the casualty data file, runs Form 4797 and finishes the summary.
void ComputeForm4684(Machine& m);

}  // namespace taxsuite::CALC4684
