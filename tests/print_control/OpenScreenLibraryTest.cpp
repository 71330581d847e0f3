/*
 * Shows a screen from the library that the common block names and checks that its attributes come
 * from ScreenBuffer in the common block, not from the library's own colours line: colour 1 is
 * stored as 0x0170 and shows as 0x70.
 */
#include <gtest/gtest.h>

#include "PrintLibFixture.h"
#include "print_control/SCRNLIB.h"

namespace taxsuite::SCRNLIB {
namespace {

class OpenScreenLibraryTest : public test::PrintLibTest {
 protected:
  void SetUp() override {
    PrintLibTest::SetUp();
    m->cb.ScreenBuffer.Dim(0, 20);
    m->cb.ScreenBuffer(1) = 0x0170;  // only the low byte is the attribute
    m->cb.ScreenBuffer(2) = 0x1E;
    m->cb.ScreenLibraryName = "S00.SLB";
  }
};

TEST_F(OpenScreenLibraryTest, ShowsScreensInTheColourTableOfTheCommonBlock) {
  test::WriteFile("S00.SLB",
                  kit::BuildScreenLibrary("colours 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n"
                                          "screen PRINT7 2 5\n|ab\n~ B\nend\n"));
  kit::ScreenLibrary lib;
  OpenScreenLibrary(*m, lib);
  ASSERT_TRUE(lib.Show(Screen(), "PRINT7"));
  EXPECT_EQ(Cells(2, 5, 2), "ab");
  EXPECT_EQ(Screen().At(2, 5).attr, 0x70);
  EXPECT_EQ(Screen().At(2, 6).attr, 0x1E);
}

// This test writes no S00.SLB, so the open has to return normally and Show reports the absent
// screen by returning false.
TEST_F(OpenScreenLibraryTest, AMissingLibraryIsNoErrorAndShowsNothing) {
  kit::ScreenLibrary lib;
  EXPECT_NO_THROW(OpenScreenLibrary(*m, lib));
  EXPECT_FALSE(lib.Show(Screen(), "PRINT7"));
}

}  // namespace
}  // namespace taxsuite::SCRNLIB
