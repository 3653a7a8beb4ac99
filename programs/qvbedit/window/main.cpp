// The QVBedit program: the catalogue-database editor. Run by a person it would show its main window;
// here a session script acts for the person:
//   QVBedit --script S.json --out DIR [--settings DIR] [--trace] [--strict] [--spreadsheet absent|foreign] [file.qvb]
// The script's "input" steps drive the forms; every file the run writes, the registry and the files
// handed to other programs stay under DIR, and so do the workbooks the spreadsheet application is left
// showing. --spreadsheet plays a machine without the spreadsheet application, or one whose new workbooks
// name their first sheet otherwise. When the steps run out the program ends unsaved (strict:
// the run fails).
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "qvbedit/calculator_binding.h"
#include "platform/paths.h"
#include "platform/run_folders.h"
#include "platform/shell.h"
#include "qvbedit/redact.h"
#include "spreadsheet/spreadsheet.h"
#include "ui/application.h"
#include "ui/driver.h"
#include "ui/frt/loop.h"

namespace {

const char* kUsage =
    "usage: QVBedit [--script S.json --out DIR [--settings DIR] [--trace] [--strict] [--spreadsheet absent|foreign]] [file.qvb]\n";

struct Options {
  std::string script, out, settings, file, spreadsheet;
  bool trace = false, strict = false;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--script" && i + 1 < argc) o.script = argv[++i];
    else if (a == "--out" && i + 1 < argc) o.out = argv[++i];
    else if (a == "--settings" && i + 1 < argc) o.settings = argv[++i];
    else if (a == "--spreadsheet" && i + 1 < argc) o.spreadsheet = argv[++i];
    else if (a == "--trace") o.trace = true;
    else if (a == "--strict") o.strict = true;
    else if (a.rfind("--", 0) == 0) return false;
    else o.file += (o.file.empty() ? "" : " ") + a;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options) ||
      (!options.spreadsheet.empty() && options.spreadsheet != "absent" && options.spreadsheet != "foreign")) {
    std::cerr << kUsage;
    return 2;
  }
  ui::Driver& driver = ui::TheDriver();
  nlohmann::json steps = nlohmann::json::array();
  if (!options.script.empty()) {
    std::ifstream in(options.script);
    try {
      const nlohmann::json script = nlohmann::json::parse(in);
      steps = script.value("input", nlohmann::json::array());
      driver.Load(steps);
    } catch (const std::exception& e) {
      std::cerr << "QVBedit: " << options.script << ": " << e.what() << "\n";
      return 1;
    }
  }
  const std::string out = options.out.empty() ? std::string(".") : options.out;
  platform::EnsureFolder(out);
  // The run's own settings folder (or the one the run names, kept from run to run) holds the
  // registry the program writes.
  const std::string settings = options.settings.empty() ? platform::JoinPath(out, "settings") : options.settings;
  platform::SetFolder(platform::kSysFolder, settings);
  platform::EnsureFolder(settings);
  driver.SetStrict(options.strict);
  driver.SetFileFolder(out);
  // A run with --out keeps what its dialogs name in that folder.
  if (!options.out.empty()) platform::SetRunFolders({out});
  driver.SetSnapshotFolder(out, false);
  if (options.trace) driver.SetTraceSink([](const std::string& line) { std::cout << line << "\n"; });
  platform::SetShellListener([&driver](const platform::ShellRequest& r) {
    driver.Trace("shell " + r.verb + " " + r.file + (r.parameters.empty() ? "" : " " + r.parameters));
  });

  if (options.spreadsheet != "absent")
    spreadsheet::Install(out, options.spreadsheet == "foreign" ? spreadsheet::Mode::ForeignFirstSheet
                                                               : spreadsheet::Mode::Normal);

  ui::frt::AppInfo& app = ui::frt::App();
  app.path = platform::ExtractFileDir(platform::ExecutablePath());
  app.exeName = "QVBedit";
  app.command = options.file;
  app.title = "QVBedit";

  qvbedit::CalculatorBinding calculator;
  auto* main = new qvbedit::Redact(calculator.Hook(), platform::JoinPath(out, "tmp"));
  bool unloaded = false;
  main->WhenGone([&unloaded] { unloaded = true; });
  try {
    main->ShowForm();
  } catch (const ui::DriverError&) {
  }
  const ui::frt::LoopEnd end = driver.Failed() ? ui::frt::LoopEnd::Failed : ui::frt::RunForms();
  ui::Application().ProcessMessages();
  // The program ends as it is: a main window still open goes unsaved.
  if (!unloaded) delete main;
  if (end == ui::frt::LoopEnd::AllClosed && driver.Pending() > 0) {
    const std::string left = "the script left steps unused: " + driver.PendingSteps().dump();
    if (options.strict) {
      std::cerr << "QVBedit: " << left << "\n";
      return 1;
    }
    std::cout << "QVBedit: " << left << "\n";
  }
  if (end == ui::frt::LoopEnd::Failed) {
    std::cerr << "QVBedit: " << driver.Failure() << "\n";
    return 1;
  }
  return 0;
}
