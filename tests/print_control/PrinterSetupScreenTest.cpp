/*
 * Drives PrinterSetupScreen with scripted keys and checks two results: the screen images saved at
 * key waits, and the slot words left once the screen returns. Each slot shown has two fields on
 * its row, a printer choice and a number, so the cursor moves through fourteen fields. The fixture
 * gives the slots known words, and a test takes Words() before and after a run to see what was
 * stored. F10 stores the fields, while Esc leaves the words alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "EntryScreenFixture.h"
#include "HelpLibraryWriter.h"
#include "print_control/PRTCHAR.h"

namespace taxsuite::PRTCHAR {
namespace {

// The slots in the screen's order, one a row from row 7; slot 4 is not on the screen.
constexpr std::array<int, 7> kScreenSlots = {1, 2, 3, 8, 5, 6, 7};

class PrinterSetupScreenTest : public test::EntryScreenTest {
 protected:
  void SetUp() override {
    EntryScreenTest::SetUp();
    auto& v = m->cb.PrinterChoiceValues;
    // A slot's flag is an index into this list, so flag 2 shows DOT MATRIX and a flag above 3 has
    // no text.
    v.Dim(0, 3);
    v(0) = "NONE";
    v(1) = "LASER";
    v(2) = "DOT MATRIX";
    v(3) = "DAISY";
    SetWords();
  }
  // Gives the slots different numbers, so a value stored in the wrong slot shows up. Slot 6, for
  // example, gets flag 2 and number 60.
  void SetWords() {
    for (int k = 1; k <= 8; ++k) {
      Ctl().SetSlotFlag(k, static_cast<int16_t>(k % 4));
      Ctl().SetSlotDownload(k, static_cast<int16_t>(10 * k));
    }
    Ctl().SetSlotFlag(4, 77);  // slot 4 is never shown, so never checked against the list
    Ctl().SetSlotDownload(4, 88);
  }
  // The script has to be in place before the screen starts reading keys, and it must end with a
  // key that leaves the screen, F10 or Esc.
  void Run(const std::string& keys) {
    Keys(keys);
    PrinterSetupScreen(*m, library);
  }
  // The slots' words, slot 1 first.
  std::array<std::pair<int16_t, int16_t>, 8> Words() {
    std::array<std::pair<int16_t, int16_t>, 8> w{};
    for (int k = 1; k <= 8; ++k)
      w[static_cast<std::size_t>(k - 1)] = {Ctl().SlotFlag(k), Ctl().SlotDownload(k)};
    return w;
  }
};

TEST_F(PrinterSetupScreenTest, ShowsEachSlotInTheScreensOrderAndStoresItBackUnchanged) {
  // Set before the words are copied, so the final comparison also covers the flag outside the
  // list.
  Ctl().SetSlotFlag(8, 9);  // a choice the list does not reach shows blank and is kept
  const auto before = Words();
  Run("F10");
  const std::string kChoices[] = {"NONE      ", "LASER     ", "DOT MATRIX", "DAISY     "};
  for (std::size_t i = 0; i < kScreenSlots.size(); ++i) {
    const int slot = kScreenSlots[i];
    const int row = 7 + static_cast<int>(i);
    const std::string choice = slot == 8 ? std::string(10, ' ') : kChoices[slot % 4];
    // Offsets into the row string count from 0, so 30 is screen column 31.
    EXPECT_EQ(WaitRow(0, row).substr(30, 10), choice) << "slot " << slot;
    EXPECT_EQ(WaitRow(0, row).substr(50, 5), std::to_string(10 * slot) + "   ") << "slot " << slot;
  }
  EXPECT_TRUE(WaitShows(0, "PRINTER CHARACTERISTICS"));
  // Cells are stored row by row from 0: 6 * 80 + 30 is row 7, column 31.
  EXPECT_EQ(atWaits[0].cells[6 * 80 + 30].attr, m->cb.BoxAttr) << "the first field is being edited";
  EXPECT_EQ(atWaits[0].cells[6 * 80 + 50].attr, m->cb.LineAttr);
  EXPECT_EQ(Words(), before);
}

TEST_F(PrinterSetupScreenTest, F10StoresTheEditedFields) {
  Run("\"d\" Enter \"12.5\" Enter \"la\" Tab F3 F10");
  auto expected = Words();
  expected[0] = {2, 12};  // "d" completes to DOT MATRIX; 12.5 rounds to the even 12
  expected[1] = {1, 0};   // "la" completes to LASER; an emptied number is 0
  EXPECT_EQ(Words(), expected);
  EXPECT_EQ(Ctl().SlotFlag(4), 77);
  EXPECT_EQ(Ctl().SlotDownload(4), 88);
}

TEST_F(PrinterSetupScreenTest, NumbersRoundToTheNearestHalvesToEven) {
  struct Case {
    std::string typed;
    int16_t stored;
  };
  const Case kCases[] = {{"12.5", 12}, {"13.5", 14}, {"7.6", 8}, {"-3", -3}, {"", 0}, {" 4", 4}};
  for (const Case& c : kCases) {
    // F3 empties the number first, so the empty case types nothing and stores 0 whatever the case
    // before it left there.
    Run("Tab F3 " + (c.typed.empty() ? "" : "\"" + c.typed + "\" ") + "F10");
    EXPECT_EQ(Ctl().SlotDownload(1), c.stored) << "typed \"" << c.typed << "\"";
  }
}

TEST_F(PrinterSetupScreenTest, EscLeavesEveryWordAsItWas) {
  const auto before = Words();
  // Esc drops two finished fields as well as the third, still being edited.
  Run("\"d\" Enter \"99\" Tab \"x\" Esc");
  EXPECT_EQ(Words(), before);
}

TEST_F(PrinterSetupScreenTest, MovesFromFieldToField) {
  struct Case {
    std::string keys;
    int slot;  // whose number the keys reach from the first field
  };
  // Down and Up step by field, not by row, and moving back from the first field wraps to the
  // fourteenth, slot 7's number. Seven Tabs reach field 8, the number on the fourth row, which
  // belongs to slot 8.
  const Case kCases[] = {
      {"Tab", 1},
      {"Enter", 1},
      {"F6", 1},
      {"Down", 1},
      {"Shift-Tab", 7},
      {"F5", 7},
      {"Up", 7},
      {"Tab Tab Tab Tab Tab Tab Tab", 8},
      {"Tab Tab Tab Shift-Tab Up", 1},
  };
  for (const Case& c : kCases) {
    // Each run stores a 9 somewhere, so the words are reset to keep one case from showing in the
    // next.
    SetWords();
    Run(c.keys + " \"9\" F10");
    for (int k = 1; k <= 8; ++k) {
      const int16_t expected = k == c.slot ? 9 : (k == 4 ? 88 : static_cast<int16_t>(10 * k));
      EXPECT_EQ(Ctl().SlotDownload(k), expected) << c.keys << ": slot " << k;
    }
  }
}

TEST_F(PrinterSetupScreenTest, AltHShowsTheHelpOfTheFieldUnderTheCursor) {
  test::WriteFile("FED00.hlp",
                  test::WriteHelpLibrary({{"PRTCH003.ftx", test::HelpLines({"Slot two's printer kind."})},
                                          {"PRTCH001.ftx", test::HelpLines({"Slot one."})}},
                                         {})
                      .library);
  // Two Tabs reach field 3, slot 2's choice, whose help is PRTCH003. The first Esc closes the help
  // and the second leaves the screen.
  Run("Tab Tab Alt-H Esc Esc");
  ASSERT_EQ(atWaits.size(), 5u);  // fields 1 to 3, the help window, field 3 again
  EXPECT_TRUE(WaitShows(3, "Slot two's printer kind."));
  EXPECT_FALSE(WaitShows(4, "Slot two's printer kind.")) << "the screen is put back";
}

TEST_F(PrinterSetupScreenTest, AMissingOrShortLayoutIsAnError) {
  std::filesystem::remove("prtChar.dat");
  Keys("F10");
  EXPECT_EQ(test::ErrorNumberOf([&] { PrinterSetupScreen(*m, library); }), rt::kErrFileNotFound);
  // This layout agrees with its own count of 2 but is short of the fourteen fields the screen
  // needs.
  test::WriteFile("prtChar.dat",
                  "\"a\"\n\"b\"\n2\n7, 31, 10, \"\", \"C\", \"\"\n7, 51, 5, \"0\", \"N\", \"\"\n");
  const std::optional<rt::RuntimeError> e = test::ErrorOf([&] { PrinterSetupScreen(*m, library); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Number(), rt::kErrInputPastEnd);
  EXPECT_NE(e->Detail().find("prtChar.dat: 2 fields"), std::string::npos) << e->Detail();
  // The file number must be free again after the failure.
  EXPECT_FALSE(m->rt.Files().IsOpen(1));
}

}  // namespace
}  // namespace taxsuite::PRTCHAR
