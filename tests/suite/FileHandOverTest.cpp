#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "TestSupport.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

using FileHandOver = test::TempDirTest;

// A random file opened and mapped onto the common block by one program is still open and mapped in the
// program it chains to, and writing through the mapping there reaches the file.
TEST_F(FileHandOver, RandomFileAndItsMappingSurviveAChain) {
  auto m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  ProgramRegistry reg;
  reg.Add("FIRST", [](Machine& mm) {
    rt::FileTable& files = mm.rt.Files();
    mm.cb.FieldBuffers.Dim(0, 2);
    files.Open(7, "PARTNERS.DAT", rt::FileMode::kRandom, 8);
    files.MapField(7, 0, 3, mm.cb.FieldBuffers, 1);
    files.MapField(7, 3, 5, mm.cb.FieldBuffers, 2);
    mm.cb.FieldBuffers(1) = "P01";
    mm.cb.FieldBuffers(2) = "Alpha";
    files.PutRecord(7, 1);
    mm.cb.FieldBuffers(1) = "P02";
    mm.cb.FieldBuffers(2) = "Beta";
    files.PutRecord(7, 2);
    mm.rt.Chain("SECOND.EXE");
  });
  reg.Add("SECOND", [](Machine& mm) {
    rt::FileTable& files = mm.rt.Files();
    ASSERT_TRUE(files.IsOpen(7));
    EXPECT_EQ(files.MappedFieldCount(7), 2);
    files.GetRecord(7, 1);
    EXPECT_EQ(mm.cb.FieldBuffers(1), "P01");
    EXPECT_EQ(mm.cb.FieldBuffers(2), "Alpha");
    files.GetRecord(7, 2);
    EXPECT_EQ(mm.cb.FieldBuffers(1), "P02");
    EXPECT_EQ(mm.cb.FieldBuffers(2), "Beta ");
    mm.cb.FieldBuffers(2) = "Gamma";
    files.PutRecord(7, 2);
    files.Close(7);
  });
  std::ostringstream err;
  EXPECT_EQ(RunChain(*m, reg, "FIRST", err), kExitNormal) << err.str();
  EXPECT_EQ(test::ReadFile("PARTNERS.DAT"), "P01AlphaP02Gamma");
}

}  // namespace
}  // namespace taxsuite
