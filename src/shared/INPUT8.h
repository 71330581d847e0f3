// The data-file layer: the return's detail data files of DataFileTable, their layout files, the record
// buffer mapped onto FieldBuffers, and records copied into and out of the field arrays.
//
// Calling order: set CurrentDataFile; ReadLayout; OpenDataFile; ReadRecord(r) for r = 1 to RecordCount and
// UnpackRecord after each; CloseDataFile with that data-file number. A program that changes a record packs it
// (PackRecord) or sets FieldBuffers itself, then WriteRecord.
//
// FieldBuffers and FieldLayout are one set shared by every data file. ReadLayout replaces them, so it clears
// the fielded flag of every entry and drops every data file's mapping; reading, unpacking, packing or writing
// a data file whose mapping is gone is an error (error 5) until OpenDataFile maps it again after its own
// ReadLayout. FieldLayout element 0, which holds no field, keeps the number of the data file whose layout
// the tables hold.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/Files.h"
#include "shared/Machine.h"

namespace taxsuite::INPUT8 {

// Reads the layout file of the current data file into its entry (record length, field count), FieldLayout
// and FieldBuffers (dimensioned anew, 0 to the field count, each field as blanks of its width). A missing
// layout file is error 53; a width template of WidthTemplates that disagrees with its class width, fields
// beyond the record length (error 50) and a malformed layout are errors naming the layout file.
void ReadLayout(Machine& m);

// Opens the current data file for random access with its entry's record length unless its entry holds it
// open (a missing file is created empty), then maps the buffer onto the fields unless the entry is fielded.
void OpenDataFile(Machine& m);

// Maps the record buffer of the open current data file onto FieldBuffers 1 to the field count in layout
// order from the first byte; the widths are the class widths and the fillers' widths of FieldLayout.
void FieldDataFile(Machine& m);

// Copies each field of the record last read into the class-array element its layout entry names, padded or
// cut to the class width. Fillers are skipped; elements the layout does not name keep their values.
void UnpackRecord(Machine& m);

// Closes data file `file` when its entry holds it open, clears its open and fielded flags and deletes the
// data file when it is 0 bytes long and no file number holds it. A stale file number that belongs to
// another file by now is not closed.
void CloseDataFile(Machine& m, int16_t file);

// CloseDataFile for every data file 1 to DataFileCount that DataFileTable holds.
void CloseAllDataFiles(Machine& m);

// Record r (from 1) of the current data file into the buffer and FieldBuffers, on its entry's file number;
// a record beyond the file is error 62. Remembers r as the entry's current record.
void ReadRecord(Machine& m, int32_t record);
// FieldBuffers into the buffer and the buffer to record r (past the end extends the file); remembers r.
void WriteRecord(Machine& m, int32_t record);
// Whole records in the open current data file: its length divided by the record length.
int32_t RecordCount(Machine& m);

// What PackRecord does with a filler of letter "X"; fillers of any other letter are always left as read.
enum class Fillers { kKeep, kBlankX };

// Puts into each FieldBuffers element the current text of the class-array field its layout entry names, in
// layout order; a filler "X" gets blanks when the caller asks for it. WriteRecord then writes the record.
void PackRecord(Machine& m, Fillers fillers);

// A layout file as read, for writers that build records without the common block's field tables.
struct LayoutField {
  char letter = ' ';   // "A".."H" a field of that class, any other letter a filler
  int16_t number = 0;  // the field number of a class, the width of a filler
  int position = 0;    // from 0 in the record
  int width = 0;
};
struct RecordLayout {
  int16_t recordLength = 0;
  std::vector<LayoutField> fields;
};

// Reads and checks a layout file through the file table (a free file number, closed again).
RecordLayout LoadLayout(rt::FileTable& files, std::string_view layoutName);

}  // namespace taxsuite::INPUT8
