/*
 * Provides a fixture that calls RunCommand directly after loading the scripted steps into the
 * driver, then examines any document in the host state. Queries take the document as an argument,
 * as a command may leave several. Trace lines build up over the test through a sink tied to the
 * fixture's lifetime.
 */
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "external_records.h"
#include "host_state.h"
#include "hostapi/api2d.h"
#include "platform/codepage.h"
#include "run_command.h"
#include "test_support.h"
#include "ui/driver.h"

// A fixture that runs a command of the library in this process (the static core, not the loaded
// library) and looks at the documents it leaves.

namespace rizizi::testing {

class CommandTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
  }
  void TearDown() override {
    // The sink holds this, so it is removed while the fixture still exists.
    ui::TheDriver().SetTraceSink(nullptr);
    HostTest::TearDown();
  }

  void Run(int command, const nlohmann::json& steps, const void* record = nullptr) {
    // The steps have to be loaded first, because the forms consume them while RunCommand is
    // running.
    ui::TheDriver().Load(steps);
    RunCommand(command, record);
  }

  static dt::reference NewSheet() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    return dt::CreateDocument(r);
  }

  bool Traced(const std::string& text) const {
    for (const auto& line : trace_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  int CountTraced(const std::string& text) const {
    int n = 0;
    // Counts matching lines, not occurrences: a line holding the text twice adds 1.
    for (const auto& line : trace_) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  static std::vector<host::Document*> Documents() {
    std::vector<host::Document*> out;
    // The host state keeps ownership; these pointers are dead once it is reset or the document is
    // removed.
    for (auto& [ref, doc] : host::State::Get().documents) out.push_back(doc.get());
    return out;
  }
  static const host::View* ViewNamed(const host::Document& doc, const std::string& name) {
    for (const auto& v : doc.views) {
      if (v.name == name) return &v;
    }
    return nullptr;
  }
  template <typename T>
  static std::vector<const host::Object*> In(const host::Document& doc, const host::View* view) {
    std::vector<const host::Object*> out;
    for (const auto& o : doc.objects) {
      // A null view gives an empty list, so a misspelt view name shows up as no objects.
      if (view && o.view == view->ref && std::holds_alternative<T>(o.data)) out.push_back(&o);
    }
    return out;
  }

  // A caller's host array of materials.
  static dt::reference Materials(int count, float thickness, std::uint8_t mode = 2) {
    const dt::reference array = dt::CreateArray(6, sizeof(MatParam));
    for (int i = 0; i < count; ++i) {
      MatParam m;
      // Zeroes the unset fields and any padding, which are copied into the array with the rest.
      std::memset(&m, 0, sizeof m);
      m.mode = mode;
      // Numbered from 1, so each item can be told apart: a count of 2 gives "Сталь 1" and "Сталь
      // 2".
      platform::PutFixedCp1251(m.designation, sizeof m.designation, "Сталь " + std::to_string(i + 1));
      m.density = 7.81f;
      m.k = 0.5f;
      m.thickness = thickness;
      dt::AddArrayItem(array, -1, &m, sizeof m);
    }
    return array;
  }

  std::vector<std::string> trace_;
};

}  // namespace rizizi::testing
