#include "suite/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "shared/CommonAccess.h"
#include "shared/CommonImage.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"
#include "suite/Terminal.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite {

namespace {

namespace fs = std::filesystem;

int Usage(std::ostream& err, const std::string& problem = {}) {
  if (!problem.empty()) err << "taxsuite: " << problem << "\n";
  err << "usage: taxsuite run PROGRAM --return FILE.RET [--dir DIR] [--keys SCRIPT] [--screen-log FILE]\n"
         "                            [--save-image OUT.CBK] [--show EXPR]... [--transcript FILE]\n"
         "       taxsuite run PROGRAM --image IN.CBK ...\n"
         "       taxsuite show IN.CBK EXPR...\n"
         "       taxsuite programs\n"
         "       taxsuite screens OUT.SLB SOURCE...\n";
  return kExitUsage;
}

struct RunOptions {
  std::string program;
  std::optional<std::string> returnFile, image, dir, saveImage, transcript, keys, screenLog;
  std::vector<CommonRef> shows;
};

// Parses the expressions of --show and `show` before anything runs, so a typing error costs no run.
bool ParseShows(const std::vector<std::string>& exprs, std::vector<CommonRef>& out, std::ostream& err) {
  for (const std::string& e : exprs) {
    try {
      CommonRef ref = ParseCommonRef(e);
      CheckCommonRef(ref);
      out.push_back(std::move(ref));
    } catch (const rt::RuntimeError& x) {
      err << "taxsuite: " << x.Detail() << "\n";
      return false;
    }
  }
  return true;
}

// Prints `EXPR = value` for each expression; an element outside the bounds is reported and makes the
// status 2.
int PrintShows(const SharedCommon& cb, const std::vector<CommonRef>& shows, std::ostream& out,
               std::ostream& err) {
  int status = kExitNormal;
  for (const CommonRef& ref : shows) {
    try {
      for (const auto& [expr, value] : ShowCommon(cb, ref)) out << expr << " = " << value << "\n";
    } catch (const rt::RuntimeError& x) {
      err << "taxsuite: " << x.Detail() << "\n";
      status = kExitRuntimeError;
    }
  }
  return status;
}

// Runs in a directory and goes back to where it was, whatever happens. A folder that cannot be entered is a
// run-time error naming it.
class InDirectory {
 public:
  explicit InDirectory(const fs::path& dir) {
    std::error_code ec;
    old_ = fs::current_path(ec);
    if (!ec) fs::current_path(dir, ec);
    if (ec) {
      rt::Raise(rt::ErrorNumberOfErrno(ec.value(), rt::kErrPathNotFound),
                "cannot enter the folder " + dir.string() + ": " + rt::FailureReason(ec.value()));
    }
  }
  ~InDirectory() {
    std::error_code ec;
    fs::current_path(old_, ec);
  }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  fs::path old_;
};

// An output file's folder must exist and the file must not be a folder, or the run would end after its
// chain had rewritten the return's files.
std::string OutputPathProblem(const std::string& option, const std::string& path) {
  std::error_code ec;
  const fs::path p(path);
  if (fs::is_directory(p, ec)) return option + " " + path + ": is a directory";
  const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  if (!fs::is_directory(folder, ec)) return option + " " + path + ": no folder " + folder.string();
  return {};
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  RunOptions o;
  o.program = args[1];
  std::vector<std::string> showTexts;
  struct Option {
    const char* name;
    std::optional<std::string>* value;
  };
  const Option kOptions[] = {
      {"--return", &o.returnFile},    {"--image", &o.image},           {"--dir", &o.dir},
      {"--save-image", &o.saveImage}, {"--transcript", &o.transcript}, {"--keys", &o.keys},
      {"--screen-log", &o.screenLog}};
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) return Usage(err, a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--show") {
      showTexts.push_back(v);
      continue;
    }
    bool known = false;
    for (const Option& opt : kOptions) {
      if (a != opt.name) continue;
      if (opt.value->has_value()) return Usage(err, a + " given twice");
      *opt.value = v;
      known = true;
    }
    if (!known) return Usage(err, "unknown option " + rt::QuoteInMessage(a));
  }
  if (o.returnFile.has_value() == o.image.has_value()) return Usage(err, "give either --return or --image");

  // Everything the command line says is checked before anything is read or written.
  ProgramRegistry registry = BuildProgramRegistry();
  if (!registry.Contains(rt::NormaliseProgramName(o.program))) {
    return Usage(
        err, "unknown program " + rt::QuoteInMessage(o.program) + " (taxsuite programs lists the programs)");
  }
  if (!ParseShows(showTexts, o.shows, err)) return kExitUsage;
  const std::pair<const char*, const std::optional<std::string>*> kOutputs[] = {
      {"--save-image", &o.saveImage}, {"--transcript", &o.transcript}, {"--screen-log", &o.screenLog}};
  for (const auto& [option, path] : kOutputs) {
    if (!*path) continue;
    if (std::string problem = OutputPathProblem(option, **path); !problem.empty()) return Usage(err, problem);
  }

  // The run's directory: --dir, else the return file's folder, else where we are.
  std::error_code ec;
  fs::path runDir = o.dir          ? fs::path(*o.dir)
                    : o.returnFile ? fs::absolute(*o.returnFile, ec).parent_path()
                                   : fs::current_path(ec);
  if (!fs::is_directory(runDir, ec)) return Usage(err, "no such directory: " + runDir.string());

  auto m = std::make_unique<Machine>();
  // Named from where the user is, as its folder was checked: taken whole before the run's folder is entered.
  std::string screenLog;
  if (o.screenLog) screenLog = fs::absolute(*o.screenLog, ec).string();
  try {
    // The settings of the directory the user is in, not of the return's folder.
    m->rt.Files().UseSettings(rt::Settings::Load());
    SetUpScreenAndKeys(*m, o.keys.value_or(""), "");  // read here, before the run's folder is entered
  } catch (const rt::RuntimeError& e) {
    err << e.Detail() << "\n";  // as the return file's faults: the file, and its line when it has one
    return kExitRuntimeError;
  }
  int status = kExitNormal;
  // What the chain says waits until a live terminal has ended, or it would be lost with the screen.
  std::ostringstream chainErr;
  try {
    STARTER::ReturnFileLines lines;
    const fs::path returnPath = o.returnFile ? fs::absolute(*o.returnFile, ec) : fs::path();
    if (o.image) LoadCommonImageFile(m->cb, *o.image);
    if (o.returnFile) lines = STARTER::Load(*m, returnPath, *o.returnFile);
    for (const CommonRef& ref : o.shows) {
      try {
        CheckCommonRefDimensions(m->cb, ref);
      } catch (const rt::RuntimeError& x) {
        EndScreen(*m);
        return Usage(err, x.Detail());
      }
    }
    StartScreenLog(*m, screenLog);  // a log that cannot be opened fails before the return's files are written
    InDirectory in(runDir);
    if (o.returnFile) STARTER::WriteFiles(*m, lines, *o.returnFile);
    status = RunChain(*m, registry, o.program, chainErr);
  } catch (const rt::RuntimeError& e) {
    // The start failed (a bad return file or image): nothing ran.
    EndScreen(*m);
    err << e.Detail() << "\n";
    return kExitRuntimeError;
  } catch (const rt::Interrupted&) {
    EndScreen(*m);
    err << chainErr.str() << "taxsuite: interrupted\n";
    return kExitInterrupted;
  }
  EndScreen(*m);
  err << chainErr.str();

  if (o.transcript) {
    std::ofstream t(*o.transcript, std::ios::binary | std::ios::trunc);
    for (const std::string& line : m->rt.TranscriptLines()) t << line << "\n";
    if (!t) {
      err << "taxsuite: " << *o.transcript << ": cannot write the transcript\n";
      status = kExitRuntimeError;
    }
  }
  // The block after a run-time error is still worth a look, but it is no hand-over point to start from.
  int shown = PrintShows(m->cb, o.shows, out, err);
  if (status == kExitNormal) status = shown;
  if (o.saveImage && status == kExitNormal) {
    try {
      SaveCommonImageFile(m->cb, *o.saveImage);
    } catch (const rt::RuntimeError& e) {
      err << e.Detail() << "\n";
      status = kExitRuntimeError;
    }
  }
  return status;
}

int Show(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<CommonRef> shows;
  if (!ParseShows(std::vector<std::string>(args.begin() + 2, args.end()), shows, err)) return kExitUsage;
  auto cb = std::make_unique<SharedCommon>();
  try {
    LoadCommonImageFile(*cb, args[1]);
  } catch (const rt::RuntimeError& e) {
    err << e.Detail() << "\n";
    return kExitRuntimeError;
  }
  return PrintShows(*cb, shows, out, err);
}

// A screen library from its source texts (read one after the other), written whole or not at all.
int BuildScreens(const std::string& target, const std::vector<std::string>& sources, std::ostream& err) {
  if (std::string problem = OutputPathProblem("screens", target); !problem.empty())
    return Usage(err, problem);
  std::vector<std::string> texts;
  try {
    for (const std::string& source : sources) texts.push_back(rt::ReadUserFile(source, "screen source"));
  } catch (const rt::RuntimeError& e) {
    err << "taxsuite: " << e.Detail() << "\n";
    return kExitUsage;
  }
  std::vector<kit::ScreenSource> named;
  for (std::size_t i = 0; i < sources.size(); ++i) named.push_back({sources[i], texts[i]});
  try {
    const std::string library = kit::BuildScreenLibrary(named);
    const std::string temp = target + ".tmp";
    {
      std::ofstream outFile(temp, std::ios::binary | std::ios::trunc);
      outFile.write(library.data(), static_cast<std::streamsize>(library.size()));
      if (!outFile.flush()) {
        err << "taxsuite: cannot write " << target << "\n";
        return kExitRuntimeError;
      }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      err << "taxsuite: cannot write " << target << ": " << ec.message() << "\n";
      return kExitRuntimeError;
    }
  } catch (const rt::RuntimeError& e) {
    err << "taxsuite: " << e.Detail() << "\n";
    return kExitRuntimeError;
  }
  return kExitNormal;
}

int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err);
  if (args[0] == "programs" && args.size() == 1) {
    for (const std::string& n : BuildProgramRegistry().Names()) out << n << "\n";
    return kExitNormal;
  }
  if (args[0] == "run" && args.size() >= 2) return Run(args, out, err);
  if (args[0] == "show" && args.size() >= 3) return Show(args, out, err);
  if (args[0] == "screens" && args.size() >= 3) {
    return BuildScreens(args[1], std::vector<std::string>(args.begin() + 2, args.end()), err);
  }
  return Usage(err);
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Whatever slips past the run-time's own errors still ends as one, never as an abort.
  try {
    return Dispatch(args, out, err);
  } catch (const rt::RuntimeError& e) {
    err << "Run-time error " << e.Number() << ": " << e.what() << "\n";
  } catch (const std::exception& e) {
    err << "Run-time error " << rt::kErrInternal << ": " << rt::ErrorText(rt::kErrInternal) << " ("
        << e.what() << ")\n";
  } catch (...) {
    err << "Run-time error " << rt::kErrInternal << ": " << rt::ErrorText(rt::kErrInternal) << "\n";
  }
  return kExitRuntimeError;
}

}  // namespace taxsuite
