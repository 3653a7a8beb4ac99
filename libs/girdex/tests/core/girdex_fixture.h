#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "girdex1/attr_types.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "host/testing/library_run.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "libkit/testing/host_test.h"
#include "ui/driver.h"
#include "document_objects.h"

namespace girdex::testing {

// A fresh host, settings folder and configuration around each test, with Girdex.dtw loaded as the
// host loads it (Girdex1.dll beside it, linked at load time).
class GirdexTest : public libkit::testing::HostTest {
 protected:
  GirdexTest() : HostTest("girdex") {}

  void SetUp() override {
    HostTest::SetUp();
    library = host::testing::Library::Load(GIRDEX_DTW);
    girdex1::CfgFile::cfgFile.readDone = 0;
    girdex1::CfgFile::cfgFile.Init();
  }
  void TearDown() override {
    library.reset();
    HostTest::TearDown();
  }

  static void Play(const char* steps) { ui::TheDriver().Load(nlohmann::json::parse(steps)); }

  static std::string TypeFile() {
    std::string path;
    girdex1::GETFULLNAME(path, girdex1::attr::kTypeFile);
    return path;
  }

  // The attributes of one type an object (or a document) carries.
  static std::vector<dt::reference> Attrs(dt::reference owner, double type) {
    std::vector<dt::reference> out;
    const dt::reference it = dt::CreateOwnerAttrIteratorByKeys(owner, dt::AttrKeys{{0, 0, 0, 0}}, type);
    if (it == 0) return out;
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
      out.push_back(a);
    dt::DeleteAttrIterator(it);
    return out;
  }
  static double RealOf(dt::reference attribute) {
    double v = 0;
    dt::ReadAttrRow(attribute, 0, 0, &v, sizeof v);
    return v;
  }
  // The objects of the type in the active document, in its order.
  static std::vector<dt::reference> ObjectsOfType(int type) { return DocumentObjects(type); }
  // A request row on a marking line, as a joint writes it.
  static dt::reference WriteRequest(dt::reference line, double type, int kind, const std::string& row) {
    return dt::CreateAttrWithRow(line, dt::AttrKeys{{1000, 1, kind, 0}}, type, TypeFile(), row.data(),
                                 static_cast<int>(row.size()), girdex1::attr::kPassword);
  }

  std::unique_ptr<host::testing::Library> library;
};

}  // namespace girdex::testing
