// A joint deleted with the host's delete takes its holes with it, as command 16 does: its requests
// leave its members' lines, and the members' drawing, details and CNC files show none of its holes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "girdex/base/records.h"
#include "girdex/members/profile.h"
#include "girdex1/attr_types.h"
#include "hostapi/objects.h"
#include "hostapi/object_reads.h"
#include "session_runs.h"

namespace girdex::testing {
namespace {

constexpr double kSimpleMiddleKey = 187018413690.0, kSimpleEndKey = 282387141478.0;
constexpr const char* kSimpleJointForm = R"({"form": "Простое соединение", "click": "#1"})";
// The copied node's macros follow the original's.
constexpr int kCopiedJoint = kMacroJoint + 3;

// The ids the first cell of the document's attributes of a key holds, added to ids.
void AddAttrIds(double key, std::vector<double>& ids) {
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(key));
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    double id = 0;
    if (dt::ReadAttrRow(a, 0, 0, &id, sizeof id)) ids.push_back(id);
  }
  dt::DeleteAttrIterator(it);
}
// The ids the simple joint's requests in the active document name.
std::vector<double> RequestIds() {
  std::vector<double> ids;
  for (const double key : {kSimpleMiddleKey, kSimpleEndKey}) AddAttrIds(key, ids);
  return ids;
}
// The ids of the joint macros of the active document.
std::vector<double> JointIds() {
  std::vector<double> ids;
  AddAttrIds(girdex1::attr::kJoint, ids);
  return ids;
}
// The heights of the hole circles drawn in the members' macros of the active document.
std::vector<double> HoleHeights() {
  std::vector<double> ys;
  for (const dt::reference macro : DocumentObjects(dt::MACRO_OBJ))
    for (const dt::CircleOf& c : dt::CirclesOf(macro)) ys.push_back(c.param.yc);
  std::sort(ys.begin(), ys.end());
  return ys;
}

TEST_F(GirdexSession, ADeletedJointLeavesNoHoleInTheDrawingDetailsOrCncFiles) {
  const auto run = Run("deleted", {{{"delete", {kMacroJoint}}}, {{"save", "deleted.hdw"}}, 57, 8},
                       nlohmann::json::parse(R"([
      {"form": "Подготовка данных для ЧПУ", "check": "#403", "value": true}, {"click": "#1"},
      {"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false},
      {"click": "#1"}])"));
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_NE(Open("deleted.hdw"), 0);
  EXPECT_TRUE(HoleHeights().empty());
  EXPECT_TRUE(RequestIds().empty());
  for (const char* dxf : {"Р1.dxf", "Р2.dxf"}) {
    const std::vector<DxfShape> shapes = DxfShapes(FileText(dxf));
    EXPECT_FALSE(shapes.empty()) << dxf;
    EXPECT_TRUE(std::none_of(shapes.begin(), shapes.end(), [](const DxfShape& s) { return s.circle; })) << dxf;
  }
  // Р1's hole lay 80 from its end, Р2's 24; Р2 is its marking line's 110 again.
  ASSERT_NE(Open("Р1.hdw"), 0);
  std::vector<std::string> texts = DimensionTexts();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "80"), texts.end());
  ASSERT_NE(Open("Р2.hdw"), 0);
  texts = DimensionTexts();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "24"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "110"), texts.end());
}

// A copy of the node, its joint edited or not (the host's copy makes it a joint of its own) and
// deleted: the copied members lose its holes, the original's keep theirs.
TEST_F(GirdexSession, ADeletedCopyOfAJointTakesOnlyItsOwnHoles) {
  const nlohmann::json copy = {{"select", {kMacroMiddle, kMacroEnd, kMacroJoint}}};
  const nlohmann::json moved = {{"copy", {0, -130}}};
  const nlohmann::json gone = {{"delete", {kCopiedJoint}}};
  const nlohmann::json save = {{"save", "after.hdw"}};
  {
    const auto run = Run("edited-copy", {copy, moved, {{"edit", kCopiedJoint}}, gone, save},
                         nlohmann::json::array({nlohmann::json::parse(kSimpleJointForm)}));
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_NE(Open("after.hdw"), 0);
    EXPECT_EQ(HoleHeights(), (std::vector<double>{150, 150}));
    const std::vector<double> joints = JointIds();
    ASSERT_EQ(joints.size(), 1u);
    for (const double id : RequestIds()) EXPECT_EQ(id, joints[0]);
  }
  {
    const auto run = Run("unedited-copy", {copy, moved, gone, save}, nlohmann::json::array());
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_NE(Open("after.hdw"), 0);
    EXPECT_EQ(HoleHeights(), (std::vector<double>{150, 150}));
    const std::vector<double> joints = JointIds();
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(RequestIds(), (std::vector<double>{joints[0], joints[0]}));
  }
}

// The node copied with the host's copy by (0, -130), then either joint deleted with the host's delete
// or command 16: the copy is a joint of its own standing where it went (its id on its requests), and
// the deleted joint's holes go with it while the other node keeps its two.
TEST_F(GirdexSession, AfterAHostCopyDeletingEitherJointLeavesTheOtherNodeWhole) {
  struct Case {
    const char* name;
    nlohmann::json deletion;
    nlohmann::json input;
    double left;  // the height of the node that stays
  };
  const nlohmann::json pickOriginal = nlohmann::json::parse(R"([{"request": "cursor", "value": {"pick": [120, 150]}}])");
  const nlohmann::json pickCopy = nlohmann::json::parse(R"([{"request": "cursor", "value": {"pick": [120, 20]}}])");
  const Case cases[] = {
      {"host-original", {{"delete", {kMacroJoint}}}, nlohmann::json::array(), 20},
      {"host-copy", {{"delete", {kCopiedJoint}}}, nlohmann::json::array(), 150},
      {"cmd16-original", 16, pickOriginal, 20},
      {"cmd16-copy", 16, pickCopy, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = Run(c.name,
                         {{{"select", {kMacroMiddle, kMacroEnd, kMacroJoint}}}, {{"copy", {0, -130}}},
                          {{"save", "copied.hdw"}}, c.deletion, {{"save", "after.hdw"}}},
                         c.input);
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_NE(Open("copied.hdw"), 0);
    std::vector<double> joints = JointIds();
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_NE(joints[0], joints[1]);
    std::vector<double> requests = RequestIds();
    std::sort(requests.begin(), requests.end());
    std::sort(joints.begin(), joints.end());
    EXPECT_EQ(requests, (std::vector<double>{joints[0], joints[0], joints[1], joints[1]}));
    // The copy's block stands where its macro went.
    std::vector<double> stored;
    for (const dt::reference macro : DocumentObjects(dt::MACRO_OBJ)) {
      std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max(dt::GetMacroParamSize(macro), 0)));
      if (bytes.size() < sizeof(UnitBaseStruct) || !HasAttr(macro, girdex1::attr::kJoint)) continue;
      dt::GetMacroParam(macro, bytes.data(), static_cast<int>(bytes.size()));
      UnitBaseStruct b{};
      std::memcpy(&b, bytes.data(), sizeof b);
      stored.push_back(b.attachY);
    }
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<double>{20, 150}));
    ASSERT_NE(Open("after.hdw"), 0);
    EXPECT_EQ(HoleHeights(), (std::vector<double>{c.left, c.left}));
    joints = JointIds();
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(RequestIds(), (std::vector<double>{joints[0], joints[0]}));
  }
}

}  // namespace
}  // namespace girdex::testing
