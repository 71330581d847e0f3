/*
 * Builds name lines out of untrimmed parts, trimming each part as it is added. JoinNamesSuffix
 * packs its strings into two persons and takes the joint decision from FilingStatus; JoinPersons
 * then either falls back to the single-person line or weaves the two together.
 */
#include "print_control/FULLNAMS.h"

#include "shared/TextHelpers.h"

namespace taxsuite::FULLNAMS {

namespace {
constexpr int16_t kJoint = 2;

void AddSuffix(std::string& line, const std::string& suffix) {
  if (!Text::IsBlank(suffix)) line += ", " + Text::Trim(suffix);
}

// First name and " I." of one person.
std::string FirstAndInitial(const PersonName& p) {
  std::string line = Text::Trim(p.first);
  if (!Text::IsBlank(p.initial)) line += " " + Text::Trim(p.initial) + ".";
  return line;
}
}  // namespace

std::string OnePersonName(const PersonName& p) {
  std::string line = FirstAndInitial(p);
  if (!Text::IsBlank(p.last)) line += " " + Text::Trim(p.last);
  AddSuffix(line, p.suffix);
  return line;
}

std::string JoinPersons(const PersonName& p1, const PersonName& p2, bool joint) {
  if (!joint) return OnePersonName(p1);
  const std::string last1 = Text::Trim(p1.last);
  const std::string last2 = Text::Trim(p2.last);
  std::string line = FirstAndInitial(p1);
  // The first last name is written here only when both exist and differ; otherwise it waits for
  // the end. Ann B Lee and Carl Lee give "Ann B. & Carl Lee", Ann B Lee and Carl Ray give "Ann B.
  // Lee & Carl Ray".
  if (!last1.empty() && !last2.empty() && last1 != last2) line += " " + last1;
  AddSuffix(line, p1.suffix);
  if (!Text::IsBlank(p2.first))
    line = line.empty() ? Text::Trim(p2.first) : line + " & " + Text::Trim(p2.first);
  if (!Text::IsBlank(p2.initial)) line += " " + Text::Trim(p2.initial) + ".";
  // the shared last name closes the line once, after the second person
  if (!last2.empty() && last2 != last1) {
    line += " " + last2;
  } else if (!last1.empty()) {
    // Also reached when only the first person has a last name, which then closes the line for
    // both.
    line += " " + last1;
  }
  AddSuffix(line, p2.suffix);
  return line;
}

std::string JoinNamesSuffix(const Machine& m, const std::string& first1, const std::string& initial1,
                            const std::string& last1, const std::string& first2, const std::string& initial2,
                            const std::string& last2, const std::string& suffix1,
                            const std::string& suffix2) {
  return JoinPersons({first1, initial1, last1, suffix1}, {first2, initial2, last2, suffix2},
                     m.cb.FilingStatus == kJoint);
}

}  // namespace taxsuite::FULLNAMS
