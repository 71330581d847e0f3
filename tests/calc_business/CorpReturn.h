// A corporation return for the tests of the corporation forms: the stage-0 test return with its type letter,
// and its fields by class and number.
#pragma once

#include <string>
#include <string_view>

#include "StageReturn.h"
#include "shared/TextHelpers.h"

namespace taxsuite::test {

class CorpReturnTest : public StageReturnTest {
 protected:
  void SetUp() override {
    StageReturnTest::SetUp();
    Fresh();
  }
  // A new return of the type, for each case of a table.
  void Fresh(std::string_view returnType = "C") {
    StageReturnTest::Fresh();
    M().cb.ReturnTypeLetter = std::string(returnType);
  }
  void SetA(int field, std::string_view text) { M().cb.ReturnFlags(field) = text; }
  void SetC(int field, std::string_view text) { M().cb.EntryText7(field) = text; }
  void SetD(int field, std::string_view text) { M().cb.EntryText15(field) = text; }
  std::string D(int field) { return Text::RTrim(M().cb.EntryText15(field).View()); }
  char FlagA(int field) { return M().cb.ReturnFlags(field).View().front(); }
};

}  // namespace taxsuite::test
