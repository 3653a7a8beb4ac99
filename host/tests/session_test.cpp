#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "library_loader.h"
#include "session/run_session.h"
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
  ASSERT_EQ(result.written.size(), 3u);
  for (const auto& f : result.written) EXPECT_GT(fs::file_size(f), 100u) << f;

  const host::Document* doc = host::inspect::ActiveDocument();
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->views.size(), 2u);
  EXPECT_EQ(doc->views[1].scale, 0.5);
  int segments = 0;
  for (const auto& o : doc->objects) segments += o.type == dt::LINESEG_OBJ && o.view == doc->views[1].ref;
  EXPECT_EQ(segments, 6);
  EXPECT_EQ(dt::GetStampCell(doc->ref.value(), 6), "1:2");

  // What was saved opens again as the same drawing.
  const dt::reference reopened = dt::OpenDocument(result.written[0], false);
  ASSERT_NE(reopened, 0);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), doc->objects.size());
}

TEST_F(Session, ScriptErrorsNameWhatIsWrong) {
  EXPECT_THROW(Script(R"({"document": {"new": "sheet", "format": "B4"}})"), host::ScriptError);
  EXPECT_THROW(Script(R"({"command": 3})"), host::ScriptError);
  EXPECT_THROW(Script("{not json"), host::ScriptError);
  const auto script = Script(R"({"document": null, "render": "x.png"})");
  std::ostringstream log;
  const auto result = host::RunSession(script, {}, log);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("no document"), std::string::npos);
}

TEST_F(Session, MessageBoxesAreAnsweredFromTheScript) {
  auto circles = [] {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == dt::CIRCLE_OBJ;
    return n;
  };
  const std::string head = R"({"document": {"new": "fragment"}, "library": "Demolib", "command": 2)";
  std::ostringstream log;
  host::RunOptions traced;
  traced.trace = true;
  ASSERT_TRUE(host::RunSession(Script(head + R"(, "input": [{"message": "Yes"}]})"), traced, log).ok);
  EXPECT_EQ(circles(), 1);
  EXPECT_NE(log.str().find("Нарисовать кружок?"), std::string::npos) << "the box is in the trace";

  // Unanswered, the box takes its default button: the first, Yes.
  ASSERT_TRUE(host::RunSession(Script(head + "}"), {}, log).ok);
  EXPECT_EQ(circles(), 1) << "a new fragment each run";

  host::RunOptions strict;
  strict.strict = true;
  const auto failed = host::RunSession(Script(head + "}"), strict, log);
  EXPECT_FALSE(failed.ok) << "strict runs fail on an unanswered box";

  const auto unused = host::RunSession(Script(head + R"(, "input": [{"message": "No"}, {"message": "Yes"}]})"),
                                       strict, log);
  EXPECT_FALSE(unused.ok) << "strict runs fail on steps left over";
  EXPECT_NE(unused.error.find("unused"), std::string::npos);
}

}  // namespace
