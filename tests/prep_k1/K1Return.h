// The partnership of tests/fixtures/partnership (partners 50 / 30 / 20, partner 2 designated) after the K-1
// allocation, with a page of its K-1 prepared for one partner.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ReturnBuilder.h"
#include "TestSupport.h"
#include "calc_business/PCOMP08.h"
#include "prep_k1/P00PREP5.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"
#include "standins/STARTER.h"

namespace taxsuite::test {

class K1ReturnTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    std::filesystem::copy_file(Fixture("partnership/PPART.LAY"), "PPART.LAY");
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
  }

  // The fixture's return and `lines` after it, loaded and allocated; `from` in the fixture's text becomes
  // `to` when given.
  void Start(const std::string& lines = "", const std::string& from = "", const std::string& to = "") {
    std::string fixture = ReadFile(Fixture("partnership/PARTNERS.RET"));
    if (!from.empty()) fixture.replace(fixture.find(from), from.size(), to);
    ReturnBuilder(fixture)
        .Text("PrintChannelTable(5).Target", "K1STMT.TXT")
        .Dim("HeadingVars", 0, 20)
        .Lines(lines)
        .LoadInto(*m);
    PCOMP08::AllocateScheduleK1(*m);
  }

  // The partner's record in the field arrays, as the dispatcher loads it, and the page run on fresh lines.
  void LoadPartner(int16_t partner) {
    auto& cb = m->cb;
    cb.CurrentDataFile = 2;
    INPUT8::ReadLayout(*m);
    INPUT8::OpenDataFile(*m);
    INPUT8::ReadRecord(*m, partner);
    INPUT8::UnpackRecord(*m);
    INPUT8::CloseDataFile(*m, 2);
    cb.CurrentDataFile = 0;
    cb.FormCode = "65K1";
    cb.FormInstance = partner;
  }
  void Page(int16_t page, int16_t partner) {
    LoadPartner(partner);
    m->cb.FormPage = page;
    m->cb.FormLines.Dim(0, 499);  // every page starts from its form definition, here empty
    m->cb.SkipPageFlag = 0;
    if (page == 1) P00PREP5::PreparePage1(*m);
    if (page == 2) P00PREP5::PreparePage2(*m);
  }

  std::string Line(int k) const { return Text::RTrim(m->cb.FormLines(k)); }
  rt::Currency& A(int slot) { return m->cb.AmountsArray(slot); }

  std::unique_ptr<Machine> m;
};

// A property file of two properties with the fields the allocation reads: the first with income (rents
// 1,001, advertising 333, depreciation 101), the second a loss (rents 100, advertising 301).
inline const char* const kProperties =
    "DataFileTable(1).Layout = \"PPROP.LAY\"\n"
    "DataFileTable(1).Data = \"PARTNERS.P01\"\n"
    "record 1: D427=\"1001\" D428=\"333\" D466=\"101\"\n"
    "record 1: D427=\"100\" D428=\"301\"\n";
inline const char* const kPropertyLayout = "60,4\r\nD,427\r\nD,428\r\nD,439\r\nD,466\r\n";

}  // namespace taxsuite::test
