// What the library stores in its blocks after a session through the host: a copied element's
// insertion point and a copied chain's joints, and the pieces of runs whose bad points were refused.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/session_run.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "utilnet/commands/library_objects.h"
#include "utilnet/elements/element.h"
#include "utilnet/items/segment.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

class StoredAfterSessions : public testing::InstalledSessionTest {
 protected:
  // Runs the example as drafton run does (into run/<folder>, the example's name by default); its
  // document stays the active one.
  void RunExample(const std::string& name, const std::string& folder = {}) {
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(platform::ExtractFilePath(UTILNET_EXAMPLE) + name + ".json",
                                              (folder_ / "run" / (folder.empty() ? name : folder)).string(), true, log);
    ASSERT_TRUE(run.ok) << run.error << "\n" << log.str();
  }

  static std::vector<dt::reference> MacrosOf(int command) {
    std::vector<dt::reference> found;
    for (const dt::reference m : host::LibraryMacros())
      if (GetObjectCommand(m, command) != -1) found.push_back(m);
    return found;
  }
};

TEST_F(StoredAfterSessions, ACopyStoresItsOriginalsInsertionPointMovedAndItsJointsConnected) {
  ASSERT_NO_FATAL_FAILURE(RunExample("utilnet-4-specification-copy"));
  const auto valves = MacrosOf(6);
  ASSERT_EQ(valves.size(), 2u);
  const CElement original(6, valves[0]), copy(6, valves[1]);
  // Clicked at (150, 161) on the pipe's axis: the base point, not the macro's origin (240, 160).
  EXPECT_EQ(original.elemPar.basePoint.pos, coord(150, 160));
  EXPECT_EQ(copy.elemPar.basePoint.pos, coord(150, 100)) << "copied by (0, -60)";
  EXPECT_EQ(copy.elemPar.angle, original.elemPar.angle);

  int chains = 0;
  for (const dt::reference m : MacrosOf(2)) {
    const CSegment pipe(m);
    const auto& pieces = pipe.segPar.pieces;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i - 1].end.link, pieces[i].start.id) << "joint " << i << " of macro " << m;
      EXPECT_EQ(pieces[i].start.link, pieces[i - 1].end.id) << "joint " << i << " of macro " << m;
      ++chains;
    }
  }
  EXPECT_EQ(chains, 2) << "the corner of the pipe's second part and of its copy";
}

TEST_F(StoredAfterSessions, RefusedPointsLeaveNoStoredPointBeyondTheGivenOnes) {
  struct Case {
    const char* example;
    std::vector<coord> given;  // the pieces' points, in order
  } const cases[] = {
      {"utilnet-2-negative-length", {{60, 150}, {200, 150}, {350, 150}}},
      {"utilnet-2-turn-back", {{60, 150}, {250, 150}, {250, 220}, {240, 150}}},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(RunExample(c.example));
    const auto pipes = MacrosOf(2);
    ASSERT_EQ(pipes.size(), 1u) << c.example;
    const CSegment pipe(pipes[0]);
    const auto& pieces = pipe.segPar.pieces;
    ASSERT_EQ(pieces.size() + 1, c.given.size()) << c.example;
    const double h = pipe.segPar.diameter / 2;
    coord low = c.given[0], high = c.given[0];
    for (const coord& p : c.given) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].start.pos, c.given[i]) << c.example << ", piece " << i;
      EXPECT_EQ(pieces[i].end.pos, c.given[i + 1]) << c.example << ", piece " << i;
      for (const coord& corner : pieces[i].corners) {
        EXPECT_TRUE(corner.x >= low.x - h - kTolerance && corner.x <= high.x + h + kTolerance &&
                    corner.y >= low.y - h - kTolerance && corner.y <= high.y + h + kTolerance)
            << c.example << ", piece " << i << ": corner (" << corner.x << ", " << corner.y << ")";
      }
    }
  }
}

// The copy example rebuilds through the host's automation object, which loads the library again.
// A second run in the same process, the first one's folder gone, starts afresh: its settings go to
// its own folder, not to the folder the first run's library wrote.
TEST_F(StoredAfterSessions, ASecondRunInTheProcessKeepsNothingOfTheFirst) {
  ASSERT_NO_FATAL_FAILURE(RunExample("utilnet-4-specification-copy", "first"));
  std::filesystem::remove_all(folder_ / "run" / "first");
  ASSERT_NO_FATAL_FAILURE(RunExample("utilnet-4-specification-copy", "second"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "run" / "second" / "settings" / "Utilnet.cfg"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "run" / "first"));
}

}  // namespace
}  // namespace utilnet
