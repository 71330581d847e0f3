// Statement output channels: open and close the current channel, start a page, print a line with the page
// break after line 57, and the continuation footer.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::SUPPINFO {

// The channel that state forms print on.
constexpr int16_t kStateFormChannel = 9;
// A page breaks once more lines than this are counted since its form feed.
constexpr int16_t kPageLines = 57;

// When the current form is a state form (the NextStage of PrintQueue(FormIndex) is negative), CurrentChannel
// becomes 9. Outside a print run (no such queue record) the channel stays as it is.
void ApplyStateFormRule(Machine& m);
// The record and the line count of CurrentChannel as it stands.
PrintChannelRecord& Channel(Machine& m);
int16_t& LineCount(Machine& m);
// Adds 1 to the channel's page number (error 6 past 32767).
void AdvancePage(Machine& m);

// Opens the channel's target unless its open flag is -1: for appending when the file exists, else for output.
void OpenChannel(Machine& m);
// Closes the channel's file number when its open flag is set and clears the flag; the page number and line
// count stay.
void CloseChannel(Machine& m);
// Opens the channel, sets its line count to 0 and prints the form-feed line.
void NewPage(Machine& m);
// The text left-justified in the channel's width (the whole text for a width of 0 or less); after the 58th
// counted line the page ends with the footer and a new page begins under the schedule heading.
void PrintLine(Machine& m, const std::string& text);
// Empty lines up to line 57, a line of blanks, then the next page number centred: "Continued on Page 2".
// Works on CurrentChannel as it stands.
void ContinuedFooter(Machine& m);

}  // namespace taxsuite::SUPPINFO
