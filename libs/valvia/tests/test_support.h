#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/library_config.h"
#include "host/inspect.h"
#include "libkit/testing/host_test.h"
#include "hostapi/api2d.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace valvia::testing {

// The installed library folder (the tables in Load\ beside Valvia.dtw).
inline std::string InstalledLibrary() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return std::string(root ? root : "") + "/libs/Valvia";
}

// What the library asked of the host's specification services, and its answers.
class FakeServices : public HostServices {
 public:
  struct Value {
    int column, number;
    std::string text;
  };
  dt::reference edited = 0;
  bool makeSpc = false;  // CreateSpcObject answers an object
  bool waits = true;     // a made object waits for a position leader
  std::vector<Value> values;
  std::vector<std::pair<int, std::string>> columnTexts;
  std::vector<std::pair<int, int>> itemsOff;
  std::string mass;
  std::vector<dt::reference> made, attached;
  std::vector<int> sections;
  std::vector<double> attrTypes;
  int leadersAsked = 0;

  bool Editing() override { return edited != 0; }
  dt::reference EditedObject() override { return edited; }
  dt::reference CreateSpcObject(const std::string&, int, int section, double attrType) override {
    if (!makeSpc) return 0;
    sections.push_back(section);
    attrTypes.push_back(attrType);
    open_ = 9000 + static_cast<dt::reference>(made.size());
    made.push_back(open_);
    return open_;
  }
  bool OpenSpcObject(dt::reference spc) override {
    open_ = spc;
    return true;
  }
  dt::reference CloseSpcObject() override { return open_; }
  void SetSpcValue(int column, int number, double value, int) override {
    values.push_back({column, number, platform::Sprintf("%g", value)});
  }
  void SetSpcText(int column, int number, const std::string& text) override { values.push_back({column, number, text}); }
  void SetSpcItemOn(int column, int number, bool on) override {
    if (!on) itemsOff.push_back({column, number});
  }
  void SetSpcColumnText(int column, const std::string& text) override { columnTexts.push_back({column, text}); }
  void SetSpcMassText(const std::string& text) override { mass = text; }
  bool AttachToSpc(dt::reference object, bool on) override {
    if (on) attached.push_back(object);
    return true;
  }
  bool WaitsForPosLeader(dt::reference) override { return waits; }
  dt::reference NewPosLeader() override {
    ++leadersAsked;
    return 777;
  }

 private:
  dt::reference open_ = 0;
};

// A fresh host with a sheet, a settings folder of the test's own, the installed tables, the input
// driver tracing into the test, and a configuration current as during a command.
class ValviaTest : public libkit::testing::HostTest {
 protected:
  ValviaTest() : libkit::testing::HostTest("valvia", libkit::testing::SettingsFolder::kSysBelow) {}
  void SetUp() override {
    libkit::testing::HostTest::SetUp();
    SetLibraryDirForTests(InstalledLibrary());
    SetServicesForTests(&services_);
  }
  void TearDown() override {
    SetServicesForTests(nullptr);
    SetLibraryDirForTests("");
    libkit::testing::HostTest::TearDown();
  }

  std::string ConfigFile() const { return Sys("Valvia.cfg"); }
  void Steps(const nlohmann::json& steps) { ui::TheDriver().Load(steps); }
  // The top-level macro objects of the active document.
  static std::vector<const host::Object*> Macros() {
    std::vector<const host::Object*> out;
    const host::Document* doc = host::inspect::ActiveDocument();
    if (!doc) return out;
    for (const auto& o : doc->objects) {
      if (o.type == dt::MACRO_OBJ && !o.owner) out.push_back(&o);
    }
    return out;
  }

  FakeServices services_;
};

// A test with a configuration current, as during a command.
class ConfiguredTest : public ValviaTest {
 protected:
  void SetUp() override {
    ValviaTest::SetUp();
    config_ = std::make_unique<LibraryConfig>();
    SetCurrentConfig(config_.get());
  }
  void TearDown() override {
    SetCurrentConfig(nullptr);
    config_->changed = 0;
    config_.reset();
    ValviaTest::TearDown();
  }
  std::unique_ptr<LibraryConfig> config_;
};

}  // namespace valvia::testing
