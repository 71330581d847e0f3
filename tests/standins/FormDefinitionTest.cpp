/*
 * Checks how form definition texts are parsed, how their lines are turned into print text, and how
 * definition files are found. Parse gives a FormDefinition whose fields are kept by page; LineText
 * then resolves one field against a machine's common block. Load adds the file access and compares
 * the code inside the file with the one asked for. Errors are caught through ErrorOf and compared
 * by number and detail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "runtime/Currency.h"
#include "shared/TextHelpers.h"
#include "standins/FormDefinition.h"

namespace taxsuite {
namespace {

TEST(FormDefinition, ReadsPagesFieldsAndLineSources) {
  // The text mixes LF and CR LF endings and puts a # inside quotes, where it belongs to the text
  // and starts no comment. A field line holds number, width, field text and, if wanted, a source:
  // a return field, an amount slot or a quoted literal.
  const FormDefinition def = FormDefinitions::Parse(
      "# a comment\n"
      "form \"1065\" pages 3\r\n"
      "page 2\n"
      "  5 73 \"\" H1      # the name\n"
      "  9 20 \"Z#1\" \"See # statement\"\n"
      " 12 0 \"\"\n"
      " 14 12 \"\" N1200\n",
      "1065.FDF");
  EXPECT_EQ(def.code, "1065");
  EXPECT_EQ(def.pageCount, 3);
  // Pages 1 and 3 are counted by the form line but have no page line of their own; they read as
  // empty, not as errors.
  EXPECT_TRUE(def.FieldsOf(1).empty());
  EXPECT_TRUE(def.FieldsOf(3).empty());
  ASSERT_EQ(def.FieldsOf(2).size(), 4u);
  const FormFieldDef& name = def.FieldsOf(2)[0];
  EXPECT_EQ(name.number, 5);
  EXPECT_EQ(name.width, 73);
  EXPECT_EQ(name.fieldClass, 'H');
  EXPECT_EQ(name.fieldNumber, 1);
  const FormFieldDef& note = def.FieldsOf(2)[1];
  EXPECT_EQ(note.text, "Z#1");
  // Class 0 marks a field without a source in the return; its literal is printed instead. The next
  // field has neither, so its literal is empty.
  EXPECT_EQ(note.fieldClass, 0);
  EXPECT_EQ(note.literal, "See # statement");
  EXPECT_EQ(def.FieldsOf(2)[2].literal, "");
  EXPECT_EQ(def.FieldsOf(2)[3].fieldClass, 'N');
  EXPECT_EQ(def.FieldsOf(2)[3].fieldNumber, 1200);
}

// An amount line prints as the field-assignment files print it: no blank before a positive amount, the
// cents when there are any, a minus sign, and "0" for an empty slot.
TEST(FormDefinition, AmountLinesPrintTheSlot) {
  Machine m;
  // The upper bound matters to the last field below: N21 lies just past slot 20.
  m.cb.AmountsArray.Dim(0, 20);
  m.cb.AmountsArray(3) = rt::Currency::FromInt(182500);
  m.cb.AmountsArray(4) = -rt::Currency::FromInt(1250);
  m.cb.AmountsArray(5) = rt::ToCurrency(12.5);
  m.cb.EntryText15.Dim(0, 5);
  m.cb.EntryText15(5) = "250000";
  const FormDefinition def = FormDefinitions::Parse(
      "form \"1065\" pages 1\npage 1\n1 12 \"\" N3\n2 12 \"\" N4\n3 12 \"\" N5\n4 12 \"\" N6\n"
      "5 15 \"\" D5\n6 9 \"\" \"Stmt\"\n7 12 \"\" N21\n",
      "1065.FDF");
  const std::span<const FormFieldDef> f = def.FieldsOf(1);
  EXPECT_EQ(FormDefinitions::LineText(m, f[0]), "182500");
  EXPECT_EQ(FormDefinitions::LineText(m, f[1]), "-1250");
  EXPECT_EQ(FormDefinitions::LineText(m, f[2]), "12.5");
  EXPECT_EQ(FormDefinitions::LineText(m, f[3]), "0");
  // The entry text is compared without its surrounding blanks, unlike the amounts, which must
  // match exactly.
  EXPECT_EQ(Text::Trim(FormDefinitions::LineText(m, f[4])), "250000");
  EXPECT_EQ(FormDefinitions::LineText(m, f[5]), "Stmt");
  // Parse accepts N21 because it knows no array bounds. The slot is checked against the machine
  // when the line is printed, and fails there as a subscript error.
  std::optional<rt::RuntimeError> e = test::ErrorOf([&] { FormDefinitions::LineText(m, f[6]); });
  ASSERT_TRUE(e) << "a slot beyond the block's amounts";
  EXPECT_EQ(e->Number(), rt::kErrSubscriptOutOfRange);
}

TEST(FormDefinition, MalformedLinesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* detail;
  };
  // Each detail starts with the file name and the number of the offending line, counted from 1.
  // Only the empty text has no line to name. Range messages give both limits, and the page limit
  // comes from the form line: page 3 of a 2-page form is refused.
  const Case kCases[] = {
      {"page 1\n", "X.FDF:1: the first line must be: form \"CODE\" pages N"},
      {"", "X.FDF: no form line"},
      {"form \"A\" pages 0\n", "X.FDF:1: page count 0 outside 1 to 32767"},
      {"form A pages 1\n", "X.FDF:1: expected: form \"CODE\" pages N"},
      {"form \"A\" pages 1\nform \"B\" pages 1\n", "X.FDF:2: a second form line"},
      {"form \"A\" pages 2\npage 3\n", "X.FDF:2: page 3 outside 1 to 2"},
      {"form \"A\" pages 2\npage 1\npage 1\n", "X.FDF:3: page 1 given twice"},
      {"form \"A\" pages 1\n1 5 \"\"\n", "X.FDF:2: a field line before the first page line"},
      {"form \"A\" pages 1\npage 1\n0 5 \"\"\n", "X.FDF:3: field number 0 outside 1 to 32767"},
      {"form \"A\" pages 1\npage 1\n1 -1 \"\"\n", "X.FDF:3: width -1 outside 0 to 32767"},
      {"form \"A\" pages 1\npage 1\n1 5 \"\"\n1 6 \"\"\n", "X.FDF:4: field 1 given twice on the page"},
      {"form \"A\" pages 1\npage 1\n1 5 \"\" X9\n",
       "X.FDF:3: \"X9\" is no field of the return (class letter A to H and a number) nor an amount (N and a "
       "slot)"},
      {"form \"A\" pages 1\npage 1\n1 5 \"\" N\n",
       "X.FDF:3: \"N\" is no field of the return (class letter A to H and a number) nor an amount (N and a "
       "slot)"},
      {"form \"A\" pages 1\npage 1\n1 5 \"\" N1x\n", "X.FDF:3: slot \"1x\" is not a whole number"},
      {"form \"A\" pages 1\npage 1\n1 5 \"\" N-2\n", "X.FDF:3: slot -2 outside 0 to 2147483647"},
      {"form \"A\" pages 1\npage 1\n1 5 \"\" Hx\n", "X.FDF:3: field \"x\" is not a whole number"},
      {"form \"A\" pages 1\npage 1\n1 5 text\n",
       "X.FDF:3: expected a field line: NUMBER WIDTH \"field text\" [FIELD or \"line\"]"},
      {"form \"A\" pages 1\npage 1\n1 5 \"open\n", "X.FDF:3: a text without its closing quote"},
  };
  for (const Case& c : kCases) {
    std::optional<rt::RuntimeError> e = test::ErrorOf([&] { FormDefinitions::Parse(c.text, "X.FDF"); });
    ASSERT_TRUE(e) << c.text;
    // Range and duplicate errors carry the same number as plain syntax errors, so the detail is
    // what tells the cases apart.
    EXPECT_EQ(e->Number(), rt::kErrSyntaxError) << c.text;
    EXPECT_EQ(e->Detail(), c.detail) << c.text;
  }
}

using FormDefinitionFiles = test::TempDirTest;

TEST_F(FormDefinitionFiles, LoadsByCodeUnderTheFormsDirectory) {
  Machine m;
  m.rt.Files().UseSettings(rt::Settings{});
  // The directory ends in its own separator, as the code is appended directly to it. The backslash
  // path has to find the file written with a forward slash.
  m.cb.FormsDirectory = "defs\\";
  test::WriteFile("defs/4562A.FDF", "form \"4562A\" pages 1\n");
  // The file name says 4562 but the text defines 4562A. Load must refuse it, or a misnamed file
  // would print the wrong form.
  test::WriteFile("defs/4562.FDF", "form \"4562A\" pages 1\n");
  EXPECT_EQ(FormDefinitions::Load(m, "4562A").pageCount, 1);
  std::optional<rt::RuntimeError> e = test::ErrorOf([&] { FormDefinitions::Load(m, "4562"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Detail(), "defs\\4562.FDF: defines form \"4562A\", not \"4562\"");
  // File number 1 is free only if both loads closed their file, the one that failed included.
  EXPECT_EQ(m.rt.Files().FreeFile(), 1) << "the definition file is closed again";
}

// Every definition of the repository reads and is named by its code.
TEST(FormDefinition, RepositoryFormsRead) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test::SourcePath("forms"))) {
    // Other files in the directory are passed over; the extension is compared in upper case.
    if (entry.path().extension() != ".FDF") continue;
    const FormDefinition def = FormDefinitions::Parse(test::ReadFile(entry.path()), entry.path().string());
    EXPECT_EQ(def.code + ".FDF", entry.path().filename().string());
    ++count;
  }
  // Without this the test would pass on a directory that holds no definitions at all.
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace taxsuite
