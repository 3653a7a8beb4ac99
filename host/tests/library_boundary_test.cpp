#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/inspect.h"
#include "hostapi/library.h"
#include "host/library_boundary.h"
#include "host/library_loader.h"
#include "platform/module.h"
#include "host/session/run_session.h"
#include "ui/driver.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStandardText = "Деталь не построена: нет таблицы размеров";
constexpr const char* kCallbackText = "Точка вне контура детали";
constexpr const char* kOtherText = "an exception of no standard type";

// Makes the identity and menu exports of a fault library throw while it lives.
class BrokenIdentity {
 public:
  explicit BrokenIdentity(const std::string& path) : lib_(path) { Set(1); }
  ~BrokenIdentity() { Set(0); }

 private:
  void Set(int broken) { lib_.Function<void (*)(int)>("FaultlibBreakIdentity")(broken); }
  platform::Module lib_;
};

class Boundary : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_ += line + "\n"; });
    host::TakeLibraryError();
  }
  void TearDown() override {
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    host::inspect::Reset();
  }

  // The error reported since the last look, as "where: text".
  static std::string Reported() {
    const auto error = host::TakeLibraryError();
    return error ? error->where + ": " + error->text : "nothing";
  }

  std::string trace_;
};

TEST_F(Boundary, NoExportOfAThrowingLibraryLetsTheExceptionOut) {
  // Called straight, as another library or the host would: the export itself keeps the exception in.
  platform::Module lib;
  ASSERT_TRUE(lib.Open(host::LoadedLibrary::Load("Faultlib")->Path())) << lib.Error();
  const BrokenIdentity broken(lib.Path());
  int count = 0;
  const struct {
    std::string expected;
    std::function<bool()> call;  // true when the export answered its fallback
  } cases[] = {
      {"LIBRARYNAME: no name table", [&] { return lib.Function<dt::LibraryNameFn>("LIBRARYNAME")() == nullptr; }},
      {"LIBRARYID: no menu id", [&] { return lib.Function<dt::LibraryIdFn>("LIBRARYID")() == 0; }},
      {"LibToolBarId: no toolbar id", [&] { return lib.Function<dt::LibraryToolbarIdFn>("LibToolBarId")(0, 0) == 0; }},
      {"LIBRARYMENU: no menu", [&] { return lib.Function<dt::LibraryMenuFn>("LIBRARYMENU")(&count) == nullptr; }},
      {"LIBRARYTOOLBAR: no toolbar",
       [&] { return lib.Function<dt::LibraryToolbarFn>("LIBRARYTOOLBAR")(&count) == nullptr; }},
      {std::string("LIBRARYENTRY: ") + kStandardText,
       [&] { return lib.Function<dt::LibraryEntryFn>("LIBRARYENTRY")(1), true; }},
      {std::string("LIBRARYENTRY: ") + kOtherText,
       [&] { return lib.Function<dt::LibraryEntryFn>("LIBRARYENTRY")(2), true; }},
  };
  for (const auto& c : cases) {
    bool fallback = false;
    EXPECT_NO_THROW(fallback = c.call()) << c.expected;
    EXPECT_TRUE(fallback) << c.expected;
    EXPECT_EQ(Reported(), c.expected);
  }
}

TEST_F(Boundary, TheHostGuardsALibraryThatLetsExceptionsOut) {
  const auto lib = host::LoadedLibrary::Load("Rawfaultlib");
  EXPECT_EQ(lib->Name(), "Сбойная");
  EXPECT_EQ(lib->Menu().size(), 1u);
  EXPECT_EQ(Reported(), "nothing");
  const BrokenIdentity broken(lib->Path());
  EXPECT_EQ(lib->Name(), "Rawfaultlib.dtw");
  EXPECT_EQ(Reported(), "LIBRARYNAME: no name table");
  EXPECT_EQ(lib->Id(), 0u);
  EXPECT_EQ(Reported(), "LIBRARYID: no menu id");
  EXPECT_EQ(lib->ToolbarId(), 0);
  EXPECT_EQ(Reported(), "LibToolBarId: no toolbar id");
  EXPECT_TRUE(lib->Menu().empty());
  EXPECT_EQ(Reported(), "LIBRARYMENU: no menu");
  EXPECT_TRUE(lib->Toolbar().empty());
  EXPECT_EQ(Reported(), "LIBRARYTOOLBAR: no toolbar");
  EXPECT_NO_THROW(lib->Run(1));
  EXPECT_EQ(Reported(), std::string("LIBRARYENTRY: ") + kStandardText);
  EXPECT_NO_THROW(lib->Run(5));
  EXPECT_EQ(Reported(), "nothing");
}

TEST_F(Boundary, ACallbackThatThrowsEndsItsProcessAsCancelledAndTheFirstErrorIsKept) {
  for (const char* name : {"Faultlib", "Rawfaultlib"}) {
    SCOPED_TRACE(name);
    const auto lib = host::LoadedLibrary::Load(name);
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"request": "cursor", "value": {"pick": [1, 2]}}])"));
    trace_.clear();
    lib->Run(3);
    lib->Run(1);  // a later error is traced, the first one kept
    EXPECT_EQ(Reported(), std::string("the cursor callback: ") + kCallbackText);
    EXPECT_NE(trace_.find("Процесс прерван"), std::string::npos) << trace_;
    EXPECT_NE(trace_.find(kStandardText), std::string::npos) << trace_;
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
}

class BoundaryRun : public Boundary {
 protected:
  void SetUp() override {
    Boundary::SetUp();
    dir_ = fs::temp_directory_path() / ("drafton-boundary-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    Boundary::TearDown();
  }

  host::RunResult Run(const std::string& library, int command, const std::string& input, bool strict) {
    const fs::path path = dir_ / "script.json";
    std::ofstream(path) << R"({"document": {"new": "fragment"}, "library": ")" << library
                        << R"(", "command": )" << command << R"(, "input": )" << input << "}";
    host::RunOptions options;
    options.strict = strict;
    options.outDir = (dir_ / "out").string();
    std::ostringstream log;
    return host::RunSession(host::ReadSessionScript(path.string()), options, log);
  }

  fs::path dir_;
};

TEST_F(BoundaryRun, ARunFailsWithTheTextOfWhatTheLibraryLetOut) {
  const std::string cursorPick = R"([{"request": "cursor", "value": {"pick": [1, 2]}}])";
  const struct {
    const char* library;
    int command;
    std::string input;
    std::string error;
  } cases[] = {
      {"Faultlib", 1, "[]", std::string("command 1: the library failed in LIBRARYENTRY: ") + kStandardText},
      {"Rawfaultlib", 1, "[]", std::string("command 1: the library failed in LIBRARYENTRY: ") + kStandardText},
      {"Faultlib", 2, "[]", std::string("command 2: the library failed in LIBRARYENTRY: ") + kOtherText},
      {"Faultlib", 3, cursorPick,
       std::string("command 3: the library failed in the cursor callback: ") + kCallbackText},
      {"Faultlib", 5, "[]", ""},
  };
  for (const auto& c : cases) {
    const host::RunResult result = Run(c.library, c.command, c.input, true);
    EXPECT_EQ(result.ok, c.error.empty()) << c.library << " " << c.command;
    EXPECT_EQ(result.error, c.error);
  }
  // The host reads the name as it loads the library: a failure there fails the run, traced or not.
  const BrokenIdentity broken(host::LoadedLibrary::Load("Faultlib")->Path());
  EXPECT_EQ(Run("Faultlib", 5, "[]", false).error, "the library failed in LIBRARYNAME: no name table");
}

TEST_F(BoundaryRun, AScriptErrorEndsTheRunWithTheDriversMessage) {
  // Unanswered in strict mode: the driver's own exception goes through the library's boundary.
  host::RunResult result = Run("Faultlib", 4, "[]", true);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("is not answered by the script (strict mode)"), std::string::npos) << result.error;
  // A cursor step of the wrong shape: the driver fails the run naming the step, inside the library's command.
  result = Run("Faultlib", 3, R"([{"request": "cursor", "value": {"pick": "here"}}])", true);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("request cursor"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("the answer needs a point"), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find("the library failed"), std::string::npos) << result.error;
}

}  // namespace
