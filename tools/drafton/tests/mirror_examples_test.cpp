#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <optional>
#include <string>
#include <variant>
#include <vector>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "assembly_sheet_fit.h"
#include "example_runs.h"
#include "host/persist/document_json.h"
#include "hostapi/types.h"

// The examples that mirror library elements with the host's mirror (in x, in y, in a slanted line)
// and then take them through the host's other steps: an edit with OK, a move, the library's rebuild,
// a hot-point drag. After each step every element draws the lines the mirror drew (moved by a
// move's offset); a dragged element keeps the ends the drag left where they were. Texts are the
// libraries' own (a level mark rebuilt upright, a label kept readable); the values a step works out
// again are checked as texts.

// Named, since the unity build puts this file beside other example tests.
namespace mirror_examples {
namespace {

// One drawn piece of line work, in numbers: its kind and the points that fix it (ends of a
// segment or arc, centre and sizes), in the document.
struct LinePiece {
  int kind = 0;
  std::vector<double> numbers;
};

void Add(std::vector<double>& n, const host::Pt& p) {
  n.push_back(p.x);
  n.push_back(p.y);
}

// Whether b comes before a: by x, then by y, ends that differ by rounding alone counted alike, so
// that a vertical piece drawn with its ends 1e-14 apart in x keeps its order.
bool EndBefore(const host::Pt& b, const host::Pt& a) {
  constexpr double kSameEnd = 1e-6;
  if (std::fabs(b.x - a.x) > kSameEnd) return b.x < a.x;
  return b.y < a.y - kSameEnd;
}

// Two points in either order, so that a piece drawn the other way round is the same piece.
void AddEnds(std::vector<double>& n, host::Pt a, host::Pt b) {
  if (EndBefore(b, a)) std::swap(a, b);
  Add(n, a);
  Add(n, b);
}

host::Pt Turned(const host::Pt& c, double radius, double degrees) {
  const double a = degrees * 3.14159265358979323846 / 180.0;
  return {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
}

// The line work of one object; false for a text, a dimension or what else is no line.
using Map = std::function<host::Pt(const host::Pt&)>;

bool PieceOf(const host::Object& o, const Map& moved, LinePiece& piece) {
  piece.kind = o.type;
  if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
    AddEnds(piece.numbers, moved(s->a), moved(s->b));
  } else if (const auto* c = std::get_if<host::CircleData>(&o.data)) {
    Add(piece.numbers, moved(c->c));
    piece.numbers.push_back(c->r);
  } else if (const auto* a = std::get_if<host::ArcData>(&o.data)) {
    Add(piece.numbers, moved(a->c));
    piece.numbers.push_back(a->r);
    AddEnds(piece.numbers, moved(Turned(a->c, a->r, a->a1)), moved(Turned(a->c, a->r, a->a2)));
  } else if (const auto* e = std::get_if<host::EllipseArcData>(&o.data)) {
    const auto at = [&](double t) {
      const host::Pt local = Turned({0, 0}, 1, t);
      const host::Pt axis = Turned({0, 0}, 1, e->angle);
      return moved({e->c.x + e->a * local.x * axis.x - e->b * local.y * axis.y,
                    e->c.y + e->a * local.x * axis.y + e->b * local.y * axis.x});
    };
    Add(piece.numbers, moved(e->c));
    piece.numbers.push_back(e->a);
    piece.numbers.push_back(e->b);
    AddEnds(piece.numbers, at(e->a1), at(e->a2));
  } else if (const auto* curve = std::get_if<host::CurveData>(&o.data)) {
    std::vector<host::Pt> points;
    for (const host::Pt& p : curve->points) points.push_back(moved(p));
    if (!points.empty() && EndBefore(points.back(), points.front())) std::reverse(points.begin(), points.end());
    for (const host::Pt& p : points) Add(piece.numbers, p);
  } else {
    return false;
  }
  return true;
}

// The line work of every top-level library macro, in list order, each with its parts below it.
std::vector<std::vector<LinePiece>> LineWork(const host::Document& doc, const Map& moved) {
  std::vector<std::vector<LinePiece>> macros;
  const auto partsOf = [&](host::ObjectRef macro, std::vector<LinePiece>& pieces, auto& self) -> void {
    for (const host::Object& o : doc.objects) {
      if (o.owner != macro) continue;
      if (std::holds_alternative<host::MacroData>(o.data)) {
        self(o.ref, pieces, self);
        continue;
      }
      LinePiece piece;
      if (PieceOf(o, moved, piece)) pieces.push_back(piece);
    }
  };
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (!m || o.owner || m->library.empty()) continue;
    macros.emplace_back();
    partsOf(o.ref, macros.back(), partsOf);
  }
  return macros;
}

bool Near(const LinePiece& a, const LinePiece& b) {
  constexpr double kTolerance = 0.01;
  if (a.kind != b.kind || a.numbers.size() != b.numbers.size()) return false;
  for (std::size_t i = 0; i < a.numbers.size(); ++i)
    if (std::fabs(a.numbers[i] - b.numbers[i]) > kTolerance) return false;
  return true;
}

// What the mirror drew and the step did not, and what the step drew that the mirror did not.
std::string Differences(const std::vector<LinePiece>& mirrored, const std::vector<LinePiece>& now) {
  std::vector<bool> used(now.size(), false);
  int missing = 0;
  for (const LinePiece& p : mirrored) {
    bool found = false;
    for (std::size_t i = 0; i < now.size() && !found; ++i) {
      if (!used[i] && Near(p, now[i])) used[i] = found = true;
    }
    if (!found) ++missing;
  }
  const auto extra = std::count(used.begin(), used.end(), false);
  if (missing == 0 && extra == 0) return "";
  return std::to_string(missing) + " of the mirror's " + std::to_string(mirrored.size()) + " pieces missing, " +
         std::to_string(extra) + " others drawn";
}

bool HasEnd(const std::vector<LinePiece>& pieces, const host::Pt& p) {
  for (const LinePiece& piece : pieces) {
    if (piece.kind != dt::LINESEG_OBJ) continue;
    for (std::size_t i = 0; i + 1 < piece.numbers.size(); i += 2)
      if (std::hypot(piece.numbers[i] - p.x, piece.numbers[i + 1] - p.y) < 0.01) return true;
  }
  return false;
}

std::vector<std::string> Texts(const host::Document& doc) {
  std::vector<std::string> texts;
  for (const host::Object& o : doc.objects) {
    const auto* t = std::get_if<host::TextData>(&o.data);
    if (!t) continue;
    for (const auto& line : t->lines)
      for (const auto& item : line.items) texts.push_back(item.text);
  }
  return texts;
}

struct Step {
  std::string document;   // saved in the example's folder after the step ("" the example's own)
  host::Pt shift;         // the step's move
  bool dragged = false;   // a hot point moved: the macro keeps the ends below
  std::vector<host::Pt> kept;
  bool redrawn = false;   // the library drew every macro anew: they stand in another list order
};

Step Saved(std::string document) { return Step{std::move(document), {}, false, {}, false}; }
Step Moved(std::string document, double dx, double dy) { return Step{std::move(document), {dx, dy}, false, {}, false}; }
Step Dragged(std::vector<host::Pt> kept) { return Step{"", {}, true, std::move(kept), false}; }
Step Redrawn(std::string document) { return Step{std::move(document), {}, false, {}, true}; }

struct MirroredExample {
  std::string name;
  std::vector<Step> steps;          // after the mirror (saved as mirrored.hdw)
  std::vector<std::string> texts;   // texts the last document shows
};

void PrintTo(const MirroredExample& e, std::ostream* out) { *out << e.name; }

const std::vector<MirroredExample>& MirroredExamples() {
  static const std::vector<MirroredExample> examples{
      {"valvia-37-plug-mirror-edit-move", {Saved("edited.hdw"), Moved("", 0, 50)}, {}},
      {"valvia-42-pipe-bend-mirror-edit-move", {Saved("edited.hdw"), Moved("", 0, 50)}, {}},
      {"symdoc-10-changemarker-mirror-rebuild", {Saved("rebuilt.hdw"), Saved("")}, {}},
      // The slope marker's element line runs on from the ends the mirror and the move took along.
      {"symdoc-17-slope-mirror-slanted-move", {Saved("edited.hdw"), Moved("", 0, 50)}, {}},
      // The first line rebuilt whole is cut again by the second one's removal area, turned over by the mirror.
      {"symdoc-11-breakline-mirror-slanted-rebuild", {Saved("")}, {}},
      // Rebuilt upright where the mirror put them: the lines stay, the values read from there.
      {"symdoc-31-level-marks-mirror-rebuild", {Saved("")}, {"0.000", "+0.040", "-0.038"}},
      // A plan mirrored in x = 6000: every element edited with OK, or the walls rebuilt (command 1):
      // each wall keeps its side of the base line and its corners.
      {"roda-7-mirror-edit", {Saved("")}, {}},
      {"roda-1-mirror-rebuild", {Saved("")}, {}},
      // One wall of the plan mirrored in its own middle: drawn as it was, its frame turned over and
      // running the other way. Rebuilt among walls that are not mirrored, it keeps its corners.
      {"roda-1-one-wall-mirrored-rebuild", {Saved("")}, {}},
      {"vediruvavor-3-tee-mirror-edit", {Saved("")}, {}},
      {"vediruvavor-3-tee-mirror-move", {Moved("", 0, 100)}, {}},
      // Into a section by command 106 and back: each element comes back drawn as the mirror drew it.
      {"vediruvavor-106-tee-mirror-section-back", {Redrawn("")}, {}},
      // Point 1 dragged: the bar's start and far end stay where the mirror put them.
      {"zavizadu-112-bar-mirror-y-drag", {Dragged({{500, -500}, {3500, -3000}, {2500, -100}})}, {}},
      {"zavizadu-112-bar-mirror-x-drag", {Dragged({{-500, 500}, {-3500, 3000}, {-2500, 100}})}, {}},
      {"girdex-joint-simple-mirror-slanted-edit-twice", {Saved("edited.hdw"), Saved("")}, {}},
      {"girdex-rebuild-view-mirror-slanted", {Saved("")}, {}},
      {"zavizadu-112-bar-mirror-slanted-drag", {Dragged({{500, 500}, {3000, 3500}, {100, 2500}})}, {}},
      // The start dragged by (200, 100) in a frame turned by 90 and mirrored: the far points stay.
      {"zavizadu-112-bar-mirror-slanted-drag-origin", {Dragged({{700, 600}, {500, 3500}, {3000, 3500}})}, {}},
      // A pipe run mirrored in x = 200, its start dragged on along the run: the far end stays where the
      // mirror put it.
      {"utilnet-2-mirror-x-drag", {Dragged({{360, 120}, {200, 120}})}, {}},
  };
  return examples;
}

std::optional<host::Document> Read(const std::filesystem::path& path) {
  std::string error;
  auto doc = host::LoadDocumentFile(path, &error);
  if (!doc) ADD_FAILURE() << path << ": " << error;
  return doc;
}

class MirroredElements : public ::testing::TestWithParam<MirroredExample> {};

TEST_P(MirroredElements, DrawWhatTheMirrorDrewAfterEveryStep) {
  const MirroredExample& expected = GetParam();
  const auto own = drafton_examples::SavedByName(expected.name);
  ASSERT_TRUE(own);
  const std::filesystem::path folder = std::filesystem::path(EXAMPLE_RUNS_DIR) / ("example." + expected.name);
  const auto mirrored = Read(folder / "mirrored.hdw");
  ASSERT_TRUE(mirrored);
  std::optional<host::Document> last;
  for (const Step& step : expected.steps) {
    last = step.document.empty() ? own : Read(folder / step.document);
    ASSERT_TRUE(last);
    const std::string what = step.document.empty() ? "the saved drawing" : step.document;
    const auto before = LineWork(*mirrored, [&](const host::Pt& p) { return host::Pt{p.x + step.shift.x, p.y + step.shift.y}; });
    const auto after = LineWork(*last, [](const host::Pt& p) { return p; });
    ASSERT_EQ(after.size(), before.size()) << what;
    if (step.redrawn) {
      std::vector<bool> used(after.size(), false);
      for (std::size_t i = 0; i < before.size(); ++i) {
        bool found = false;
        for (std::size_t j = 0; j < after.size() && !found; ++j)
          if (!used[j] && Differences(before[i], after[j]).empty()) used[j] = found = true;
        EXPECT_TRUE(found) << what << ": nothing drawn as the mirror drew macro " << i + 1;
      }
      continue;
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (step.dragged) {
        for (const host::Pt& p : step.kept)
          EXPECT_TRUE(HasEnd(after[i], p)) << what << ": macro " << i + 1 << " has no end at (" << p.x << ", " << p.y << ")";
        continue;
      }
      EXPECT_EQ(Differences(before[i], after[i]), "") << what << ": macro " << i + 1;
    }
  }
  const auto texts = Texts(*last);
  for (const std::string& t : expected.texts)
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << "no text " << t;
}

INSTANTIATE_TEST_SUITE_P(Examples, MirroredElements, ::testing::ValuesIn(MirroredExamples()),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// A formwork mirrored in x = 0 and then edited with a change (a side of 1500) is the mirror image of
// the same edit of the formwork as it was placed.
TEST(MirroredFormwork, EditedWithAChangeIsTheMirrorImageOfTheSameEdit) {
  const auto mirrored = drafton_examples::SavedByName("zavizadu-103-formwork-mirror-edit-changed");
  const auto plain = drafton_examples::SavedByName("zavizadu-103-formwork-edit-turned");
  ASSERT_TRUE(mirrored && plain);
  const auto now = LineWork(*mirrored, [](const host::Pt& p) { return p; });
  const auto expected = LineWork(*plain, [](const host::Pt& p) { return host::Pt{-p.x, p.y}; });
  ASSERT_EQ(now.size(), expected.size());
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(Differences(expected[i], now[i]), "") << "macro " << i + 1;
}

// A lintel schedule mirrored (in x, in y, in a slanted line) or turned by 180 degrees by the host, then
// edited with OK: a table is never shown mirrored or upside down. It reads as placed over the place the
// host gave it: every text upright, its lines those of the table as placed moved and turned there (no
// mirror), within the box the host's step left it.
TEST(MirroredLintelSchedule, ReadsAsPlacedOverThePlaceTheHostGaveIt) {
  const auto title = [](const host::Document& doc) -> const host::TextData* {
    for (const host::Object& o : doc.objects)
      if (const auto* t = std::get_if<host::TextData>(&o.data); t && !t->lines.empty() && !t->lines[0].items.empty() &&
                                                                 t->lines[0].items[0].text == "Ведомость перемычек")
        return t;
    return nullptr;
  };
  const auto box = [](const std::vector<LinePiece>& pieces) {
    std::vector<double> b{1e300, 1e300, -1e300, -1e300};
    for (const LinePiece& p : pieces) {
      if (p.kind != dt::LINESEG_OBJ && p.kind != dt::POLYLINE_OBJ && p.kind != dt::RECTANGLE_OBJ) continue;
      for (std::size_t i = 0; i + 1 < p.numbers.size(); i += 2) {
        b[0] = std::min(b[0], p.numbers[i]), b[1] = std::min(b[1], p.numbers[i + 1]);
        b[2] = std::max(b[2], p.numbers[i]), b[3] = std::max(b[3], p.numbers[i + 1]);
      }
    }
    return b;
  };
  for (const char* name : {"zavizadu-111-lintels-mirror-edit", "zavizadu-111-lintels-mirror-y-edit",
                           "zavizadu-111-lintels-mirror-slanted-edit", "zavizadu-111-lintels-turn-180-edit"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path folder = std::filesystem::path(EXAMPLE_RUNS_DIR) / (std::string("example.") + name);
    const auto own = drafton_examples::SavedByName(name);
    const auto made = Read(folder / "made.hdw");
    const auto mirrored = Read(folder / "mirrored.hdw");
    ASSERT_TRUE(own && made && mirrored);
    for (const host::Object& o : own->objects) {
      const auto* t = std::get_if<host::TextData>(&o.data);
      if (!t) continue;
      const double a = std::fmod(std::fmod(t->angle, 360.0) + 360.0, 360.0);
      EXPECT_TRUE(a <= 90.5 || a >= 269.5) << "a text at " << t->angle << " degrees";
    }
    const host::TextData* was = title(*made);
    const host::TextData* now = title(*own);
    ASSERT_TRUE(was && now);
    // The move that takes the title where it stands now takes every line of the table there.
    const double turn = (now->angle - was->angle) * 3.14159265358979323846 / 180.0;
    const auto turned = [&](const host::Pt& p) {
      return host::Pt{p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)};
    };
    const host::Pt at = turned(was->p);
    const host::Pt shift{now->p.x - at.x, now->p.y - at.y};
    const auto expected = LineWork(*made, [&](const host::Pt& p) {
      const host::Pt q = turned(p);
      return host::Pt{q.x + shift.x, q.y + shift.y};
    });
    const auto drawn = LineWork(*own, [](const host::Pt& p) { return p; });
    const auto hostStep = LineWork(*mirrored, [](const host::Pt& p) { return p; });
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(expected.size(), 1u);
    ASSERT_EQ(hostStep.size(), 1u);
    EXPECT_EQ(Differences(expected[0], drawn[0]), "");
    const std::vector<double> b = box(drawn[0]), h = box(hostStep[0]);
    for (std::size_t i = 0; i < b.size(); ++i) EXPECT_NEAR(b[i], h[i], 0.01) << "box side " << i;
  }
}

// Two walls of one layer centred on their base lines meet at a corner; the first is mirrored in its
// own base line, which turns its frame over and leaves its faces where they were but their corner ends
// crossed. Rebuilt among the walls that are not mirrored, the corner is drawn as it was placed.
TEST(WallMirroredInItsLine, RebuiltJoinsTheCornerAsPlaced) {
  const auto rebuilt = drafton_examples::SavedByName("roda-1-wall-mirrored-in-its-line-rebuild");
  ASSERT_TRUE(rebuilt);
  const auto placed = Read(std::filesystem::path(EXAMPLE_RUNS_DIR) / "example.roda-1-wall-mirrored-in-its-line-rebuild" /
                           "placed.hdw");
  ASSERT_TRUE(placed);
  const auto now = LineWork(*rebuilt, [](const host::Pt& p) { return p; });
  const auto expected = LineWork(*placed, [](const host::Pt& p) { return p; });
  ASSERT_EQ(now.size(), 2u);
  ASSERT_EQ(expected.size(), 2u);
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(Differences(expected[i], now[i]), "") << "wall " << i + 1;
}

// A slope marker copied by (150, 0), the copy edited with OK: the copy is its source moved, and no
// element line runs on from the ends the source keeps.
TEST(CopiedSlopeMarker, EditedWithOkIsItsSourceMoved) {
  const auto doc = drafton_examples::SavedByName("symdoc-17-slope-copy");
  ASSERT_TRUE(doc);
  const auto source = LineWork(*doc, [](const host::Pt& p) { return host::Pt{p.x + 150, p.y}; });
  const auto now = LineWork(*doc, [](const host::Pt& p) { return p; });
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(Differences(source[0], now[1]), "");
}

// Boltset nuts mirrored in x = 165, then the first one's angle point dragged to (230, 140): the nut
// turns as the mirror image of the same drag to (100, 140) on the nuts as placed.
TEST(MirroredNut, AngleDraggedIsTheMirrorImageOfTheSameDrag) {
  constexpr double kMirrorX = 165;
  const auto mirrored = drafton_examples::SavedByName("boltset-4003-mirror-turn-drag");
  const auto plain = drafton_examples::SavedByName("boltset-4003-turn-drag");
  ASSERT_TRUE(mirrored && plain);
  const auto now = LineWork(*mirrored, [](const host::Pt& p) { return p; });
  const auto expected = LineWork(*plain, [](const host::Pt& p) { return host::Pt{2 * kMirrorX - p.x, p.y}; });
  ASSERT_EQ(now.size(), expected.size());
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(Differences(expected[i], now[i]), "") << "macro " << i + 1;
}

// One mark mirrored in y = 100 (from y 150 to 50), one turned, one moved, then the rebuild: each is
// drawn upright where the host put its level and reads its value from there.
TEST(MirroredLevelMarks, ReadTheirValuesFromWhereTheHostPutThem) {
  const auto doc = drafton_examples::SavedByName("symdoc-31-level-marks-mirror-y-rebuild");
  ASSERT_TRUE(doc);
  const auto texts = Texts(*doc);
  for (const char* value : {"-0.100", "-0.058"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), value), texts.end()) << "no value " << value;
}

// Every piece of line work of the library macros, in one list.
std::vector<LinePiece> AllLineWork(const host::Document& doc, const Map& moved) {
  std::vector<LinePiece> all;
  for (const auto& pieces : LineWork(doc, moved)) all.insert(all.end(), pieces.begin(), pieces.end());
  return all;
}

// The middle of the segments' ends along x (axis 0) or y (axis 1).
double Middle(const std::vector<LinePiece>& pieces, int axis) {
  double low = 1e300, high = -1e300;
  for (const LinePiece& piece : pieces) {
    if (piece.kind != dt::LINESEG_OBJ) continue;
    for (std::size_t i = axis; i < piece.numbers.size(); i += 2) {
      low = std::min(low, piece.numbers[i]);
      high = std::max(high, piece.numbers[i]);
    }
  }
  return (low + high) / 2;
}

struct MirroredAssembly {
  std::string name;
  std::string plain;  // the same construction's assembly drawing, not mirrored
  int axis = 0;       // the members mirrored in a line along y (0) or along x (1) through their middle
};

void PrintTo(const MirroredAssembly& e, std::ostream* out) { *out << e.name; }

class MirroredAssemblies : public ::testing::TestWithParam<MirroredAssembly> {};

// The members mirrored in a line along y or x through their middle keep the construction's extent:
// its assembly drawing, at the same scale, is the mirror image of the plain one's members.
TEST_P(MirroredAssemblies, DrawTheMembersAsTheMirrorImageOfThePlainDrawing) {
  const MirroredAssembly& e = GetParam();
  const auto sheet = drafton_examples::SavedByName(e.name);
  const auto plain = drafton_examples::SavedByName(e.plain);
  ASSERT_TRUE(sheet && plain);
  const auto same = [](const host::Pt& p) { return p; };
  const auto now = AllLineWork(*sheet, same);
  const double line = (Middle(now, e.axis) + Middle(AllLineWork(*plain, same), e.axis)) / 2;
  const auto expected = AllLineWork(*plain, [&](const host::Pt& p) {
    return e.axis == 0 ? host::Pt{2 * line - p.x, p.y} : host::Pt{p.x, 2 * line - p.y};
  });
  EXPECT_EQ(Differences(expected, now), "");
}

INSTANTIATE_TEST_SUITE_P(Examples, MirroredAssemblies,
                         ::testing::Values(MirroredAssembly{"girdex-assembly-mirror-y", "girdex-assembly", 1},
                                           // Two members in a row mirrored in their joint: each lies
                                           // where the other was, as drawn plain.
                                           MirroredAssembly{"girdex-assembly-mirror-x", "girdex-assembly", 0}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

host::Pt LongestSegment(const std::vector<LinePiece>& pieces) {
  host::Pt longest;
  for (const LinePiece& piece : pieces) {
    if (piece.kind != dt::LINESEG_OBJ) continue;
    const host::Pt v{piece.numbers[2] - piece.numbers[0], piece.numbers[3] - piece.numbers[1]};
    if (std::hypot(v.x, v.y) > std::hypot(longest.x, longest.y)) longest = v;
  }
  return longest;
}

template <typename T>
const T* First(const host::Document& doc) {
  for (const host::Object& o : doc.objects)
    if (const auto* d = std::get_if<T>(&o.data); d && !o.owner) return d;
  return nullptr;
}

// Members mirrored in a line at 30 degrees: the sheet scales across and along unequally, and each
// member runs along the scaled image of the line the mirror put it on, as long as that image, and
// stays mirrored.
TEST(MirroredAssemblySlanted, RunsTheMembersAlongTheScaledImageOfTheirMirroredLines) {
  const std::string name = "girdex-assembly-mirror-slanted";
  const auto sheet = drafton_examples::SavedByName(name);
  ASSERT_TRUE(sheet);
  const auto construction = Read(std::filesystem::path(EXAMPLE_RUNS_DIR) / ("example." + name) / "mirrored.hdw");
  ASSERT_TRUE(construction);
  // The first member's marking line runs from (40, 95) to (220, 95), its mark stands at (130, 135):
  // where the sheet put them gives its scale.
  const auto* line = First<host::SegmentData>(*sheet);
  const auto* mark = First<host::TextData>(*sheet);
  ASSERT_TRUE(line && mark);
  const double sx = (line->b.x - line->a.x) / (220 - 40), sy = (mark->p.y - line->a.y) / (135 - 95);
  const auto same = [](const host::Pt& p) { return p; };
  const auto before = LineWork(*construction, same);
  const auto after = LineWork(*sheet, same);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const host::Pt v = LongestSegment(before[i]), w = LongestSegment(after[i]);
    EXPECT_NEAR(w.x, sx * v.x, 0.01) << "member " << i + 1;
    EXPECT_NEAR(w.y, sy * v.y, 0.01) << "member " << i + 1;
  }
  for (const host::Object& o : sheet->objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data); m && !o.owner) EXPECT_TRUE(m->mirrored);
}

// The corners of a convex hull of points, counter-clockwise.
std::vector<host::Pt> Hull(std::vector<host::Pt> p) {
  std::sort(p.begin(), p.end(), [](const host::Pt& a, const host::Pt& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  const auto turn = [](const host::Pt& o, const host::Pt& a, const host::Pt& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<host::Pt> h(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); h[k++] = p[i++])
    while (k >= 2 && turn(h[k - 2], h[k - 1], p[i]) <= 0) --k;
  for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0; h[k++] = p[i])
    while (k >= t && turn(h[k - 2], h[k - 1], p[i]) <= 0) --k;
  h.resize(k > 0 ? k - 1 : 0);
  return h;
}

bool Inside(const std::vector<host::Pt>& hull, const host::Pt& q) {
  if (hull.size() < 3) return false;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const host::Pt& a = hull[i];
    const host::Pt& b = hull[(i + 1) % hull.size()];
    if ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x) < -0.01 * std::hypot(b.x - a.x, b.y - a.y)) return false;
  }
  return true;
}

// An assembly sheet draws each member's holes once, on the member: the holes taken from its lines
// and scaled with the construction stand inside a member's outline, and the member redrawn at the
// sheet's scale draws none of its own beside them, plain or mirrored.
struct AssemblyHoleCase {
  const char* name;
  bool holes;  // whether the members have any
};

class AssemblyHoles : public ::testing::TestWithParam<AssemblyHoleCase> {};

TEST_P(AssemblyHoles, DrawsEachHoleOnceOnItsMember) {
  const auto sheet = drafton_examples::SavedByName(GetParam().name);
  ASSERT_TRUE(sheet);
  std::map<host::ObjectRef, std::vector<host::Pt>> outlines;
  std::vector<host::Pt> drawn, own;
  for (const host::Object& o : sheet->objects) {
    if (const auto* s = std::get_if<host::SegmentData>(&o.data); s && o.owner) {
      outlines[o.owner].push_back(s->a);
      outlines[o.owner].push_back(s->b);
    }
    const host::Pt* centre = nullptr;
    if (const auto* e = std::get_if<host::EllipseData>(&o.data)) centre = &e->c;
    if (const auto* c = std::get_if<host::CircleData>(&o.data)) centre = &c->c;
    if (centre) (o.owner ? own : drawn).push_back(*centre);
  }
  EXPECT_EQ(!drawn.empty(), GetParam().holes);
  std::vector<std::vector<host::Pt>> hulls;
  for (auto& [owner, points] : outlines) hulls.push_back(Hull(points));
  for (const host::Pt& p : drawn) {
    const bool onMember = std::any_of(hulls.begin(), hulls.end(), [&](const auto& h) { return Inside(h, p); });
    EXPECT_TRUE(onMember) << "a hole drawn at (" << p.x << ", " << p.y << ") off every member";
  }
  EXPECT_TRUE(own.empty()) << own.size() << " holes drawn again by the members, the first at (" << own[0].x << ", "
                           << own[0].y << ")";
}

INSTANTIATE_TEST_SUITE_P(Examples, AssemblyHoles,
                         ::testing::Values(AssemblyHoleCase{"girdex-assembly-butt", true},
                                           AssemblyHoleCase{"girdex-assembly-shoe", true},
                                           AssemblyHoleCase{"girdex-assembly-spider", true},
                                           AssemblyHoleCase{"girdex-assembly-gusset", true},
                                           AssemblyHoleCase{"girdex-assembly-cross", true},
                                           AssemblyHoleCase{"girdex-assembly-joint-mirror-slanted", true},
                                           AssemblyHoleCase{"girdex-assembly", false},
                                           AssemblyHoleCase{"girdex-assembly-mirror-y", false},
                                           AssemblyHoleCase{"girdex-assembly-mirror-x", false},
                                           AssemblyHoleCase{"girdex-assembly-mirror-slanted", false}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// A node mirrored whole (its lines, marks, contours and macros, as a window takes them) and then
// drawn on an assembly sheet: the sheet is the unmirrored node's sheet mirrored, whichever line it
// was mirrored in, its holes round on their members and its texts upright; its macros alone
// mirrored, the holes stay on the members too. Each case runs the plain example's script with the
// mirror before command 9. The line work is compared at the plain sheet's scales: where the
// mirrored drawing's box gives the sheet others, the node is drawn again with the dialog's factors
// that give the plain ones.
struct MirroredSheetCase {
  const char* name;
  const char* plain;  // the example of the unmirrored node's sheet
  std::vector<double> line;
  int axis;  // the sheet mirrored along x (0) or along y (1); -1 no comparison (a slanted line)
  bool macrosOnly = false;  // the members and joints alone mirrored: they stand off their lines
};

void PrintTo(const MirroredSheetCase& c, std::ostream* out) { *out << c.name; }

class MirroredSheets : public ::testing::TestWithParam<MirroredSheetCase> {
 protected:
  void SetUp() override {
    work_ = std::filesystem::temp_directory_path() /
            ("drafton-mirrored-sheet-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::remove_all(work_);
    std::filesystem::create_directories(work_);
  }
  void TearDown() override { std::filesystem::remove_all(work_); }
  std::filesystem::path work_;
};

// Every segment and circle of the sheet, its macros' parts among them; a segment's ends in the same
// order whichever way it was drawn, ends a rounding apart in x taken as level.
std::vector<LinePiece> SheetLineWork(const host::Document& doc, const Map& moved) {
  std::vector<LinePiece> all;
  for (const host::Object& o : doc.objects) {
    LinePiece piece;
    if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
      host::Pt a = moved(s->a), b = moved(s->b);
      if (std::round((b.x - a.x) * 1000) < 0 || (std::round((b.x - a.x) * 1000) == 0 && b.y < a.y)) std::swap(a, b);
      piece.kind = o.type;
      Add(piece.numbers, a);
      Add(piece.numbers, b);
      all.push_back(piece);
    } else if (o.type == dt::CIRCLE_OBJ && PieceOf(o, moved, piece)) {
      all.push_back(piece);
    }
  }
  return all;
}

// The plain example's script with the whole node (or its macros alone) mirrored before command 9,
// then the steps `after`.
nlohmann::json MirroredScript(const MirroredSheetCase& c, const nlohmann::json& after = nlohmann::json::array()) {
  std::ifstream in(std::filesystem::path(EXAMPLES_DIR) / (std::string(c.plain) + ".json"));
  nlohmann::json script = nlohmann::json::parse(in);
  nlohmann::json commands = nlohmann::json::array();
  for (const auto& step : script["commands"]) {
    if (step == 9) {
      commands.push_back(c.macrosOnly ? nlohmann::json{{"select", {{"type", dt::MACRO_OBJ}}}} : nlohmann::json{{"select", "all"}});
      commands.push_back({{"mirror", c.line}});
      for (const auto& extra : after) commands.push_back(extra);
    }
    commands.push_back(step);
  }
  script["commands"] = commands;
  script["save"] = "sheet.hdw";
  script.erase("render");
  return script;
}

// The script run in a folder of its own; the sheet it saved.
std::optional<host::Document> RunSheet(const nlohmann::json& script, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::string drawing = script["document"]["open"];
  std::filesystem::copy_file(std::filesystem::path(EXAMPLES_DIR) / drawing, folder / drawing);
  std::ofstream(folder / "script.json") << script.dump();
  const char* root = std::getenv("DRAFTON_ROOT");
  if (!root) {
    ADD_FAILURE() << "DRAFTON_ROOT is not set";
    return std::nullopt;
  }
  const std::string command = "cd '" + folder.string() + "' && '" + root +
                              "/bin/drafton' run script.json --strict --out out > run.log 2>&1";
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << drafton_examples::FileText(folder / "run.log");
    return std::nullopt;
  }
  return Read(folder / "out" / "sheet.hdw");
}

// The mirrored sheet against the plain one turned over along `axis`, the two carried into one frame
// by their marking lines: "" when each piece of line work stands where the plain sheet's mirror puts
// it. Both must be drawn at the same scales, since a member is drawn across at the sheet's Y scale.
std::string MirrorDifferences(const host::Document& plain, const host::Document& mirrored, int axis) {
  const auto map = assembly_sheet_fit::PlainOntoMirrored(plain, mirrored, axis);
  if (!map) return "no marking lines to read the sheets' fit from";
  if (!map->Rigid())
    return "drawn at " + std::to_string(std::fabs(map->x.scale)) + " x " + std::to_string(std::fabs(map->y.scale)) +
           " the plain sheet's scales";
  return Differences(SheetLineWork(plain, *map), SheetLineWork(mirrored, [](const host::Pt& p) { return p; }));
}

// The mirrored node's sheet as the script drew it, or, where its fit gave other scales than the
// plain sheet's (a joint's leader texts hang under its shelf wherever the mirror put it, so the
// drawing's box differs), the same node made again with the dialog's factors giving the plain scales.
std::optional<host::Document> AtPlainScales(const nlohmann::json& script, const host::Document& plain,
                                            const host::Document& sheet, int axis, const std::filesystem::path& folder) {
  const auto map = assembly_sheet_fit::PlainOntoMirrored(plain, sheet, axis);
  if (!map || map->Rigid()) return sheet;
  nlohmann::json again = script;
  if (!assembly_sheet_fit::AskPlainScales(again, *map)) {
    ADD_FAILURE() << "the script never shows the scale dialog";
    return std::nullopt;
  }
  return RunSheet(again, folder);
}

TEST_P(MirroredSheets, AreThePlainSheetMirrored) {
  const MirroredSheetCase& c = GetParam();
  const auto plain = drafton_examples::SavedByName(c.plain);
  ASSERT_TRUE(plain);
  const nlohmann::json script = MirroredScript(c);
  const auto sheet = RunSheet(script, work_ / "mirrored");
  ASSERT_TRUE(sheet);
  if (c.axis >= 0) {
    const auto compared = AtPlainScales(script, *plain, *sheet, c.axis, work_ / "at-plain-scales");
    ASSERT_TRUE(compared);
    EXPECT_EQ(MirrorDifferences(*plain, *compared, c.axis), "");
  }
  // Holes round, each on a member; texts those of the plain sheet, read from the bottom or the right.
  std::map<host::ObjectRef, std::vector<host::Pt>> outlines;
  for (const host::Object& o : sheet->objects) {
    EXPECT_NE(o.type, dt::ELLIPSE_OBJ) << "a hole drawn as an ellipse";
    if (const auto* s = std::get_if<host::SegmentData>(&o.data); s && o.owner) {
      outlines[o.owner].push_back(s->a);
      outlines[o.owner].push_back(s->b);
    }
  }
  std::vector<std::vector<host::Pt>> hulls;
  for (auto& [owner, points] : outlines) hulls.push_back(Hull(points));
  for (const host::Object& o : sheet->objects) {
    const auto* hole = std::get_if<host::CircleData>(&o.data);
    if (!hole || o.owner) continue;
    EXPECT_TRUE(std::any_of(hulls.begin(), hulls.end(), [&](const auto& h) { return Inside(h, hole->c); }))
        << "a hole at (" << hole->c.x << ", " << hole->c.y << ") off every member";
  }
  for (const host::Object& o : sheet->objects)
    if (const auto* t = std::get_if<host::TextData>(&o.data))
      EXPECT_GT(std::cos(t->angle * 3.14159265358979323846 / 180.0), std::cos(90.5 * 3.14159265358979323846 / 180.0))
          << "a text at " << t->angle << " degrees";
  auto words = Texts(*sheet), plainWords = Texts(*plain);
  std::sort(words.begin(), words.end());
  std::sort(plainWords.begin(), plainWords.end());
  EXPECT_EQ(words, plainWords);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, MirroredSheets,
    ::testing::Values(
        // The butt node's lines at y 95: mirrored in them, beside them and further off.
        MirroredSheetCase{"butt_in_y95", "girdex-assembly-butt", {0, 95, 100, 95}, 1},
        MirroredSheetCase{"butt_in_y180", "girdex-assembly-butt", {0, 180, 100, 180}, 1},
        MirroredSheetCase{"butt_in_y200", "girdex-assembly-butt", {0, 200, 100, 200}, 1},
        MirroredSheetCase{"butt_in_x220", "girdex-assembly-butt", {220, 0, 220, 100}, 0},
        MirroredSheetCase{"butt_slanted", "girdex-assembly-butt", {220, 95, 306.6025, 145}, -1},
        MirroredSheetCase{"members_in_y180", "girdex-assembly", {0, 180, 100, 180}, 1},
        MirroredSheetCase{"members_in_x100", "girdex-assembly", {100, 0, 100, 100}, 0},
        // Members across the sheet's axes: the shoe's belt and braces, the spider's chord and ends.
        // Mirrored in y, a joint's leader texts still hang under its shelf, so the drawing's box the
        // sheet is fitted to, and its Y scale, are not the plain one's: compared at the plain scales.
        MirroredSheetCase{"shoe_in_y200", "girdex-assembly-shoe", {0, 200, 100, 200}, 1},
        MirroredSheetCase{"shoe_in_x200", "girdex-assembly-shoe", {200, 0, 200, 100}, 0},
        MirroredSheetCase{"shoe_slanted", "girdex-assembly-shoe", {200, 100, 286.6025, 150}, -1},
        MirroredSheetCase{"spider_in_y210", "girdex-assembly-spider", {0, 210, 100, 210}, 1},
        MirroredSheetCase{"spider_in_x180", "girdex-assembly-spider", {180, 0, 180, 100}, 0},
        MirroredSheetCase{"simple_in_y200", "girdex-assembly-simple", {0, 200, 100, 200}, 1},
        MirroredSheetCase{"gusset_in_x200", "girdex-assembly-gusset", {200, 0, 200, 100}, 0},
        MirroredSheetCase{"buttgusset_in_y180", "girdex-assembly-buttgusset", {0, 180, 100, 180}, 1},
        MirroredSheetCase{"cross_in_x200", "girdex-assembly-cross", {200, 0, 200, 100}, 0},
        MirroredSheetCase{"cross_polyline_in_y200", "girdex-assembly-cross-polyline", {0, 200, 100, 200}, 1},
        MirroredSheetCase{"cross_polyline_slanted", "girdex-assembly-cross-polyline", {200, 100, 286.6025, 150}, -1},
        MirroredSheetCase{"butt_macros_in_y180", "girdex-assembly-butt", {0, 180, 100, 180}, -1, true},
        MirroredSheetCase{"shoe_macros_in_y200", "girdex-assembly-shoe", {0, 200, 100, 200}, -1, true},
        MirroredSheetCase{"spider_macros_in_x180", "girdex-assembly-spider", {180, 0, 180, 100}, -1, true},
        MirroredSheetCase{"cross_polyline_macros_in_y200", "girdex-assembly-cross-polyline", {0, 200, 100, 200}, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The top-level library macros that hold no leader: the members, in list order.
std::vector<host::ObjectRef> Members(const host::Document& sheet) {
  std::vector<host::ObjectRef> members;
  for (const host::Object& o : sheet.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (!m || o.owner || m->library.empty()) continue;
    const bool joint = std::any_of(sheet.objects.begin(), sheet.objects.end(), [&](const host::Object& part) {
      return part.owner == o.ref && std::holds_alternative<host::LeaderData>(part.data);
    });
    if (!joint) members.push_back(o.ref);
  }
  return members;
}

// The sheet with one member's segments carried by `moved`, as a fault would draw it.
host::Document WithMember(host::Document sheet, host::ObjectRef member,
                          const std::function<host::Pt(const host::Pt&, const std::vector<host::SegmentData*>&)>& moved) {
  std::vector<host::SegmentData*> parts;
  for (host::Object& o : sheet.objects)
    if (auto* s = std::get_if<host::SegmentData>(&o.data); s && o.owner == member) parts.push_back(s);
  std::vector<host::SegmentData> carried;
  for (const host::SegmentData* s : parts) carried.push_back({moved(s->a, parts), moved(s->b, parts)});
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->a = carried[i].a, parts[i]->b = carried[i].b;
  return sheet;
}

// The comparison at the plain sheet's scales finds a member the mirror did not turn over and one off
// its line: the spider mirrored in y = 210 with its chord (or an end member) turned back over within
// its own box, or moved 0.5 mm square to its line; and the same node with its chord mirrored back
// alone after the whole mirror, which lies turned back over on its line.
TEST(MirroredSheetComparison, FindsAMemberLeftUnmirroredOrOffItsLine) {
  const MirroredSheetCase c{"spider_in_y210", "girdex-assembly-spider", {0, 210, 100, 210}, 1};
  const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                     ("drafton-mirrored-sheet-faults-" + std::to_string(::getpid()));
  std::filesystem::remove_all(work);
  const auto plain = drafton_examples::SavedByName(c.plain);
  ASSERT_TRUE(plain);
  const nlohmann::json script = MirroredScript(c);
  const auto sheet = RunSheet(script, work / "mirrored");
  ASSERT_TRUE(sheet);
  const auto compared = AtPlainScales(script, *plain, *sheet, c.axis, work / "at-plain-scales");
  ASSERT_TRUE(compared);
  ASSERT_EQ(MirrorDifferences(*plain, *compared, c.axis), "");

  const std::vector<host::ObjectRef> members = Members(*compared);
  ASSERT_EQ(members.size(), 5u);
  const auto unmirrored = [](const host::Pt& p, const std::vector<host::SegmentData*>& parts) {
    double low = 1e300, high = -1e300;
    for (const host::SegmentData* s : parts) low = std::min({low, s->a.y, s->b.y}), high = std::max({high, s->a.y, s->b.y});
    return host::Pt{p.x, low + high - p.y};
  };
  const auto offItsLine = [](const host::Pt& p, const std::vector<host::SegmentData*>& parts) {
    host::Pt along{1, 0};
    double longest = 0;
    for (const host::SegmentData* s : parts)
      if (const double l = std::hypot(s->b.x - s->a.x, s->b.y - s->a.y); l > longest)
        longest = l, along = {(s->b.x - s->a.x) / l, (s->b.y - s->a.y) / l};
    return host::Pt{p.x - 0.5 * along.y, p.y + 0.5 * along.x};
  };
  // Found in the line work, not in the scales.
  const auto found = [&](const host::Document& sheet) {
    const std::string d = MirrorDifferences(*plain, sheet, c.axis);
    return d.find("pieces missing") != std::string::npos ? "" : "not found: " + d;
  };
  for (const std::size_t member : {std::size_t{0}, std::size_t{1}}) {
    SCOPED_TRACE("member " + std::to_string(member + 1));
    EXPECT_EQ(found(WithMember(*compared, members[member], unmirrored)), "");
    EXPECT_EQ(found(WithMember(*compared, members[member], offItsLine)), "");
  }

  const nlohmann::json mirroredBack = MirroredScript(c, nlohmann::json::array({{{"select", {1}}}, {{"mirror", c.line}}}));
  const auto backSheet = RunSheet(mirroredBack, work / "mirrored-back");
  ASSERT_TRUE(backSheet);
  const auto back = AtPlainScales(mirroredBack, *plain, *backSheet, c.axis, work / "mirrored-back-at-plain-scales");
  ASSERT_TRUE(back);
  EXPECT_EQ(found(*back), "");
  std::filesystem::remove_all(work);
}

}  // namespace
}  // namespace mirror_examples
