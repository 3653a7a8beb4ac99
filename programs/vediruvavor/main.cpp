// The Vediruvavor program: the editor of the ventilation catalogue databases. Run by a person it would
// show its main window; here a session script acts for the person:
//   Vediruvavor --script S.json --out DIR [--trace] [--strict]
// Every file the run writes stays under DIR, the program's settings in DIR/program, whose entries lead
// to the installed data. Only one instance runs per DIR: a second start asks the running one to come
// to the front and ends.
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "vediruvavor_editor/texts/dic.h"
#include "vediruvavor_editor/main/main_form.h"
#include "vediruvavor_editor/data/materials.h"
#include "platform/instance_registry.h"
#include "platform/paths.h"
#include "platform/run_folders.h"
#include "vediruvavor_editor/data/program_folder.h"
#include "ui/application.h"
#include "ui/driver.h"
#include "ui/frt/loop.h"

namespace {

constexpr const char* kUsage = "usage: Vediruvavor [--script S.json --out DIR [--trace] [--strict]]\n";
constexpr const char* kInstanceId = "Vediruvavor";
constexpr int kApplicationTitle = 9588;

struct Options {
  std::string script, out;
  bool trace = false, strict = false;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--script" && i + 1 < argc) o.script = argv[++i];
    else if (a == "--out" && i + 1 < argc) o.out = argv[++i];
    else if (a == "--trace") o.trace = true;
    else if (a == "--strict") o.strict = true;
    else if (a.rfind("--", 0) == 0) return false;
    // Any other argument is ignored, as the program ignores its command line.
  }
  return true;
}

// The folder the program was started from, a link not followed: its data lie beside the link.
std::string StartFolder(const char* argv0) {
  const std::string started = argv0 != nullptr ? argv0 : "";
  if (started.find('/') == std::string::npos) return platform::ExtractFileDir(platform::ExecutablePath());
  return platform::ExtractFileDir(platform::WholePath(started));
}

// A run of a script keeps the program's own files (its settings) in the run's folder: the program
// starts from a folder there whose entries lead to the installed ones.
std::string RunProgramFolder(const std::string& installed, const std::string& out) {
  namespace fs = std::filesystem;
  const fs::path folder = platform::WholePath(platform::JoinPath(out, "program"));
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const auto& entry : fs::directory_iterator(installed, ec)) {
    const fs::path target = folder / entry.path().filename();
    if (fs::exists(fs::symlink_status(target))) continue;
    const std::string name = entry.path().filename().string();
    if (name == vedit::kConfigFile || name == vedit::kHandOverFile) fs::copy_file(entry.path(), target, ec);
    else fs::create_symlink(fs::absolute(entry.path()), target, ec);
  }
  return folder.string();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  ui::Driver& driver = ui::TheDriver();
  if (!options.script.empty()) {
    std::ifstream in(options.script);
    try {
      const nlohmann::json script = nlohmann::json::parse(in);
      driver.Load(script.value("input", nlohmann::json::array()));
    } catch (const std::exception& e) {
      std::cerr << "Vediruvavor: " << options.script << ": " << e.what() << "\n";
      return 1;
    }
  }
  const std::string out = options.out.empty() ? std::string(".") : options.out;
  platform::EnsureFolder(out);
  driver.SetStrict(options.strict);
  driver.SetFileFolder(out);
  // A run with --out keeps what its dialogs name in that folder.
  if (!options.out.empty()) platform::SetRunFolders({out});
  driver.SetSnapshotFolder(out, false);
  if (options.trace) driver.SetTraceSink([](const std::string& line) { std::cout << line << "\n"; });

  const std::string started = StartFolder(argc > 0 ? argv[0] : nullptr);
  vedit::SetProgramFolder(options.out.empty() ? started : RunProgramFolder(started, out));
  vedit::Dic().EnsureLoaded();
  vedit::Materials().Load(vedit::ProgramFilePath("Vediruvavor.mtr"));

  // A run of a script keeps its instance in its own folder; a plain start in the user's, where the
  // library's command looks for a running editor.
  const std::string instances = options.out.empty() ? platform::UserInstanceFolder() : out;
  if (!platform::ClaimInstance(instances, kInstanceId)) {
    const bool asked = platform::RequestRestoreAndRaise(instances, kInstanceId);
    driver.Trace(asked ? "another instance runs: it is asked to restore and come to the front"
                       : "another instance runs, but it could not be asked; this one starts");
    if (asked) return 0;
  }

  int result = 0;
  try {
    ui::Application().SetTitle(vedit::Str(kApplicationTitle));
    auto* main = new vedit::TFrmMainBD(nullptr);
    bool gone = false;
    main->OnDestroy = [&gone](ui::TObject*) { gone = true; };
    ui::Application().SetMainForm(main);
    ui::Application().OnIdle = [main, &gone, &driver, &instances] {
      if (gone || platform::TakeRestoreRequests(instances, kInstanceId) == 0) return;
      driver.Trace("restore and raise " + main->Name());
      main->RestoreAndRaise();
    };
    try {
      main->Show();
    } catch (const ui::DriverError&) {
    }
    const ui::frt::LoopEnd end = driver.Failed() ? ui::frt::LoopEnd::Failed : ui::frt::RunForms(true, true);
    ui::Application().ProcessMessages();
    ui::Application().OnIdle = nullptr;
    if (!gone) delete main;
    if (end == ui::frt::LoopEnd::AllClosed && driver.Pending() > 0) {
      const std::string left = "the script left steps unused: " + driver.PendingSteps().dump();
      std::cout << "Vediruvavor: " << left << "\n";
      if (options.strict) result = 1;
    }
    if (end == ui::frt::LoopEnd::Failed) {
      std::cerr << "Vediruvavor: " << driver.Failure() << "\n";
      result = 1;
    }
  } catch (const std::exception& e) {
    // One that reaches the entry is shown as the loop shows them, and the program ends.
    std::cerr << "Vediruvavor: " << e.what() << "\n";
    try {
      ui::Application().ShowException(e);
    } catch (const std::exception&) {
    }
    result = 1;
  }
  platform::ReleaseInstance(instances, kInstanceId);
  return result;
}
