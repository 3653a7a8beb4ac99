// A cover dragged by its hot points through drafton's session runs stays where it stands: placed off
// the origin and turned, moved, copied and mirrored with the host's tools, its "D" drag redraws it of
// the new diameter in its own place, and "0" and "A" move and turn it from there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace manway::cover_drag_runs {
namespace {

using nlohmann::json;

constexpr double kNear = 1e-6;
// Numbers the session's drag command takes for the hot points "0", "A" and "D", in that order.
constexpr int kPointMove = 0, kPointTurn = 1, kPointDiameter = 2;

struct Kind {
  int command;
  const char* form;
};
constexpr Kind kKinds[] = {
    {4017, "Крышки ОСТ 26-2008-83"}, {4018, "Крышки ОСТ 26-2009-83"}, {4019, "Крышки ОСТ 26-2095-83"}};

// GoogleTest finds this by argument-dependent lookup and names the parameter by its command in
// failure messages.
void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.command; }

// Where the cover's origin lies on the sheet, and its turn in degrees, counter-clockwise.
struct Placement {
  double x, y, angle;
};

// A point of the cover's own frame where the sheet has it.
std::vector<double> OnSheet(const Placement& p, double x, double y) {
  // Turns the point first, then shifts it. For {-1000, -100, 150} the point (100, 100) lands at
  // about (-1136.6, -136.6).
  const double a = p.angle * M_PI / 180;
  return {p.x + x * std::cos(a) - y * std::sin(a), p.y + x * std::sin(a) + y * std::cos(a)};
}

// Hot point D taken to half the diameter asked for.
json DragDiameter(int macro, const Placement& p, double diameter) {
  // The target lies on the cover's own y axis, 1 past the half: 226 for 450, 251 for 500. The
  // checks still expect the exact drawing of 500 back, so they rely on the drag settling on a size
  // and not on the raw distance.
  return {{"drag", macro}, {"point", kPointDiameter}, {"to", OnSheet(p, 0, diameter / 2 + 1)}};
}

struct Cover {
  Placement at{};
  std::vector<double> box;  // x0, y0, x1, y1 of its lines and circles
};

// The top-level macros of a saved drawing, in their order, each with the box of what it drew.
std::vector<Cover> Covers(const std::filesystem::path& drawing) {
  const json doc = json::parse(libkit::testing::ReadBytes(drawing));
  // The owners are gathered in a pass of their own, so that climbing from a part works whatever
  // the order of objects in the file. Owner 0 means top level, and a reference not listed reads as
  // 0 too, which ends the climb.
  std::map<long, long> owner;
  for (const json& o : doc["objects"]) owner[o["ref"].get<long>()] = o.value("owner", 0L);
  const auto top = [&](long r) {
    while (owner[r] != 0) r = owner[r];
    return r;
  };
  std::vector<Cover> covers;
  std::map<long, std::size_t> index;
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "macro" || o.value("owner", 0L) != 0) continue;
    const json& d = o["data"];
    // Taken before the push_back, so it is the position the new cover is about to get.
    index[o["ref"].get<long>()] = covers.size();
    constexpr double kFar = std::numeric_limits<double>::max();
    // The box starts inside out, so the first point sets all four sides; a macro without lines or
    // circles keeps it that way.
    covers.push_back({{d["placement"][0], d["placement"][1], d.value("angle", 0.0)}, {kFar, kFar, -kFar, -kFar}});
  }
  for (const json& o : doc["objects"]) {
    // Coordinates are used as saved, without the macro's placement, and nested macros count
    // towards their top one.
    const json& d = o["data"];
    std::vector<std::vector<double>> points;
    if (o["kind"] == "segment") points = {d["a"], d["b"]};
    if (o["kind"] == "circle") {
      const double x = d["c"][0], y = d["c"][1], r = d["r"];
      points = {{x - r, y - r}, {x + r, y + r}};
    }
    const auto at = index.find(top(o["ref"].get<long>()));
    // Other kinds of object, arcs among them, and anything outside a top-level macro do not widen
    // a box.
    if (points.empty() || at == index.end()) continue;
    std::vector<double>& box = covers[at->second].box;
    for (const auto& p : points) {
      box[0] = std::min(box[0], p[0]), box[1] = std::min(box[1], p[1]);
      box[2] = std::max(box[2], p[0]), box[3] = std::max(box[3], p[1]);
    }
  }
  return covers;
}

void ExpectAt(const Cover& cover, const Placement& p) {
  EXPECT_NEAR(cover.at.x, p.x, kNear);
  EXPECT_NEAR(cover.at.y, p.y, kNear);
  // Angles are compared modulo a full turn: -165 against 195 differs by -360, whose remainder is
  // 0.
  EXPECT_NEAR(std::remainder(cover.at.angle - p.angle, 360.0), 0.0, kNear);
}

// Expects box a to be box b shifted by (dx, dy). The size check guards only a, and its failure
// leaves this helper, not the calling test.
void ExpectSameBox(const std::vector<double>& a, const std::vector<double>& b, double dx = 0, double dy = 0) {
  ASSERT_EQ(a.size(), 4u);
  EXPECT_NEAR(a[0], b[0] + dx, 1e-6);
  EXPECT_NEAR(a[1], b[1] + dy, 1e-6);
  EXPECT_NEAR(a[2], b[2] + dx, 1e-6);
  EXPECT_NEAR(a[3], b[3] + dy, 1e-6);
}

class CoverDragRuns : public libkit::testing::DamagedInputTest, public ::testing::WithParamInterface<Kind> {
 protected:
  CoverDragRuns() : DamagedInputTest("manway-cover-drag") {}
  std::vector<Cover> Saved(const char* name) { return Covers(Out() / name); }
};

// One session runs the whole chain and saves a drawing after each stage; the files are compared
// afterwards. Every drag target is computed from the placement the steps before it should have
// left, so the commands and the placements below must change together.
TEST_P(CoverDragRuns, EveryHotPointKeepsTheCoverWhereItStands) {
  const Kind kind = GetParam();
  const Placement placed{900, 400, 30};
  // The move by (300, -200) takes (900, 400) to (1200, 200); the copy by (0, 1500) then stands at
  // y = 1700.
  const Placement moved{1200, 200, 30};
  const Placement copied{1200, 1700, 30};
  // Mirroring negates x and turns the angle 30 into 180 - 30 = 150.
  const Placement mirrored{-1200, 200, 150};  // in the line x = 0
  const Placement shifted{-1000, -100, 150};  // hot point 0 taken there
  // The target (100, 100) in the cover's own frame lies at 45 degrees, so the angle becomes 150 +
  // 45 = 195.
  const Placement turned{-1000, -100, 195};   // hot point A taken 45 degrees round
  // The first command places the cover, which the drags address as macro 1; its copy is macro 2.
  // Diameter drags mostly come in pairs, 450 and then 500: the size really changes and returns, so
  // the box can be compared with the one before, which a single drag to 500 would pass by doing
  // nothing.
  json commands = {kind.command,
                   {{"save", "placed.hdw"}},
                   DragDiameter(1, placed, 450),
                   {{"save", "smaller.hdw"}},
                   DragDiameter(1, placed, 500),
                   {{"save", "back.hdw"}},
                   {{"select", {1}}},
                   {{"move", {300, -200}}},
                   {{"save", "moved.hdw"}},
                   DragDiameter(1, moved, 450),
                   DragDiameter(1, moved, 500),
                   {{"save", "moved-back.hdw"}},
                   {{"select", {1}}},
                   {{"copy", {0, 1500}}},
                   DragDiameter(2, copied, 450),
                   DragDiameter(2, copied, 500),
                   {{"save", "copied.hdw"}},
                   {{"select", {1}}},
                   {{"mirror", {0, 0, 0, 100}}},
                   {{"save", "mirrored.hdw"}},
                   DragDiameter(1, mirrored, 450),
                   DragDiameter(1, mirrored, 500),
                   {{"save", "mirrored-back.hdw"}},
                   {{"drag", 1}, {"point", kPointMove}, {"to", {shifted.x, shifted.y}}},
                   {{"save", "shifted.hdw"}},
                   {{"drag", 1}, {"point", kPointTurn}, {"to", OnSheet(shifted, 100, 100)}},
                   {{"save", "turned.hdw"}},
                   DragDiameter(1, turned, 450)};
  // Answers for the placing command, in the order it asks. The size 500 chosen here is the one the
  // later drags return to, and the angle must equal that of placed. The cancel ends the placing
  // after one cover.
  const json input = json::array({{{"form", kind.form}},
                                  {{"choose", "cmbDu"}, {"item", "500"}},
                                  {{"click", "btnOk"}},
                                  {{"request", "placement"}, {"value", {{"pick", {placed.x, placed.y}}, {"angle", 30}}}},
                                  {{"request", "placement"}, {"cancel", true}}});
  const auto run = libkit::testing::RunScriptJson(Out() / "drag.json",
                                                  {{"document", {{"new", "fragment"}}},
                                                   {"library", "Manway"},
                                                   {"commands", commands},
                                                   {"input", input},
                                                   {"save", "last.hdw"}},
                                                  Out());
  // Stops here on a failed run, since the drawings read below may not have been saved.
  ASSERT_TRUE(run.ok) << run.error;

  const Cover first = Saved("placed.hdw").at(0);
  ExpectAt(first, placed);
  {
    SCOPED_TRACE("D dragged where it was placed");
    const Cover smaller = Saved("smaller.hdw").at(0);
    ExpectAt(smaller, placed);
    // Widths can be compared because both covers stand at the same angle.
    EXPECT_LT(smaller.box[2] - smaller.box[0], first.box[2] - first.box[0]) << "the diameter did not change";
    ExpectSameBox(Saved("back.hdw").at(0).box, first.box);
  }
  const Cover wasMoved = Saved("moved.hdw").at(0);
  {
    SCOPED_TRACE("D dragged after a move");
    ExpectAt(wasMoved, moved);
    ExpectSameBox(Saved("moved-back.hdw").at(0).box, wasMoved.box);
  }
  {
    SCOPED_TRACE("D of a copy dragged");
    const auto both = Saved("copied.hdw");
    ASSERT_EQ(both.size(), 2u);
    // Dragging the copy must leave the first cover as it was.
    ExpectSameBox(both[0].box, wasMoved.box);
    ExpectAt(both[1], copied);
    // The copy's box is checked against the moved cover's, 1500 higher, after its own diameter has
    // gone to 450 and back.
    ExpectSameBox(both[1].box, wasMoved.box, 0, 1500);
  }
  {
    SCOPED_TRACE("D dragged after a mirror");
    const Cover wasMirrored = Saved("mirrored.hdw").at(0);
    ExpectAt(wasMirrored, mirrored);
    ExpectAt(Saved("mirrored-back.hdw").at(0), mirrored);
    ExpectSameBox(Saved("mirrored-back.hdw").at(0).box, wasMirrored.box);
  }
  {
    SCOPED_TRACE("0, A and D dragged one after another");
    ExpectAt(Saved("shifted.hdw").at(0), shifted);
    const Cover wasTurned = Saved("turned.hdw").at(0);
    ExpectAt(wasTurned, turned);
    // Only the place is checked: this drawing ends at 450, and no earlier one shows that size at
    // this angle.
    ExpectAt(Saved("last.hdw").at(0), turned);
  }
}

// The command number serves as the test's suffix because such names must be unique and may not
// hold the spaces and dashes of the form titles.
INSTANTIATE_TEST_SUITE_P(Covers, CoverDragRuns, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::to_string(info.param.command); });

}  // namespace
}  // namespace manway::cover_drag_runs
