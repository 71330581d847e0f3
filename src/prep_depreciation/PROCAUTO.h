// The vehicle-use statement of an activity with more vehicles than Form 4562 has room for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/Machine.h"

namespace taxsuite::PROCAUTO {

// Vehicles Form 4562 itself takes.
constexpr int kFormVehicles = 6;

// One entry per asset-master record, in file order from position 1.
struct VehicleIndexEntry {
  int64_t position = 0;
  std::string activityCode;  // 3 characters
  std::string type;          // 1 character
};

// The positions of the index entries of the activity whose type is "A", in index order; count = their number.
void SelectVehicles(std::vector<int64_t>& list, const std::vector<VehicleIndexEntry>& index,
                    const std::string& activityCode, int& count);

// "Information on Use of Vehicles" for the listed records of the given file on channel 1; the title becomes
// "Form 4562 - " + title.
void PrintVehicleUse(Machine& m, const std::vector<int64_t>& list, int count, int fileNumber,
                     std::string& title);

// The statement for the activity's vehicles when it has more than six; nothing when the asset master named by
// AssetMasterName does not exist.
void VehicleStatement(Machine& m, const std::string& activityCode, std::string& title);

}  // namespace taxsuite::PROCAUTO
