// The host's steps on the whole drawing, as a user takes them: selected whole, turned, mirrored, its
// hot points dragged where they stand, moved. Each drawing is compared with the same drawing before
// the steps, carried by them on the sheet: every line the runs and elements draw, their joints'
// mitres included, and every joint still joined.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/session_run.h"
#include "hostapi/object_reads.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "utilnet/commands/library_objects.h"
#include "utilnet/items/segment.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

struct Line {
  coord a, b;
};

struct Drawn {
  std::vector<Line> lines;  // every line of every library macro
  int joinedEnds = 0;       // the runs' ends joined to a neighbour
};

using Carry = std::function<coord(const coord&)>;

coord Turned(const coord& p, const coord& about, double degrees) {
  coord q = p;
  q.Rotate(about, degrees);
  return q;
}

class WholeDrawingSteps : public testing::InstalledSessionTest {
 protected:
  // The example with its library commands and only the first `hostSteps` of the host's steps after
  // them, run as drafton run does; what its library macros draw.
  Drawn RunWithSteps(const std::string& example, std::size_t hostSteps) {
    std::ifstream in(platform::ExtractFilePath(UTILNET_EXAMPLE) + example + ".json");
    nlohmann::json script = nlohmann::json::parse(in);
    nlohmann::json commands = nlohmann::json::array();
    std::size_t steps = 0;
    for (const auto& c : script["commands"])
      if (c.is_number() || steps++ < hostSteps) commands.push_back(c);
    script["commands"] = commands;
    const std::string name = example + "-" + std::to_string(hostSteps);
    script["save"] = name + ".hdw";
    script["render"] = name + ".png";
    const std::filesystem::path file = folder_ / (name + ".json");
    std::ofstream(file) << script.dump();
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(file.string(), (folder_ / "run" / name).string(), true, log);
    EXPECT_TRUE(run.ok) << name << ": " << run.error << "\n" << log.str();
    Drawn drawn;
    for (const dt::reference m : host::LibraryMacros()) {
      for (const dt::SegmentOf& s : dt::SegmentsOf(m))
        drawn.lines.push_back({{s.param.x1, s.param.y1}, {s.param.x2, s.param.y2}});
      if (GetObjectCommand(m, 2) == -1) continue;
      const CSegment pipe(m);
      for (const CElementLine& piece : pipe.segPar.pieces) drawn.joinedEnds += !piece.start.IsFree() + !piece.end.IsFree();
    }
    return drawn;
  }
};

// Each line of `before` carried is drawn once in `after`, and nothing else is.
void ExpectCarried(const Drawn& before, const Drawn& after, const Carry& carry, const std::string& what) {
  constexpr double kNear = 1e-6;
  const auto same = [&](const coord& p, const coord& q) { return std::fabs(p.x - q.x) < kNear && std::fabs(p.y - q.y) < kNear; };
  std::vector<bool> taken(after.lines.size(), false);
  for (const Line& l : before.lines) {
    const Line c{carry(l.a), carry(l.b)};
    bool found = false;
    for (std::size_t i = 0; i < after.lines.size() && !found; ++i) {
      const Line& d = after.lines[i];
      if (taken[i] || !((same(c.a, d.a) && same(c.b, d.b)) || (same(c.a, d.b) && same(c.b, d.a)))) continue;
      taken[i] = found = true;
    }
    EXPECT_TRUE(found) << what << ": no line (" << c.a.x << ", " << c.a.y << ")-(" << c.b.x << ", " << c.b.y << ")";
  }
  EXPECT_EQ(after.lines.size(), before.lines.size()) << what;
  EXPECT_EQ(after.joinedEnds, before.joinedEnds) << what << ": joined ends";
}

TEST_F(WholeDrawingSteps, TheDrawingStandsAsBeforeCarriedByTheSteps) {
  const Carry turn30 = [](const coord& p) { return Turned(p, {275, 80}, 30); };
  const Carry mirrored = [](const coord& p) { return coord{400 - p.x, p.y}; };
  const Carry mirroredMoved = [](const coord& p) { return coord{420 - p.x, p.y + 20}; };
  struct Case {
    const char* example;
    std::size_t hostSteps;
    Carry carry;
    const char* what;
  } const cases[] = {
      // Two runs joined at a corner (one bent), a valve on a third: turned as one by 30 degrees.
      {"utilnet-12-join-turn30", 2, turn30, "turned by 30 degrees"},
      // The split runs mirrored in the line through the middle one, which stands on it.
      {"utilnet-10-split-mirror-drag-move", 2, mirrored, "mirrored in the middle run's line"},
      // Their ends' hot points dragged by nothing change nothing.
      {"utilnet-10-split-mirror-drag-move", 8, mirrored, "mirrored and dragged by nothing"},
      // And the whole drawing moved moves as it stands.
      {"utilnet-10-split-mirror-drag-move", 10, mirroredMoved, "mirrored, dragged by nothing and moved"},
  };
  for (const Case& c : cases) {
    const Drawn before = RunWithSteps(c.example, 0);
    ASSERT_GT(before.joinedEnds, 0) << c.example;
    ExpectCarried(before, RunWithSteps(c.example, c.hostSteps), c.carry, std::string(c.example) + ", " + c.what);
  }
}

}  // namespace
}  // namespace utilnet
