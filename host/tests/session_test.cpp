/*
 * Runs the Demolib library through whole sessions and checks what each leaves behind. A test
 * writes its script to a file, reads it back, passes it to RunSession, and then looks at the
 * result, the trace, the written files or the active document. The host state, the driver and the
 * system folder belong to the process and not to a run, so the fixture resets the first two before
 * each test, and the test that redirects the folder restores it itself. Faults in a script's form
 * throw ScriptError on reading, while those that need a document or a view appear in the run's
 * result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "host/library_loader.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "host/session/run_session.h"
#include "ui/driver.h"

namespace {

namespace fs = std::filesystem;

class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    dir_ = fs::temp_directory_path() / ("drafton-session-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every run of these tests writes under the test's folder.
  host::RunOptions Options() const {
    host::RunOptions options;
    options.outDir = (dir_ / "out").string();
    return options;
  }

  // Goes through a real file, so the reading is tested along with the parsing. Each call
  // overwrites script.json, which does no harm to scripts already read. ScriptError passes through
  // to the caller, and the tests of bad scripts rely on that.
  host::SessionScript Script(const std::string& json) {
    const fs::path path = dir_ / "script.json";
    std::ofstream(path) << json;
    return host::ReadSessionScript(path.string());
  }

  fs::path dir_;
};

TEST_F(Session, LibraryAnswersItsIdentity) {
  const auto lib = host::LoadedLibrary::Load("Demolib");
  EXPECT_EQ(lib->Name(), "Демонстрационная библиотека");
  EXPECT_EQ(lib->Id(), 100u);
  const auto menu = lib->Menu();
  // Fatal because the entries are indexed below.
  ASSERT_EQ(menu.size(), 3u);
  EXPECT_EQ(menu[0].command, 1);
  EXPECT_EQ(menu[2].level, 1);
  EXPECT_THROW(host::LoadedLibrary::Load("NoSuchLibrary"), std::runtime_error);
}

TEST_F(Session, RunsACommandThatDrawsIntoASheetViewAndRendersIt) {
  const auto script = Script(R"({"document": {"new": "sheet", "format": "A3"}, "library": "Demolib",
    "command": 1, "save": "plate.hdw", "render": ["plate.png", "plate.svg"]})");
  host::RunOptions options;
  options.outDir = (dir_ / "out").string();
  std::ostringstream log;
  const auto result = host::RunSession(script, options, log);
  ASSERT_TRUE(result.ok) << result.error;
  // One saved document and two pictures. The document comes first, and the reopening below relies
  // on that order.
  ASSERT_EQ(result.written.size(), 3u);
  for (const auto& f : result.written) EXPECT_GT(fs::file_size(f), 100u) << f;

  const host::Document* doc = host::inspect::ActiveDocument();
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->views.size(), 2u);
  EXPECT_EQ(doc->views[1].scale, 0.5);
  int segments = 0;
  // Each comparison adds 0 or 1, so this counts only the segments that lie in the view made by the
  // command.
  for (const auto& o : doc->objects) segments += o.type == dt::LINESEG_OBJ && o.view == doc->views[1].ref;
  EXPECT_EQ(segments, 6);
  // The stamp shows the scale of the view as text: 0.5 is written as "1:2".
  EXPECT_EQ(dt::GetStampCell(doc->ref.value(), 6), "1:2");

  // What was saved opens again as the same drawing.
  const dt::reference reopened = dt::OpenDocument(result.written[0], false);
  ASSERT_NE(reopened, 0);
  // Opening made the reopened drawing active, while doc still points to the one the run left, so
  // two separate documents are compared.
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), doc->objects.size());
}

// The user moves a view of the sheet after the command drew into it: its drawing goes along.
TEST_F(Session, AViewOfTheSheetMovesWhereTheUserPutsIt) {
  // The list of commands is left open after command 1; each use adds its step and closes the list
  // and the object.
  const std::string head = R"({"document": {"new": "sheet", "format": "A3"}, "library": "Demolib", "commands": [1, )";
  std::ostringstream log;
  ASSERT_TRUE(host::RunSession(Script(head + R"({"view": 1, "to": [150, 80]}]})"), Options(), log).ok) << log.str();
  const host::Document* doc = host::inspect::ActiveDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->views[1].x, 150);
  EXPECT_EQ(doc->views[1].y, 80);
  // The step is well formed, so the script is read without complaint; only the run can tell that
  // the new sheet has no view 4.
  const auto missing = host::RunSession(Script(head + R"({"view": 4, "to": [1, 1]}]})"), Options(), log);
  EXPECT_NE(missing.error.find("view 4: the sheet has no such view"), std::string::npos) << missing.error;
  const auto fragment = host::RunSession(
      Script(R"({"document": {"new": "fragment"}, "commands": [{"view": 1, "to": [1, 1]}]})"), Options(), log);
  EXPECT_NE(fragment.error.find("only the views of a sheet move"), std::string::npos) << fragment.error;
}

// The user makes a view current by its number or its name: the next command draws into that view;
// a view the document lacks, or a name two views share, fails the run saying so.
TEST_F(Session, TheUserMakesAViewCurrentAndTheNextCommandDrawsIntoIt) {
  // Gives the view number of each circle of radius 10, in drawing order. The radius keeps any
  // other circles out of the list.
  const auto circleViews = [] {
    std::vector<int> numbers;
    const host::Document* doc = host::inspect::ActiveDocument();
    for (const auto& o : doc->objects)
      if (o.type == dt::CIRCLE_OBJ && std::get<host::CircleData>(o.data).r == 10)
        numbers.push_back(doc->FindView(o.view)->number);
    return numbers;
  };
  // Command 1 leaves its view "Plate" (1, at 1:2) current; command 2 draws a circle of radius 10.
  const std::string head = R"({"document": {"new": "sheet", "format": "A3"}, "library": "Demolib", "commands": [1, )";
  std::ostringstream log;
  ASSERT_TRUE(host::RunSession(Script(head + R"({"currentView": 0}, 2, {"currentView": "Plate"}, 2, {"currentView": 1}, 2]})"),
                               Options(), log).ok)
      << log.str();
  // Command 2 ran three times: after choosing view 0, after choosing "Plate" by name and after
  // choosing 1 by number. The last two are the same view, hence 0, 1, 1.
  EXPECT_EQ(circleViews(), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(host::inspect::ActiveDocument()->currentView, host::inspect::ActiveDocument()->views[1].ref);
  // A view given by number is named bare in the message and one given by name in quotes; both
  // messages must also list the views that do exist.
  for (const auto& [step, error] : {std::pair{R"({"currentView": 4})", "current view 4: the document has no such view"},
                                    std::pair{R"({"currentView": "Вид 2"})", "current view \"Вид 2\": the document has no such view"}}) {
    const auto failed = host::RunSession(Script(head + step + "]}"), Options(), log);
    EXPECT_NE(failed.error.find(error), std::string::npos) << failed.error;
    EXPECT_NE(failed.error.find("1 \"Plate\""), std::string::npos) << "the error lists the views: " << failed.error;
  }
  // These fail on reading, before any document exists: a view is a whole number from 0 or a name
  // that is not empty, and the step takes no further fields.
  for (const char* bad : {R"({"currentView": -1})", R"({"currentView": ""})", R"({"currentView": 1.5})",
                          R"({"currentView": 1, "to": [0, 0]})"})
    EXPECT_THROW(Script(R"({"document": null, "commands": [)" + std::string(bad) + "]}"), host::ScriptError) << bad;
}

TEST_F(Session, ScriptErrorsNameWhatIsWrong) {
  EXPECT_THROW(Script(R"({"document": {"new": "sheet", "format": "B4"}})"), host::ScriptError);
  EXPECT_THROW(Script(R"({"command": 3})"), host::ScriptError);
  EXPECT_THROW(Script("{not json"), host::ScriptError);
  EXPECT_THROW(Script(R"({"document": null, "screen": [1024]})"), host::ScriptError);
  EXPECT_THROW(Script(R"({"document": null, "screen": [100, 100]})"), host::ScriptError);
  // The same field with both sizes, and large enough, is accepted, so the two refusals above are
  // due to the missing height and the small size.
  EXPECT_EQ(Script(R"({"document": null, "screen": [1024, 768]})").screenWidth, 1024);
  // Reading accepts a picture without a document, and the run then refuses it. A single file name
  // may stand where other scripts give a list.
  const auto script = Script(R"({"document": null, "render": "x.png"})");
  std::ostringstream log;
  const auto result = host::RunSession(script, Options(), log);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("no document"), std::string::npos);
}

TEST_F(Session, ATurnOfTheSelectionGivesACentreAndAnAngle) {
  const auto turn = [&](const std::string& step) { return Script(R"({"document": null, "commands": [)" + step + "]}"); };
  // The value of "rotate" picks the kind of step: the word "selection" turns what is selected, a
  // number turns that macro.
  const auto steps = turn(R"({"rotate": "selection", "about": [10, 20], "angle": 30}, {"rotate": 2, "about": [1, 2], "angle": 5})").commands;
  ASSERT_EQ(steps.size(), 2u);
  // std::get_if gives null for another kind, so a wrong step fails the assertion below and does
  // not throw.
  const auto* selection = std::get_if<host::RotateSelectionStep>(&steps[0]);
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->x, 10);
  EXPECT_EQ(selection->y, 20);
  EXPECT_EQ(selection->angle, 30);
  EXPECT_TRUE(std::holds_alternative<host::RotateStep>(steps[1])) << "a macro's own turn stays";
  // In order: a word other than "selection", no centre, an angle given as text, and a field the
  // step does not know.
  for (const char* bad : {R"({"rotate": "all", "about": [0, 0], "angle": 30})", R"({"rotate": "selection", "angle": 30})",
                          R"({"rotate": "selection", "about": [0, 0], "angle": "30"})",
                          R"({"rotate": "selection", "about": [0, 0], "angle": 30, "by": 1})"})
    EXPECT_THROW(turn(bad), host::ScriptError) << bad;
}

TEST_F(Session, MessageBoxesAreAnsweredFromTheScript) {
  auto circles = [] {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == dt::CIRCLE_OBJ;
    return n;
  };
  // Left without its closing brace so that each run can add its own "input" or none.
  const std::string head = R"({"document": {"new": "fragment"}, "library": "Demolib", "command": 2)";
  std::ostringstream log;
  host::RunOptions traced = Options();
  traced.trace = true;
  ASSERT_TRUE(host::RunSession(Script(head + R"(, "input": [{"message": "Yes"}]})"), traced, log).ok);
  EXPECT_EQ(circles(), 1);
  EXPECT_NE(log.str().find("Нарисовать кружок?"), std::string::npos) << "the box is in the trace";

  // Unanswered, the box takes its default button: the first, Yes.
  ASSERT_TRUE(host::RunSession(Script(head + "}"), Options(), log).ok);
  // Still one circle and not two, because the script creates its document anew.
  EXPECT_EQ(circles(), 1) << "a new fragment each run";

  host::RunOptions strict = Options();
  strict.strict = true;
  const auto failed = host::RunSession(Script(head + "}"), strict, log);
  EXPECT_FALSE(failed.ok) << "strict runs fail on an unanswered box";

  // Command 2 shows one box, which takes "No"; the "Yes" after it is never asked for, and a strict
  // run counts that as a failure.
  const auto unused = host::RunSession(Script(head + R"(, "input": [{"message": "No"}, {"message": "Yes"}]})"),
                                       strict, log);
  EXPECT_FALSE(unused.ok) << "strict runs fail on steps left over";
  EXPECT_NE(unused.error.find("unused"), std::string::npos);
  // The driver is shared by the whole process, so a setting left on would change the runs that
  // follow.
  EXPECT_FALSE(ui::TheDriver().Strict()) << "a strict run leaves the driver as it found it";
}

// A run writes only under its output folder: a file dialog's relative answer and the library's
// settings land there; the installed settings are read but never changed.
TEST_F(Session, CommandsPostedThroughTheApplicationRunAfterTheCurrentOne) {
  std::ostringstream log;
  // The order of events can be seen only in the trace, so it has to be on.
  host::RunOptions traced = Options();
  traced.trace = true;
  // Command 11 posts command 2 twice, once to its own library and once to one that is not loaded.
  // The "Yes" is for the box of the posted command 2. The run still succeeds, since the post that
  // finds no library is only reported.
  const auto result = host::RunSession(
      Script(R"({"document": {"new": "fragment"}, "library": "Demolib", "command": 11,
                 "input": [{"message": "Yes"}]})"),
      traced, log);
  ASSERT_TRUE(result.ok) << log.str();
  const std::string text = log.str();
  const auto posted = text.find("post: command 2 of Демонстрационная библиотека (0, 1)");
  const auto ran = text.find("command: 2 (posted)");
  ASSERT_NE(posted, std::string::npos) << text;
  ASSERT_NE(ran, std::string::npos) << text;
  // Positions in the log stand for time: the earlier line has the smaller offset.
  EXPECT_LT(posted, ran);
  // A missing line fails here too, because npos is greater than any offset.
  EXPECT_LT(text.find("post: command 2 of Другая библиотека"), ran) << "both posted before either runs";
  EXPECT_NE(text.find("posted command 2 of Другая библиотека: no such library is loaded"), std::string::npos);
  int circles = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) circles += o.type == dt::CIRCLE_OBJ;
  // Only the post to the loaded library drew anything.
  EXPECT_EQ(circles, 1);
}

TEST_F(Session, FilesAndSettingsOfARunStayUnderItsOutputFolder) {
  const fs::path installed = dir_ / "installed-sys";
  fs::create_directories(installed);
  ASSERT_TRUE(platform::WritePrivateProfileString("Report", "Count", "5", (installed / "Demolib.ini").string()));
  // The folder is set for the whole process, which is why the test clears it again at its end.
  platform::SetFolder(platform::kSysFolder, installed.string());
  const std::string answer = R"({"request": "savefile", "value": {"name": "report.txt"}})";
  const std::string head = R"({"document": {"new": "fragment"}, "library": "Demolib", )";
  host::RunOptions options = Options();
  options.strict = true;
  std::ostringstream log;
  auto report = [&] {
    std::string text;
    platform::ReadFile((dir_ / "out/report.txt").string(), text);
    return text;
  };
  // A missing file or key reads as 0, which differs from every count expected below.
  auto count = [](const fs::path& ini) { return platform::GetPrivateProfileInt("Report", "Count", 0, ini.string()); };

  // A new settings folder starts from the installed settings.
  ASSERT_TRUE(host::RunSession(Script(head + R"("commands": [10, 10], "input": [)" + answer + ", " + answer + "]}"),
                               options, log)
                  .ok)
      << log.str();
  // Each command 10 raises the count by one: 5 from the installed settings, then 6, then 7. The
  // second report replaces the first, so the file holds a single line.
  EXPECT_EQ(report(), "reports: 7\n");
  EXPECT_EQ(count(dir_ / "out/settings/Demolib.ini"), 7);
  EXPECT_EQ(count(installed / "Demolib.ini"), 5);
  EXPECT_EQ(platform::Folder(platform::kSysFolder), installed.string()) << "the run gives the folder back";

  // A folder the script names keeps its settings from run to run.
  const auto named = Script(head + R"("command": 10, "settingsFolder": "shared", "input": [)" + answer + "]}");
  ASSERT_TRUE(host::RunSession(named, options, log).ok) << log.str();
  // The first run takes the shared folder from 5 to 6 and the second from 6 to 7. Had the second
  // started from the installed settings again, it would report 6.
  ASSERT_TRUE(host::RunSession(named, options, log).ok) << log.str();
  EXPECT_EQ(report(), "reports: 7\n");
  EXPECT_EQ(count(dir_ / "out/shared/Demolib.ini"), 7);
  // Still 7 from the earlier run: a script that names its own settings folder leaves the default
  // one alone.
  EXPECT_EQ(count(dir_ / "out/settings/Demolib.ini"), 7);
  EXPECT_EQ(count(installed / "Demolib.ini"), 5);
  platform::SetFolder(platform::kSysFolder, "");
}

}  // namespace
