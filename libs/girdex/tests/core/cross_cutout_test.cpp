// The cross joint's cut-out whichever way its lines run: every cross example with its members made in
// either order, each line drawn either way, the drawing turned by 0 to 180 degrees with its
// coordinates rounded as typed, keeps the cut-out of the shipped run on the cut member.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "example_runs.h"

namespace girdex::testing {
namespace {

constexpr int kCrossCommand = 4;
constexpr std::size_t kCutFromOffset = 103;  // the cross record after the joint header
constexpr double kCutGap = 15;

struct Cutout {
  double from = 0, to = 0;
  std::size_t memberSegments = 0;  // the members' outline segments, the cut-out's included
};

Cutout CutoutOf(const nlohmann::json& doc) {
  Cutout c;
  std::vector<long long> members;
  for (const nlohmann::json& o : doc["objects"]) {
    if (o["kind"] != "macro" || o["owner"] != 0) continue;
    if (o["data"]["command"] == 1) members.push_back(o["ref"].get<long long>());
    if (o["data"]["command"] != kCrossCommand) continue;
    const std::string hex = o["data"]["params"];
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    float f[2] = {};
    if (bytes.size() >= kCutFromOffset + sizeof f) std::memcpy(f, bytes.data() + kCutFromOffset, sizeof f);
    c.from = f[0];
    c.to = f[1];
  }
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] == "segment" && std::find(members.begin(), members.end(), o["owner"].get<long long>()) != members.end())
      ++c.memberSegments;
  return c;
}

// The script with the steps of its first two members (from one member pick to the next) swapped.
void SwapFirstTwoMembers(nlohmann::json& script) {
  nlohmann::json& input = script["input"];
  std::vector<std::size_t> picks;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const nlohmann::json& s = input[i];
    if (s.value("request", "") != "cursor") continue;
    if (s.value("cancel", false)) {
      picks.push_back(i);
      break;
    }
    picks.push_back(i);
  }
  ASSERT_GE(picks.size(), 3u);
  nlohmann::json swapped = nlohmann::json::array();
  for (std::size_t i = 0; i < picks[0]; ++i) swapped.push_back(input[i]);
  for (std::size_t i = picks[1]; i < picks[2]; ++i) swapped.push_back(input[i]);
  for (std::size_t i = picks[0]; i < picks[1]; ++i) swapped.push_back(input[i]);
  for (std::size_t i = picks[2]; i < input.size(); ++i) swapped.push_back(input[i]);
  input = swapped;
}

struct CrossExample {
  const char* name;
  double flange;
};

void PrintTo(const CrossExample& e, std::ostream* os) { *os << e.name; }

class CrossCutout : public ExampleRuns, public ::testing::WithParamInterface<CrossExample> {};

TEST_P(CrossCutout, KeepsItsCutOutWhicheverWayItsLinesRunAndHoweverTurned) {
  const CrossExample& e = GetParam();
  ASSERT_TRUE(Run("shipped", e.name, {}, nlohmann::json::array(), nlohmann::json::array()).ok);
  const Cutout shipped = CutoutOf(ReadJson(folder / "out.hdw"));
  ASSERT_NEAR(shipped.to - shipped.from, e.flange + 2 * kCutGap, 1e-3);
  // The two middle lines are the drawing's first two objects.
  const std::vector<std::vector<int>> directions = {{}, {0}, {1}, {0, 1}};
  for (const bool swapped : {false, true})
    for (const std::vector<int>& reversed : directions)
      for (const double angle : {0.0, 45.0, 90.0, 135.0, 180.0}) {
        SCOPED_TRACE(::testing::Message() << (swapped ? "members swapped" : "members as shipped") << ", lines reversed "
                                          << reversed.size() << (reversed.empty() ? "" : reversed[0] == 0 ? " first" : " second")
                                          << ", turned " << angle);
        Turn t = Turn::By(angle);
        t.decimals = 6;
        if (!reversed.empty()) {
          t.reverse = true;
          t.only = reversed;
        }
        const auto run = Run("turned", e.name, t, nlohmann::json::array(), nlohmann::json::array(),
                             swapped ? SwapFirstTwoMembers : std::function<void(nlohmann::json&)>{});
        ASSERT_TRUE(run.ok) << run.error;
        const Cutout c = CutoutOf(ReadJson(folder / "out.hdw"));
        EXPECT_NEAR(c.to - c.from, e.flange + 2 * kCutGap, 1e-3) << "from " << c.from << " to " << c.to;
        EXPECT_EQ(c.memberSegments, shipped.memberSegments);
      }
}

INSTANTIATE_TEST_SUITE_P(Examples, CrossCutout,
                         ::testing::Values(CrossExample{"girdex-joint-cross", 75}, CrossExample{"girdex-joint-cross-flanges", 50},
                                           CrossExample{"girdex-joint-cross-polyline", 75}),
                         [](const ::testing::TestParamInfo<CrossExample>& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace girdex::testing
