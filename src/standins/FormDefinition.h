// The form definitions of our forms dispatcher: for each form code its page count and, per page, the fields
// of FormLines with their widths, their field texts and what the dispatcher puts into the line before the
// page's stage runs. One text file per form, FormsDirectory + code + ".FDF":
//
//   # Form 1065                       comments start with # outside a text
//   form "1065" pages 4               the code (compared whole, as the stages compare it) and the page count
//   page 1                            the fields of page 1 follow
//   1 73 "" H1                        field number, width, field text, and the line: a field of the return
//   2 15 "" D1                        (class letter A..H and number), an amount of AmountsArray (N and its
//   4 12 "" N3                        slot, the amount as the field-assignment files print it), a "literal",
//   9 20 "Z" "See statement"          or nothing (an empty line)
//
// A page without a `page` section has no fields. Every error names the file and line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/Machine.h"

namespace taxsuite {

struct FormFieldDef {
  int16_t number = 0;
  int16_t width = 0;
  std::string text;     // into FormFieldText
  char fieldClass = 0;  // "A".."H": the line is that field of the return; 'N': that amount; 0: the literal
  int32_t fieldNumber = 0;  // the field or the slot
  std::string literal;
};

struct FormPageDef {
  int16_t page = 0;
  std::vector<FormFieldDef> fields;
};

struct FormDefinition {
  std::string code;
  int16_t pageCount = 0;
  std::vector<FormPageDef> pages;  // only the pages that have a section

  // The fields of a page; none for a page without a section.
  std::span<const FormFieldDef> FieldsOf(int16_t page) const;
};

namespace FormDefinitions {

// The definition file of a form code.
std::string FileName(const SharedCommon& cb, std::string_view code);

// Reads a definition text. Errors (2, with `fileName:line: message`): a line that is no form, page or field
// line, a missing or second form line, a page outside 1 to the page count or given twice, a field number
// below 1 or given twice on a page, a width below 0, a line that is neither a field of the return nor an
// amount with a whole number of 0 or more.
FormDefinition Parse(std::string_view text, std::string_view fileName);

// What the dispatcher puts into the field's line: the field of the return (error 9 outside its class), the
// amount of slot fieldNumber (error 9 outside AmountsArray) or the literal.
std::string LineText(Machine& m, const FormFieldDef& field);

// Loads the definition of the form code through the run-time's files: a missing file is error 53 naming the
// file and the form; a file that defines another code is error 2.
FormDefinition Load(Machine& m, std::string_view code);

}  // namespace FormDefinitions

}  // namespace taxsuite
