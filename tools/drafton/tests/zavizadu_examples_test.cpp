#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "example_runs.h"

// The concrete library's element examples leave their element with its bars' specification objects;
// the settings example writes the defaults it changed.

namespace {

const std::map<std::string, int>& ZavizaduElementOfExample() {
  static const std::map<std::string, int> map{
      {"zavizadu-101-mesh", 101},
      {"zavizadu-101-contour", 101},
      {"zavizadu-102-cage", 102},
      {"zavizadu-108-opening", 108},
  };
  return map;
}

TEST(ZavizaduExamples, EachLeavesItsElementWithSpecificationObjects) {
  int checked = 0;
  for (const drafton_examples::Example& e : drafton_examples::Examples()) {
    const auto it = ZavizaduElementOfExample().find(e.name);
    if (it == ZavizaduElementOfExample().end()) continue;
    std::string error;
    const std::optional<host::Document> doc = drafton_examples::SavedDocument(e, &error);
    if (!doc) {
      ADD_FAILURE() << e.name << ": " << error;
      continue;
    }
    int elements = 0, specs = 0;
    for (const host::Object& o : doc->objects) {
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == it->second) ++elements;
      specs += std::holds_alternative<host::SpcObjectData>(o.data);
    }
    EXPECT_GT(elements, 0) << e.name;
    EXPECT_GT(specs, 0) << e.name;
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(ZavizaduElementOfExample().size()));
}

TEST(ZavizaduExamples, TheSettingsExampleWritesItsDefaults) {
  const std::filesystem::path ini =
      std::filesystem::path(EXAMPLE_RUNS_DIR) / "example.zavizadu-105-settings" / "settings" / "Zavizadu" / "Sys" / "zavizadu.ini";
  std::ifstream in(ini, std::ios::binary);
  ASSERT_TRUE(in) << ini;
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("nStepArmWork=130"), std::string::npos);
  EXPECT_NE(text.str().find("lstStepArm=30|40|50|60|75|80|100|125|130|150"), std::string::npos);
  EXPECT_NE(text.str().find("dMinPersStep=5"), std::string::npos);
  EXPECT_NE(text.str().find("nLineStyle=1"), std::string::npos);
}

}  // namespace
