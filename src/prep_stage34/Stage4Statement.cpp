/*
 * Opens supporting statements, keeps the last entry with the total, and gives scoped access to a
 * data file. The channel's line count decides the page breaks, while CurrentDataFile selects the
 * file for the INPUT8 calls. A DataFilePass changes that selection for its lifetime, so nested
 * passes must end in the reverse order of their start.
 */
#include "prep_stage34/Stage4Statement.h"

#include <string>

#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/Paths.h"
#include "shared/INPUT8.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"

namespace taxsuite::Stage4Statement {

namespace {

// The highest element of the heading block. The room test adds five more lines, so on a 57-line
// page a statement starts in place with 46 lines used, while 47 bring on a new page.
constexpr int kBlockBound = 5;
constexpr int16_t kTopOfPage = 6;

}  // namespace

Statement BeginStatement(Machine& m, std::initializer_list<std::string> heading, int16_t pageLength) {
  m.cb.CurrentChannel = 1;
  Statement s;
  s.width = m.cb.PrintChannelTable(1).LineWidth();
  s.pageLength = pageLength;
  SUPPINFO::OpenChannel(m);
  if (SUPPINFO::LineCount(m) == 0) {
    PRTMISC0::ScheduleHeader(m);
  } else {
    SUPPINFO::PrintLine(m, "");
  }
  rt::DynArray<PRTMISC0::BlockLine> block;
  block.Dim(0, kBlockBound);
  for (auto& line : block.Elements()) line = "";
  // The heading block and a few entries must fit under what the page holds.
  if (kBlockBound + 5 >= pageLength - SUPPINFO::LineCount(m)) {
    while (SUPPINFO::LineCount(m) != kTopOfPage) SUPPINFO::PrintLine(m, "");
  }
  // Element 0 stays empty, and heading lines after the fifth are dropped.
  int k = 1;
  for (const std::string& line : heading) {
    if (k > kBlockBound) break;
    block(k++) = line;
  }
  PRTMISC0::PrintBlock(m, block);
  return s;
}

void KeepWithTotal(Machine& m, const Statement& s, int lines) {
  // On a 57-line page with 3 lines needed, a count of 54 still fits and 55 turns the page.
  if (SUPPINFO::LineCount(m) + lines > s.pageLength) {
    // The footer goes out first, as it belongs to the page being left.
    SUPPINFO::ContinuedFooter(m);
    SUPPINFO::NewPage(m);
    PRTMISC0::ScheduleHeader(m);
  }
}

DataFilePass::DataFilePass(Machine& m, int16_t file) : m_(m), file_(file), saved_(m.cb.CurrentDataFile) {
  m_.cb.CurrentDataFile = file;
  try {
    INPUT8::ReadLayout(m_);
    INPUT8::OpenDataFile(m_);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the selection is put back here.
    m_.cb.CurrentDataFile = saved_;
    throw;
  }
}

void CloseKeepingFile(Machine& m, int16_t file) {
  DataFileEntry& entry = m.cb.DataFileTable(file);
  m.rt.Files().Close(entry.FileNumber());
  entry.SetOpenFlag(0);
  entry.SetFieldedFlag(0);
}

DataFilePass::~DataFilePass() {
  CloseKeepingFile(m_, file_);
  m_.cb.CurrentDataFile = saved_;
}

int32_t DataFilePass::Records() {
  return INPUT8::RecordCount(m_);
}

int32_t DataFilePass::RoundedRecords() {
  // Finds the entry by file_, not through CurrentDataFile.
  const DataFileEntry& entry = m_.cb.DataFileTable(file_);
  rt::FileTable& files = m_.rt.Files();
  const std::string name(rt::TrimDosName(entry.Data()));
  if (!files.Exists(name)) return 0;
  return static_cast<int32_t>(files.RecordCountOf(name, entry.RecordLength()));
}

void DataFilePass::Read(int32_t record) {
  INPUT8::ReadRecord(m_, record);
  INPUT8::UnpackRecord(m_);
}

}  // namespace taxsuite::Stage4Statement
