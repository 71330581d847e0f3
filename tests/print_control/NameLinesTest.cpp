/*
 * Checks how the name, city and preparer lines of a return's heading are built from the entry
 * fields in the machine's common block. Each test fills those fields, runs a routine and compares
 * either its return value or what it left in EntityNameLine, LongNameLines and HeadingVars. The
 * first fixture prepares blank arrays and a joint individual return; the second builds on it with
 * a corporation and a set of preparer options. State stays in the block between the cases of a
 * test, so a routine has to be run again after each change before its results are read.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "PrintLibFixture.h"
#include "print_control/BIGNAME.h"
#include "print_control/FULLNAME.h"
#include "print_control/FULLNAMS.h"
#include "print_control/LOADVARR.h"
#include "print_control/PRTMISC.h"

namespace taxsuite {
namespace {

// A template, because the arrays it serves need not share one element type. The loop takes each
// element by reference so that the blanks are written into the array.
template <typename T>
void DimBlank(rt::DynArray<T>& a, int32_t lower, int32_t upper) {
  a.Dim(lower, upper);
  for (T& e : a.Elements()) e = "";
}

class NameLines : public test::PrintLibTest {
 protected:
  void SetUp() override {
    // The base SetUp has to come first, since the next line already uses m.
    PrintLibTest::SetUp();
    auto& cb = m->cb;
    DimBlank(cb.ReturnFlags, 1, 200);
    DimBlank(cb.EntryText5, 1, 50);
    DimBlank(cb.EntryText15, 1, 20);
    DimBlank(cb.EntryText21, 1, 5);
    DimBlank(cb.EntryText25, 1, 5);
    DimBlank(cb.EntryTextG, 1, 5);
    DimBlank(cb.EntryText73, 1, 5);
    DimBlank(cb.EntryText32, 1, 100);
    // A test that sets nothing else works on an individual return with status 2, the one that
    // joins two persons.
    cb.ReturnTypeLetter = "I";
    cb.FilingStatus = 2;
    cb.ReturnBaseName = "I0001234";
  }
  // The case tables fill this by position, first name, initial and last name for each person and
  // then both suffixes, so reordering the members would silently shift their data.
  struct Persons {
    std::string f1, i1, l1, f2, i2, l2, s1, s2;
  };
  // Overwrites all eight values, so no name is left over from an earlier case. EntryText15(3) and
  // (6) are passed over here; they hold the two persons' numbers, which the heading test sets
  // itself.
  void SetPersons(const Persons& p) {
    auto& cb = m->cb;
    cb.EntryText15(1) = p.f1;
    cb.ReturnFlags(1) = p.i1;
    cb.EntryText15(2) = p.l1;
    cb.EntryText15(4) = p.f2;
    cb.ReturnFlags(2) = p.i2;
    cb.EntryText15(5) = p.l2;
    cb.EntryText5(30) = p.s1;
    cb.EntryText5(31) = p.s2;
  }
  std::string H(int i) { return m->cb.HeadingVars(i); }
};

TEST_F(NameLines, JoinNamesAndSuffixes) {
  struct Case {
    // Only status 2 brings in the second person: with 1 or 3 Mary is dropped even though her names
    // are filled in.
    int16_t status;
    Persons p;
    // A last name that both share, or that only one of them has, is printed once at the end.
    // Blanks around a name are trimmed and an initial gets a period, so "John  ", "Q" and " Mary",
    // "A" with Smith give "John Q. & Mary A. Smith". A suffix shows only in withSuffix, after a
    // comma.
    std::string joined, withSuffix;
  };
  const Case kCases[] = {
      {2, {"John", "", "Smith", "Mary", "", "Smith", "", ""}, "John & Mary Smith", "John & Mary Smith"},
      {2,
       {"John  ", "Q", "Smith", " Mary", "A", "Smith", "", ""},
       "John Q. & Mary A. Smith",
       "John Q. & Mary A. Smith"},
      {2,
       {"John", "Q", "Smith", "Mary", "", "Jones", "Jr", "III"},
       "John Q. Smith & Mary Jones",
       "John Q. Smith, Jr & Mary Jones, III"},
      // one last name: the first suffix stays with the first person, the second follows the shared name
      {2,
       {"John", "", "Smith", "Mary", "", "Smith", "Jr", "III"},
       "John & Mary Smith",
       "John, Jr & Mary Smith, III"},
      {2, {"John", "", "Smith", "Mary", "", "", "", ""}, "John & Mary Smith", "John & Mary Smith"},
      {2, {"John", "", "", "Mary", "", "Jones", "", ""}, "John & Mary Jones", "John & Mary Jones"},
      {2, {"John", "", "Smith", "", "", "", "", ""}, "John Smith", "John Smith"},
      {1, {"John", "Q", "Public", "Mary", "A", "Jones", "Jr", "III"}, "John Q. Public", "John Q. Public, Jr"},
      {3, {"John", "", "Public", "Mary", "", "Public", "", ""}, "John Public", "John Public"},
  };
  for (const Case& c : kCases) {
    // The names are passed as arguments, but the status is read from the block, so it must be set
    // before the calls.
    m->cb.FilingStatus = c.status;
    const Persons& p = c.p;
    EXPECT_EQ(FULLNAME::JoinNames(*m, p.f1, p.i1, p.l1, p.f2, p.i2, p.l2), c.joined) << c.joined;
    EXPECT_EQ(FULLNAMS::JoinNamesSuffix(*m, p.f1, p.i1, p.l1, p.f2, p.i2, p.l2, p.s1, p.s2), c.withSuffix)
        << c.withSuffix;
    // EntityName takes no names and reads them from the block, so they are stored first. It has to
    // agree with the form without suffixes.
    SetPersons(p);
    EXPECT_EQ(PRTMISC::EntityName(*m), c.joined) << c.joined;
  }
}

TEST_F(NameLines, BuildLongName) {
  // Mary's last name is blank, so Smith counts as shared and is printed once, after her.
  SetPersons({"John", "Q", "Smith", "Mary", "A", "", "Jr", "III"});
  struct Case {
    int16_t status;
    // One flag alone drops a person from line1: flag 7 the first, flag 12 the second. With both
    // set nobody is dropped, and with status 1 neither has an effect. The entity line keeps both
    // persons of a joint return whatever the flags say. "Yes" works as well as "Y".
    std::string flag7, flag12;
    std::string entity, line1;
  };
  const Case kCases[] = {
      {2, "", "", "John Q., Jr & Mary A. Smith, III", "John Q., Jr & Mary A. Smith, III"},
      // the taxpayer left off: the spouse alone under the taxpayer's last name
      {2, "Y", "", "John Q., Jr & Mary A. Smith, III", "Mary A. Smith, III"},
      {2, "", "Yes", "John Q., Jr & Mary A. Smith, III", "John Q. Smith, Jr"},
      {2, "Y", "Y", "John Q., Jr & Mary A. Smith, III", "John Q., Jr & Mary A. Smith, III"},
      {1, "Y", "", "John Q. Smith, Jr", "John Q. Smith, Jr"},
      {1, "", "Y", "John Q. Smith, Jr", "John Q. Smith, Jr"},
  };
  for (const Case& c : kCases) {
    m->cb.FilingStatus = c.status;
    m->cb.ReturnFlags(7) = c.flag7;
    m->cb.ReturnFlags(12) = c.flag12;
    BIGNAME::BuildLongName(*m);
    EXPECT_EQ(m->cb.EntityNameLine, c.entity) << c.flag7 << "/" << c.flag12 << " status " << c.status;
    EXPECT_EQ(m->cb.LongNameLines(1), c.line1) << c.flag7 << "/" << c.flag12 << " status " << c.status;
  }
  // ReturnFlags(12) is still "Y" from the last case. That doesn't matter to the next check,
  // because EntityNameLine ignores the flags.
  m->cb.ReturnFlags(7) = "";
  m->cb.FilingStatus = 2;
  // With two different last names each person is printed in full, with the suffix right after the
  // person's own last name.
  m->cb.EntryText15(5) = "Jones";
  BIGNAME::BuildLongName(*m);
  EXPECT_EQ(m->cb.EntityNameLine, "John Q. Smith, Jr & Mary A. Jones, III");

  m->cb.ReturnTypeLetter = "P";
  m->cb.EntryText73(1) = "Alpha Partners";
  BIGNAME::BuildLongName(*m);
  // The expected text is read back from the field, so any padding the field keeps is on both sides
  // of the comparison.
  EXPECT_EQ(m->cb.EntityNameLine, m->cb.EntryText73(1).Str());
  EXPECT_EQ(m->cb.LongNameLines.UBound(), 1);
}

TEST_F(NameLines, EntityCityStateZipByReturnType) {
  auto& cb = m->cb;
  // The state field is shared by all the types, while the city and zip fields depend on the type.
  // Each city field gets a different town and the two zips differ, so reading the wrong field
  // shows up in the line. A nine-digit zip is split after the fifth digit, 627011234 into
  // 62701-1234, and a five-digit one stays as it is.
  cb.EntryText5(1) = "IL";
  cb.EntryTextG(1) = "Springfield";
  cb.EntryText15(8) = "627011234";
  cb.EntryText21(1) = "Decatur";
  cb.EntryText25(1) = "Peoria";
  cb.EntryText15(1) = "61602";
  const std::pair<std::string, std::string> kCases[] = {
      {"I", "Springfield, IL  62701-1234"}, {"F", "Decatur, IL  61602"}, {"N", "Decatur, IL  61602"},
      {"B", "Decatur, IL  61602"},          {"C", "Peoria, IL  61602"},  {"P", "Peoria, IL  61602"}};
  for (const auto& [type, line] : kCases) {
    cb.ReturnTypeLetter = type;
    EXPECT_EQ(PRTMISC::EntityCityStateZip(*m), line) << type;
  }
}

TEST_F(NameLines, HeadingNamesOfAnIndividualReturn) {
  struct Case {
    const char* what;
    int16_t status;
    Persons p;
    std::string flag7, flag12;
    // Elements 2 and 3 hold one person each, first name first. Element 5 holds the persons
    // together, last name first, and 8 and 9 hold them singly in that order, with a suffix between
    // last and first name: "Smith, Jr, John". Flag 7 cuts element 5 down to "Mary A.", without the
    // shared last name, and leaves 8 and 9 alone. Flag 12 takes the spouse out of 5 and empties 9.
    // With status 3 the spouse still fills element 3, but not 5 or 9.
    std::string e2, e3, e5, e8, e9;
  };
  const Case kCases[] = {
      {"joint, one last name",
       2,
       {"John", "Q", "Smith", "Mary", "A", "Smith", "", ""},
       "",
       "",
       "John Q. Smith",
       "Mary A. Smith",
       "Smith, John Q. & Mary A.",
       "Smith, John Q.",
       "Smith, Mary A."},
      {"joint, the taxpayer left off",
       2,
       {"John", "Q", "Smith", "Mary", "A", "Smith", "", ""},
       "Y",
       "",
       "John Q. Smith",
       "Mary A. Smith",
       "Mary A.",
       "Smith, John Q.",
       "Smith, Mary A."},
      {"joint, the spouse left off",
       2,
       {"John", "Q", "Smith", "Mary", "A", "Smith", "", ""},
       "",
       "Y",
       "John Q. Smith",
       "Mary A. Smith",
       "Smith, John Q.",
       "Smith, John Q.",
       ""},
      {"joint, two last names and suffixes",
       2,
       {"John", "", "Smith", "Mary", "", "Jones", "Jr", "III"},
       "",
       "",
       "John Smith, Jr",
       "Mary Jones, III",
       "Smith, Jr, John & Jones, III, Mary",
       "Smith, Jr, John",
       "Jones, III, Mary"},
      {"joint, spouse's last name blank",
       2,
       {"John", "", "Smith", "Mary", "", "", "", ""},
       "",
       "",
       "John Smith",
       "Mary Smith",
       "Smith, John & Mary",
       "Smith, John",
       "Smith, Mary"},
      {"separate",
       3,
       {"John", "", "Smith", "Mary", "", "Jones", "", ""},
       "",
       "",
       "John Smith",
       "Mary Jones",
       "Smith, John",
       "Smith, John",
       ""},
      {"single",
       1,
       {"John", "Q", "Smith", "Mary", "", "Jones", "Sr", ""},
       "Y",
       "",
       "John Q. Smith, Sr",
       "",
       "Smith, Sr, John Q.",
       "Smith, Sr, John Q.",
       ""},
  };
  for (const Case& c : kCases) {
    m->cb.FilingStatus = c.status;
    SetPersons(c.p);
    m->cb.ReturnFlags(7) = c.flag7;
    m->cb.ReturnFlags(12) = c.flag12;
    // On an individual return these two numbers reach elements 6 and 7 without dashes, whatever
    // the status.
    m->cb.EntryText15(3) = "123456789";
    m->cb.EntryText15(6) = "987654321";
    LOADVARR::LoadHeadingVars(*m);
    EXPECT_EQ(H(2), c.e2) << c.what;
    EXPECT_EQ(H(3), c.e3) << c.what;
    EXPECT_EQ(H(5), c.e5) << c.what;
    EXPECT_EQ(H(8), c.e8) << c.what;
    EXPECT_EQ(H(9), c.e9) << c.what;
    EXPECT_EQ(H(6), "123456789") << c.what;
    EXPECT_EQ(H(7), "987654321") << c.what;
    EXPECT_EQ(H(1), m->cb.EntityNameLine) << c.what;
  }
}

// Turns the base fixture's return into a corporation's. The same EntryText15 slots now mean
// something else: 1 is the zip and 2 the corporation's number, where an individual return has the
// first and last name. SetPersons would overwrite both.
class Heading : public NameLines {
 protected:
  void SetUp() override {
    NameLines::SetUp();
    auto& cb = m->cb;
    cb.ReturnTypeLetter = "C";
    cb.EntryText73(1) = "Acme Corporation";
    cb.EntryText15(2) = "361234567";
    cb.EntryText25(1) = "Chicago";
    cb.EntryText5(1) = "IL";
    cb.EntryText15(1) = "606011234";
    // Option 68 is left out on purpose for the tests: element 24 then falls back on the phone
    // number in option 67, and uses 68 once that is filled in.
    const std::map<int, std::string> options = {{61, "Acme Tax Service"},
                                                {62, "Jane Preparer"},
                                                {63, "100 Main St"},
                                                {64, "Springfield"},
                                                {65, "IL"},
                                                {66, "62701"},
                                                {67, "2175551234"},
                                                {69, "371234567"},
                                                {70, "123456789"}};
    for (const auto& [n, v] : options) cb.EntryText32(n) = v;
  }
  // The preparer file: records of 157 bytes.
  static std::string Record(const std::string& code, const std::string& name, const std::string& prepNo,
                            const std::string& selfEmployed, const std::string& firmNo,
                            const std::string& firm, const std::string& address, const std::string& city,
                            const std::string& state, const std::string& zip) {
    // Starting from 157 blanks keeps the bytes between fields, 45 to 51 and 152 to 156, blank.
    // Records are joined without separators, so every one must have exactly this length or those
    // after it would be read out of step.
    std::string r(157, ' ');
    auto put = [&](std::size_t at, std::size_t width, const std::string& v) {
      // Pads or cuts the value to the field's width, so the replacement never changes the record's
      // length: "P01" in five bytes becomes "P01" and two blanks.
      r.replace(at, width, (v + std::string(width, ' ')).substr(0, width));
    };
    put(0, 5, code);
    put(5, 30, name);
    put(35, 9, prepNo);
    put(44, 1, selfEmployed);
    put(52, 9, firmNo);
    put(61, 30, firm);
    put(91, 30, address);
    put(121, 20, city);
    put(141, 2, state);
    put(143, 9, zip);
    return r;
  }
  // Checks elements 0 to 30 without gaps: one that the map doesn't list must be empty, so an
  // element filled by mistake fails the test too.
  void Expect(const std::map<int, std::string>& want, const char* what) {
    for (int i = 0; i <= 30; ++i) {
      auto it = want.find(i);
      EXPECT_EQ(H(i), it == want.end() ? "" : it->second) << what << ": element " << i;
    }
  }
};

TEST_F(Heading, PreparerBlockFromTheOptions) {
  // With this option element 17 is "X" and element 27 comes without dashes. The case with no code
  // on the return, further down, runs without it and expects a single blank and 123-45-6789.
  m->cb.EntryText32(76) = "Y";
  LOADVARR::LoadHeadingVars(*m);
  // Element 1 is the full 73-character field, 16 characters of name and 57 blanks. Element 30
  // comes from the base name I0001234: its last seven characters are 0001234, which is 1234
  // without the leading zeros and 123 once the last character goes.
  Expect({{1, "Acme Corporation" + std::string(57, ' ')},
          {4, "Chicago, IL  60601-1234"},
          {6, "361234567"},
          {10, "Acme Tax Service"},
          {11, "Jane Preparer"},
          {12, "100 Main St"},
          {13, "Springfield, IL"},
          {14, "Springfield, IL  62701"},
          {15, "62701"},
          {16, "(217)555-1234"},
          {17, "X"},
          {18, "123-45-6789"},
          {19, "37-1234567"},
          {20, "03/15/96"},
          {21, "217-555-1234"},
          {23, "03/15/96"},
          {24, "(217)555-1234"},
          {25, "03/15/96"},
          {26, "37-1234567"},
          {27, "123456789"},
          {30, "123"}},
         "options");
}

TEST_F(Heading, NoPreparerBlock) {
  // The options from SetUp are still filled in, yet the preparer elements must stay empty. Of the
  // three elements that carried the date, only 25 keeps it.
  m->cb.EntryText32(74) = "Y";
  m->cb.ReturnBaseName = "ABCDE0100";
  LOADVARR::LoadHeadingVars(*m);
  // "CDE0100" has no leading zeros: its last character goes
  Expect({{1, "Acme Corporation" + std::string(57, ' ')},
          {4, "Chicago, IL  60601-1234"},
          {6, "361234567"},
          {25, "03/15/96"},
          {30, "CDE010"}},
         "option 74");
}

TEST_F(Heading, NumbersWhenOneOptionIsBlank) {
  m->cb.EntryText32(70) = "";
  // Element 21 is cut by position, after the third and sixth character, for numbers of up to ten
  // characters. Seven digits therefore give 555, 123 and a 4 padded with three blanks. The eleven
  // digits used further down are passed through unchanged.
  m->cb.EntryText32(67) = "5551234";
  m->cb.EntryText32(68) = "3125550000";
  LOADVARR::LoadHeadingVars(*m);
  // Elements 26 and 27 stand in for each other's option: with 70 blank, 27 shows the number from
  // 69, and with 69 blank, 26 shows the one from 70. Elements 18 and 19 have no such fallback and
  // stay empty.
  EXPECT_EQ(H(27), "37-1234567");
  EXPECT_EQ(H(18), "");
  EXPECT_EQ(H(17), "");
  EXPECT_EQ(H(21), "555-123-4   ");
  EXPECT_EQ(H(24), "(312)555-0000");
  m->cb.EntryText32(70) = "123456789";
  m->cb.EntryText32(69) = "";
  m->cb.EntryText32(67) = "12345678901";
  LOADVARR::LoadHeadingVars(*m);
  EXPECT_EQ(H(26), "123-45-6789");
  EXPECT_EQ(H(19), "");
  EXPECT_EQ(H(21), "12345678901");
}

TEST_F(Heading, PreparerFromThePreparerFile) {
  m->cb.EntryText32(81) = "Y";
  m->cb.ProgramDirectory = "";
  // P00 comes first, so the search has to go past a record that doesn't match. P01 occurs twice,
  // and the expected "Bob Builder" shows that the first match wins.
  test::WriteFile("PREP.DAT", Record("P00", "Somebody Else", "111111111", "N", "222222222", "Other Firm",
                                     "1 A St", "Alton", "IL", "62002") +
                                  Record("P01", "Bob Builder", "987654321", "Y", "361111111", "Builder & Co",
                                         "5 Elm St", "Peoria", "IL", "616021234") +
                                  Record("P02", "", "", "", "", "", "", "", "", "") +
                                  Record("P01", "Second", "", "", "", "", "", "", "", ""));
  struct Case {
    const char* what;
    std::string code;
    // An unknown code differs from no code at all: the firm block comes from the options in both,
    // but with an unknown code 18, 26 and 27 are empty. A matching record replaces the whole
    // block, and as it has no phone field, element 16 is emptied. Its numbers are dashed in 18 and
    // 19 and plain in 26 and 27.
    std::map<int, std::string> want;  // elements 10 to 19, 26 and 27
  };
  const Case kCases[] = {
      {"matching record",
       " P01 ",
       {{10, "Builder & Co"},
        {11, "Bob Builder"},
        {12, "5 Elm St"},
        {13, "Peoria, IL"},
        {14, "Peoria, IL  61602-1234"},
        {15, "61602-1234"},
        {16, ""},
        {17, "X"},
        {18, "987-65-4321"},
        {19, "36-1111111"},
        {26, "361111111"},
        {27, "987654321"}}},
      // a record of blanks: the options' firm block stays, the numbers come from the options
      {"blank record",
       "P02",
       {{10, "Acme Tax Service"},
        {11, "Jane Preparer"},
        {12, "100 Main St"},
        {13, "Springfield, IL"},
        {14, "Springfield, IL  62701"},
        {15, "62701"},
        {16, "(217)555-1234"},
        {17, ""},
        {18, "123-45-6789"},
        {19, "37-1234567"},
        {26, "37-1234567"},
        {27, "123456789"}}},
      {"no such code",
       "P09",
       {{10, "Acme Tax Service"},
        {11, "Jane Preparer"},
        {12, "100 Main St"},
        {13, "Springfield, IL"},
        {14, "Springfield, IL  62701"},
        {15, "62701"},
        {16, "(217)555-1234"},
        {17, ""},
        {18, ""},
        {19, "37-1234567"},
        {26, ""},
        {27, ""}}},
      {"no code on the return",
       "",
       {{10, "Acme Tax Service"},
        {11, "Jane Preparer"},
        {12, "100 Main St"},
        {13, "Springfield, IL"},
        {14, "Springfield, IL  62701"},
        {15, "62701"},
        {16, "(217)555-1234"},
        {17, " "},
        {18, "123-45-6789"},
        {19, "37-1234567"},
        {26, "37-1234567"},
        {27, "123-45-6789"}}},
  };
  for (const Case& c : kCases) {
    // a corporation's preparer code is its class B field 2
    m->cb.EntryText5(2) = c.code;
    // The cases share one machine, so each load also has to clear what the last one left:
    // 987-65-4321 from the matching record must be gone from element 18 when the code isn't found.
    LOADVARR::LoadHeadingVars(*m);
    // Only the listed elements are compared here, unlike in Expect, so the others may hold
    // anything.
    for (const auto& [i, v] : c.want) EXPECT_EQ(H(i), v) << c.what << ": element " << i;
    // The file has to be closed on every path, match or not, since the next load uses the same
    // machine.
    EXPECT_FALSE(m->rt.Files().IsOpen(1)) << c.what;
  }
  // an S corporation's code is field 4
  m->cb.ReturnTypeLetter = "S";
  // With field 2 blank, only field 4 can lead to the record; without it element 11 would show the
  // options' Jane Preparer.
  m->cb.EntryText5(2) = "";
  m->cb.EntryText5(4) = "P01";
  LOADVARR::LoadHeadingVars(*m);
  EXPECT_EQ(H(11), "Bob Builder");
}

}  // namespace
}  // namespace taxsuite
