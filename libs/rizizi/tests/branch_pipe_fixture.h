#pragma once

// Runs the branch-pipe commands through the host as a user runs them and reads the drawing back.

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "caller_materials.h"
#include "host/inspect.h"
#include "library_test.h"

namespace rizizi::testing {

class BranchPipeTest : public LibraryTest {
 protected:
  using json = nlohmann::json;

  // Runs a command on a new A-size sheet (A3 landscape unless given), answering "Нет" to the document
  // question and then the steps; the form's OK when `ok` is set.
  void RunOnSheet(unsigned command, json steps, bool ok = true, int format = 3) {
    NewSheet(format);
    json all = json::array({{{"click", "ButtonNo"}}});
    for (auto& s : steps) all.push_back(s);
    if (ok) all.push_back({{"click", "pButtonOk"}});
    ui::TheDriver().Load(all);
    library_->Run(command);
  }

  bool Failed() const { return ui::TheDriver().Failed(); }
  std::string Failure() const { return ui::TheDriver().Failure(); }

  static const host::Document& Doc() { return *host::inspect::ActiveDocument(); }
  static const host::View* ViewNamed(const std::string& name) {
    for (const auto& v : Doc().views) {
      if (v.name == name) return &v;
    }
    return nullptr;
  }
  // The objects of a view holding a payload of type T (a fragment's objects: view null).
  template <typename T>
  static std::vector<const T*> In(const host::View* view) {
    std::vector<const T*> out;
    const host::ViewRef ref = view ? view->ref : host::ViewRef{};
    for (const auto& o : Doc().objects) {
      if (o.view == ref && std::holds_alternative<T>(o.data)) out.push_back(&std::get<T>(o.data));
    }
    return out;
  }
  template <typename T>
  static std::vector<const host::Object*> ObjectsIn(const host::View* view) {
    std::vector<const host::Object*> out;
    const host::ViewRef ref = view ? view->ref : host::ViewRef{};
    for (const auto& o : Doc().objects) {
      if (o.view == ref && std::holds_alternative<T>(o.data)) out.push_back(&o);
    }
    return out;
  }
  static std::vector<const host::DimensionData*> Dims(const host::View* view, host::DimKind kind) {
    std::vector<const host::DimensionData*> out;
    for (const auto* d : In<host::DimensionData>(view)) {
      if (d->kind == kind) out.push_back(d);
    }
    return out;
  }

  // A caller's host array of materials.
  static dt::reference Materials(int count, float thickness, float density = 7.81f) {
    return CallerMaterials(count, thickness, density, 7, [](int) { return "Сталь 3"; });
  }

  template <typename T>
  static T ValueAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    T v{};
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
  }
};

// Where a development's own fields start in its stored record: the base block and the buildable flag.
inline constexpr std::size_t kOwnFields = 1861 + 1;

}  // namespace rizizi::testing
