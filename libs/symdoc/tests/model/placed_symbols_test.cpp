#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "symdoc/levels/level_mark.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

// Symbols placed as a user places them, in every direction and with the texts users type, through
// drafton run.
class PlacedSymbolsTest : public testing::SymdocTest {
 protected:
  void Run(const std::string& name, const nlohmann::json& script) {
    const auto folder = Settings().parent_path();
    std::ofstream(folder / (name + ".json")) << script.dump();
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript((folder / (name + ".json")).string(), (folder / ("run-" + name)).string(),
                                              true, log);
    ASSERT_TRUE(run.ok) << name << ": " << run.error << "\n" << log.str();
  }
  static nlohmann::json Script(int command, nlohmann::json input) {
    return {{"document", {{"new", "sheet"}, {"format", "A3"}, {"orientation", "landscape"}}},
            {"library", "Symdoc"},
            {"commands", {command}},
            {"input", std::move(input)}};
  }
  static nlohmann::json Pick(double x, double y) { return {{"request", "cursor"}, {"value", {{"pick", {x, y}}}}}; }
  static nlohmann::json Cancel() { return {{"request", "cursor"}, {"cancel", true}}; }
  // The first top-level macro of the command.
  static const host::Object* Macro(int command) {
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      if (m && m->command == command && !o.owner) return &o;
    }
    return nullptr;
  }
  static std::vector<const host::Object*> Parts(const host::Object& macro) {
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.owner == macro.ref) out.push_back(&o);
    return out;
  }
  static std::vector<host::SegmentData> Segments(const host::Object& macro, int style) {
    std::vector<host::SegmentData> out;
    for (const host::Object* o : Parts(macro))
      if (const auto* s = std::get_if<host::SegmentData>(&o->data); s && o->style == style) out.push_back(*s);
    return out;
  }
};

constexpr double kNear = 1e-6;

// The value and the note sit over and under the shelf, both clear of the leader, and the shelf is as
// long as the wider of them (plus B and 2): a short Cyrillic note takes fewer characters than bytes.
TEST_F(PlacedSymbolsTest, ALevelMarksShelfCarriesItsWidestTextClearOfTheLeader) {
  constexpr double kB = 4;
  const char* notes[] = {"пол", "abc", "отметка чистого пола", "finished floor"};
  for (const char* note : notes) {
    for (const double shelfX : {160.0, 240.0}) {
      Run("level", Script(31, {Pick(200, 150), Pick(shelfX, 138), {{"form", "CdialAct"}},
                               {{"type", "#6000"}, {"text", "0.000"}}, {{"type", "#9015"}, {"text", note}},
                               {{"click", "#1"}}, Cancel()}));
      const host::Object* mark = Macro(31);
      ASSERT_NE(mark, nullptr) << note;
      std::vector<std::pair<std::string, double>> texts;  // the note first, then the value
      for (const host::Object* o : Parts(*mark))
        if (const auto* t = std::get_if<host::TextData>(&o->data)) texts.push_back({t->lines[0].items[0].text, t->p.x});
      ASSERT_EQ(texts.size(), 2u) << note;
      const auto thin = Segments(*mark, 2);
      ASSERT_GE(thin.size(), 3u);
      const double leaderX = thin[1].a.x, shelf = std::fabs(thin[2].b.x - thin[2].a.x);
      BindToSheet();
      const double noteWidth = MeasureTextLength(texts[0].first, CFontParams{});
      const double valueWidth = MeasureTextLength(texts[1].first, CFontParams{});
      const std::string where = std::string(note) + (shelfX < 200 ? ", shelf left" : ", shelf right");
      EXPECT_EQ(texts[1].first, "0.000") << where;
      EXPECT_NEAR(shelf, std::max(noteWidth, valueWidth) + kB + 2, 1e-6) << where;
      const double widths[] = {noteWidth, valueWidth};
      for (int i = 0; i < 2; ++i) {
        const double start = texts[i].second, end = start + widths[i];
        if (shelfX < 200) {
          EXPECT_LE(end, leaderX - kB + kNear) << where << ": " << texts[i].first;
        } else {
          EXPECT_GE(start, leaderX + kB - kNear) << where << ": " << texts[i].first;
        }
      }
      EXPECT_NEAR(texts[0].second + noteWidth / 2, texts[1].second + valueWidth / 2, kNear) << where << ": centred";
    }
  }
}

// Both arrows of a section line look to one side, the side of label 2, whichever way the line was
// drawn; dragging label 2 over turns them both.
TEST_F(PlacedSymbolsTest, ASectionLinesArrowsLookToTheSideOfLabelTwo) {
  struct Case {
    double x0, y0, x1, y1;
    double lookX, lookY;  // where the arrows look as drawn
  } cases[] = {{100, 150, 250, 150, 0, 1},
               {250, 150, 100, 150, 0, 1},
               {175, 80, 175, 230, 1, 0},
               {175, 230, 175, 80, 1, 0}};
  for (const Case& c : cases) {
    for (const bool dragged : {false, true}) {
      nlohmann::json input = {{{"form", "CDialogSection"}}, {{"click", "#1"}}, Pick(c.x0, c.y0), Pick(c.x1, c.y1), Cancel()};
      nlohmann::json script = Script(20, input);
      // Label 2 stands at the last vertex + (10, 10); taken over to the other side of the line.
      const double lx = c.x1 + (c.lookX == 0 ? 10 : -10), ly = c.y1 + (c.lookY == 0 ? 10 : -10);
      if (dragged) script["commands"].push_back({{"drag", 1}, {"point", 1}, {"to", {lx - c.x0, ly - c.y0}}});
      Run("section", script);
      const host::Object* line = Macro(20);
      ASSERT_NE(line, nullptr);
      const double sign = dragged ? -1 : 1;
      const std::string where = "(" + std::to_string(c.x0) + "," + std::to_string(c.y0) + ") -> (" + std::to_string(c.x1) +
                                "," + std::to_string(c.y1) + ")" + (dragged ? ", label 2 dragged over" : "");
      int arrows = 0;
      for (const host::SegmentData& s : Segments(*line, 2)) {
        const bool atEnd = (std::fabs(s.a.x - c.x0) < kNear && std::fabs(s.a.y - c.y0) < kNear) ||
                           (std::fabs(s.a.x - c.x1) < kNear && std::fabs(s.a.y - c.y1) < kNear);
        if (!atEnd) continue;
        ++arrows;
        const double l = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
        EXPECT_NEAR((s.b.x - s.a.x) / l, sign * c.lookX, kNear) << where;
        EXPECT_NEAR((s.b.y - s.a.y) / l, sign * c.lookY, kNear) << where;
      }
      EXPECT_EQ(arrows, 2) << where;
    }
  }
}

// With nothing under its first point a break line runs between its two points, "normal" on or off.
TEST_F(PlacedSymbolsTest, ABreakLineWithNothingUnderItRunsBetweenItsPoints) {
  constexpr double kOverhang = 3;
  struct Case {
    double x0, y0, x1, y1;
  } cases[] = {{200, 60, 200, 260}, {200, 260, 200, 60}, {100, 150, 300, 150}, {300, 150, 100, 150}, {100, 60, 300, 200}};
  for (const Case& c : cases) {
    for (const bool normal : {true, false}) {
      nlohmann::json input = {{{"form", "CDialogCutLine"}}};
      if (!normal) input.push_back({{"click", "#1011"}});
      for (const auto& step : {nlohmann::json{{"click", "#1"}}, Pick(c.x0, c.y0), Pick(c.x1, c.y1),
                               Pick((c.x0 + c.x1) / 2 + 20, (c.y0 + c.y1) / 2)})
        input.push_back(step);
      Run("break", Script(11, input));
      const host::Object* line = Macro(11);
      ASSERT_NE(line, nullptr);
      const double l = std::hypot(c.x1 - c.x0, c.y1 - c.y0), ux = (c.x1 - c.x0) / l, uy = (c.y1 - c.y0) / l;
      const auto segments = Segments(*line, 2);
      ASSERT_GE(segments.size(), 2u);
      const std::string where = "(" + std::to_string(c.x0) + "," + std::to_string(c.y0) + ") -> (" + std::to_string(c.x1) +
                                "," + std::to_string(c.y1) + (normal ? "), normal" : "), free");
      EXPECT_NEAR(segments.front().a.x, c.x0 - kOverhang * ux, kNear) << where;
      EXPECT_NEAR(segments.front().a.y, c.y0 - kOverhang * uy, kNear) << where;
      EXPECT_NEAR(segments.back().b.x, c.x1 + kOverhang * ux, kNear) << where;
      EXPECT_NEAR(segments.back().b.y, c.y1 + kOverhang * uy, kNear) << where;
    }
  }
}

}  // namespace
}  // namespace symdoc
