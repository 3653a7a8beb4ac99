#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

// A dimension chain the host turned or mirrored, then edited with OK and nothing changed: it stays in
// its own frame, each size along the turned line and measuring what it labels.
class DimChainFramesTest : public testing::SymdocTest {
 protected:
  static nlohmann::json Example(const std::string& name) {
    std::ifstream in(std::string(SYMDOC_EXAMPLES_DIR) + "/" + name + ".json");
    return nlohmann::json::parse(in);
  }
  void Run(const std::string& name, const nlohmann::json& script) {
    const auto folder = Settings().parent_path();
    std::ofstream(folder / (name + ".json")) << script.dump();
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript((folder / (name + ".json")).string(), (folder / ("run-" + name)).string(),
                                              true, log);
    ASSERT_TRUE(run.ok) << name << ": " << run.error << "\n" << log.str();
  }
};

host::Pt Turned(host::Pt p, host::Pt about, double degrees) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  return {about.x + (p.x - about.x) * c - (p.y - about.y) * s, about.y + (p.x - about.x) * s + (p.y - about.y) * c};
}

host::Pt Mirrored(host::Pt p, host::Pt a, host::Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  return {2 * (a.x + t * dx) - p.x, 2 * (a.y + t * dy) - p.y};
}

TEST_F(DimChainFramesTest, AnEditAfterATurnOrAMirrorKeepsEverySizeOnItsPoints) {
  // The examples' chain: points at x 60, 100, 160, 190, 270 on y = 150, its extension lines ending 4 mm
  // short of the dimension line at y = 120, so each size's measured points as made stand at y = 124.
  const double xs[] = {60, 100, 160, 190, 270};
  const double sizes[] = {40, 60, 30, 80};
  const char* labels[] = {"40", "ось 60", "", "80"};
  struct Case {
    std::string name;
    nlohmann::json script;
    std::function<host::Pt(host::Pt)> moved;
    double angle;  // the chain's direction afterwards
  };
  nlohmann::json turned90 = Example("symdoc-13-dimchain-turn-edit");
  for (auto& c : turned90["commands"])
    if (c.is_object() && c.contains("rotate")) c["angle"] = 90, c["about"] = {160, 150};
  const Case cases[] = {
      {"turned 30 degrees", Example("symdoc-13-dimchain-turn-edit"), [](host::Pt p) { return Turned(p, {100, 150}, 30); },
       30},
      {"turned 90 degrees", turned90, [](host::Pt p) { return Turned(p, {160, 150}, 90); }, 90},
      // The mirror line runs at about 30 degrees: the chain along 0 degrees comes to run along twice that.
      {"mirrored in a slanted line", Example("symdoc-13-dimchain-mirror-slanted-edit"),
       [](host::Pt p) { return Mirrored(p, {-8.2, 50}, {338.2, 250}); }, 2 * std::atan2(200, 346.4) * 180 / M_PI},
  };
  constexpr double kNear = 1e-6;
  for (const Case& c : cases) {
    Run("chain", c.script);
    std::vector<const host::DimensionData*> dims;
    const host::MacroData* chain = nullptr;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* d = std::get_if<host::DimensionData>(&o.data)) dims.push_back(d);
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == 13) chain = m;
    }
    ASSERT_NE(chain, nullptr) << c.name;
    EXPECT_NEAR(std::remainder(chain->angle - c.angle, 360), 0, 1e-6) << c.name << ": the frame keeps its turn";
    ASSERT_EQ(dims.size(), 4u) << c.name;
    const double u = c.angle * M_PI / 180;
    for (std::size_t k = 0; k < dims.size(); ++k) {
      const host::DimensionData& d = *dims[k];
      const host::Pt p1 = c.moved({xs[k], 124}), p2 = c.moved({xs[k + 1], 124});
      EXPECT_NEAR(d.p1.x, p1.x, kNear) << c.name << " size " << k;
      EXPECT_NEAR(d.p1.y, p1.y, kNear) << c.name << " size " << k;
      EXPECT_NEAR(d.p2.x, p2.x, kNear) << c.name << " size " << k;
      EXPECT_NEAR(d.p2.y, p2.y, kNear) << c.name << " size " << k;
      // Measured along the chain's line, the size is what its text says.
      EXPECT_NEAR((d.p2.x - d.p1.x) * std::cos(u) + (d.p2.y - d.p1.y) * std::sin(u), sizes[k], kNear) << c.name;
      EXPECT_NEAR(std::remainder(d.angle - c.angle, 360), 0, 1e-6) << c.name << " size " << k;
      ASSERT_FALSE(d.text.items.empty()) << c.name;
      EXPECT_EQ(d.text.items[0].text, labels[k]) << c.name << " size " << k;
    }
  }
}

// Points added (command 14) to a chain the host mirrored go where the mirror of the unmirrored addition
// puts them: the dimension line stays on its side of the points and the chain stays mirrored.
TEST_F(DimChainFramesTest, PointsAddedToAMirroredChainKeepItsFrame) {
  struct Drawn {
    std::vector<host::DimensionData> dims;
    bool mirrored = false;
  };
  const auto drawn = [] {
    Drawn out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* d = std::get_if<host::DimensionData>(&o.data)) out.dims.push_back(*d);
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == 13) out.mirrored = m->mirrored;
    }
    return out;
  };
  const nlohmann::json mirror = nlohmann::json::array(
      {nlohmann::json{{"select", {1}}}, nlohmann::json{{"mirror", {0, 135, 100, 135}}}});
  nlohmann::json addedThenMirrored = Example("symdoc-14-addpoints");
  addedThenMirrored["commands"] = {13, 14, mirror[0], mirror[1]};
  Run("added-then-mirrored", addedThenMirrored);
  const Drawn expected = drawn();
  // The same clicks mirrored in y = 135: the pick on the chain and the two points added.
  nlohmann::json mirroredThenAdded = Example("symdoc-14-addpoints");
  mirroredThenAdded["commands"] = {13, mirror[0], mirror[1], 14};
  auto& input = mirroredThenAdded["input"];
  for (std::size_t i = 7; i < input.size(); ++i)
    if (input[i].contains("value") && input[i]["value"].contains("pick"))
      input[i]["value"]["pick"][1] = 270 - input[i]["value"]["pick"][1].get<double>();
  Run("mirrored-then-added", mirroredThenAdded);
  const Drawn got = drawn();
  EXPECT_TRUE(expected.mirrored);
  EXPECT_TRUE(got.mirrored);
  ASSERT_EQ(got.dims.size(), 3u);
  ASSERT_EQ(got.dims.size(), expected.dims.size());
  constexpr double kNear = 1e-6;
  for (std::size_t k = 0; k < got.dims.size(); ++k) {
    EXPECT_NEAR(got.dims[k].p1.x, expected.dims[k].p1.x, kNear) << k;
    EXPECT_NEAR(got.dims[k].p1.y, expected.dims[k].p1.y, kNear) << k << ": the dimension line's side";
    EXPECT_NEAR(got.dims[k].p2.x, expected.dims[k].p2.x, kNear) << k;
    EXPECT_NEAR(got.dims[k].p2.y, expected.dims[k].p2.y, kNear) << k;
    EXPECT_NEAR(got.dims[k].dy, expected.dims[k].dy, kNear) << k;
    EXPECT_EQ(got.dims[k].text.items.at(0).text, expected.dims[k].text.items.at(0).text) << k;
  }
}

}  // namespace
}  // namespace symdoc
