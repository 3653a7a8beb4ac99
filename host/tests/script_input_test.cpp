// Session scripts and the documents they open come from outside: every fault is refused with a message
// that names it, nothing crashes, and nothing is written outside the output folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "host/persist/document_json.h"
#include "host/session/run_session.h"
#include "host/session/session_script.h"
#include "hostapi/types.h"
#include "ui/driver.h"

namespace {

namespace fs = std::filesystem;

// Nested(3) is "[[[]]]". The brackets balance, so the text is valid JSON and its depth is the only
// thing a reader can object to.
std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// Each row must throw ScriptError with the given fragment in its message. An exception of another
// type is not caught here and fails the test.
TEST(ScriptReader, RefusesWhatItCannotTakeWithAMessage) {
  // The large integers are chosen for what narrowing would make of them: 4294967299 is 2^32 + 3
  // and would turn into command 3, and 4294967297 is 2^32 + 1 and would turn into macro 1. Both
  // would pass as valid numbers, so the range has to be checked before the value is stored in 32
  // bits.
  const struct {
    std::string text;
    // A fragment looked up inside the message, so the text around it may change but these words
    // may not.
    const char* message;
  } cases[] = {
      {R"({"library": "Demolib", "command": 1e30})", "whole number that fits 32 bits"},
      {R"({"library": "Demolib", "command": 4294967299})", "whole number that fits 32 bits"},
      {R"({"library": "Demolib", "commands": [1, -3]})", "cannot be negative"},
      {R"({"library": "Demolib", "commands": 7})", "must be an array"},
      {R"({"commands": [{"edit": 4294967297}]})", "whole number that fits 32 bits"},
      {R"({"commands": [{"edit": 1, "run": 2}]})", "an edit names a macro"},
      {R"({"document": {"new": "sheet", "multiplicity": 1e30}})", "\"multiplicity\" must be a whole number"},
      {R"({"document": {"new": "sheet", "width": 1e400, "height": 1}})", "a number out of range"},
      {R"({"input": )" + Nested(100000) + "}", "nested deeper than"},
      {R"({"save": "a.hdw")", "not valid JSON"},
      {"[1, 2]", "a script is a JSON object"},
      {R"({"program": "../../bin/drafton"})", "names a program of the installation"},
      {R"({"commands": [{"select": []}]})", "a selection names library macros"},
      {R"({"commands": [{"select": [0]}]})", "a selection names library macros from 1"},
      {R"({"commands": [{"delete": []}]})", "a delete names library macros"},
      {R"({"commands": [{"delete": [2, 0]}]})", "a delete names library macros from 1"},
      {R"({"commands": [{"delete": 1}]})", "a delete names library macros"},
      {R"({"commands": [{"save": ""}]})", "a save on the way names its file"},
      {R"({"commands": [{"save": 3}]})", "a save on the way names its file"},
      {R"({"commands": [{"move": [1]}]})", "a move gives the offset"},
      {R"({"commands": [{"rotate": 1, "angle": 90}]})", "a turn names a macro from 1, a centre and an angle"},
      {R"({"texts": ["a"]})", "\"texts\" must map library texts"},
      {R"({"texts": {"a": 1}})", "must be a text"},
      {R"({"commands": [{"view": 0, "to": [1, 2]}]})", "a view move names a view from 1"},
      {R"({"commands": [{"view": 2, "to": [1]}]})", "a view move names a view from 1"},
      {R"({"commands": [{"objectTexts": 0, "upper": "a"}]})", "object texts name an object from 1"},
      {R"({"commands": [{"objectTexts": 1}]})", "object texts name an object from 1"},
  };
  for (const auto& c : cases) {
    // A text that is accepted records a failure without leaving the loop, so the remaining rows
    // are still checked.
    try {
      host::ParseSessionScript(c.text, ".");
      // The cut to 60 characters keeps the row with a hundred thousand brackets from flooding the
      // report.
      ADD_FAILURE() << "taken: " << c.text.substr(0, 60);
    } catch (const host::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Fields it does not know are kept for the run to refuse (strict) or warn about.
  const auto script = host::ParseSessionScript(R"({"settings": {}, "library": "Demolib", "command": 2})", ".");
  // A bare program name is accepted and both fields are known, while the same field holding a path
  // is refused in the table above.
  EXPECT_TRUE(host::ParseSessionScript(R"({"program": "QVBedit", "arguments": ["a.qvb"]})", ".").unknownFields.empty());
  EXPECT_EQ(script.unknownFields, std::vector<std::string>{"settings"});
  // A single "command" arrives as a list of one step, so a run has just one form to deal with. The
  // assertion stops the test before the index below could go out of range.
  ASSERT_EQ(script.commands.size(), 1u);
  // std::get throws when the variant holds another kind, so this line checks the kind of the step
  // as well as its number.
  EXPECT_EQ(std::get<host::CommandStep>(script.commands[0]).command, 2);
  const auto edit = host::ParseSessionScript(R"({"commands": [{"edit": 3}]})", ".");
  ASSERT_EQ(edit.commands.size(), 1u);
  EXPECT_EQ(std::get<host::EditStep>(edit.commands[0]).macro, 3);
  // The host's replacements of library texts.
  const auto texts = host::ParseSessionScript(R"({"texts": {"Справка": "Help", "": "x"}})", ".");
  // The pairs come back sorted by key: the empty key precedes the Cyrillic one although the script
  // gives it second. An empty key is accepted.
  EXPECT_EQ(texts.texts, (std::vector<std::pair<std::string, std::string>>{{"", "x"}, {"Справка", "Help"}}));
}

// Every kind of step is read as its own kind, and only a command number needs the script's library.
TEST(ScriptReader, ReadsEachStepAsItsKind) {
  const auto tools = host::ParseSessionScript(
      R"({"commands": [{"select": [2, 1]}, {"move": [5, -3]}, {"rotate": 2, "about": [1, 2], "angle": 90},
                       {"view": 3, "to": [40, 120]}, {"objectTexts": 2, "upper": "ПК-1"}, {"delete": [3, 1]},
                       {"save": "step.hdw"}, {"select": {"type": 27}}, {"drag": 1, "point": 2, "to": [3, 4]},
                       {"scale": [2, 3], "about": [0, 1]}, {"mirror": [0, 0, 1, 1]}, {"copy": [7, 8]},
                       {"edit": 2}, {"drag": 2, "point": 0, "by": [0, -1], "optional": true}, {"select": "all"}]})",
      ".");
  // Fatal on purpose, because the checks below index the list up to 14.
  ASSERT_EQ(tools.commands.size(), 15u);
  // "all" has no step of its own: it becomes a selection by type with ALL_OBJ, the same kind that
  // {"type": 27} gives.
  EXPECT_EQ(std::get<host::SelectTypeStep>(tools.commands[14]).type, dt::ALL_OBJ);
  // The macros keep the order of the script, 2 before 1, and are not sorted.
  EXPECT_EQ(std::get<host::SelectStep>(tools.commands[0]).macros, (std::vector<int>{2, 1}));
  const auto& move = std::get<host::MoveStep>(tools.commands[1]);
  EXPECT_EQ(move.dx, 5);
  EXPECT_EQ(move.dy, -3);
  const auto& rotate = std::get<host::RotateStep>(tools.commands[2]);
  EXPECT_EQ(rotate.macro, 2);
  EXPECT_EQ(rotate.angle, 90);
  const auto& view = std::get<host::ViewStep>(tools.commands[3]);
  EXPECT_EQ(view.view, 3);
  EXPECT_EQ(view.y, 120);
  const auto& objectTexts = std::get<host::ObjectTextsStep>(tools.commands[4]);
  EXPECT_EQ(objectTexts.object, 2);
  EXPECT_EQ(objectTexts.upper, "ПК-1");
  // A text the step leaves out is read as an empty one.
  EXPECT_EQ(objectTexts.lower, "");
  EXPECT_EQ(std::get<host::DeleteStep>(tools.commands[5]).macros, (std::vector<int>{3, 1}));
  EXPECT_EQ(std::get<host::SaveStep>(tools.commands[6]).file, "step.hdw");
  EXPECT_EQ(std::get<host::SelectTypeStep>(tools.commands[7]).type, 27);
  const auto& drag = std::get<host::DragStep>(tools.commands[8]);
  EXPECT_EQ(drag.point, 2);
  EXPECT_EQ(drag.x, 3);
  // Both flags are false unless the step gives them. The "by" flag tells how x and y are meant:
  // "to": [3, 4] is a target point, while "by": [0, -1] in step 13 is an offset.
  EXPECT_FALSE(drag.by || drag.optional);
  const auto& dragBy = std::get<host::DragStep>(tools.commands[13]);
  EXPECT_TRUE(dragBy.by && dragBy.optional);
  EXPECT_EQ(dragBy.y, -1);
  const auto& scale = std::get<host::ScaleStep>(tools.commands[9]);
  // The two factors differ, as do the two coordinates of the centre, so a reader that swapped them
  // would be caught: "scale": [2, 3] must give ky 3, and "about": [0, 1] must give y 1.
  EXPECT_EQ(scale.ky, 3);
  EXPECT_EQ(scale.y, 1);
  EXPECT_EQ(std::get<host::MirrorStep>(tools.commands[10]).x2, 1);
  EXPECT_EQ(std::get<host::CopyStep>(tools.commands[11]).dy, 8);
  EXPECT_EQ(std::get<host::EditStep>(tools.commands[12]).macro, 2);
  // None of the fifteen steps calls library code, which is why the script above could be read
  // without a "library" field.
  EXPECT_TRUE(std::none_of(tools.commands.begin(), tools.commands.end(), host::RunsLibrary));
  try {
    // The bare 4 is a library command, and one such entry among the host's own steps is enough to
    // make the library necessary.
    host::ParseSessionScript(R"({"commands": [{"select": {"type": 27}}, 4]})", ".");
    ADD_FAILURE() << "a library command without a library was taken";
  } catch (const host::ScriptError& e) {
    EXPECT_STREQ(e.what(), "commands need a \"library\"");
  }
}

// This reader reports through its result and the error text, not by throwing, so an exception on
// any row fails the test. The last row is well-formed JSON with too few fields, which shows that
// the content is checked after the syntax.
TEST(DocumentReader, RefusesDamagedTextsWithTheReason) {
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {Nested(100000), "nested deeper than"},
      {R"({"format": "drafton-document", "version": 1e400})", "a number out of range"},
      {R"({"format": "drafton-document")", "not valid JSON"},
      {R"({"format": "drafton-document", "version": 1})", "missing"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that a reason left by one row cannot satisfy the check of the
    // next.
    std::string error;
    EXPECT_FALSE(host::ParseDocumentText(c.text, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// Owners come from the file: a chain is taken, an object that owns itself (directly or round a ring of
// macros) is refused, so nothing that walks up from a part to its macro can go round for ever.
TEST(DocumentReader, RefusesObjectsThatOwnThemselves) {
  const struct {
    // Owner 0 means that the object belongs to no other. In the last row 1 is owned by 3, 3 by 2
    // and 2 by 1, so the walk upward returns to 1; object 4 stands outside the ring and does not
    // hide it.
    std::vector<std::pair<int, int>> refAndOwner;
    const char* reason;  // nullptr: read
  } cases[] = {
      {{{1, 0}, {2, 1}, {3, 2}}, nullptr},
      {{{1, 0}, {2, 2}}, "object 2 owns itself"},
      {{{1, 3}, {2, 1}, {3, 2}, {4, 0}}, "owns itself through its parts"},
  };
  for (const auto& c : cases) {
    host::Document doc;
    // The document is built in memory and then written out as JSON, so its text is complete in
    // every other respect and ownership is the only possible reason for a refusal.
    for (const auto& [ref, owner] : c.refAndOwner) {
      host::Object o;
      o.ref = host::ObjectRef{ref};
      o.owner = host::ObjectRef{owner};
      doc.objects.Append(std::move(o));
    }
    std::string error;
    const auto read = host::ParseDocumentText(host::DocumentToJson(doc).dump(), &error);
    // Checks both directions: a row without a reason must be read, and a row with one must not.
    EXPECT_EQ(read.has_value(), c.reason == nullptr) << error;
    if (c.reason) {
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
  }
}

// Runs whole scripts against a folder of the test's own. The host state and the driver outlive a
// single test, so both are reset before each one.
class ScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    // The process number keeps test programs running at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("drafton-script-input-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Files the script opens are looked up from dir_ and results go to dir_/out, so a later script
  // can open "out/plate.hdw" saved by an earlier one. Faults found while parsing leave as
  // ScriptError; faults found by the run come back in the result.
  host::RunResult Run(const std::string& text, bool strict = true) {
    host::RunOptions options;
    options.strict = strict;
    options.outDir = (dir_ / "out").string();
    std::ostringstream log;
    return host::RunSession(host::ParseSessionScript(text, dir_.string()), options, log);
  }

  fs::path dir_;
};

TEST_F(ScriptRun, WritesOnlyInsideTheOutputFolderAndLoadsOnlyInstalledLibraries) {
  // The object is left open on purpose: each row adds its fields and the closing brace.
  const std::string fragment = R"({"document": {"new": "fragment"}, )";
  // The "render" row begins inside the output folder and then climbs: "sub/.." is the folder
  // itself and the next ".." leaves it. A check of the first path component alone would let it
  // through.
  const struct {
    std::string fields;
    const char* error;
  } cases[] = {
      {R"("save": "/tmp/drafton-escape.hdw")", "\"save\" \"/tmp/drafton-escape.hdw\" must be a relative path"},
      {R"("save": "../escape.hdw")", "must be a relative path inside the output folder"},
      {R"("commands": [{"save": "../escape.hdw"}])", "a save step \"../escape.hdw\" must be a relative path"},
      {R"("render": ["sub/../../escape.svg"])", "\"render\""},
      {R"("settingsFolder": "/tmp/drafton-settings")", "\"settingsFolder\""},
      {R"("library": "/tmp/Evil.dtw", "command": 1)", "names an installed library"},
      {R"("library": "..", "command": 1)", "names an installed library"},
      {R"("settings": {"x": 1})", "unknown field \"settings\""},
  };
  for (const auto& c : cases) {
    // These scripts parse without a fault, and the refusal comes from the run, in its result.
    const auto result = Run(fragment + c.fields + "}");
    EXPECT_FALSE(result.ok) << c.fields;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
  // The place where "../escape.hdw" would land, counted from dir_/out.
  EXPECT_FALSE(fs::exists(dir_ / "escape.hdw"));
  EXPECT_FALSE(fs::exists("/tmp/drafton-escape.hdw"));
  // Not strict: an unknown field is only a warning.
  EXPECT_TRUE(Run(fragment + R"("settings": {}, "save": "ok.hdw"})", false).ok);
  EXPECT_TRUE(fs::exists(dir_ / "out/ok.hdw"));
  // A save on the way holds the document as it stood then; the script's own save, as it ends.
  ASSERT_TRUE(Run(R"({"document": {"new": "sheet", "format": "A3"}, "library": "Demolib",
                      "commands": [{"save": "empty.hdw"}, 1], "save": "drawn.hdw"})").ok);
  std::string error;
  const auto empty = host::LoadDocumentFile(dir_ / "out/empty.hdw", &error);
  const auto drawn = host::LoadDocumentFile(dir_ / "out/drawn.hdw", &error);
  ASSERT_TRUE(empty && drawn) << error;
  // The first save comes before command 1 and the second after it, so the first file must hold
  // fewer objects.
  EXPECT_LT(empty->objects.size(), drawn->objects.size());
}

// The host's own steps run without a library: a script of selections alone.
TEST_F(ScriptRun, ASelectionAloneRunsWithoutALibrary) {
  // Prepares the drawing with the library; the two scripts after it open the saved file and name
  // no library.
  ASSERT_TRUE(Run(R"({"document": {"new": "sheet", "format": "A3"}, "library": "Demolib", "commands": [1],
                      "save": "plate.hdw"})").ok);
  const auto result = Run(R"({"document": {"open": "out/plate.hdw"},
                              "commands": [{"select": {"type": 1}}, {"select": {"type": 27}}], "save": "again.hdw"})");
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_TRUE(fs::exists(dir_ / "out/again.hdw"));
  // The whole drawing, as a window round it selects it: every line, text, dimension and hatch moves.
  const auto moved = Run(R"({"document": {"open": "out/plate.hdw"},
                             "commands": [{"select": "all"}, {"move": [1000, 0]}], "save": "moved.hdw"})");
  ASSERT_TRUE(moved.ok) << moved.error;
  // Reads the saved JSON directly, so the comparison below covers the stored data of every object,
  // whatever its kind.
  const auto objects = [&](const char* file) {
    std::ifstream in(dir_ / "out" / file);
    return nlohmann::json::parse(in)["objects"];
  };
  const auto before = objects("plate.hdw"), after = objects("moved.hdw");
  ASSERT_EQ(before.size(), after.size());
  // Pairs the objects by position, which relies on saving and reopening keeping their order. Data
  // that is equal in both files means that the move passed the object by.
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_NE(before[i]["data"], after[i]["data"]) << before[i]["kind"] << " " << before[i]["ref"] << " stayed";
}

TEST_F(ScriptRun, ADamagedDocumentIsRefusedWithItsReason) {
  // The unnamed stream is destroyed at the end of the statement, so the file is flushed and closed
  // before the run opens it.
  std::ofstream(dir_ / "damaged.hdw") << R"({"format": "drafton-document", "version": 1e400})";
  const auto result = Run(R"({"document": {"open": "damaged.hdw"}})");
  EXPECT_FALSE(result.ok);
  // The message has to carry both the name of the file and the reader's own reason, checked on the
  // next line.
  EXPECT_NE(result.error.find("cannot open the document damaged.hdw"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("a number out of range"), std::string::npos) << result.error;
}

TEST_F(ScriptRun, ASaveLeavesNoTemporaryFileWhenItFails) {
  fs::create_directories(dir_ / "out/taken.hdw");  // a folder where the file should go
  const auto result = Run(R"({"document": {"new": "fragment"}, "save": "taken.hdw"})");
  EXPECT_FALSE(result.ok);
  // The dot at the end of "taken.hdw." matters: it matches a name made by adding a suffix to the
  // target, but not the folder "taken.hdw", which is meant to be there.
  for (const auto& entry : fs::directory_iterator(dir_ / "out"))
    EXPECT_EQ(entry.path().filename().string().find("taken.hdw."), std::string::npos) << entry.path();
}

}  // namespace
