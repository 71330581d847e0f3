// An S corporation of two shareholders with one Form 8825 property, and a page of a shareholder's K-1
// prepared as the dispatcher chains it.
#pragma once

#include <memory>
#include <string>

#include "ReturnBuilder.h"
#include "TestSupport.h"
#include "prep_k1/S00PREP5.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"
#include "standins/STARTER.h"

namespace taxsuite::test {

// An S corporation of two shareholders (60 / 40 %): Schedule K line 1 10,001, 4a 501, 4f 250; one property
// with rents 1,001, advertising 300.50, depreciation 101 and 51 of the first further item (slot 601, the
// last shareholder's, 20).
inline const char* const kCorporation =
    "ReturnTypeLetter = \"S\"\nTaxYearDigits = \"95\"\nReturnBaseName = \"SK\"\n"
    "PrintChannelTable(5).Target = \"SKSTMT.TXT\"\nPrintChannelTable(5).LineWidth = 80\n"
    "dim HeadingVars 0 20\n"
    "AmountsArray(750) = 10001\nAmountsArray(753) = 501\nAmountsArray(758) = 250\n"
    "AmountsArray(796) = 100\nAmountsArray(797) = 2\nAmountsArray(601) = 20\n"
    "DataFileTable(1).Layout = \"SPROP.LAY\"\nDataFileTable(1).Data = \"SK.S01\"\n"
    "DataFileTable(2).Layout = \"SSHR.LAY\"\nDataFileTable(2).Data = \"SK.S02\"\n"
    "dim PrintQueue 0 1\n";
inline const char* const kShareholders =
    "record 2: D210=\"111111111\" D283=\"60\" H19=\"Ann Able\"\n"
    "record 2: D210=\" 22222222\" D283=\"40\" H19=\"Bob Baker\"\n";
inline const char* const kProperty = "record 1: D411=\"1001\" D412=\"300.50\" D462=\"101\" D424=\"51\"\n";

class ShareholderK1Test : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    WriteFile("SPROP.LAY",
              "400,13\r\nD,411\r\nD,412\r\nD,423\r\nD,424\r\nD,425\r\nD,462\r\nH,57\r\nH,58\r\nA,92\r\n"
              "E,36\r\nE,37\r\nD,463\r\nD,464\r\n");
    WriteFile(
        "SSHR.LAY",
        "400,11\r\nD,218\r\nD,210\r\nD,283\r\nH,19\r\nH,20\r\nH,21\r\nD,219\r\nD,260\r\nD,261\r\nD,262\r\n"
        "D,263\r\n");
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
  }
  void Start(const std::string& extra, const std::string& properties = kProperty,
             const std::string& shareholders = kShareholders) {
    ReturnBuilder(kCorporation).Lines(properties).Lines(shareholders).Lines(extra).LoadInto(*m);
  }
  // The shareholder's record in the field arrays, as the dispatcher loads it, on fresh lines.
  void Load(int16_t shareholder, int16_t page) {
    auto& cb = m->cb;
    cb.CurrentDataFile = 2;
    INPUT8::ReadLayout(*m);
    INPUT8::OpenDataFile(*m);
    INPUT8::ReadRecord(*m, shareholder);
    INPUT8::UnpackRecord(*m);
    INPUT8::CloseDataFile(*m, 2);
    cb.CurrentDataFile = 0;
    cb.FormCode = "20SK";
    cb.FormInstance = shareholder;
    cb.FormPage = page;
    cb.FormLines.Dim(0, 499);
    cb.FormFieldText.Dim(0, 499);
    cb.SkipPageFlag = 0;
  }
  void Page1(int16_t shareholder) {
    Load(shareholder, 1);
    S00PREP5::PreparePage1(*m);
  }
  // A page through the program, as the dispatcher chains it; the hand-back is caught.
  void Page(int16_t page, int16_t shareholder) {
    Load(shareholder, page);
    try {
      S00PREP5::Main(*m);
    } catch (const rt::ChainTo&) {
    }
  }
  std::string Line(int k) const { return Text::RTrim(m->cb.FormLines(k)); }
  rt::Currency A(int slot) const { return m->cb.AmountsArray(slot); }

  std::unique_ptr<Machine> m;
};

}  // namespace taxsuite::test
