#include "turn_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "judging.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Macro(int ref, int view, double x, double y, double angle) {
  return {{"ref", ref}, {"owner", 0}, {"kind", "macro"}, {"view", view},
          {"data", {{"library", "Vent\\Vent.dtw"}, {"command", 15}, {"placement", {x, y}}, {"angle", angle}}}};
}

class RoadTurn : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("road-turn-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // A sheet with the system view and a detail view at (300, 235) drawn 2:1 (or where `detail` puts it).
  road::Canon Read(const json& objects, const json& detail = {{"x", 300.0}, {"y", 235.0}, {"angle", 0.0}}) {
    const json views = json::array({{{"ref", 2}, {"number", 0}, {"x", 0.0}, {"y", 0.0}, {"scale", 1.0}, {"angle", 0.0}},
                                    {{"ref", 117}, {"number", 1}, {"x", detail["x"]}, {"y", detail["y"]}, {"scale", 2.0},
                                     {"angle", detail["angle"]}}});
    std::ofstream(dir_ / "doc.hdw") << json{{"objects", objects}, {"views", views}, {"currentView", 2}}.dump();
    std::string error;
    auto c = road::ReadCanon(dir_ / "doc.hdw", &error);
    EXPECT_TRUE(c) << error;
    return c ? *c : road::Canon{};
  }
  fs::path dir_;
};

TEST_F(RoadTurn, EveryMacroStandsWhereTheUnturnedDrawingTurnedPutsIt) {
  // A fan, its insert, and a detail view's marker at (10, 0) of its view: (320, 235) on the sheet.
  const road::Canon before = Read(json::array({Macro(1, 2, 100, 100, 0), Macro(2, 2, 150, 100, 0), Macro(3, 117, 10, 0, 0)}));
  const road::TurnAbout turn{500, 0, 90};
  const json turnedFan = Macro(1, 2, 400, -400, 90), turnedInsert = Macro(2, 2, 400, -350, 90);
  const json turnedMarker = Macro(3, 117, -17.5, -207.5, 90);
  EXPECT_TRUE(road::TurnedPositionFindings(before, Read(json::array({turnedFan, turnedInsert, turnedMarker})), turn, "turned").empty());

  // The insert turned once with its fan and once on its own: off the fan.
  const road::Findings f =
      road::TurnedPositionFindings(before, Read(json::array({turnedFan, Macro(2, 2, 850, -100, 180), turnedMarker})), turn, "turned");
  ASSERT_EQ(f.size(), 2u) << road::Shown(f);
  EXPECT_EQ(f[0].object, "macro 2");
  EXPECT_EQ(f[0].what, "off its turned place");
  EXPECT_EQ(f[1].what, "turned otherwise");
  EXPECT_FALSE(road::Judge("turn 90", f, {}, {}).ok);

  // The marker turned about the point taken in its own view's frame.
  const road::Findings g = road::TurnedPositionFindings(
      before, Read(json::array({turnedFan, turnedInsert, Macro(3, 117, 500 + 0, -490, 90)})), turn, "turned");
  ASSERT_EQ(g.size(), 1u) << road::Shown(g);
  EXPECT_EQ(g[0].object, "macro 3");
}

// A drawn macro of the detail view: a hatched square, its pattern starting at the view's origin.
json HatchedSquare(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
  const auto side = [](double ax, double ay, double bx, double by) {
    return json{{"kind", "segment"}, {"segment", {{"a", {ax, ay}}, {"b", {bx, by}}}}};
  };
  return json::array(
      {Macro(1, 117, 0, 0, 0),
       {{"ref", 5}, {"owner", 1}, {"kind", "hatch"}, {"view", 117},
        {"data", {{"angle", 45.0}, {"origin", {0.0, 0.0}}, {"step", 3.0},
                  {"boundary", {side(x0, y0, x1, y1), side(x1, y1, x2, y2), side(x2, y2, x3, y3), side(x3, y3, x0, y0)}}}}}});
}

TEST_F(RoadTurn, ADrawnMacroIsFoundOnTheSheetWhereverItsViewNowStands) {
  // The square (10, 0)-(20, 10) of the detail view spans (320, 235)-(340, 255) on the sheet; turned by
  // 90 about (500, 0) it spans (245, -180)-(265, -160).
  const road::Canon before = Read(HatchedSquare(10, 0, 20, 0, 20, 10, 10, 10));
  const road::TurnAbout turn{500, 0, 90};
  // Turned in its view, the pattern's start left where it was.
  EXPECT_TRUE(road::TurnedPositionFindings(before, Read(HatchedSquare(-17.5, -207.5, -17.5, -197.5, -27.5, -197.5, -27.5, -207.5)), turn, "turned").empty());
  // Drawn again where it was in a view its library placed anew at (245, -180), turned by 90: the same place.
  const json moved = {{"x", 245.0}, {"y", -180.0}, {"angle", 90.0}};
  EXPECT_TRUE(road::TurnedPositionFindings(before, Read(HatchedSquare(0, -10, 10, -10, 10, 0, 0, 0), moved), turn, "edited").empty());
  // Drawn again where it was before the turn in the unmoved view: off.
  const road::Findings f = road::TurnedPositionFindings(before, Read(HatchedSquare(10, 0, 20, 0, 20, 10, 10, 10)), turn, "edited");
  ASSERT_EQ(f.size(), 1u) << road::Shown(f);
  EXPECT_EQ(f[0].what, "off its turned place");
}

// A level mark of the drawing view: its level line from the marked point (x, y) 30 along `angle`
// degrees, its leader up 5 and a shelf, the value above; its base at y 0 with the value 0.
json LevelMark(double x, double y, double angle, const std::string& value) {
  const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
  const auto at = [&](double u, double v) { return json::array({x + u * c - v * s, y + u * s + v * c}); };
  json values = json::array();
  for (int i = 0; i < 18; ++i) values.push_back({{"kind", 7}, {"double", 0.0}});
  const auto segment = [&](int ref, double u0, double v0, double u1, double v1) {
    return json{{"ref", ref}, {"owner", 1}, {"kind", "segment"}, {"view", 2}, {"data", {{"a", at(u0, v0)}, {"b", at(u1, v1)}}}};
  };
  return json::array(
      {{{"ref", 1}, {"owner", 0}, {"kind", "macro"}, {"view", 2},
        {"data", {{"library", "Symdoc\\Symdoc.dtw"}, {"command", 31}, {"placement", {x, y}}, {"angle", angle},
                  {"userParams", {{"values", values}}}}}},
       segment(2, 0, 0, 30, 0), segment(3, 30, 0, 30, 5), segment(4, 30, 5, 50, 5),
       {{"ref", 5}, {"owner", 1}, {"kind", "text"}, {"view", 2},
        {"data", {{"p", at(34, 6)}, {"angle", angle}, {"lines", {{{"items", {{{"text", value}}}}}}}}}}});
}

TEST_F(RoadTurn, ALevelMarkDrawnLevelAgainIsFoundByItsMarkedPointAndTheHeightItShows) {
  // The mark at (100, 200) shows +0.200; turned by 30 about (500, 0) its point stands at
  // (53.59, -26.79), where, drawn level again, it shows -0.027.
  const road::Canon before = Read(LevelMark(100, 200, 0, "+0.200"));
  const road::TurnAbout turn{500, 0, 30};
  const double px = 500 + (100 - 500) * std::cos(M_PI / 6) - 200 * std::sin(M_PI / 6);
  const double py = (100 - 500) * std::sin(M_PI / 6) + 200 * std::cos(M_PI / 6);
  // Turned with the drawing, it is where the turn put it.
  EXPECT_TRUE(road::TurnedPositionFindings(before, Read(LevelMark(px, py, 30, "+0.200")), turn, "turned").empty());
  char height[16];
  std::snprintf(height, sizeof height, "%.3f", py * 0.001);
  EXPECT_TRUE(road::TurnedPositionFindings(before, Read(LevelMark(px, py, 0, height)), turn, "edited").empty())
      << road::Shown(road::TurnedPositionFindings(before, Read(LevelMark(px, py, 0, height)), turn, "edited"));
  // Level, but showing the height it had, or drawn level from where its point stood before the turn.
  const road::Findings value = road::TurnedPositionFindings(before, Read(LevelMark(px, py, 0, "+0.200")), turn, "edited");
  ASSERT_EQ(value.size(), 1u) << road::Shown(value);
  EXPECT_EQ(value[0].what, "value otherwise");
  const road::Findings place = road::TurnedPositionFindings(before, Read(LevelMark(100, 200, 0, "+0.200")), turn, "edited");
  ASSERT_EQ(place.size(), 1u) << road::Shown(place);
  EXPECT_EQ(place[0].what, "off its turned place");
  // A turned mark whose line no longer runs along the sheet is judged by its drawing.
  const road::Findings slanted = road::TurnedPositionFindings(before, Read(LevelMark(px, py, 10, height)), turn, "edited");
  ASSERT_EQ(slanted.size(), 1u) << road::Shown(slanted);
  EXPECT_EQ(slanted[0].what, "off its turned place");
  EXPECT_NE(slanted[0].text.find("its drawing spans"), std::string::npos);
}

}  // namespace
