// Picking through the document's kept index answers as a scan of every object would, over a
// session that adds, moves, changes, re-owns, replaces and deletes objects, in two documents and
// after a reopen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/symmetry.h"
#include "host/pick_index.h"

namespace {

namespace fs = std::filesystem;

class PickIndexSession : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dir_ = fs::temp_directory_path() / ("host-pick-index-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    doc_ = NewSheet();
  }
  void TearDown() override {
    host::inspect::Reset();
    fs::remove_all(dir_);
  }
  static dt::reference NewSheet() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    return dt::CreateDocument(r);
  }
  // Every probe of a grid over the drawing, at apertures from none to wider than most objects.
  static void ExpectScanAnswers(const std::string& when, double step = 7.3) {
    int probes = 0, hits = 0;
    for (double x = -15; x <= 215; x += step) {
      for (double y = -15; y <= 215; y += step * 0.93) {
        for (const double r : {0.0, 0.6, 2.5, 40.0}) {
          const dt::reference indexed = dt::FindObjectNear(x, y, r);
          ASSERT_EQ(indexed, host::FindObjectNearByScan(x, y, r)) << when << " at (" << x << ", " << y << ") r " << r;
          ++probes;
          hits += indexed != 0;
        }
      }
    }
    ASSERT_GT(hits, probes / 10) << when << ": the probes meet too little to tell";
    ExpectWindowsAsAWalk(when);
  }
  // Crossing windows take the top-level objects of the current view whose extent meets them, in the
  // document's order, as a walk of every object would.
  static void ExpectWindowsAsAWalk(const std::string& when) {
    for (double x = -20; x <= 200; x += 37) {
      for (double y = -20; y <= 200; y += 41) {
        const double w = 9 + std::fmod(std::fabs(x + y), 50), h = 5 + std::fmod(std::fabs(x * y), 40);
        std::vector<dt::reference> walked;
        const dt::reference it = dt::CreateIterator(0, dt::CurrentView());
        for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o; o = dt::MoveIterator(it, dt::kNextObject)) {
          double x0, y0, x1, y1;
          if (!dt::GetObjGabaritRect(o, x0, y0, x1, y1)) continue;
          const dt::MathPoint a = dt::SheetToView(x0, y0), b = dt::SheetToView(x1, y1);
          if (std::max(a.x, b.x) >= x && std::min(a.x, b.x) <= x + w && std::max(a.y, b.y) >= y &&
              std::min(a.y, b.y) <= y + h)
            walked.push_back(o);
        }
        dt::DeleteIterator(it);
        const dt::reference g = dt::NewGroup(1);
        dt::EndGroup();
        ASSERT_TRUE(dt::FillGroup(g, dt::kFillCrossing, 0, x, y, x + w, y + h));
        const std::vector<dt::reference> filled = dt::GroupObjects(g);
        dt::ClearGroup(g);
        ASSERT_EQ(filled, walked) << when << ": window at (" << x << ", " << y << ")";
      }
    }
  }
  fs::path dir_;
  dt::reference doc_ = 0;
};

TEST_F(PickIndexSession, AnswersAsAScanThroughEveryKindOfChange) {
  std::mt19937 random(7);
  const auto at = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  std::vector<dt::reference> made;
  const auto draw = [&](int kind) {
    const double x = at(0, 200), y = at(0, 200);
    switch (kind % 5) {
      case 0: return dt::LineSeg(x, y, x + at(-30, 30), y + at(-30, 30), 1);
      case 1: return dt::Circle(x, y, at(0.5, 12), 1);
      case 2: return dt::ArcByAngle(x, y, at(1, 9), 0, 120, 1, 1);
      case 3: return dt::Point(x, y, 0);
      default: return dt::LineSeg(x, y, x, y, 1);  // of no length: equal distances to its neighbours
    }
  };
  for (int i = 0; i < 300; ++i) made.push_back(draw(i));
  // Exact duplicates: the later one wins the tie.
  for (int i = 0; i < 10; ++i) made.push_back(dt::LineSeg(10.0 * i, 100, 10.0 * i + 8, 100, 1));
  for (int i = 0; i < 10; ++i) made.push_back(dt::LineSeg(10.0 * i, 100, 10.0 * i + 8, 100, 1));
  dt::Line(0, 57, 30);  // measured everywhere
  ExpectScanAnswers("drawn");

  // Each stage changes fewer objects than the drawing holds, so the index follows them rather than
  // being made anew.
  for (int i = 0; i < 300; i += 5) ASSERT_TRUE(dt::MoveObj(made[i], at(-60, 60), at(-60, 60)));
  ExpectScanAnswers("moved");
  for (int i = 1; i < 300; i += 7) ASSERT_TRUE(dt::RotateObj(made[i], 100, 100, at(0, 360)));
  for (int i = 2; i < 300; i += 11) ASSERT_NE(dt::SymmetryObj(made[i], 0, 0, 200, 200, i % 2 == 0), 0);
  // A record written anew: the circle jumps far from where it was filed.
  dt::CircleParam circle{};
  ASSERT_EQ(dt::GetObjParam(made[1], &circle, sizeof circle, 0), dt::CIRCLE_OBJ);
  circle.xc = 190 - circle.xc, circle.yc = 5;
  ASSERT_TRUE(dt::SetObjParam(made[1], &circle, sizeof circle, 0));
  ExpectScanAnswers("rotated, mirrored and changed");

  // Macros drawn whole, then grown by objects that were top-level, then moved with their parts.
  dt::Macro(0);
  dt::LineSeg(150, 150, 170, 150, 1);
  dt::Circle(160, 160, 5, 1);
  const dt::reference macro = dt::EndObj();
  ASSERT_EQ(dt::FindObjectNear(160, 150, 0.1), macro);  // filed before it grows
  for (int i = 5; i < 60; i += 5) ASSERT_TRUE(dt::AddObjectToMacro(macro, made[i]));
  ExpectScanAnswers("parts joined a macro");
  ASSERT_TRUE(dt::MoveObj(macro, -40, 25));
  ExpectScanAnswers("a macro moved");

  // Deleted objects, a deleted macro with its parts, and replacements drawn where others were.
  for (int i = 100; i < 200; i += 4) {
    ASSERT_TRUE(dt::DeleteObj(made[i]));
    made[i] = draw(i);
  }
  ASSERT_TRUE(dt::DeleteObj(macro));
  for (int i = 201; i < 260; i += 4) ASSERT_TRUE(dt::DeleteObj(made[i]));
  ExpectScanAnswers("deleted and replaced");

  // A second document changed meanwhile has an index of its own; the first one's is kept.
  const dt::reference other = NewSheet();
  for (int i = 0; i < 50; ++i) draw(i);
  ExpectScanAnswers("the second document");
  ASSERT_TRUE(dt::SetActiveDocument(doc_));
  for (int i = 260; i < 300; i += 3) ASSERT_TRUE(dt::MoveObj(made[i], 5, -5));
  ExpectScanAnswers("back in the first");
  ASSERT_TRUE(dt::CloseDocument(other));

  // Reopened: the same objects under the references the file keeps.
  const fs::path file = dir_ / "picks.hdw";
  ASSERT_TRUE(dt::SaveDocument(doc_, file.string()));
  ASSERT_TRUE(dt::CloseDocument(doc_));
  ASSERT_NE(dt::OpenDocument(file.string(), false), 0);
  ExpectScanAnswers("reopened");
  for (int i = 0; i < 100; ++i) draw(i);
  ExpectScanAnswers("drawn into the reopened one");
}

TEST_F(PickIndexSession, ObjectsGrowingFarBeyondTheFirstCellAreStillFound) {
  // The first look sees tiny objects only; hundreds of long ones follow.
  for (int i = 0; i < 5; ++i) dt::Point(i * 0.01, 0, 0);
  EXPECT_NE(dt::FindObjectNear(0, 0, 0.001), 0);
  for (int i = 0; i < 400; ++i) dt::LineSeg(0, i * 0.5, 200, i * 0.5 + 3, 1);
  ExpectScanAnswers("long lines after points", 13.7);
}

}  // namespace
