/*
 * Marks the answered boxes and writes the city lines of three addresses, with the entity's own
 * address standing in for a second one that was not entered.
 */
#include "prep_stage34/Form8822Page.h"

#include <string>

#include "shared/CSZ.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form8822Page {

namespace {

constexpr int kEntityStreet = 3;    // EntryText73
constexpr int kEntityCityLine = 4;  // HeadingVars

std::string CityLine(const Machine& m, const Address& a) {
  const SharedCommon& cb = m.cb;
  return CSZ::CSZ(cb.EntryText73(a.city).Str(), cb.EntryText5(a.state).Str(), cb.EntryText15(a.zip).Str());
}

}  // namespace

void Page(Machine& m, const Bases& b) {
  SharedCommon& cb = m.cb;
  for (int i = 0; i < 3; ++i) {
    if (FlagIs(m, b.answers[i], 'Y')) cb.FormLines(22 + i) = "X";
  }
  cb.FormLines(29) = CityLine(m, b.first);
  // The street decides for the whole second address: if it begins blank, street and city both come
  // from the entity, so an entered city is not mixed with the entity's street.
  if (Text::StartsBlank(cb.EntryText73(b.secondStreet).View())) {
    cb.FormLines(31) = cb.EntryText73(kEntityStreet).Str();
    cb.FormLines(32) = cb.HeadingVars(kEntityCityLine);
  } else {
    cb.FormLines(32) = CityLine(m, b.second);
  }
  cb.FormLines(35) = CityLine(m, b.third);
}

}  // namespace taxsuite::Form8822Page
