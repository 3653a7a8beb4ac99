#include "host/session/run_session.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/automation/library_folder_copy.h"
#include "host/automation/loaded_libraries.h"
#include "host/model/model.h"
#include "host/hot_point_editing.h"
#include "host/macro_editing.h"
#include "host/selection_editing.h"
#include "hostapi/api2d.h"
#include "host/library_boundary.h"
#include "host/library_loader.h"
#include "host/persist/document_json.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "platform/run_folders.h"
#include "platform/process.h"
#include "platform/program_start.h"
#include "platform/shell.h"
#include "host/render/render.h"
#include "ui/application.h"
#include "ui/driver.h"
#include "ui/form.h"
#include "ui/layout_check.h"

namespace host {
namespace {

std::string InputPath(const SessionScript& script, const std::string& path) {
  if (path.empty() || platform::IsAbsolutePath(path)) return path;
  return platform::JoinPath(script.folder.empty() ? "." : script.folder, path);
}

// What a script writes stays inside the output folder: a relative path without "..".
std::string InsideOutput(const std::string& base, const std::string& path, const char* what) {
  const std::filesystem::path p(path);
  bool climbs = false;
  for (const auto& part : p) climbs = climbs || part == "..";
  if (platform::IsAbsolutePath(path) || path.find('\\') != std::string::npos || climbs)
    throw ScriptError(std::string(what) + " \"" + path + "\" must be a relative path inside the output folder");
  return base.empty() ? path : platform::JoinPath(base, path);
}

std::string OutputPath(const RunOptions& options, const std::string& path, const char* field) {
  return InsideOutput(options.outDir, path, field);
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// A script names an installed library, or a library's helper in its folder ("Zavizadu/Distribu.dll");
// a library elsewhere only the command line can name.
bool IsLibraryName(const std::string& name) {
  if (IsPlainName(name)) return true;
  constexpr std::string_view kHelper = ".dll";
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos || name.size() < slash + 1 + kHelper.size() || !name.ends_with(kHelper)) return false;
  const std::string_view view(name);
  return IsPlainName(view.substr(0, slash)) &&
         IsPlainName(view.substr(slash + 1, name.size() - slash - 1 - kHelper.size()));
}

// The run's settings folder in place of the installation's for as long as the run lasts. A folder the
// run makes starts with the installed settings, so a library reads what was installed and writes
// only here.
class RunSettingsFolder {
 public:
  explicit RunSettingsFolder(const std::string& folder) : previous_(platform::FolderSet(platform::kSysFolder)) {
    const std::string installed = platform::Folder(platform::kSysFolder);
    const bool fresh = !platform::DirectoryExists(folder);
    if (!platform::EnsureFolder(folder)) throw ScriptError("cannot make the settings folder " + folder);
    std::error_code ec;
    if (fresh && platform::DirectoryExists(installed))
      std::filesystem::copy(installed, folder, std::filesystem::copy_options::recursive, ec);
    if (ec) throw ScriptError("cannot copy the installed settings into " + folder + ": " + ec.message());
    platform::SetFolder(platform::kSysFolder, folder);
    // A folder kept from an earlier run, perhaps of an installation since moved, links this one's modules.
    if (!fresh) dt::automation::RelinkRunCopiesOfLibraryFolders();
  }
  ~RunSettingsFolder() { platform::SetFolder(platform::kSysFolder, previous_); }
  RunSettingsFolder(const RunSettingsFolder&) = delete;
  RunSettingsFolder& operator=(const RunSettingsFolder&) = delete;

 private:
  std::string previous_;
};

// The user drags a view of the sheet: its origin goes to (x, y) of the sheet, what it shows with it.
void MoveSheetView(int number, double x, double y) {
  Document* doc = Model::Get().documents.Active();
  const std::string what = "view " + std::to_string(number);
  if (!doc || (doc->type != dt::kDocSheetStandard && doc->type != dt::kDocSheetUser))
    throw ScriptError(what + ": only the views of a sheet move");
  const auto view = std::ranges::find(doc->views, number, &View::number);
  if (view == doc->views.end()) throw ScriptError(what + ": the sheet has no such view");
  view->x = x;
  view->y = y;
}

// The user makes a view of the active document current by its number or its name; answers its number.
int MakeViewCurrentByUser(const CurrentViewStep& step) {
  Document* doc = Model::Get().documents.Active();
  const std::string what =
      "current view " + (step.number >= 0 ? std::to_string(step.number) : "\"" + step.name + "\"");
  if (!doc) throw ScriptError(what + ": the run has no document");
  const auto matches = [&](const View& v) { return step.number >= 0 ? v.number == step.number : v.name == step.name; };
  const auto count = std::ranges::count_if(doc->views, matches);
  if (count != 1) {
    std::string known;
    for (const View& v : doc->views)
      known += (known.empty() ? "" : ", ") + std::to_string(v.number) + " \"" + v.name + "\"";
    throw ScriptError(what + (count == 0 ? ": the document has no such view" : ": the document has several views so named") +
                      " (its views: " + known + ")");
  }
  const View& view = *std::ranges::find_if(doc->views, matches);
  doc->currentView = view.ref;
  return view.number;
}

std::string SettingsFolder(const SessionScript& script, const RunOptions& options) {
  if (!options.settingsDir.empty()) return options.settingsDir;
  const std::string named = script.settingsFolder.empty() ? std::string("settings") : script.settingsFolder;
  return InsideOutput(options.outDir.empty() ? "." : options.outDir, named, "\"settingsFolder\"");
}

// A run's folder as one spelling: absolute and lexically normal ("out", "." and "/w/./out/" name
// /w/out), so what the run computes inside it and what a reopened drawing names there compare equal.
std::string WholeFolder(const std::string& folder) {
  if (folder.empty()) return folder;
  const std::string whole = platform::WholePath(folder);
  return whole.empty() ? folder : platform::ExcludeTrailingPathDelimiter(whole);
}

// Runs the commands libraries posted during the step that has just ended, in the order posted; what
// they post in turn waits for the end of the next step. A command of a library the run has not loaded
// is dropped, and said so.
void RunPostedCommands(const LoadedLibrary* library, std::ostream* trace) {
  auto posted = std::move(Model::Get().session.postedCommands);
  Model::Get().session.postedCommands.clear();
  for (const auto& p : posted) {
    const std::string what = "posted command " + std::to_string(p.command) + " of " + p.library;
    if (!library || library->Name() != p.library) {
      ui::TheDriver().Trace(what + ": no such library is loaded");
      continue;
    }
    if (trace) *trace << "command: " << p.command << " (posted)\n";
    library->Run(static_cast<unsigned>(p.command));
    if (const auto error = TakeLibraryError()) throw ScriptError(what + ": " + error->Message());
  }
}

// A program start as a command line: the program and each argument, quoted where it holds a blank.
std::string CommandLineOf(const platform::ProcessStartRequest& start) {
  const auto quoted = [](const std::string& s) {
    return s.empty() || s.find(' ') != std::string::npos ? "\"" + s + "\"" : s;
  };
  std::string line = quoted(start.program);
  for (const std::string& a : start.arguments) line += " " + quoted(a);
  return line;
}

constexpr int kShowNormal = 1;  // how a started program's window would show

// A drawing the script opens from outside the run's folders is opened from a copy in the output
// folder: libraries keep their results beside the drawing, and a run writes only in its folders. The
// copy replaces whatever stands at its name, a link too, which is never written through.
std::string OpenedDocumentPath(const std::string& path, const std::string& outDir) {
  if (outDir.empty() || platform::InsideRunFolders(path) || !std::filesystem::is_regular_file(path)) return path;
  const std::string copy = platform::JoinPath(outDir, std::filesystem::path(path).filename().string());
  if (!platform::CopyFile(path, copy, false))
    throw ScriptError("cannot copy the document " + path + " into the output folder as " + copy);
  return copy;
}

dt::reference PrepareDocument(const SessionScript& script, const std::string& outDir) {
  const DocumentRequest& d = script.document;
  if (d.kind == DocumentRequest::kNone) return 0;
  if (d.kind == DocumentRequest::kOpen) {
    const std::string path = OpenedDocumentPath(InputPath(script, d.path), outDir);
    const dt::reference doc = dt::OpenDocument(path, false);
    if (!doc) {
      std::string reason;
      LoadDocumentFile(path, &reason);
      throw ScriptError("cannot open the document " + d.path + (reason.empty() ? "" : ": " + reason));
    }
    return doc;
  }
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  record.sheet = Model::Get().session.newSheet.sheet;
  switch (d.kind) {
    case DocumentRequest::kNewSheet:
      record.type = dt::kDocSheetStandard;
      record.sheet.format.standard = {static_cast<std::uint8_t>(d.format), static_cast<std::uint8_t>(d.multiplicity),
                                      static_cast<std::uint8_t>(d.orientation)};
      break;
    case DocumentRequest::kNewUserSheet:
      record.type = dt::kDocSheetUser;
      record.sheet.format.user = {d.width, d.height};
      break;
    default:
      record.type = dt::kDocFragment;
      break;
  }
  const dt::reference doc = dt::CreateDocument(record);
  if (!doc) throw ScriptError("the host could not create the document");
  if (Document* made = Model::Get().documents.Find(DocumentRef{doc})) {
    made->spcStyle = d.specificationStyle;
    made->spcLocked = d.specificationLocked;
  }
  return doc;
}

// The n-th library macro of the active document (1 = the first made), for a step said by `what`.
dt::reference NumberedMacro(int n, const std::string& what) {
  const auto macros = LibraryMacros();
  if (n > static_cast<int>(macros.size()))
    throw ScriptError(what + ": the document has " + std::to_string(macros.size()) + " library macros");
  return macros[static_cast<std::size_t>(n) - 1];
}

// Edits the n-th library macro of the active document as the host does: its library (the script's own
// when it is that file) runs the macro's command while the macro is under edit.
void EditLibraryMacro(int n, const LoadedLibrary* scriptLibrary, std::ostream* trace) {
  const dt::reference macro = NumberedMacro(n, "edit " + std::to_string(n));
  std::string path, title;
  int command = 0;
  dt::GetMacroLibrary(macro, path, title, command);
  std::unique_ptr<LoadedLibrary> own;
  const LoadedLibrary* library = scriptLibrary;
  const std::string real = platform::ResolvePath(LoadedLibrary::FileOf(path));
  if (!library || real.empty() || platform::ResolvePath(library->Path()) != real) {
    own = LoadedLibrary::Load(path);
    library = own.get();
  }
  if (trace) *trace << "edit: macro " << macro << " of " << path << ", command " << command << "\n";
  EditMacro(macro, [&] { library->Run(static_cast<unsigned>(command)); });
}

// The object library's stand-in, loaded once a script gives an object its texts and kept for the run.
constexpr const char* kObjectLibraryStandIn = "/plandir/dtobject.dtw";
using SetMarkerTextsFn = void (*)(dt::reference object, const char* upper, const char* lower);

void GiveObjectTexts(platform::Module& standIn, const ObjectTextsStep& c) {
  if (!standIn && !standIn.Open(platform::Folder(platform::kLibsFolder) + kObjectLibraryStandIn))
    throw ScriptError("object texts: the object library's stand-in is not installed: " + standIn.Error());
  const auto set = standIn.Function<SetMarkerTextsFn>("DtObjectSetMarkerTexts");
  if (!set) throw ScriptError("object texts: the stand-in has no DtObjectSetMarkerTexts");
  std::vector<dt::reference> objects;
  if (const dt::reference it = dt::CreateIterator(0, 0)) {
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o; o = dt::MoveIterator(it, dt::kNextObject))
      objects.push_back(o);
    dt::DeleteIterator(it);
  }
  if (c.object > static_cast<int>(objects.size()))
    throw ScriptError("object texts: the document has " + std::to_string(objects.size()) + " objects");
  set(objects[static_cast<std::size_t>(c.object) - 1], c.upper.c_str(), c.lower.c_str());
}

// Runs one step of "commands", each kind as its own overload; answers what the step is called in a
// failure.
struct StepRunner {
  const RunOptions& options;
  RunResult& result;
  const LoadedLibrary* library;
  platform::Module& standIn;
  std::ostream* trace;

  std::string operator()(const CommandStep& c) const {
    if (trace) *trace << "command: " << c.command << "\n";
    library->Run(static_cast<unsigned>(c.command));
    return "command " + std::to_string(c.command);
  }
  std::string operator()(const EditStep& c) const {
    const std::string what = "edit " + std::to_string(c.macro);
    EditLibraryMacro(c.macro, library, trace);
    return what;
  }
  std::string operator()(const DragStep& c) const {
    const std::string what = "drag " + std::to_string(c.macro);
    const dt::reference macro = NumberedMacro(c.macro, what);
    if (trace) *trace << "drag: point " << c.point << " of macro " << macro << "\n";
    const bool dragged = c.by ? DragHotPointBy(macro, c.point, c.x, c.y, c.byValue)
                              : DragHotPoint(macro, c.point, c.x, c.y, c.byValue);
    if (!dragged && c.optional) {
      if (trace) *trace << "drag: macro " << macro << " offers no hot point " << c.point << ": left\n";
    } else if (!dragged) {
      throw ScriptError(what + ": the macro offers no hot point " + std::to_string(c.point));
    }
    return what;
  }
  std::string operator()(const SelectTypeStep& c) const {
    SelectObjectsOfType(c.type);
    return "select";
  }
  std::string operator()(const SelectStep& c) const {
    if (!SelectLibraryMacros(c.macros))
      throw ScriptError("select: the document has " + std::to_string(LibraryMacros().size()) + " library macros");
    return "select";
  }
  std::string operator()(const DeleteStep& c) const {
    if (!SelectLibraryMacros(c.macros))
      throw ScriptError("delete: the document has " + std::to_string(LibraryMacros().size()) + " library macros");
    DeleteSelection();
    return "delete";
  }
  std::string operator()(const SaveStep& c) const {
    Document* doc = Model::Get().documents.Active();
    if (!doc) throw ScriptError("save: the run has no document to save");
    const std::string path = OutputPath(options, c.file, "a save step");
    Model::Get().documents.SnapshotGroups(*doc);
    std::string error;
    if (!SaveDocumentFile(*doc, path, &error)) throw ScriptError(error);
    result.written.push_back(path);
    return "save";
  }
  std::string operator()(const MoveStep& c) const {
    MoveSelection(c.dx, c.dy);
    return "move";
  }
  std::string operator()(const ScaleStep& c) const {
    ScaleSelection(c.kx, c.ky, c.x, c.y);
    return "scale";
  }
  std::string operator()(const MirrorStep& c) const {
    MirrorSelection(c.x1, c.y1, c.x2, c.y2);
    return "mirror";
  }
  std::string operator()(const CopyStep& c) const {
    CopySelection(c.dx, c.dy);
    return "copy";
  }
  std::string operator()(const RotateSelectionStep& c) const {
    RotateSelection(c.x, c.y, c.angle);
    return "rotate selection";
  }
  std::string operator()(const RotateStep& c) const {
    const std::string what = "rotate " + std::to_string(c.macro);
    if (!RotateLibraryMacro(NumberedMacro(c.macro, what), c.x, c.y, c.angle))
      throw ScriptError(what + ": the macro names no library");
    return what;
  }
  std::string operator()(const ObjectTextsStep& c) const {
    GiveObjectTexts(standIn, c);
    return "object texts " + std::to_string(c.object);
  }
  std::string operator()(const ViewStep& c) const {
    MoveSheetView(c.view, c.x, c.y);
    return "view " + std::to_string(c.view);
  }
  std::string operator()(const CurrentViewStep& c) const {
    const int number = MakeViewCurrentByUser(c);
    if (trace) *trace << "current view: " << number << "\n";
    return "current view " + std::to_string(number);
  }
};

}  // namespace

RunResult RunSession(const SessionScript& script, const RunOptions& given, std::ostream& log) {
  RunOptions options = given;
  options.outDir = WholeFolder(given.outDir);
  RunResult result;
  ui::Driver& driver = ui::TheDriver();
  driver.Reset();
  // The driver outlives the run (tests and programs run several): what the run sets, it puts back.
  const bool wasStrict = driver.Strict();
  driver.SetStrict(options.strict);
  if (options.trace) driver.SetTraceSink([&log](const std::string& line) { log << line << '\n'; });
  // What a library asks the shell to open is recorded, never run: the trace shows it.
  const platform::ShellListener previousShell = platform::SetShellListener([&driver](const platform::ShellRequest& r) {
    driver.Trace("shell: " + r.verb + " \"" + r.file + "\"" + (r.parameters.empty() ? "" : " " + r.parameters) +
                 " in " + r.folder);
  });
  // A program a library starts is recorded, never run (the run must not leave its own control, nor
  // wait on a window nobody answers): the trace shows the start.
  const platform::ProcessStartRecorder previousStarts =
      platform::SetProcessStartRecorder([&driver](const platform::ProcessStartRequest& start) {
        const std::string line = CommandLineOf(start);
        driver.Trace("program start: " + line + (start.workingFolder.empty() ? "" : " in " + start.workingFolder));
        return platform::StartProgram(line, kShowNormal);
      });
  driver.SetFileFolder(options.outDir);
  // The screen size, put back after the run as the driver's settings are.
  const int screenWidth = ui::Screen().Width(), screenHeight = ui::Screen().Height();
  ui::Screen().SetSize(script.screenWidth > 0 ? script.screenWidth : 1280,
                       script.screenHeight > 0 ? script.screenHeight : 1024);
  struct ScreenBack {
    int w, h;
    ~ScreenBack() { ui::Screen().SetSize(w, h); }
  } screenBack{screenWidth, screenHeight};
  // Every form shown is held to the toolkit's layout check: what a person would see wrong (covering
  // controls, cut texts, controls spilling out of their parent) is traced under the form.
  driver.SetFormWatcher([&driver](ui::TForm& form) {
    for (const std::string& fault : ui::LayoutFaults(form)) driver.Trace("layout: " + fault);
  });
  TakeLibraryError();
  try {
    for (const auto& field : script.unknownFields) {
      const std::string text = "the script has an unknown field \"" + field + "\"";
      if (options.strict) throw ScriptError(text);
      log << "drafton: " << text << "\n";
    }
    const std::string settingsFolder = WholeFolder(SettingsFolder(script, options));
    const RunSettingsFolder settings(settingsFolder);
    // Dialog answers and stored folders stay in the run's folders (without --out: anywhere).
    const platform::RunFoldersScope runFolders(options.outDir.empty() ? std::vector<std::string>{}
                                                                      : std::vector<std::string>{options.outDir, settingsFolder});
    driver.Load(script.input);
    if (!options.outDir.empty()) platform::EnsureFolder(options.outDir);
    PrepareDocument(script, options.outDir);
    for (const auto& [from, to] : script.texts) Model::Get().session.translations[from] = to;
    std::unique_ptr<LoadedLibrary> library;
    // Declared after the run's library, so what automation loaded goes first, the run's library after it.
    struct AutomationLibrariesGo {
      ~AutomationLibrariesGo() { ReleaseAutomationLibraries(); }
    } automationLibrariesGo;
    if (!options.libraryPath.empty()) {
      library = LoadedLibrary::Load(options.libraryPath);
    } else if (!script.library.empty()) {
      if (!IsLibraryName(script.library))
        throw ScriptError("\"library\" names an installed library (letters, digits, '_' and '-'), not \"" +
                          script.library + "\"; a library elsewhere is named on the command line");
      library = LoadedLibrary::Load(script.library);
    }
    if (library) {
      // The host reads the library's name as it loads it; a library failing already there fails the run.
      const std::string name = library->Name();
      if (options.trace) log << "library: " << name << " (" << library->Path() << ")\n";
      if (const auto error = TakeLibraryError()) throw ScriptError(error->Message());
    }
    platform::Module standIn;
    StepRunner runner{options, result, library.get(), standIn, options.trace ? &log : nullptr};
    for (const ScriptStep& step : script.commands) {
      const std::string what = std::visit(runner, step);
      // The boundary kept what the library let out before any failure of the script, which the driver keeps.
      if (const auto error = TakeLibraryError()) throw ScriptError(what + ": " + error->Message());
      if (driver.Failed()) throw ScriptError(driver.Failure());
      RunPostedCommands(library.get(), options.trace ? &log : nullptr);
    }
    if (driver.Pending() > 0) {
      const std::string left = "the script left steps unused: " + driver.PendingSteps().dump();
      if (options.strict) throw ScriptError(left);
      log << "drafton: " << left << "\n";
    }
    result.document = dt::ActiveDocument();
    Document* doc = Model::Get().documents.Active();
    if (doc) Model::Get().documents.SnapshotGroups(*doc);
    if (!script.save.empty() || !script.render.empty()) {
      if (!doc) throw ScriptError("the run left no document to save or render");
    }
    std::string error;
    if (!script.save.empty()) {
      const std::string path = OutputPath(options, script.save, "\"save\"");
      if (!SaveDocumentFile(*doc, path, &error)) throw ScriptError(error);
      result.written.push_back(path);
    }
    for (const auto& r : script.render) {
      const std::string path = OutputPath(options, r, "\"render\"");
      RenderOptions render;
      render.dimensions = DimensionStyle::From(Model::Get().session.dimensionSettings);
      if (!RenderDocument(*doc, path, render, &error)) throw ScriptError(error);
      result.written.push_back(path);
    }
    result.ok = true;
  } catch (const std::exception& e) {
    result.error = e.what();
    log << "drafton: " << e.what() << "\n";
  }
  platform::SetShellListener(previousShell);
  platform::SetProcessStartRecorder(previousStarts);
  driver.SetFormWatcher(nullptr);
  driver.SetTraceSink(nullptr);
  driver.SetFileFolder("");
  driver.SetStrict(wasStrict);
  return result;
}

}  // namespace host
