/*
 * Looks up a state's name by a linear search through a fixed table, comparing the code as given.
 * An unknown code yields a message text rather than an error, so a caller that must tell the two
 * apart has to compare the result or check the code beforehand.
 */
#include "shared/STATENAM.h"

#include <string_view>

namespace taxsuite::STATENAM {

namespace {

// Both views point at string literals, which last for the whole run.
struct StateEntry {
  std::string_view code;
  std::string_view name;
};

// Four codes name New Jersey and two Ohio; STATEOK keeps its own list, which differs from this one.
constexpr StateEntry kStates[] = {
    {"AL", "Alabama"},        {"AK", "Alaska"},        {"AZ", "Arizona"},
    {"AR", "Arkansas"},       {"CA", "California"},    {"CO", "Colorado"},
    {"CT", "Connecticut"},    {"DE", "Delaware"},      {"DC", "District of Columbia"},
    {"FL", "Florida"},        {"GA", "Georgia"},       {"HI", "Hawaii"},
    {"ID", "Idaho"},          {"IL", "Illinois"},      {"IN", "Indiana"},
    {"IA", "Iowa"},           {"KS", "Kansas"},        {"KY", "Kentucky"},
    {"LA", "Louisiana"},      {"ME", "Maine"},         {"MD", "Maryland"},
    {"MA", "Massachusetts"},  {"MI", "Michigan"},      {"MN", "Minnesota"},
    {"MS", "Mississippi"},    {"MO", "Missouri"},      {"MT", "Montana"},
    {"NE", "Nebraska"},       {"NV", "Nevada"},        {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},     {"NX", "New Jersey"},    {"N2", "New Jersey"},
    {"N3", "New Jersey"},     {"NM", "New Mexico"},    {"NY", "New York"},
    {"NC", "North Carolina"}, {"ND", "North Dakota"},  {"OH", "Ohio"},
    {"O2", "Ohio"},           {"OK", "Oklahoma"},      {"OR", "Oregon"},
    {"PA", "Pennsylvania"},   {"RI", "Rhode Island"},  {"SC", "South Carolina"},
    {"SD", "South Dakota"},   {"TN", "Tennessee"},     {"TX", "Texas"},
    {"UT", "Utah"},           {"VT", "Vermont"},       {"VA", "Virginia"},
    {"WA", "Washington"},     {"WV", "West Virginia"}, {"WI", "Wisconsin"},
    {"WY", "Wyoming"},        {"GU", "Guam"},          {"VI", "Virgin Islands"},
    {"PR", "Puerto Rico"},
};

}  // namespace

// "N3" gives "New Jersey", while "nj" or "NJ " gives "State not found". Passing
// STATEOK::StateCodeValid does not guarantee a name: "AS", "MP" and the blank code are accepted
// there but have no entry here, and "N3" is the reverse.
std::string StateName(const std::string& code) {
  for (const StateEntry& e : kStates) {
    if (code == e.code) return std::string(e.name);
  }
  return "State not found";
}

}  // namespace taxsuite::STATENAM
