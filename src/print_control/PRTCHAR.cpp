#include "print_control/PRTCHAR.h"

#include <array>
#include <string>
#include <vector>

#include "print_control/EntryScreen.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PRTCHAR {

namespace {

constexpr char kLayout[] = "prtChar.dat";
constexpr char kScreen[] = "PRTCHAR";
// The printer slot of each pair of fields, in the screen's order; slot 4 is not on the screen.
constexpr std::array<int, 7> kSlots = {1, 2, 3, 8, 5, 6, 7};
constexpr std::size_t kFieldCount = 2 * kSlots.size();

std::vector<std::string> ChoiceTexts(const Machine& m) {
  std::vector<std::string> texts;
  const auto& values = m.cb.PrinterChoiceValues;
  if (!values.IsDimensioned()) return texts;
  for (int32_t i = values.LBound(); i <= values.UBound(); ++i) texts.push_back(values(i).Str());
  return texts;
}

// A choice word the list does not reach shows as a blank field.
std::string ChoiceText(const Machine& m, int16_t word) {
  const auto& values = m.cb.PrinterChoiceValues;
  return values.IsDimensioned() && values.Contains(word) ? values(word).Str() : std::string();
}

void Store(Machine& m, const std::vector<kit::EntryField>& fields) {
  PrintCtlRecord& ctl = m.cb.PrintCtl(1);
  const auto& values = m.cb.PrinterChoiceValues;
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    const int slot = kSlots[i];
    const std::string choice = Text::Trim(fields[2 * i].value);
    if (values.IsDimensioned()) {
      // a text found nowhere in the list leaves the slot's choice as it was
      for (int32_t j = values.LBound(); j <= values.UBound(); ++j) {
        if (Text::Trim(values(j).Str()) == choice) {
          ctl.SetSlotFlag(slot, static_cast<int16_t>(j));
          break;
        }
      }
    }
    // the run-time's assignment of a number to an integer: nearest, halves to even
    ctl.SetSlotDownload(slot, rt::ToInt16(rt::Val(fields[2 * i + 1].value)));
  }
}

}  // namespace

void PrinterSetupScreen(Machine& m, kit::ScreenLibrary& library) {
  EntryScreen::DimEntryWork(m);
  rt::DynArray<std::string> calculatorTape;
  calculatorTape.Dim(0, EntryScreen::kCalculatorLines - 1);
  EntryScreen::Screen screen{kScreen, kit::ReadEntryLayout(m.rt.Files(), kLayout), ChoiceTexts(m)};
  if (screen.fields.size() < kFieldCount) {
    rt::Raise(rt::kErrInputPastEnd, std::string(kLayout) + ": " + std::to_string(screen.fields.size()) +
                                        " fields, the screen needs " + std::to_string(kFieldCount));
  }

  const PrintCtlRecord& ctl = m.cb.PrintCtl(1);
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    kit::EntryField& choice = screen.fields[2 * i];
    kit::EntryField& number = screen.fields[2 * i + 1];
    choice.kind = std::string(1, kit::kChoiceField);
    choice.value = ChoiceText(m, ctl.SlotFlag(kSlots[i]));
    number.kind = std::string(1, kit::kNumberField);
    number.value = Text::Trim(rt::Str(ctl.SlotDownload(kSlots[i])));
  }

  library.Show(m.rt.Screen(), kScreen);
  EntryScreen::ShowFields(m, screen);
  HelpLibraryReader help;
  int current = 1;
  if (EntryScreen::EditFields(m, screen, current, calculatorTape, help) == rt::keys::kF10) {
    Store(m, screen.fields);
  }
}

}  // namespace taxsuite::PRTCHAR
