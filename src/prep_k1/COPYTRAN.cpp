/*
 * Passes letter templates down a chain: the default gives the firm's copy, which gives the
 * client's, and either mode makes a copy only while its target is missing. TemplateNameTable
 * carries the file names between the steps, so it must be filled before a row is read; mode 0
 * fills it itself, mode 1 relies on its caller. The client's state copies are rewritten line by
 * line instead of plainly copied. During installation a temporary state template links the
 * conversion of the old file with the making of the individual state templates.
 */
#include "prep_k1/COPYTRAN.h"

#include <vector>

#include "prep_k1/SETTRAN.h"
#include "shared/STATENAM.h"
#include "shared/STATEOK.h"
#include "shared/TextHelpers.h"

namespace taxsuite::COPYTRAN {

namespace {

constexpr std::size_t kStateLineWidth = 65;
// ConvertOldTemplate writes this file, MakeIndividualStateTemplates copies it and Install then
// removes it; mode 1 removes it as well.
constexpr const char* kLeftoverStateTemplate = "tranSt.tmp";

// A plain copy; a missing source makes no target.
void CopyIfSource(Machine& m, const std::string& from, const std::string& to) {
  auto& files = m.rt.Files();
  if (files.Exists(from)) files.Copy(from, to);
}

// The firm's copy has to come first, since the client's is copied from it. A client's copy already
// there ends its row at once, so a missing firm's copy is not made either.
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

// Each matching file stands for one state. With the base name R1, the file R1.CAT gives the code
// CA, which, if accepted, leads to a firm's name ending in TranST.CAY and the client's R1.CAZ. The
// table's state row is rewritten for each accepted code and keeps the last one.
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

// Installation: the old single template of the individual package and the parts of its defaults.
constexpr std::size_t kOldLineWidth = 64;
constexpr const char* kIndividualMarker = "icomp.exe";
constexpr const char* kOldTemplate = "trans.dat";
constexpr const char* kConvertedFederal = "ItranFd.Dat";

// Lines 1 to `count` of the file, each cut or padded to 64 characters, blank past its end; a missing file
// reads as all blanks.
std::vector<std::string> OldLines(Machine& m, const std::string& name, int count) {
  // Element 0 stays unused, so that an index is the line number in the file.
  std::vector<std::string> lines(static_cast<std::size_t>(count) + 1, std::string(kOldLineWidth, ' '));
  auto& files = m.rt.Files();
  if (!files.Exists(name)) return lines;
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kInput);
  rt::CloseOnExit close(files, n);
  for (std::size_t k = 1; k < lines.size() && !files.Eof(n); ++k) {
    lines[k] = files.LineInput(n);
    lines[k].resize(kOldLineWidth, ' ');
  }
  return lines;
}

// A run of lines, `first` and `last` both included and counted from 1. The vector is only pointed
// to, so it must outlive the WritePieces call.
struct Piece {
  const std::vector<std::string>* lines;
  int first;
  int last;
};

void WritePieces(Machine& m, const std::string& name, std::initializer_list<Piece> pieces) {
  auto& files = m.rt.Files();
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kOutput);
  rt::CloseOnExit close(files, n);
  for (const Piece& p : pieces) {
    for (int k = p.first; k <= p.last; ++k) files.PrintLine(n, (*p.lines)[static_cast<std::size_t>(k)]);
  }
}

// The old template's letters into the converted federal letter and the temporary state template.
void ConvertOldTemplate(Machine& m) {
  const std::vector<std::string> federal = OldLines(m, "ItranFd.Dft", 120);
  const std::vector<std::string> state = OldLines(m, "ItranSt.Dft", 75);
  std::vector<std::string> old = OldLines(m, kOldTemplate, 165);
  for (std::string& line : old) {
    // Only the first match in a line is replaced; both tags have 4 characters, so the line keeps
    // its width.
    if (const std::size_t p = line.find("@com"); p != std::string::npos) line.replace(p, 4, "@fna");
  }
  WritePieces(m, m.cb.ProgramDirectory + kConvertedFederal,
              {{&old, 16, 75}, {&federal, 61, 75}, {&old, 76, 90}, {&federal, 91, 105}, {&old, 151, 165}});
  WritePieces(m, kLeftoverStateTemplate, {{&old, 91, 135}, {&state, 46, 60}, {&old, 136, 150}});
  // Removed only after both files are written; with it gone, Install does not convert again.
  m.rt.Files().Kill(kOldTemplate);
}

// The individual package's state templates, one per installed state calculation program ("??COMP01"),
// asked of the registry for every accepted code a file name can start with.
void MakeIndividualStateTemplates(Machine& m) {
  auto& files = m.rt.Files();
  constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (char a : kNameCharacters) {
    for (char b : kNameCharacters) {
      const std::string code{a, b};
      if (STATEOK::StateCodeValid(code) == 0 || !m.rt.ProgramExists(code + "COMP01")) continue;
      const std::string target = "ITRANST." + code + "Y";
      if (!files.Exists(target)) files.Copy(kLeftoverStateTemplate, target);
    }
  }
}

void Install(Machine& m) {
  auto& cb = m.cb;
  auto& files = m.rt.Files();
  SETTRAN::SetTranNames(m);
  if (m.rt.ProgramExists(kIndividualMarker) && !files.Exists(cb.ProgramDirectory + kConvertedFederal) &&
      files.Exists(kOldTemplate)) {
    ConvertOldTemplate(m);
  }
  auto& t = cb.TemplateNameTable;
  for (int row : {SETTRAN::kFederal, SETTRAN::kSC, SETTRAN::kPR}) {
    const std::string firm = cb.ProgramDirectory + t(row, SETTRAN::kFirmCopy);
    if (!files.Exists(firm)) CopyIfSource(m, t(row, SETTRAN::kDefault), firm);
  }
  // The test is on the file and not on whether the conversion has just run, so a temporary
  // template already present is used too.
  if (files.Exists(kLeftoverStateTemplate)) {
    MakeIndividualStateTemplates(m);
    files.Kill(kLeftoverStateTemplate);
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
  // Tested before the Kill, so a missing source leaves an existing target in place.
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
  if (mode == 0) Install(m);
  if (mode != 1) return;
  // The state copies use StatementSet for their code; a state run needs its own back, however this ends.
  struct Restore {
    // The reference reaches the live StatementSet, while `saved` holds the copy taken before
    // MakeStateCopies overwrites it.
    std::string& set;
    std::string saved;
    ~Restore() { set = std::move(saved); }
  } restore{m.cb.StatementSet, m.cb.StatementSet};
  MakeCopies(m);
  MakeStateCopies(m);
  m.rt.Files().Kill(kLeftoverStateTemplate);
}

}  // namespace taxsuite::COPYTRAN
