#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// A cage of unequal pieces edited at once without a change: OK closes (the strict run asks no point), no
// second cage is inserted and the typed lengths stay.
TEST(ZavizaduExamples, AnUnchangedCageEditKeepsItsPieces) {
  const std::optional<host::Document> doc = drafton_examples::SavedByName("zavizadu-102-cage-edit-unchanged");
  ASSERT_TRUE(doc);
  std::vector<const host::MacroData*> cages;
  for (const host::Object& o : doc->objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == 102) cages.push_back(m);
  ASSERT_EQ(cages.size(), 1u);
  ASSERT_TRUE(cages[0]->userParams);
  const std::vector<host::UserValue>& values = cages[0]->userParams->values;
  ASSERT_GT(values.size(), 55u);
  EXPECT_EQ(std::vector<int>({values[35].integer, values[45].integer, values[55].integer}),
            std::vector<int>({400, 265, 265}));
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The PNG's width and height, from its header.
std::pair<unsigned, unsigned> PictureSize(const std::string& png) {
  if (png.size() < 24) return {0, 0};
  const auto at = [&](std::size_t i) {
    return (unsigned(static_cast<unsigned char>(png[i])) << 24) | (unsigned(static_cast<unsigned char>(png[i + 1])) << 16) |
           (unsigned(static_cast<unsigned char>(png[i + 2])) << 8) | unsigned(static_cast<unsigned char>(png[i + 3]));
  };
  return {at(16), at(20)};
}

// Every insertion minimises the modeless element dialog and shows it again: after the third it is the
// dialog of the first, of the size it opened with (its OK, Выход and Справка row whole).
TEST(ZavizaduExamples, TheElementDialogStandsAsItWasAfterEveryInsertion) {
  for (const char* name : {"zavizadu-101-mesh-three-insertions", "zavizadu-103-formwork-three-insertions"}) {
    const std::filesystem::path run = std::filesystem::path(EXAMPLE_RUNS_DIR) / (std::string("example.") + name);
    const std::string before = FileBytes(run / "before.png");
    const std::string first = FileBytes(run / "after-first.png");
    const std::string third = FileBytes(run / "after-third.png");
    ASSERT_FALSE(before.empty() || first.empty() || third.empty()) << name << ": a snapshot is missing";
    EXPECT_EQ(PictureSize(first), PictureSize(before)) << name;
    EXPECT_TRUE(third == first) << name << ": the dialog after the third insertion differs from the first";
  }
}

}  // namespace
