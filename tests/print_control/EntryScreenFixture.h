// The printer screens' fixture: the screen library built from the sources in screens/, the layout files
// copied from there, the print-control record and the option strings.
#pragma once

#include <string>

#include "PrintLibFixture.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite::test {

class EntryScreenTest : public PrintLibTest {
 protected:
  void SetUp() override {
    PrintLibTest::SetUp();
    const std::string sources =
        ReadFile(SourcePath("screens/PRTCHAR.scr")) + ReadFile(SourcePath("screens/PRINT7.scr"));
    ASSERT_FALSE(sources.empty()) << "the screen sources under " << SourcePath("screens");
    WriteFile("T00.SLB", kit::BuildScreenLibrary(sources));
    ASSERT_EQ(library.Open("T00.SLB", m->rt.Files().CurrentSettings()), 0);
    WriteFile("prtChar.dat", ReadFile(SourcePath("screens/prtChar.dat")));
    WriteFile("softFont.dat", ReadFile(SourcePath("screens/softFont.dat")));
    ReturnBuilder()
        .Dim("PrintCtl", 0, 1)
        .Dim("EntryText32", 0, 40)
        .Dim("EntryText73", 0, 10)
        .Dim("EntryText15", 0, 10)
        .Text("ReturnTypeLetter", "S")
        .Text("ProgramId", "FRM")
        .AddTo(*m);
  }
  PrintCtlRecord& Ctl() { return m->cb.PrintCtl(1); }

  kit::ScreenLibrary library;
};

}  // namespace taxsuite::test
