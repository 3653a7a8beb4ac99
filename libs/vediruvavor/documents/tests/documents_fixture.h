#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/base/frame.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "ui/driver.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"

// A model sheet on the reference host with the document command object running, the project folder and
// the settings in a folder of the test's own.
class DocumentsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("vent-docs-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "project");
    platform::SetFolder(3, folder_.string());
    // The run's settings folder starts with the host's style libraries, as an installation's does.
    if (const char* root = std::getenv("DRAFTON_ROOT")) {
      for (const char* lyt : {"symdoc_gr.lyt", "ventilation.lyt"})
        std::filesystem::copy_file(std::filesystem::path(root) / "sys" / lyt, folder_ / lyt);
    }
    host::inspect::Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    model_ = NewSheet();
    vent::Frame& frame = vent::Frame::Instance();
    frame.EnsureObjects();
    Put(frame.Config().record.project.projectsFolder, (folder_ / "project").string());
    Put(frame.Config().record.styleLibrary, "symdoc_gr.lyt");
    Adopt();
  }
  void TearDown() override {
    vent::Frame::Unload();
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    host::inspect::Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }
  // A fresh command object, as the dispatcher builds one for the active document.
  void Adopt() {
    vent::Frame& frame = vent::Frame::Instance();
    auto command = std::make_unique<vent::CDocVent>(frame);
    doc_ = command.get();
    frame.Adopt(std::move(command));
  }
  static vent::VentConfig& Config() { return vent::Frame::Instance().Config(); }
  static void Put(char* field, const std::string& text) {
    std::memset(field, 0, vent::kTextField);
    std::memcpy(field, text.data(), std::min(text.size(), std::size_t{vent::kTextField - 1}));
  }
  static dt::reference NewSheet() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    return dt::CreateDocument(r);
  }
  // A view of the model showing a system, made current.
  static int SystemView(int number, int kind, int systemNumber, double level = 0) {
    const int view = vent::Host().CreateView(number);
    vent::ViewRecord r{};
    r.systemKind = kind;
    r.systemNumber = systemNumber;
    r.firstValue = level;
    vent::WriteViewRecord(view, vent::kWithSystem, r, vent::Frame::Instance().Dic());
    vent::Host().SetCurrentView(view);
    return view;
  }
  // A rectangular straight duct of sheet steel along x from (x, y) at height z.
  static dt::reference Duct(double a, double b, double length, double x = 0, double y = 0, double z = 0) {
    vent::CConstRect duct;
    vent::CElemData d = vent::EmptyElemData();
    d.conn1.width = d.conn2.width = a;
    d.conn1.height = d.conn2.height = b;
    d.length = length, d.anchor = 1;
    d.x = x, d.y = y, d.z = z;
    d.density = 7.85f, d.thickness = 0.7f;
    return duct.DrawFromRecord(d);
  }
  void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  std::string Failure() const { return ui::TheDriver().Failure(); }
  bool Traced(const std::string& text) const {
    for (const auto& line : trace_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::string Project(const std::string& name) const { return (folder_ / "project" / name).string(); }
  // A file the build installs beside the library (its attribute types, the outside calculation).
  static std::filesystem::path InstalledLibraryFile(const std::string& name) {
    for (auto p = std::filesystem::path(platform::ExecutablePath()).parent_path(); !p.empty() && p != p.root_path();
         p = p.parent_path()) {
      if (std::filesystem::exists(p / "drafton/libs/Vediruvavor" / name)) return p / "drafton/libs/Vediruvavor" / name;
    }
    return {};
  }
  // The library's folder of the host holds the installed file.
  void InstallLibraryFile(const std::string& name) {
    const std::filesystem::path file = InstalledLibraryFile(name);
    ASSERT_FALSE(file.empty()) << name;
    std::filesystem::create_directories(folder_ / "libs" / "Vediruvavor");
    std::filesystem::copy_file(file, folder_ / "libs" / "Vediruvavor" / name);
    platform::SetFolder(1, (folder_ / "libs").string());
  }

  std::filesystem::path folder_;
  dt::reference model_ = 0;
  vent::CDocVent* doc_ = nullptr;
  std::vector<std::string> trace_;
};

// The model with the library's attribute types as the build installs them.
class InstalledTypesFixture : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    InstallLibraryFile("Vediruvavor.lat");
    Put(Config().record.attrLibrary, InstalledLibraryFile("Vediruvavor.lat").string());
  }
  void TearDown() override {
    platform::SetFolder(1, "");
    DocumentsFixture::TearDown();
  }
  // The view record that names a system.
  static vent::ViewRecord System(int kind, int number) {
    vent::ViewRecord r{};
    r.systemKind = kind;
    r.systemNumber = number;
    return r;
  }
};
