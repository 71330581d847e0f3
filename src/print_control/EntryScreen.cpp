/*
 * Runs an entry form: its fields are shown, then edited one at a time until Esc or F10 ends the
 * loop. EditFields turns movement keys into a change of the current field, and opens the key list,
 * the calculator or the help window in between, after which the same field is edited again.
 * DimEntryWork gives bounds to the work arrays that EditFields hands to the field editor.
 */
#include "print_control/EntryScreen.h"

#include <algorithm>

#include "print_control/HELPWIND.h"
#include "toolkit/Box.h"
#include "toolkit/Calculator.h"

namespace taxsuite::EntryScreen {

namespace {

bool Next(rt::Key k) {
  return k == rt::keys::kEnter || k == rt::keys::kTab || k == kit::fieldkeys::kF6 || k == rt::keys::kDown;
}

bool Previous(rt::Key k) {
  return k == kit::fieldkeys::kShiftTab || k == kit::fieldkeys::kF5 || k == rt::keys::kUp;
}

}  // namespace

void DimEntryWork(Machine& m) {
  m.cb.EntryWorkA.Dim(0, 1);
  m.cb.EntryWorkB.Dim(0, 1);
  m.cb.EntryWorkC.Dim(0, 1);
}

void ShowFields(Machine& m, const Screen& screen) {
  for (const kit::EntryField& f : screen.fields) kit::ShowField(m.rt.Screen(), f, m.cb.LineAttr);
}

void ShowKeyHelp(Machine& m) {
  const auto& lines = kKeyHelpLines;
  std::size_t width = 0;
  for (std::string_view l : lines) width = std::max(width, l.size());
  const int top = 6;
  // The box is four columns wider than its longest line. With 40 characters on 80 columns it runs
  // from column 19 to 62, leaving 18 free on each side.
  const int left = (rt::kScreenCols - static_cast<int>(width) - 4) / 2 + 1;
  const kit::BoxArea box{top, left, top + static_cast<int>(lines.size()) + 1,
                         left + static_cast<int>(width) + 3};
  rt::Screen& s = m.rt.Screen();
  kit::SavedRect under(s, kit::WithShadow(box));
  kit::DrawBox(s, box, kit::FrameStyle::kDouble, m.cb.BoxAttr);
  kit::DrawShadow(s, box);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    s.WriteAt(top + 1 + static_cast<int>(i), left + 2, lines[i], m.cb.BoxAttr);
  }
  // Other keys are read and dropped.
  while (m.rt.Keyboard().Read() != rt::keys::kEsc) {
  }
  under.Restore();
}

rt::Key EditFields(Machine& m, Screen& screen, int& current, rt::DynArray<std::string>& calculatorTape,
                   HelpLibraryReader& help) {
  const int count = static_cast<int>(screen.fields.size());
  const kit::FieldAttrs attrs{m.cb.LineAttr, m.cb.BoxAttr};
  for (;;) {
    rt::Key k;
    if (count == 0) {
      k = m.rt.Keyboard().Read();
    } else {
      // The field number counts from 1; one out of range is brought back before it is used as an
      // index.
      current = std::clamp(current, 1, count);
      k = kit::EditField(m.rt.Screen(), m.rt.Keyboard(), screen.fields[static_cast<std::size_t>(current - 1)],
                         current, attrs, screen.choices, {m.cb.EntryWorkA, m.cb.EntryWorkB});
    }
    if (k == rt::keys::kEsc || k == rt::keys::kF10) return k;
    // Wraps round: with five fields, 5 % 5 + 1 leads from the last to the first.
    if (count > 0 && Next(k)) current = current % count + 1;
    if (count > 0 && Previous(k)) current = current == 1 ? count : current - 1;
    if (k == rt::keys::kF1) ShowKeyHelp(m);
    if (k == rt::keys::kF2) kit::Calculator(m.rt.Screen(), m.rt.Keyboard(), calculatorTape, m.cb.BoxAttr);
    // Needs a field, as its number and row go to the help window; the key list and the calculator
    // work without one.
    if (k == kit::fieldkeys::kAltH && count > 0) {
      int16_t status = 0;
      HELPWIND::HelpWindow(m, help, kHelpLibrary, screen.name, static_cast<int16_t>(current),
                           static_cast<int16_t>(screen.fields[static_cast<std::size_t>(current - 1)].row),
                           "Y", status);
    }
  }
}

}  // namespace taxsuite::EntryScreen
