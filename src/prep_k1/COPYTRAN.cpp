#include "prep_k1/COPYTRAN.h"

#include "prep_k1/SETTRAN.h"
#include "shared/STATENAM.h"
#include "shared/STATEOK.h"
#include "shared/TextHelpers.h"

namespace taxsuite::COPYTRAN {

namespace {

constexpr std::size_t kStateLineWidth = 65;
constexpr const char* kLeftoverStateTemplate = "tranSt.tmp";

// A plain copy; a missing source makes no target.
void CopyIfSource(Machine& m, const std::string& from, const std::string& to) {
  auto& files = m.rt.Files();
  if (files.Exists(from)) files.Copy(from, to);
}

void MakeCopies(Machine& m) {
  auto& cb = m.cb;
  auto& files = m.rt.Files();
  auto& t = cb.TemplateNameTable;
  for (int row : {SETTRAN::kFederal, SETTRAN::kSC, SETTRAN::kPR, SETTRAN::kK1}) {
    const std::string client = t(row, SETTRAN::kClientCopy);
    if (files.Exists(client)) continue;
    const std::string firm = cb.ProgramDirectory + cb.ReturnTypeLetter + t(row, SETTRAN::kFirmCopy);
    if (!files.Exists(firm)) CopyIfSource(m, cb.ReturnTypeLetter + t(row, SETTRAN::kDefault), firm);
    CopyIfSource(m, firm, client);
  }
}

void MakeStateCopies(Machine& m) {
  auto& cb = m.cb;
  auto& files = m.rt.Files();
  auto& t = cb.TemplateNameTable;
  for (const std::string& name : files.Matching(cb.ReturnBaseName + ".??T")) {
    const std::size_t dot = name.find('.');
    cb.StatementSet = dot == std::string::npos ? std::string() : name.substr(dot + 1, 2);
    if (STATEOK::StateCodeValid(cb.StatementSet) == 0) continue;
    t(SETTRAN::kState, SETTRAN::kFirmCopy) = cb.ReturnTypeLetter + "TranST." + cb.StatementSet + "Y";
    t(SETTRAN::kState, SETTRAN::kClientCopy) = cb.ReturnBaseName + "." + cb.StatementSet + "Z";
    if (!files.Exists(t(SETTRAN::kState, SETTRAN::kClientCopy))) {
      CopyStateTemplate(m, t(SETTRAN::kState, SETTRAN::kFirmCopy), t(SETTRAN::kState, SETTRAN::kClientCopy),
                        cb.StatementSet);
    }
  }
}

}  // namespace

std::string StateTemplateLine(const std::string& line, const std::string& tag, const std::string& stateName) {
  std::string out = line;
  for (std::size_t p = out.find("{??}"); p != std::string::npos; p = out.find("{??}", p + tag.size())) {
    out.replace(p, 4, tag);
  }
  const std::size_t xx = out.find("{XX}");
  if (xx != std::string::npos) out = out.substr(0, xx) + stateName + Text::RTrim(out.substr(xx + 4));
  out.resize(kStateLineWidth, ' ');
  return out;
}

void CopyStateTemplate(Machine& m, const std::string& source, const std::string& target,
                       const std::string& state) {
  auto& files = m.rt.Files();
  const std::string code = state.substr(0, 2);
  const std::string tag = "{" + code + "}";
  const std::string stateName = STATENAM::StateName(state);
  if (!files.Exists(source)) return;
  files.Kill(target);
  const int in = files.FreeFile();
  files.Open(in, source, rt::FileMode::kInput);
  rt::CloseOnExit closeIn(files, in);
  const int out = files.FreeFile();
  files.Open(out, target, rt::FileMode::kOutput);
  rt::CloseOnExit closeOut(files, out);
  while (!files.Eof(in)) files.PrintLine(out, StateTemplateLine(files.LineInput(in), tag, stateName));
}

void CopyTranTemplates(Machine& m, const int16_t& mode) {
  if (mode != 1) return;
  MakeCopies(m);
  MakeStateCopies(m);
  m.cb.StatementSet.clear();
  m.rt.Files().Kill(kLeftoverStateTemplate);
}

}  // namespace taxsuite::COPYTRAN
