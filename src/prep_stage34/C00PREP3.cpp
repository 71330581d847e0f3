#include "prep_stage34/C00PREP3.h"

#include "prep_stage34/CreditPages.h"
#include "prep_stage34/Form4684Page2.h"
#include "prep_stage34/Form4797Pages.h"
#include "prep_stage34/Form6252Page.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP3 {

namespace {

constexpr CreditPages::Form5884Bases k5884 = {909, "C5884"};
constexpr Form6252Page::StatementKey k6252Keys[] = {{"C6252", 2}, {"C6252A", 2}};
constexpr Form6252Page::Bases k6252 = {701, 93, 96, 97, 98, 179, 368, 369, 0, k6252Keys};
constexpr Form4797Pages::PageOneBases k4797 = {618, 724, 340, 355, true, ""};
constexpr std::string_view k4797Keys[] = {"C47971", "C47972"};
constexpr Form4797Pages::RecaptureBases kRecapture = {648, 356, true, k4797Keys};

constexpr Form4684Page2::Bases k4684 = {2, 13, 50, 17, 436, 88, 151, 586, 587, false, false};

constexpr PageBlock k4684Pages[] = {{1, Form4684Page2::SheetOf<k4684>},
                                    {2, Form4684Page2::SheetOf<k4684>},
                                    {3, Form4684Page2::SheetOf<k4684>}};
constexpr PageBlock k6252Pages[] = {{1, Form6252Page::PageOf<k6252>}};
constexpr PageBlock k5884Pages[] = {{1, CreditPages::Form5884Page<k5884>}};
constexpr PageBlock k4797APages[] = {{1, Form4797Pages::PageOneOf<k4797>}};
constexpr PageBlock k4797BPages[] = {{1, Form4797Pages::RecaptureSheetOf<kRecapture>}};

// The form codes in the order the program tests them; its Form 6765 is stage 4's.
constexpr FormBranch kForms[] = {{"6842", k4684Pages},
                                 {"6252", k6252Pages},
                                 {"5884", k5884Pages},
                                 {"4797A", k4797APages},
                                 {"4797B", k4797BPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP3", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP3
