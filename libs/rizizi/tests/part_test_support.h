#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "caller_materials.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/codepage.h"
#include "rizizi/frame/run_command.h"
#include "test_support.h"
#include "ui/driver.h"

// A fixture that runs a command of the library in this process (the static core, not the loaded
// library) and looks at the documents it leaves.

namespace rizizi::testing {

class CommandTest : public TracedTest {
 protected:
  void Run(int command, const nlohmann::json& steps, const void* record = nullptr) {
    ui::TheDriver().Load(steps);
    RunCommand(command, record);
  }

  static std::vector<const host::Document*> Documents() { return host::inspect::OpenDocuments(); }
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
      if (view && o.view == view->ref && std::holds_alternative<T>(o.data)) out.push_back(&o);
    }
    return out;
  }

  // A caller's host array of materials.
  static dt::reference Materials(int count, float thickness, std::uint8_t mode = 2) {
    return CallerMaterials(count, thickness, 7.81f, mode, [](int i) { return "Сталь " + std::to_string(i + 1); });
  }
};

}  // namespace rizizi::testing
