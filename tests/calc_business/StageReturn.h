// A business return for the stage-0 form tests, loaded from return-file lines (ReturnBuilder.h) in a fresh
// directory, with data files of small layouts, and its fields by class and number.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ReturnBuilder.h"
#include "TestSupport.h"
#include "runtime/Currency.h"
#include "shared/FieldClasses.h"
#include "shared/INPUT4.h"
#include "shared/Machine.h"
#include "shared/TextHelpers.h"

namespace taxsuite::test {

class StageReturnTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Fresh();
  }
  // A new return, for each case of a table, with further lines of its return file.
  void Fresh(std::string_view lines = "") {
    machine_ = std::make_unique<Machine>();
    ReturnBuilder().Text("ReturnBaseName", "TEST").Text("TaxYearDigits", "95").Lines(lines).LoadInto(M());
  }
  Machine& M() { return *machine_; }
  rt::Currency& A(int slot) { return machine_->cb.AmountsArray(slot); }
  void SetA(int field, std::string_view text) { M().cb.ReturnFlags(field) = text; }
  void SetC(int field, std::string_view text) { M().cb.EntryText7(field) = text; }
  void SetD(int field, std::string_view text) { M().cb.EntryText15(field) = text; }
  std::string D(int field) { return Text::RTrim(M().cb.EntryText15(field).View()); }
  char FlagA(int field) { return M().cb.ReturnFlags(field).View().front(); }
  // A field by its name: "D416".
  void Set(const std::string& field, const std::string& value) {
    INPUT4::SetField(M(), field.substr(0, 1), std::stoi(field.substr(1)), value);
  }
  // Lines of a return file loaded into the block; its record and item lines become the return's files.
  void Load(const std::string& text) { AddReturnLines(M(), text); }
  // Data file `file` of the table described by a layout of the given fields ("D416", ...), as "Tnn.LAY"
  // and "TEST.Dnn"; its records follow as `record` lines.
  void DataFile(int file, const std::vector<std::string>& fields) {
    const std::string n = std::to_string(file);
    std::string layout;
    int length = 0;
    for (const std::string& f : fields) {
      length += FieldClass::WidthOf(f[0]);
      layout += std::string(1, f[0]) + "," + f.substr(1) + "\r\n";
    }
    WriteFile("T" + n + ".LAY",
              std::to_string(length) + "\r\n" + std::to_string(fields.size()) + "\r\n" + layout);
    Load("DataFileTable(" + n + ").Layout = \"T" + n + ".LAY\"\nDataFileTable(" + n + ").Data = \"TEST.D" +
         n + "\"\n");
  }

 private:
  std::unique_ptr<Machine> machine_;
};

// The same return of a type (the corporation's unless a test says otherwise), fresh for each case.
class CorpReturnTest : public StageReturnTest {
 protected:
  void SetUp() override {
    StageReturnTest::SetUp();
    Fresh();
  }
  void Fresh(std::string_view returnType = "C") {
    StageReturnTest::Fresh(ReturnBuilder().Text("ReturnTypeLetter", returnType).File());
  }
};

}  // namespace taxsuite::test
