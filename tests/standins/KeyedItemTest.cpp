// The starter's keyed item lines: records that SUPPLIST reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "shared/SUPPLIST.h"
#include "standins/STARTER.h"

namespace taxsuite {
namespace {

// Pads with blanks and cuts to the width, so expected records can be put together field by field.
std::string Pad(const std::string& s, std::size_t width) {
  return (s + std::string(width, ' ')).substr(0, width);
}

class KeyedItemTest : public test::TempDirTest {
 protected:
  // Writes the return text and starts the machine from it. The item records then stand in
  // KEYED.OVF and the statements can be printed from the same machine.
  void Start(const std::string& text) {
    test::WriteFile("KEYED.RET", text);
    STARTER::Start(*m, "KEYED.RET", "KEYED.RET");
  }
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
};

TEST_F(KeyedItemTest, KeyFieldAndOwnerStandAtTheirPlaces) {
  Start(test::ReadFile(test::Fixture("statements/KEYED.RET")));
  const std::string bytes = test::ReadFile("KEYED.OVF");
  // Six records of 150 bytes each. The size is asserted first because the offsets below would
  // otherwise throw in substr.
  ASSERT_EQ(bytes.size(), 6u * 150u);
  // After the chain header, description and amounts: key 8 at 71, field 5 at 79, owner 5 at 84.
  EXPECT_EQ(bytes.substr(150 + 21, 129),
            Pad("Rent deposit", 30) + Pad("1200", 20) + Pad("P2", 8) + Pad("11", 5) + Pad("", 66));
  // Byte 750 begins the sixth record. Skipping the 21 bytes of links and list number, the fields
  // take 30+20+8+5+5 and 61 blanks fill the 129 left. The 20 are two amounts of 10, the second
  // blank here.
  EXPECT_EQ(bytes.substr(750 + 21, 129), Pad("Partner one", 30) + Pad("100", 20) + Pad("PK1", 8) +
                                             Pad("8", 5) + Pad("1", 5) + Pad("", 61));
  EXPECT_EQ(bytes.substr(21, 129), Pad("Meals & entertainment", 30) + Pad("1501", 99)) << "an unkeyed item";
}

TEST_F(KeyedItemTest, TheStatementsOfAKeyPrintFromTheReturnFile) {
  Start(test::ReadFile(test::Fixture("statements/KEYED.RET")));
  SUPPLIST::SUPPLIST(*m, "P2", 0, 0, 0);
  // FormInstance is set to the same owner as the last argument below. Of the PK1 items only
  // Partner two prints; Partner one, whose owner is 1, must stay out.
  m->cb.FormInstance = 2;
  SUPPLIST::SUPPLIST(*m, "PK1", 8, 10, 2);
  // Collects the lines that carry statement content. Blank lines, lone form feeds, rules and the
  // company and heading lines are dropped, and trailing blanks are cut. A line holding a minus
  // sign, = or * anywhere is dropped too, so texts added to the fixture should avoid these
  // characters.
  std::vector<std::string> titled;
  std::string text = test::ReadFile("STMT.PRN");
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    std::string line = text.substr(at, end - at);
    if (line.find_first_not_of(' ') != std::string::npos && line.find_first_of("-=*") == std::string::npos &&
        line.find("Supporting") == std::string::npos && line.find("Company") == std::string::npos &&
        line != "\f") {
      titled.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
  }
  // Description, 63 blanks and Amount make 80 columns (11+63+6). The amounts below end in the same
  // column: Rent deposit needs 62 blanks before 1,200. to fill 12+62+6.
  const std::string amount = std::string(63, ' ') + "Amount";
  EXPECT_EQ(titled, (std::vector<std::string>{
                        "Itemized List",
                        "P2 Line 2",
                        "Description" + amount,
                        "Rent deposit" + std::string(62, ' ') + "1,200.",
                        "Insurance" + std::string(67, ' ') + "450.",
                        "TOTAL" + std::string(69, ' ') + "1,650.",
                        "Itemized List",
                        "P2 Line 4",
                        "Description" + amount,
                        "Utilities" + std::string(67, ' ') + "300.",
                        "TOTAL" + std::string(71, ' ') + "300.",
                        "Itemized List",
                        "PK1 Line 8",
                        "Description" + amount,
                        "Partner two" + std::string(65, ' ') + "200.",
                        "TOTAL" + std::string(71, ' ') + "200.",
                    }));
}

TEST_F(KeyedItemTest, BadKeyedWordsNameTheFileAndLine) {
  struct Case {
    std::string line;
    int number;
    std::string message;
  };
  // Follows the message for a word that cannot be read, error 2. Values that can be read but do
  // not fit, such as a ten-character key or field 40000, have their own error numbers and no usage
  // text.
  const std::string usage =
      "; expected item N: \"description\" [AMOUNT [AMOUNT2]] [key=\"KEY\"] [field=F] [owner=K] "
      "[@OFFSET=\"text\"]...";
  const Case kCases[] = {
      {"item 150: \"x\" 1 key=\"P2\" key=\"P3\"", 2, "key given twice" + usage},
      {"item 150: \"x\" key=\"TOOLONGKEY\"", rt::kErrTypeMismatch,
       "key=\"TOOLONGKEY\" is not 1 to 8 characters"},
      {"item 150: \"x\" key=\"\"", rt::kErrTypeMismatch, "key=\"\" is not 1 to 8 characters"},
      {"item 150: \"x\" field=40000", rt::kErrOverflow, "field number 40000 outside 0 to 32767"},
      {"item 150: \"x\" owner=-1", 2, "no owner number at \"-1\"" + usage},
      {"item 150: \"x\" copy=2", 2, "\"copy\" is none of key, field and owner" + usage},
      {"item 150: \"x\" field=3 5", 2, "more than two amounts, or an amount after a text" + usage},
      {"item 150: \"x\" @89=\"y\" field=3", 2, "field after an @OFFSET text" + usage},
  };
  for (const Case& c : kCases) {
    // A new machine for each line, so nothing loaded before one failure can affect the next case.
    auto fresh = std::make_unique<Machine>();
    // The item stands on the second line of the file, which is why each expected detail begins
    // with KEYED.RET:2.
    test::WriteFile("KEYED.RET", "ReturnBaseName = \"KEYED\"\n" + c.line + "\n");
    try {
      STARTER::Start(*fresh, "KEYED.RET", "KEYED.RET");
      // Reached only when the starter takes the bad line without an error.
      ADD_FAILURE() << c.line << ": accepted";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.line << ": " << e.Detail();
      EXPECT_EQ(e.Detail(), "KEYED.RET:2: " + c.message) << c.line;
    }
  }
}

}  // namespace
}  // namespace taxsuite
