/*
 * Runs one preparation stage: selects channel 1, runs at most one page block for the current form,
 * then chains to the next program. The transcript line is written before Chain because control
 * does not come back from it.
 */
#include "shared/PrepStageFrame.h"

#include <string>

namespace taxsuite {

void PreparePage(Machine& m, std::span<const FormBranch> forms) {
  const std::string formCode = m.cb.FormCode;
  for (const FormBranch& form : forms) {
    if (form.code != formCode) continue;
    // The first block that fits wins, so a kEveryPage block hides those listed after it. A
    // matching code ends the search even if no block fits.
    for (const PageBlock& block : form.pages) {
      if (block.page == m.cb.FormPage || block.page == kEveryPage) {
        block.run(m);
        return;
      }
    }
    return;
  }
}

void HandBackFromStage(Machine& m, std::string_view program, std::string_view federal) {
  const bool stateForm = m.cb.PrintQueue(m.cb.FormIndex).NextStage() < 0;
  const std::string_view next = stateForm ? std::string_view("REGFORMS.Exe") : federal;
  m.rt.Transcript(std::string(program) + " FormCode=\"" + m.cb.FormCode +
                  "\" FormPage=" + std::to_string(m.cb.FormPage) +
                  " FormInstance=" + std::to_string(m.cb.FormInstance) + " -> " + std::string(next));
  m.rt.Chain(next);
}

void RunPrepStage(Machine& m, const PrepStage& stage) {
  // The original's first statement asks for a 5,120-byte stack; our stack is the process's.
  m.cb.CurrentChannel = 1;
  PreparePage(m, stage.forms);
  HandBackFromStage(m, stage.program, stage.federal);
}

}  // namespace taxsuite
