/*
 * Manages the statement output channels, with CurrentChannel choosing the record and line count in
 * use. PrintLine writes and counts a line; past the limit it runs ContinuedFooter, NewPage and
 * ScheduleHeader in that order. The footer advances the page number, so the heading that follows
 * shows the number the footer announced. OpenChannel or NewPage must come before PrintLine, which
 * uses the file number stored in the record.
 */
#include "shared/SUPPINFO.h"

#include <cstdint>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/PADSTR.h"
#include "shared/PRTMISC0.h"
#include "shared/TextHelpers.h"

namespace taxsuite::SUPPINFO {

namespace {

// The file number of the channel's open file.
int FileNumber(Machine& m) {
  return Channel(m).FileNumber();
}

std::string InWidth(Machine& m, const std::string& text) {
  return PADSTR::LeftJustify(text, " ", Channel(m).LineWidth());
}

}  // namespace

void ApplyStateFormRule(Machine& m) {
  const rt::DynArray<PrintQueueRecord>& queue = m.cb.PrintQueue;
  if (queue.Contains(m.cb.FormIndex) && queue(m.cb.FormIndex).NextStage() < 0) {
    m.cb.CurrentChannel = kStateFormChannel;
  }
}

PrintChannelRecord& Channel(Machine& m) {
  return m.cb.PrintChannelTable(m.cb.CurrentChannel);
}

int16_t& LineCount(Machine& m) {
  return m.cb.ChannelLineCount(m.cb.CurrentChannel);
}

void AdvancePage(Machine& m) {
  PrintChannelRecord& ch = Channel(m);
  if (ch.PageNumber() == INT16_MAX)
    rt::Raise(rt::kErrOverflow, "page number of channel " + rt::Str(m.cb.CurrentChannel));
  ch.SetPageNumber(static_cast<int16_t>(ch.PageNumber() + 1));
}

void OpenChannel(Machine& m) {
  ApplyStateFormRule(m);
  PrintChannelRecord& ch = Channel(m);
  // An open channel keeps its file, so NewPage can call this for each page.
  if (ch.OpenFlag() == -1) return;
  rt::FileTable& files = m.rt.Files();
  int n = files.FreeFile();
  ch.SetFileNumber(static_cast<int16_t>(n));
  std::string target = Text::RTrim(ch.Target());
  // Appending keeps the statements written before an earlier CloseChannel.
  files.Open(n, target, files.Exists(target) ? rt::FileMode::kAppend : rt::FileMode::kOutput);
  ch.SetOpenFlag(-1);
}

void CloseChannel(Machine& m) {
  ApplyStateFormRule(m);
  PrintChannelRecord& ch = Channel(m);
  // A channel closed already keeps its old file number, which may belong to another file by now.
  if (ch.OpenFlag() != 0) m.rt.Files().Close(ch.FileNumber());
  ch.SetOpenFlag(0);
}

void NewPage(Machine& m) {
  ApplyStateFormRule(m);
  OpenChannel(m);
  LineCount(m) = 0;
  m.rt.Files().PrintLine(FileNumber(m), "\f");
}

void PrintLine(Machine& m, const std::string& text) {
  ApplyStateFormRule(m);
  m.rt.Files().PrintLine(FileNumber(m), InWidth(m, text));
  int16_t& count = LineCount(m);
  ++count;
  if (count > kPageLines) {
    ContinuedFooter(m);
    NewPage(m);
    PRTMISC0::ScheduleHeader(m);
  }
}

void ContinuedFooter(Machine& m) {
  rt::FileTable& files = m.rt.Files();
  int n = FileNumber(m);
  // At a count of 50 this writes seven empty lines; after PrintLine's 58th line it writes none.
  // Writing straight to the file leaves the line count alone and cannot trigger another page
  // break.
  for (int line = LineCount(m) + 1; line <= kPageLines; ++line) files.PrintLine(n);
  PrintChannelRecord& ch = Channel(m);
  files.PrintLine(n, Text::Repeat(" ", ch.LineWidth()));
  AdvancePage(m);
  std::string footer = "Continued on Page " + Text::Trim(rt::Str(ch.PageNumber()));
  // A channel narrower than the footer gets no lead blanks rather than a negative count.
  int lead = (ch.LineWidth() - static_cast<int>(footer.size())) / 2;
  files.PrintLine(n, InWidth(m, Text::Repeat(" ", lead) + footer));
}

}  // namespace taxsuite::SUPPINFO
