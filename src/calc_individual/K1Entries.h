// The K-1 entries of Schedule E (data file 3): their kinds and the class-A fields that each kind keeps its
// answers and its owner code in.
#pragma once

#include <cstdint>

#include "shared/Machine.h"

namespace taxsuite::K1Entries {

inline constexpr int16_t kDataFile = 3;

// Per-entry amounts: slot = base + record number.
inline constexpr int kOrdinaryBase = 2300;
inline constexpr int kFurtherBase = 3600;
inline constexpr int kSection179Base = 3700;

struct Kind {
  char letter;
  int firstAnswer;  // "Y": nonpassive, and with the field after it: left out of the ordinary total
  int thirdAnswer;  // with field 512, the other answers that make the entry nonpassive
  int owner;
  int personElement;  // taxpayer's element of the shares, the spouse's the next
};
inline constexpr int kCommonAnswer = 512;

inline constexpr Kind kPartnership = {
    .letter = 'P', .firstAnswer = 559, .thirdAnswer = 301, .owner = 558, .personElement = 168};
inline constexpr Kind kSCorporation = {
    .letter = 'S', .firstAnswer = 573, .thirdAnswer = 295, .owner = 572, .personElement = 170};
inline constexpr Kind kEstateOrTrust = {
    .letter = 'E', .firstAnswer = 539, .thirdAnswer = 186, .owner = 538, .personElement = 172};

// The kind is the first character of the record's first field.
inline char LetterOf(const Machine& m) {
  const auto& buffers = m.cb.FieldBuffers;
  if (!buffers.Contains(1) || buffers(1).empty()) return ' ';
  return buffers(1).front();
}

// The character code of an owner code field ("T" or blank taxpayer, "S" spouse, "J" joint).
inline int16_t OwnerCode(const Machine& m, int field) {
  return static_cast<unsigned char>(m.cb.ReturnFlags(field).View().front());
}

}  // namespace taxsuite::K1Entries
