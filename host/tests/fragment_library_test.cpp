// Fragments of a fragment library, addressed as "library|name".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fragment_fixture.h"
#include "hostapi/fragments.h"
#include "hostapi/objects.h"

namespace {

namespace fs = std::filesystem;

class FragmentLibrary : public FragmentFixture {
 protected:
  void SetUp() override {
    FragmentFixture::SetUp();
    file_ = fs::temp_directory_path() / ("fragments_" + std::to_string(::getpid()) + ".lfr");
    std::ofstream(file_) << R"({"fragments": {
      "21": {"objects": [{"kind": "circle", "c": [0, 0], "r": 10.5, "style": 1},
                         {"kind": "segment", "a": [-12.5, 0], "b": [12.5, 0], "style": 3}]},
      "Tree|Lamps|ЛПО": {"objects": [{"kind": "segment", "a": [-6, 0], "b": [6, 0]}]},
      "bad": {"objects": [{"kind": "circle", "c": [0, 0], "r": -1}]}}})";
  }
  void TearDown() override { fs::remove(file_); }
  std::string Spec(const std::string& name) const { return file_.string() + "|" + name; }
  fs::path file_;
};

TEST_F(FragmentLibrary, AFragmentIsDrawnPlacedScaledAndTurned) {
  EXPECT_TRUE(dt::ExistFragmentInLibrary(Spec("21")));
  ASSERT_TRUE(dt::InsertFragment(Spec("21"), 100, 50, 2, 90));
  std::vector<dt::reference> made;
  const dt::reference it = dt::CreateIterator(0, 0);
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    made.push_back(o);
  dt::DeleteIterator(it);
  ASSERT_EQ(made.size(), 2u);
  dt::CircleParam c{};
  ASSERT_NE(dt::GetObjParam(made[0], &c, sizeof c, 0), 0);
  EXPECT_DOUBLE_EQ(c.xc, 100);
  EXPECT_DOUBLE_EQ(c.rad, 21);
  dt::LineSegParam s{};
  ASSERT_NE(dt::GetObjParam(made[1], &s, sizeof s, 0), 0);
  EXPECT_NEAR(s.x1, 100, 1e-9);  // the centre line turned upright
  EXPECT_NEAR(s.y1, 25, 1e-9);
  EXPECT_EQ(s.style, 3);
}

TEST_F(FragmentLibrary, ANameMayBeAPathOfTheLibrarysTree) {
  EXPECT_TRUE(dt::ExistFragmentInLibrary(Spec("Tree|Lamps|ЛПО")));
  EXPECT_FALSE(dt::ExistFragmentInLibrary(Spec("Lamps|ЛПО")));
  EXPECT_TRUE(dt::InsertFragment(Spec("Tree|Lamps|ЛПО"), 0, 0, 1, 0));
}

TEST_F(FragmentLibrary, MissingOrDamagedFragmentsDrawNothing) {
  for (const std::string& spec : {Spec("15"), Spec("bad"), std::string("/nowhere.lfr|21")}) {
    EXPECT_FALSE(dt::ExistFragmentInLibrary(spec)) << spec;
    EXPECT_FALSE(dt::InsertFragment(spec, 0, 0, 1, 0)) << spec;
  }
  const dt::reference it = dt::CreateIterator(0, 0);
  EXPECT_EQ(dt::MoveIterator(it, dt::kFirstObject), 0);
  dt::DeleteIterator(it);
}

TEST_F(FragmentLibrary, ADefinitionIsMadeOncePerFragmentAndInsertedAsItsFragment) {
  const dt::reference def = dt::FragmentDefinition(Spec("21"), "21", 1);
  ASSERT_NE(def, 0);
  EXPECT_EQ(dt::FragmentDefinition(Spec("21"), "other", 2), def);
  EXPECT_EQ(dt::FragmentDefinition(Spec("bad"), "bad", 1), 0);
  EXPECT_FALSE(dt::InsertFragmentDefinition(0, 0, 0, 1, 0));
  EXPECT_FALSE(dt::InsertFragmentDefinition(def + 1000, 0, 0, 1, 0));
  ASSERT_TRUE(dt::InsertFragmentDefinition(def, 10, 20, 0.5, 0));
  const dt::reference it = dt::CreateIterator(dt::CIRCLE_OBJ, 0);
  const dt::reference circle = dt::MoveIterator(it, dt::kFirstObject);
  dt::DeleteIterator(it);
  dt::CircleParam c{};
  ASSERT_NE(dt::GetObjParam(circle, &c, sizeof c, 0), 0);
  EXPECT_DOUBLE_EQ(c.xc, 10);
  EXPECT_DOUBLE_EQ(c.rad, 5.25);
}

}  // namespace
