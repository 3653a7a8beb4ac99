#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "example_runs.h"

// The examples that edit placed library macros (their command again, a hot point, OK unchanged): the
// edited element stays where it was, one element per edit, no group left behind, and every
// specification object names what exists.

namespace {

struct Placed {
  int command = 0;
  double x = 0, y = 0, angle = 0;
};

struct EditedExample {
  std::string name;
  std::vector<Placed> macros;  // every top-level library macro of the saved drawing, in any order
  int storedGroups = -1;       // the stored groups the drawing keeps; -1: not checked
};

const std::vector<EditedExample>& EditedExamples() {
  static const std::vector<EditedExample> examples{
      // Placed by the library itself (absolutely): never moved again by the edited macro's frame.
      {"zavizadu-101-mesh-edit-in-place", {{101, 1000, 500, 0}}},
      {"roda-3-axis-redefine", {{3, 1000, 1000, 90}}, 1},
      {"roda-7-wall-redefine", {{7, 2000, 2000, 0}, {9, 4000, 2000, 0}}},
      {"roda-9-window-redefine", {{7, 2000, 2000, 0}, {9, 4000, 2000, 0}}},
      // A wall's start dragged where it stands: the walls rebuilt, each in its place.
      {"roda-7-wall-drag-start",
       {{7, 2000, 2000, 0}, {7, 10000, 2000, 90}, {9, 4000, 2000, 0}, {9, 10000, 4000, 90}}},
      // A window dragged along its wall: the wall cut again where it went, the window in its place.
      {"roda-9-window-drag", {{7, 2000, 2000, 0}, {9, 6000, 2000, 0}}},
      // A copy edited: one element replaced, the rebuilt walls beside it are walls of their own.
      {"roda-7-wall-copy-edit",
       {{9, 4000, 2000, 0}, {9, 10000, 4000, 90}, {7, 2000, 2000, 0}, {7, 10000, 2000, 90}, {7, 2000, 7000, 0}}},
      // Point 1 is drawn in the bar's own frame, point 0 (dragged where it is) placed by the library.
      {"zavizadu-112-bar-drag-origin", {{112, 500, 500, 0}}, 0},
      // Edited twice: the groups that carried the new covers in do not stay.
      {"manway-4018-edit-twice", {{4018, 0, -700, 0}, {4018, 900, 0, 0}}, 0},
      // The edited line stays in the group it was stored by, the other in its own.
      {"symdoc-11-breakline-edit", {{11, 60, 150, 0}, {11, 120, 160, 0}}, 2},
      {"zavizadu-111-lintels-edit", {{111, 45, 255, 0}}},
      // A pipe's hot point dragged where it is: its specification objects name the pipe drawn anew.
      {"utilnet-4-specification-drag", {{2, 0, 0, 0}, {6, 325, 170, 0}}},
  };
  return examples;
}

void PrintTo(const EditedExample& e, std::ostream* out) { *out << e.name; }

bool Same(const Placed& a, const Placed& b) {
  constexpr double kTolerance = 1e-6;
  return a.command == b.command && std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance &&
         std::fabs(std::remainder(a.angle - b.angle, 360.0)) < kTolerance;
}

std::string Text(const Placed& p) {
  return std::to_string(p.command) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
         std::to_string(p.angle) + ")";
}

class MacroEditExamples : public ::testing::TestWithParam<EditedExample> {};

TEST_P(MacroEditExamples, LeaveTheEditedElementInItsPlace) {
  const EditedExample& expected = GetParam();
  drafton_examples::Example example{expected.name, {}};
  for (const drafton_examples::Example& e : drafton_examples::Examples())
    if (e.name == expected.name) example = e;
  std::string error;
  const std::optional<host::Document> doc = drafton_examples::SavedDocument(example, &error);
  ASSERT_TRUE(doc) << error;

  std::vector<Placed> macros;
  std::set<host::ObjectRef> refs;
  for (const host::Object& o : doc->objects) {
    refs.insert(o.ref);
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (m && !o.owner && !m->library.empty()) macros.push_back({m->command, m->placement.x, m->placement.y, m->angle});
  }
  std::vector<Placed> missing = expected.macros;
  for (const Placed& m : macros) {
    const auto it = std::find_if(missing.begin(), missing.end(), [&](const Placed& p) { return Same(p, m); });
    if (it != missing.end()) {
      missing.erase(it);
    } else {
      ADD_FAILURE() << "unexpected macro " << Text(m);
    }
  }
  for (const Placed& m : missing) ADD_FAILURE() << "no macro " << Text(m);

  for (const host::Object& o : doc->objects) {
    const auto* spc = std::get_if<host::SpcObjectData>(&o.data);
    if (!spc) continue;
    for (const host::ObjectRef g : spc->geometry)
      EXPECT_TRUE(refs.count(g)) << "specification object " << o.ref.value() << " names " << g.value() << ", gone";
  }
  if (expected.storedGroups >= 0) {
    EXPECT_EQ(static_cast<int>(doc->groups.size()), expected.storedGroups);
  }
}

// What each wall draws, by its parts' geometry (in the drawing), whatever their references.
std::vector<std::vector<std::string>> WallDrawings(const host::Document& doc) {
  const auto text = [](const host::Pt& p) {
    return "(" + std::to_string(std::lround(p.x * 1000)) + "," + std::to_string(std::lround(p.y * 1000)) + ")";
  };
  std::vector<std::vector<std::string>> walls;
  for (const host::Object& wall : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&wall.data);
    if (!m || wall.owner || m->command != 7) continue;
    std::vector<std::string> parts;
    for (const host::Object& o : doc.objects) {
      if (o.owner != wall.ref) continue;
      std::string part = std::to_string(o.type) + " style " + std::to_string(o.style);
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) part += text(s->a) + text(s->b);
      if (const auto* h = std::get_if<host::HatchData>(&o.data)) {
        std::vector<std::string> pieces;
        for (const host::BoundaryPiece& b : h->boundary) pieces.push_back(text(b.segment.a) + text(b.segment.b));
        std::sort(pieces.begin(), pieces.end());
        for (const std::string& piece : pieces) part += piece;
      }
      parts.push_back(part);
    }
    std::sort(parts.begin(), parts.end());
    walls.push_back(parts);
  }
  std::sort(walls.begin(), walls.end());
  return walls;
}

TEST(RodaWallHotPoints, AWallWhoseStartIsDraggedWhereItStandsKeepsItsOpeningAndItsCorner) {
  const auto before = drafton_examples::SavedByName("roda-9-window");
  const auto after = drafton_examples::SavedByName("roda-7-wall-drag-start");
  ASSERT_TRUE(before && after);
  const auto walls = WallDrawings(*before);
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(WallDrawings(*after), walls);
}

INSTANTIATE_TEST_SUITE_P(Examples, MacroEditExamples, ::testing::ValuesIn(EditedExamples()),
                         [](const ::testing::TestParamInfo<EditedExample>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
