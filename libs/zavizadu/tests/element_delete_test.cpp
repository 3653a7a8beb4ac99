// The host's delete of a reinforcement mesh, through drafton's session runs: the library hears it and
// takes what the mesh's placement made for it alone (its corner points, its view and formwork groups,
// the formwork's name and identity), and nothing of any other element's formwork.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace zavizadu {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kMeshNameType = 129353942438.0;

// A mesh of the default sizes (1000 by 1000) inserted in the current view with its lower-left corner
// at the point.
json InsertMesh(double x, double y) {
  return json::array({{{"click", "#9002"}}, {{"request", "cursor"}, {"value", {{"pick", {x, y}}}}}});
}

json MeshCommand(const std::vector<json>& insertions) {
  json input = json::array({{{"form", "Создание арматурной сетки"}}});
  for (const json& steps : insertions)
    for (const json& step : steps) input.push_back(step);
  input.push_back({{"click", "#2"}});
  return input;
}

json Append(json a, const json& b) {
  for (const json& step : b) a.push_back(step);
  return a;
}

// What a saved drawing holds, by reference.
struct Saved {
  json doc;
  explicit Saved(const fs::path& file) : doc(json::parse(libkit::testing::ReadBytes(file))) {}
  // A list of the document ("objects", "groups", "attributes"): a document may leave out an empty one.
  std::vector<json> List(const char* key) const {
    return doc.contains(key) && doc[key].is_array() ? doc[key].get<std::vector<json>>() : std::vector<json>{};
  }
  std::vector<json> Objects(const std::string& kind) const {
    std::vector<json> out;
    for (const json& o : List("objects"))
      if (o["kind"] == kind && o.value("owner", 0) == 0) out.push_back(o);
    return out;
  }
  std::set<int> ObjectRefs() const {
    std::set<int> out;
    for (const json& o : List("objects")) out.insert(o["ref"].get<int>());
    return out;
  }
  std::vector<json> Groups() const { return List("groups"); }
  std::vector<json> Attributes() const { return List("attributes"); }
  // The points lying in the box of a 1000 by 1000 mesh whose lower-left corner is (x, y).
  int PointsOfMeshAt(double x, double y) const {
    int n = 0;
    for (const json& p : Objects("point")) {
      const double px = p["data"]["p"][0], py = p["data"]["p"][1];
      if (px >= x - 1 && px <= x + 1001 && py >= y - 1 && py <= y + 1001) ++n;
    }
    return n;
  }
  std::vector<std::string> MeshNames() const {
    std::vector<std::string> out;
    for (const json& a : Attributes())
      if (a["key"].get<double>() == kMeshNameType) out.push_back(a["rows"][0][0]);
    return out;
  }
};

bool GroupHolds(const json& group, int ref) {
  const auto& objects = group["objects"];
  return std::find(objects.begin(), objects.end(), ref) != objects.end();
}

int MacroAt(const Saved& saved, double x, double y) {
  for (const json& point : saved.Objects("point")) {
    if (point["data"]["p"][0] != x || point["data"]["p"][1] != y) continue;
    for (const json& g : saved.Groups()) {
      if (!GroupHolds(g, point["ref"])) continue;
      for (const json& macro : saved.Objects("macro"))
        if (GroupHolds(g, macro["ref"])) return macro["ref"];
    }
  }
  return 0;
}

class MeshDelete : public libkit::testing::DamagedInputTest {
 protected:
  MeshDelete() : DamagedInputTest("zavizadu-mesh-delete") {}
  void Run(const char* name, const json& commands, const json& input, const char* save,
           const json& document = {{"new", "fragment"}}) {
    const json script = {{"document", document}, {"library", "Zavizadu"}, {"commands", commands},
                         {"input", input}, {"save", save}};
    const auto run = libkit::testing::RunScriptJson(Out() / name, script, Out());
    ASSERT_TRUE(run.ok) << run.error;
  }
};

// A mesh deleted leaves nothing of its own, in the run that placed it as in a reopened drawing, and the
// next mesh is named as the first again.
TEST_F(MeshDelete, NothingOfTheMeshStaysAndTheNextOneIsTheFirst) {
  struct Case {
    const char* how;
    bool reopened;
  };
  for (const Case c : {Case{"in the placing run", false}, Case{"in a reopened drawing", true}}) {
    SCOPED_TRACE(c.how);
    const json place = MeshCommand({InsertMesh(0, 0)});
    const json next = MeshCommand({InsertMesh(3000, 0)});
    if (c.reopened) {
      Run("place.json", {101}, place, "placed.hdw");
      Run("delete.json", json::array({{{"delete", {1}}}, {{"save", "deleted.hdw"}}, 101}), next, "again.hdw",
          {{"open", "placed.hdw"}});
    } else {
      Run("delete.json", json::array({101, {{"delete", {1}}}, {{"save", "deleted.hdw"}}, 101}), Append(place, next),
          "again.hdw");
    }
    const Saved deleted(Out() / "deleted.hdw");
    EXPECT_TRUE(deleted.ObjectRefs().empty()) << deleted.doc.dump();
    EXPECT_TRUE(deleted.Groups().empty()) << deleted.doc.dump();
    EXPECT_TRUE(deleted.Attributes().empty()) << deleted.doc.dump();

    const Saved again(Out() / "again.hdw");
    ASSERT_EQ(again.MeshNames().size(), 1u);
    EXPECT_EQ(again.MeshNames()[0].rfind("С-1~", 0), 0u) << again.MeshNames()[0];
    EXPECT_EQ(again.PointsOfMeshAt(3000, 0), 4);
    EXPECT_EQ(again.Objects("point").size(), 4u);
  }
}

// A formwork drawing and a second mesh beside the mesh deleted: everything of theirs stays as it was
// (same objects, groups and attributes), and of the deleted mesh nothing is left.
TEST_F(MeshDelete, OtherElementsFormworksStayWhole) {
  const json formwork = json::array({{{"form", "Формирование опалубки"}},
                                     {{"click", "#9002"}},
                                     {{"request", "cursor"}, {"value", {{"pick", {0, 3000}}}}},
                                     {{"click", "#2"}}});
  const json meshes = MeshCommand({InsertMesh(0, 0)});
  const json other = MeshCommand({InsertMesh(3000, 0)});
  Run("beside.json", json::array({103, 101, 101, {{"save", "placed.hdw"}}, {{"delete", {2}}}}),
      Append(Append(formwork, meshes), other), "deleted.hdw");
  const Saved placed(Out() / "placed.hdw"), deleted(Out() / "deleted.hdw");
  const int mesh = MacroAt(placed, 0, 0);
  ASSERT_NE(mesh, 0);
  ASSERT_EQ(placed.PointsOfMeshAt(0, 0), 4);

  // What the mesh's placement made: the macro with its parts, its specification objects, the points
  // of its groups at its corners, those groups and their attributes.
  std::set<int> madeObjects = {mesh}, madeGroups;
  // Its parts at any depth, its specification objects.
  for (std::size_t before = 0; before != madeObjects.size();) {
    before = madeObjects.size();
    for (const json& o : placed.List("objects")) {
      const bool part = madeObjects.count(o["owner"].get<int>()) > 0;
      const bool spcOfMesh = o["kind"] == "specification" && o["data"]["geometry"] == json::array({mesh});
      if (part || spcOfMesh) madeObjects.insert(o["ref"].get<int>());
    }
  }
  for (const json& g : placed.Groups()) {
    if (!GroupHolds(g, mesh)) continue;
    madeGroups.insert(g["ref"].get<int>());
    for (const json& p : placed.Objects("point"))
      if (GroupHolds(g, p["ref"]) && p["data"]["p"][0] <= 1000 && p["data"]["p"][1] <= 1000) madeObjects.insert(p["ref"].get<int>());
  }
  ASSERT_EQ(madeGroups.size(), 2u) << "its view group and its formwork";

  std::set<int> expected;
  for (const int r : placed.ObjectRefs())
    if (!madeObjects.count(r)) expected.insert(r);
  EXPECT_EQ(deleted.ObjectRefs(), expected);
  std::vector<json> groupsLeft, attributesLeft;
  for (const json& g : placed.Groups())
    if (!madeGroups.count(g["ref"].get<int>())) groupsLeft.push_back(g);
  for (const json& a : placed.Attributes()) {
    const int owner = a["owner"];
    if (owner != mesh && !madeGroups.count(owner)) attributesLeft.push_back(a);
  }
  EXPECT_EQ(deleted.Groups(), groupsLeft);
  EXPECT_EQ(deleted.Attributes(), attributesLeft);
  EXPECT_EQ(deleted.PointsOfMeshAt(0, 0), 0);
  EXPECT_EQ(deleted.MeshNames().size(), 1u) << "the other mesh keeps its formwork's name";
}

// A mesh inserted in its plan and its section is one formwork of two views: deleting the plan takes
// the plan's corner points and view group, and the formwork stays the section's; deleting the section
// then takes the formwork too.
TEST_F(MeshDelete, AFormworkGoesWithItsLastView) {
  const json twoViews = MeshCommand({InsertMesh(0, 0), json::array({{{"click", "#8037/#8036"}}}), InsertMesh(0, -2000)});
  Run("views.json", json::array({101, {{"save", "placed.hdw"}}, {{"delete", {1}}}, {{"save", "section.hdw"}}, {{"delete", {1}}}}),
      twoViews, "none.hdw");
  const Saved placed(Out() / "placed.hdw"), section(Out() / "section.hdw"), none(Out() / "none.hdw");
  ASSERT_EQ(placed.Objects("macro").size(), 2u);
  ASSERT_EQ(placed.Objects("point").size(), 8u);
  ASSERT_EQ(placed.Groups().size(), 3u);

  const auto macros = section.Objects("macro");
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_EQ(section.Objects("point").size(), 4u);
  EXPECT_EQ(section.PointsOfMeshAt(0, 0), 0) << "the plan's corner points stay";
  ASSERT_EQ(section.MeshNames().size(), 1u);
  EXPECT_EQ(section.MeshNames(), placed.MeshNames());
  for (const json& g : section.Groups()) {
    EXPECT_TRUE(GroupHolds(g, macros[0]["ref"])) << "a group of the plan's stays: " << g.dump();
    EXPECT_EQ(g["objects"].size(), 5u) << g.dump();
  }
  EXPECT_EQ(section.Groups().size(), 2u);

  EXPECT_TRUE(none.ObjectRefs().empty()) << none.doc.dump();
  EXPECT_TRUE(none.Groups().empty()) << none.doc.dump();
  EXPECT_TRUE(none.Attributes().empty()) << none.doc.dump();
}

}  // namespace
}  // namespace zavizadu
