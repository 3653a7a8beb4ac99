#pragma once

// The main window under test: the installed program folder, a run folder of the test's own for the
// registry and the files the script names, a calculator that knows one sum, and script helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/paths.h"
#include "qvb/reader.h"
#include "qvb/writer.h"
#include "qvbedit/redact.h"
#include "ui/application.h"
#include "ui/driver.h"

namespace qvbedit {
namespace testing_support {

using nlohmann::json;
namespace fs = std::filesystem;

// A calculator that knows one sum, and a history of what it calculated.
class FakeCalculator : public CalculatorHook {
 public:
  std::string Calculate(std::string_view text, bool typed) override {
    if (text != "2*3.5") return std::string(text);
    EXPECT_TRUE(typed);
    history.emplace_back(text);
    return "7.0";
  }
  std::optional<std::string> HistoryUp() override {
    if (history.empty()) return std::nullopt;
    return history.back();
  }
  std::optional<std::string> HistoryDown() override { return std::nullopt; }
  std::vector<std::string> history;
};

// The template's catalogue, to be changed and written by a test.
inline qvb::Catalogue TemplateCatalogue() {
  return qvb::ReadCatalogueFile(std::string(QVBEDIT_DATA_DIR) + "/Шаблон.qvb").catalogue;
}

// The installed program folder, a run folder of the test's own for the registry and the files the
// script names, and the main window.
class RedactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = fs::temp_directory_path() / ("qvbedit-window-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(run_);
    fs::create_directories(run_ / "settings");
    platform::SetFolder(platform::kSysFolder, (run_ / "settings").string());
    ui::frt::App().path = QVBEDIT_DATA_DIR;
    ui::frt::App().exeName = "QVBedit";
    ui::frt::App().command.clear();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(true);
    ui::TheDriver().SetFileFolder(run_.string());
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    Close();
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().SetFileFolder("");
    ui::TheDriver().Reset();
    platform::SetFolder(platform::kSysFolder, "");
    fs::remove_all(run_);
  }
  // Starts the program on a file (none: the template), with the fake calculator unless one is given.
  Redact& Start(const std::string& file = "", CalculatorHook* hook = nullptr) {
    ui::frt::App().command = file;
    window = new Redact(hook != nullptr ? *hook : calculator, (run_ / "tmp").string());
    window->WhenGone([this] { window = nullptr; });
    window->ShowForm();
    return *window;
  }
  void Close() {
    if (window != nullptr) delete window;
    window = nullptr;
    ui::Application().ProcessMessages();
  }
  // Applies steps to the main window; all must be used.
  void Steps(const json& steps) {
    ui::TheDriver().Load(steps);
    while (window != nullptr && ui::TheDriver().ApplyNextStep(*window)) ui::Application().ProcessMessages();
    EXPECT_EQ(ui::TheDriver().Pending(), 0u) << ui::TheDriver().PendingSteps().dump();
  }
  // A catalogue of the template whose tree rows are these.
  std::string Catalogue(const std::vector<qvb::TreeRow>& rows) {
    qvb::ReadOutcome read = qvb::ReadCatalogueFile(std::string(QVBEDIT_DATA_DIR) + "/Шаблон.qvb");
    qvb::Catalogue& model = read.catalogue;
    for (auto& row : model.tree) row = qvb::TreeRow{};
    for (const auto& row : rows) model.tree[row.record] = row;
    const std::string path = (run_ / "rows.qvb").string();
    std::ofstream(path, std::ios::binary) << *qvb::ToFileBytes(qvb::BuildCatalogueText(model, 0, platform::Now()));
    return path;
  }
  static qvb::Catalogue Template() { return TemplateCatalogue(); }
  std::string Write(qvb::Catalogue model, const std::string& name = "base.qvb") {
    const std::string path = (run_ / name).string();
    std::ofstream(path, std::ios::binary) << *qvb::ToFileBytes(qvb::BuildCatalogueText(model, 0, platform::Now()));
    return path;
  }
  static qvb::TreeRow Row(int record, int parent, const std::string& name) {
    qvb::TreeRow row;
    row.record = static_cast<std::int16_t>(record);
    row.parent = static_cast<std::int16_t>(parent);
    row.name = name;
    return row;
  }
  bool Traced(const std::string& fragment) const {
    for (const auto& line : trace)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }

  fs::path run_;
  FakeCalculator calculator;
  Redact* window = nullptr;
  std::vector<std::string> trace;
};

}  // namespace testing_support
}  // namespace qvbedit
