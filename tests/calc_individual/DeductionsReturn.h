// The individual return of IndividualReturn.h in a fresh temporary directory for the deduction tests, and
// small data files written from a layout and the texts of their records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "IndividualReturn.h"
#include "ReturnBuilder.h"
#include "TestSupport.h"
#include "runtime/Currency.h"
#include "shared/FieldClasses.h"
#include "shared/Machine.h"

namespace taxsuite::test {

// One field of a layout: a class letter and field number, or a filler letter and its width.
struct DataField {
  char letter;
  int number;
};

inline int WidthOf(const DataField& f) {
  return FieldClass::IsClass(f.letter) ? FieldClass::WidthOf(f.letter) : f.number;
}

// A record image: each text padded with blanks or cut to its field's width, in layout order.
inline std::string RecordOf(const std::vector<DataField>& layout, const std::vector<std::string>& texts) {
  std::string bytes;
  for (std::size_t j = 0; j < layout.size(); ++j) {
    std::string text = j < texts.size() ? texts[j] : std::string();
    text.resize(static_cast<std::size_t>(WidthOf(layout[j])), ' ');
    bytes += text;
  }
  return bytes;
}

class DeductionsTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Fresh();
  }

  // A new return, for each case of a table.
  void Fresh(int16_t filingStatus = 1) {
    m = std::make_unique<Machine>();
    ReturnBuilder().Number("FilingStatus", filingStatus).LoadInto(*m);
  }

  rt::Currency& A(int slot) { return m->cb.AmountsArray(slot); }
  void SetA(int field, const char* text) { m->cb.ReturnFlags(field) = text; }
  void SetB(int field, const char* text) { m->cb.EntryText5(field) = text; }
  void SetC(int field, const char* text) { m->cb.EntryText7(field) = text; }

  // Writes the layout file and the data file of an entry of the data-file table and names them there.
  void WriteDataFile(int16_t file, const std::string& layoutName, const std::string& dataName,
                     const std::vector<DataField>& layout, const std::string& records) {
    int length = 0;
    std::string text;
    for (const DataField& f : layout) {
      length += WidthOf(f);
      text += std::string(1, f.letter) + "," + std::to_string(f.number) + "\r\n";
    }
    WriteFile(layoutName, std::to_string(length) + "," + std::to_string(layout.size()) + "\r\n" + text);
    WriteFile(dataName, records);
    const std::string entry = "DataFileTable(" + std::to_string(file) + ")";
    ReturnBuilder().Text(entry + ".Layout", layoutName).Text(entry + ".Data", dataName).AddTo(*m);
  }

  std::unique_ptr<Machine> m;
};

}  // namespace taxsuite::test
