#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boltset/core/config.h"
#include "boltset/core/library_dir.h"
#include "boltset/core/module_state.h"
#include "host/inspect.h"
#include "libkit/testing/host_test.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace boltset::testing {

// The installed library folder (data/load beside Boltset.dtw).
inline std::string InstalledLibrary() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return std::string(root ? root : "") + "/libs/Boltset";
}

// A fresh host with a sheet, its own settings folder, the installed tables and a settings object.
class ThingTest : public libkit::testing::HostTest {
 protected:
  ThingTest()
      : libkit::testing::HostTest("boltset", libkit::testing::SettingsFolder::kSysBelow,
                                  libkit::testing::LibraryErrors::kIgnore) {}
  void SetUp() override {
    libkit::testing::HostTest::SetUp();
    SetLibraryDirForTests(InstalledLibrary());
    SetCurrentConfig(&config_);
    NewSheet();
  }
  void TearDown() override {
    SetCurrentConfig(nullptr);
    SetLibraryDirForTests("");
    libkit::testing::HostTest::TearDown();
  }

  // The host's own system files (attribute types, style library) in the test's system folder.
  void InstallSystemFiles() {
    for (const char* name : {"graphic.lyt", "ost.lat", "spc.lat"})
      std::filesystem::copy_file(std::string(std::getenv("DRAFTON_ROOT")) + "/sys/" + name, folder_ / "sys" / name,
                                 std::filesystem::copy_options::overwrite_existing);
  }

  // Draws a thing, stores its group in the document and hands back its macro's parts.
  template <class Thing>
  dt::reference DrawStored(Thing& thing) {
    dt::reference group = 0;
    thing.Draw(group);
    dt::StoreTmpGroup(group);
    return thing.MacroHandle;
  }

  TConfig config_;
};

// Extent of a macro's segments along x.
struct Extent {
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
};
inline Extent SegmentExtent(dt::reference macro, int style = 0) {
  Extent e;
  for (const auto& s : dt::SegmentsOf(macro)) {
    if (style != 0 && s.param.style != style) continue;
    for (double x : {s.param.x1, s.param.x2}) e.minX = std::min(e.minX, x), e.maxX = std::max(e.maxX, x);
    for (double y : {s.param.y1, s.param.y2}) e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
  }
  return e;
}

inline int CountStyle(dt::reference macro, int style) {
  int n = 0;
  for (const auto& s : dt::SegmentsOf(macro)) n += s.param.style == style ? 1 : 0;
  return n;
}

// The parts of a stored macro holding data of one kind (host::ArcData, host::HatchData, ...).
template <class Data>
inline std::vector<const Data*> PartsOf(dt::reference macro) {
  std::vector<const Data*> out;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.owner.value() == macro && std::holds_alternative<Data>(o.data)) out.push_back(&std::get<Data>(o.data));
  }
  return out;
}

// The segments below a macro at any depth (an assembly's children are macros inside its macro).
inline std::vector<host::SegmentData> NestedSegments(dt::reference macro) {
  std::vector<dt::reference> owners = {macro};
  std::vector<host::SegmentData> out;
  for (std::size_t i = 0; i < owners.size(); ++i) {
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.owner.value() != owners[i]) continue;
      if (std::holds_alternative<host::MacroData>(o.data)) owners.push_back(o.ref.value());
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) out.push_back(*s);
    }
  }
  return out;
}

}  // namespace boltset::testing
