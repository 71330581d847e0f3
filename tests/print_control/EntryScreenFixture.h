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
    m->cb.PrintCtl.Dim(0, 1);
    m->cb.EntryText32.Dim(0, 40);
    m->cb.EntryText73.Dim(0, 10);
    m->cb.EntryText15.Dim(0, 10);
    m->cb.ReturnTypeLetter = "S";
    m->cb.ProgramId = "FRM";
  }
  PrintCtlRecord& Ctl() { return m->cb.PrintCtl(1); }

  kit::ScreenLibrary library;
};

}  // namespace taxsuite::test
