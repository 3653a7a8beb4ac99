// What the engineering-systems documentation examples saved: specification objects, joined and merged
// pipes (seen by the axis lines of their macros), positions and annotations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "example_runs.h"

namespace drafton_examples {
namespace {

host::Document Saved(const std::string& name) {
  Example e;
  for (const Example& x : Examples())
    if (x.name == name) e = x;
  std::string error;
  auto doc = SavedDocument(e, &error);
  EXPECT_TRUE(doc) << error;
  return doc ? std::move(*doc) : host::Document{};
}

std::vector<const host::Object*> OfType(const host::Document& doc, int type) {
  std::vector<const host::Object*> found;
  for (const host::Object& o : doc.objects)
    if (o.type == type && !o.owner) found.push_back(&o);
  return found;
}

// The macro (0 none) one of whose parts is the segment a-b, either way round.
std::int32_t MacroWithSegment(const host::Document& doc, host::Pt a, host::Pt b) {
  const auto same = [](host::Pt p, host::Pt q) { return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6; };
  for (const host::Object& o : doc.objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (!s || !o.owner) continue;
    if ((same(s->a, a) && same(s->b, b)) || (same(s->a, b) && same(s->b, a))) return o.owner.value();
  }
  return 0;
}

const host::SpcObjectData& Spc(const host::Object* o) { return std::get<host::SpcObjectData>(o->data); }

TEST(UtilnetDocuments, TheSpecificationHoldsThePipesLengthAndTheValvesCountAndMass) {
  const host::Document doc = Saved("utilnet-4-specification");
  const auto spc = OfType(doc, 80);
  ASSERT_EQ(spc.size(), 6u) << "styles 700, 704 and 714 of the technology section, for the pipe and the valve";
  const auto macros = OfType(doc, 27);
  ASSERT_EQ(macros.size(), 2u);
  const auto ofMacro = [&](const host::Object* m) {
    for (const host::Object* o : spc)
      if (Spc(o).style == 700 && Spc(o).geometry == std::vector<host::ObjectRef>{m->ref}) return o;
    return static_cast<const host::Object*>(nullptr);
  };
  const host::Object* pipe = ofMacro(macros[0]);
  const host::Object* valve = ofMacro(macros[1]);
  ASSERT_TRUE(pipe && valve);
  EXPECT_EQ(Spc(pipe).columns.at(3).items.at(0).text, "0.26") << "0.24 m and 10 %, not the catalogue's 4,62";
  EXPECT_EQ(Spc(pipe).columns.at(4).items.at(0).text, "4.62");
  EXPECT_EQ(Spc(valve).columns.at(3).items.at(0).text, "1") << "an element counts once";
  EXPECT_EQ(Spc(valve).columns.at(4).items.at(0).text, "22") << "the catalogue's mass of Ду50";
}

TEST(UtilnetDocuments, EveryBendOfTheCatalogueIsBilledTheMassOfItsTubeOverItsArc) {
  // In style 700 the name is column 3 and the unit mass column 5; a bend "90-DхS" of radius R weighs
  // pi (D - S) S x R pi / 2 in steel (7850 kg/m³), R as the catalogue gives it.
  const std::map<std::string, double> radius = {{"90-57х3", 76},    {"90-76х3,5", 95},  {"90-89х3,5", 114},
                                                {"90-108х4", 152},  {"90-159х4,5", 229}, {"90-219х6", 305}};
  const host::Document doc = Saved("utilnet-7-every-bend");
  std::map<std::string, int> billed;
  for (const host::Object* o : OfType(doc, 80)) {
    const host::SpcObjectData& spc = Spc(o);
    if (spc.style != 700) continue;
    const std::string name = spc.columns.at(2).items.at(0).text;  // "Отвод 90-57х3"
    const std::string size = name.substr(name.find(' ') + 1);
    ASSERT_TRUE(radius.count(size)) << name;
    const std::string rest = size.substr(size.find('-') + 1);
    const std::size_t x = rest.find("х");
    std::string wall = rest.substr(x + std::string("х").size());
    std::replace(wall.begin(), wall.end(), ',', '.');
    const double D = std::stod(rest.substr(0, x)), S = std::stod(wall);
    const double mass = 7.85e-6 * M_PI * (D - S) * S * radius.at(size) * M_PI / 2;
    EXPECT_NEAR(std::stod(spc.columns.at(4).items.at(0).text), mass, 0.005 + 0.005 * mass) << name;
    ++billed[size];
  }
  for (const auto& [size, r] : radius) EXPECT_EQ(billed[size], 1) << size;
}

// With "Вид 2" (at 0.5, its origin at (250, 20)) current, the valve and the pipe of the system view
// are picked where they show on the sheet: each leader goes into their view at the points the run
// with the system view current gives, and "Вид 2" stays current.
TEST(UtilnetDocuments, WithAnotherViewCurrentPositionsAndAnnotationsGoIntoTheElementsView) {
  struct Expected {
    const char* example;
    std::vector<std::pair<host::Pt, host::Pt>> leaders;  // origin, end
  };
  for (const Expected& e : {Expected{"utilnet-21-positions-other-view", {{{200, 200}, {170, 260}}}},
                            Expected{"utilnet-22-annotations-other-view",
                                     {{{180, 120}, {210, 150}}, {{200, 200}, {230, 230}}}}}) {
    SCOPED_TRACE(e.example);
    const host::Document doc = Saved(e.example);
    ASSERT_EQ(doc.views.size(), 2u);
    const host::ViewRef system = doc.views[0].ref;
    EXPECT_EQ(doc.currentView, doc.views[1].ref);
    std::vector<std::pair<host::Pt, host::Pt>> found;
    for (const host::Object& o : doc.objects) {
      const auto* leader = std::get_if<host::LeaderData>(&o.data);
      if (!leader || o.owner) continue;
      EXPECT_EQ(o.view, system) << "the leader lies in its element's view";
      ASSERT_EQ(leader->points.size(), 1u);
      found.push_back({leader->origin, leader->points[0]});
    }
    ASSERT_EQ(found.size(), e.leaders.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_NEAR(found[i].first.x, e.leaders[i].first.x, 1e-9);
      EXPECT_NEAR(found[i].first.y, e.leaders[i].first.y, 1e-9);
      EXPECT_NEAR(found[i].second.x, e.leaders[i].second.x, 1e-9);
      EXPECT_NEAR(found[i].second.y, e.leaders[i].second.y, 1e-9);
    }
  }
}

TEST(UtilnetDocuments, WithAnotherViewCurrentABreakCutsThePipeWhereItWasPicked) {
  // Picked at (130, 120) of the sheet with "Вид 2" current: the pipe of the system view is broken
  // there, both parts in its view.
  const host::Document doc = Saved("utilnet-11-break-other-view");
  ASSERT_EQ(doc.views.size(), 2u);
  const std::int32_t first = MacroWithSegment(doc, {60, 120}, {130, 120});
  const std::int32_t second = MacroWithSegment(doc, {130, 120}, {300, 120});
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);
  for (const host::Object* m : OfType(doc, 27))
    if (m->ref.value() == first || m->ref.value() == second) EXPECT_EQ(m->view, doc.views[0].ref);
}

TEST(UtilnetDocuments, AValveAndAStrainerInFrontViewLeaveTheirLengthOfPipe) {
  const host::Document doc = Saved("utilnet-6-front-views");
  // Ду50 is 180 long, ФС-50 230: the pipe goes on where each element ends.
  EXPECT_NE(MacroWithSegment(doc, {40, 200}, {100, 200}), 0);
  EXPECT_NE(MacroWithSegment(doc, {280, 200}, {380, 200}), 0);
  EXPECT_NE(MacroWithSegment(doc, {40, 90}, {80, 90}), 0);
  EXPECT_NE(MacroWithSegment(doc, {310, 90}, {380, 90}), 0);
  EXPECT_EQ(OfType(doc, 27).size(), 6u) << "two elements and the four parts of the pipes";
}

TEST(UtilnetDocuments, ALengthOf0TypedLeavesTheEndToTheCursor) {
  const host::Document doc = Saved("utilnet-2-zero-length");
  ASSERT_EQ(OfType(doc, 27).size(), 1u);
  // The first piece ends where it was clicked, not at the sheet's origin; the 1500 typed before the
  // second 0 is forgotten too.
  const std::int32_t pipe = MacroWithSegment(doc, {60, 120}, {100, 120});
  EXPECT_NE(pipe, 0);
  EXPECT_EQ(MacroWithSegment(doc, {100, 120}, {100, 200}), pipe);
  for (const host::Object& o : doc.objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (s) EXPECT_FALSE(s->b.x == 0 && s->b.y == 0) << "a piece sent to the origin";
  }
}

TEST(UtilnetDocuments, ADraggedPipeIsDrawnAsStoredWithOrWithoutItsFill) {
  const host::Document doc = Saved("utilnet-2-drag-fill");
  ASSERT_EQ(OfType(doc, 27).size(), 2u);
  const auto parts = [&](std::int32_t macro, bool fills) {
    int n = 0;
    for (const host::Object& o : doc.objects)
      if (o.owner && o.owner.value() == macro && std::holds_alternative<host::HatchData>(o.data) == fills) ++n;
    return n;
  };
  // Its start slid along the first piece: axis and generatrices of both pieces, and their two fills.
  const std::int32_t slid = MacroWithSegment(doc, {40, 120}, {200, 120});
  ASSERT_NE(slid, 0);
  EXPECT_EQ(parts(slid, false), 6);
  EXPECT_EQ(parts(slid, true), 2) << "the fills come back when the drag ends";
  // Moved by its middle: drawn without a fill, it stays without.
  const std::int32_t moved = MacroWithSegment(doc, {210, 240}, {310, 240});
  ASSERT_NE(moved, 0);
  EXPECT_EQ(parts(moved, false), 3);
  EXPECT_EQ(parts(moved, true), 0);
}

// The valve deleted with the host's delete after the specification was made: its three objects go,
// the pipe's three stay.
TEST(UtilnetDocuments, ADeletedValveLeavesThePipesSpecificationObjects) {
  const host::Document doc = Saved("utilnet-4-specification-delete");
  const auto macros = OfType(doc, 27);
  ASSERT_EQ(macros.size(), 1u);
  const auto spc = OfType(doc, 80);
  ASSERT_EQ(spc.size(), 3u);
  std::vector<int> styles;
  for (const host::Object* o : spc) {
    EXPECT_EQ(Spc(o).geometry, std::vector<host::ObjectRef>{macros[0]->ref});
    styles.push_back(Spc(o).style);
  }
  EXPECT_EQ(styles, (std::vector<int>{700, 704, 714}));
}

// A pipe with a valve inserted, its specification made, all three copied with the host's copy and
// every marked pipe rebuilt by command 50: each macro, copy or rebuilt, names its own three objects.
TEST(UtilnetDocuments, CopiedAndRebuiltPipesKeepOneSetOfSpecificationObjectsEach) {
  const host::Document doc = Saved("utilnet-4-specification-copy");
  const auto macros = OfType(doc, 27);
  ASSERT_EQ(macros.size(), 6u) << "the valve and the pipe's two parts, and their copies";
  const auto spc = OfType(doc, 80);
  EXPECT_EQ(spc.size(), 18u);
  for (const host::Object* m : macros) {
    std::vector<int> styles;
    for (const host::Object* o : spc)
      if (Spc(o).geometry == std::vector<host::ObjectRef>{m->ref}) styles.push_back(Spc(o).style);
    std::sort(styles.begin(), styles.end());
    EXPECT_EQ(styles, (std::vector<int>{700, 704, 714})) << "macro " << m->ref.value();
  }
}

// What the pipe runs refused leave: nothing drawn beyond the points given (half the pipe's width
// aside), and the bill counts what was drawn.
TEST(UtilnetDocuments, RefusedPiecesLeaveNothingBeyondThePointsGiven) {
  struct Case {
    const char* example;
    host::Pt low, high;  // the points given, with the pipe's half width about them
  } const cases[] = {
      // 219 mm pipe from 60 to 350; -100 typed for the first piece is refused.
      {"utilnet-2-negative-length", {60, 150 - 109.5}, {350, 150 + 109.5}},
      // 57 mm pipe from 60 to 250, a point back at 150 refused, then up to 220 and sharply back down.
      {"utilnet-2-turn-back", {60 - 28.5, 150 - 28.5}, {250 + 28.5, 220 + 28.5}},
  };
  for (const Case& c : cases) {
    const host::Document doc = Saved(c.example);
    const auto within = [&](host::Pt p) {
      return p.x >= c.low.x - 1e-6 && p.x <= c.high.x + 1e-6 && p.y >= c.low.y - 1e-6 && p.y <= c.high.y + 1e-6;
    };
    ASSERT_EQ(OfType(doc, 27).size(), 1u) << c.example;
    for (const host::Object& o : doc.objects) {
      if (!o.owner) continue;
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
        EXPECT_TRUE(within(s->a) && within(s->b)) << c.example << ": a line to (" << s->b.x << ", " << s->b.y << ")";
      } else if (const auto* h = std::get_if<host::HatchData>(&o.data)) {
        for (const host::BoundaryPiece& edge : h->boundary)
          if (edge.kind == host::BoundaryPiece::kSegment)
            EXPECT_TRUE(within(edge.segment.a) && within(edge.segment.b))
                << c.example << ": a fill to (" << edge.segment.b.x << ", " << edge.segment.b.y << ")";
      }
    }
  }
  const host::Document bill = Saved("utilnet-2-negative-length");
  for (const host::Object* o : OfType(bill, 80))
    if (Spc(o).style == 700) EXPECT_EQ(Spc(o).columns.at(3).items.at(0).text, "0.32") << "0.29 m and 10 %";
}

// A valve 180 long clicked 40 mm from the start of a 140 mm piece would reach past the corner; clicked
// 10 mm past the corner its first tap would lie in the bend's mitre (28.5 mm deep on the axis of a
// 57 mm pipe), and the last piece, 200 long, has 171.5 clear of it. Both are refused: the pipe stays whole.
TEST(UtilnetDocuments, AnElementWithoutRoomOnItsRunLeavesThePipeWhole) {
  const host::Document doc = Saved("utilnet-6-no-room-past-corner");
  const auto macros = OfType(doc, 27);
  ASSERT_EQ(macros.size(), 1u) << "the pipe alone";
  const std::int32_t pipe = MacroWithSegment(doc, {60, 120}, {200, 120});
  ASSERT_NE(pipe, 0);
  EXPECT_EQ(MacroWithSegment(doc, {200, 120}, {200, 220}), pipe);
  EXPECT_EQ(MacroWithSegment(doc, {200, 220}, {400, 220}), pipe);
}

// Three elements of each kind placed one after another with no panel change between the picks, and
// two valves inserted into one pipe: every element is drawn whole, as the first of its row is.
TEST(UtilnetDocuments, EveryElementPlacedInOneRunIsDrawn) {
  const host::Document doc = Saved("utilnet-5-8-one-run");
  std::map<std::int64_t, int> parts;
  for (const host::Object& o : doc.objects)
    if (o.owner) ++parts[o.owner.value()];
  std::map<int, std::vector<int>> byCommand;  // the parts of each element, by its command
  for (const host::Object* m : OfType(doc, 27)) {
    const int command = std::get<host::MacroData>(m->data).command;
    if (command >= 5 && command <= 8) byCommand[command].push_back(parts[m->ref.value()]);
  }
  const std::map<int, std::size_t> placed = {{5, 3}, {6, 5}, {7, 3}, {8, 3}};
  for (const auto& [command, count] : placed) {
    const std::vector<int>& drawn = byCommand[command];
    ASSERT_EQ(drawn.size(), count) << "command " << command;
    EXPECT_GT(drawn.front(), 0) << "command " << command;
    for (std::size_t i = 1; i < drawn.size(); ++i)
      EXPECT_EQ(drawn[i], drawn.front()) << "command " << command << ", element " << i + 1;
  }
}

// Drags finished by typed values: a negative new length or increment is refused with command 2's
// message and the pipe keeps what it had (OK keeps the drag), a value typed next is taken, and a
// cancelled panel brings the pipe back as it was; an offset that would run a neighbour back is
// refused too.
TEST(UtilnetDocuments, TheValuePanelsRefuseANegativeLength) {
  const host::Document doc = Saved("utilnet-2-value-panels");
  ASSERT_EQ(OfType(doc, 27).size(), 4u);
  struct Axis {
    host::Pt a, b;
  };
  const std::vector<std::vector<Axis>> pipes = {
      {{{60, 120}, {180, 120}}},                            // its end dragged, -100 refused, 120 taken
      {{{40, 200}, {200, 200}}},                            // its start dragged to 40, -200 refused, OK
      {{{60, 270}, {200, 270}}, {{200, 270}, {200, 320}}},  // its end dragged, -50 refused, cancelled
      {{{280, 120}, {370, 120}}, {{370, 120}, {370, 220}}, {{370, 220}, {400, 220}}},  // -100 refused, 10 taken
  };
  for (const auto& pipe : pipes) {
    const std::int32_t macro = MacroWithSegment(doc, pipe[0].a, pipe[0].b);
    EXPECT_NE(macro, 0) << "a pipe from (" << pipe[0].a.x << ", " << pipe[0].a.y << ")";
    for (const Axis& axis : pipe)
      EXPECT_EQ(MacroWithSegment(doc, axis.a, axis.b), macro) << "(" << axis.a.x << ", " << axis.a.y << ")";
  }
}

// Whether the segments ab and cd cross inside both.
bool Cross(host::Pt a, host::Pt b, host::Pt c, host::Pt d) {
  const auto side = [](host::Pt p, host::Pt q, host::Pt r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return ((d1 > 1e-9 && d2 < -1e-9) || (d1 < -1e-9 && d2 > 1e-9)) && ((d3 > 1e-9 && d4 < -1e-9) || (d3 < -1e-9 && d4 > 1e-9));
}

// A 180 mm valve (its first tap the base point) inserted into 57 mm pipes at many distances from a
// bend: a run of 260 between two right-angle bends (each mitre 28.5 deep on the axis), a straight
// pipe with free ends, and a run after a 45-degree bend (mitre 11.8). Each insertion is clear of the
// bends or refused; no part of a pipe is left with an outline that runs backwards.
TEST(UtilnetDocuments, AValveBesideABendIsClearOfItOrRefused) {
  struct Case {
    double x0, y0;  // where the run begins (a bend, or the free start)
    double d;       // the first tap's distance from it
    bool clear;
  } const cases[] = {
      // Between two right-angle bends: clear from 28.5 to 260 - 180 - 28.5 = 51.5.
      {100, 130, 0, false}, {480, 130, 10, false}, {860, 130, 28, false},
      {100, 270, 28.5, true}, {480, 270, 40, true}, {860, 270, 51.5, true},
      {100, 410, 52, false}, {480, 410, 80, false}, {860, 410, 90, false},
      // Free ends: up to the end itself.
      {100, 550, 85, false}, {480, 550, 0, true}, {860, 550, 80, true},
      // After a 45-degree bend.
      {100, 690, 10, false}, {480, 690, 12, true},
  };
  constexpr double kRun = 260, kValve = 180;
  const host::Document doc = Saved("utilnet-6-valve-beside-bends");
  int valves = 0;
  for (const host::Object* m : OfType(doc, 27))
    if (std::get<host::MacroData>(m->data).command == 6) ++valves;
  int clear = 0;
  for (const Case& c : cases) {
    const std::string at = "run at (" + std::to_string(c.x0) + ", " + std::to_string(c.y0) + "), tap at " + std::to_string(c.d);
    const double tap1 = c.x0 + c.d, tap2 = tap1 + kValve, end = c.x0 + kRun;
    if (!c.clear) {
      EXPECT_NE(MacroWithSegment(doc, {c.x0, c.y0}, {end, c.y0}), 0) << at << ": refused, the run stays whole";
      continue;
    }
    ++clear;
    if (c.d > 0) EXPECT_NE(MacroWithSegment(doc, {c.x0, c.y0}, {tap1, c.y0}), 0) << at;
    if (tap2 < end) EXPECT_NE(MacroWithSegment(doc, {tap2, c.y0}, {end, c.y0}), 0) << at;
  }
  EXPECT_EQ(valves, clear);
  for (const host::Object& o : doc.objects) {
    const auto* fill = std::get_if<host::HatchData>(&o.data);
    if (!fill || fill->boundary.size() != 4) continue;
    std::vector<host::Pt> corners;
    for (const host::BoundaryPiece& edge : fill->boundary) corners.push_back(edge.segment.a);
    EXPECT_FALSE(Cross(corners[0], corners[1], corners[2], corners[3]) || Cross(corners[1], corners[2], corners[3], corners[0]))
        << "a crossed outline at (" << corners[0].x << ", " << corners[0].y << ")";
  }
}

TEST(UtilnetDocuments, JoinedPipesMeetAtTheirAxes) {
  const host::Document doc = Saved("utilnet-12-join");
  EXPECT_EQ(OfType(doc, 27).size(), 4u);
  // Extended to the corner; cut back at the crossing, each keeping its picked part.
  EXPECT_NE(MacroWithSegment(doc, {60, 120}, {300, 120}), 0);
  EXPECT_NE(MacroWithSegment(doc, {300, 120}, {300, 260}), 0);
  EXPECT_NE(MacroWithSegment(doc, {60, 40}, {180, 40}), 0);
  EXPECT_NE(MacroWithSegment(doc, {180, 40}, {180, 85}), 0);
}

TEST(UtilnetDocuments, OneIdentityMergesAndSplitPiecesStayApart) {
  const host::Document doc = Saved("utilnet-13-merge");
  EXPECT_EQ(OfType(doc, 27).size(), 3u);
  const std::int32_t merged = MacroWithSegment(doc, {60, 180}, {200, 180});
  ASSERT_NE(merged, 0);
  EXPECT_EQ(MacroWithSegment(doc, {200, 180}, {300, 180}), merged);
  EXPECT_EQ(MacroWithSegment(doc, {300, 260}, {360, 260}), merged);
  EXPECT_NE(MacroWithSegment(doc, {60, 90}, {200, 90}), MacroWithSegment(doc, {200, 90}, {300, 90}));
}

TEST(UtilnetDocuments, APositionIsTiedToTheValvesSpecificationObject) {
  const host::Document doc = Saved("utilnet-21-positions");
  const auto leaders = OfType(doc, 21);
  ASSERT_EQ(leaders.size(), 1u);
  const auto macros = OfType(doc, 27);
  ASSERT_EQ(macros.size(), 2u);
  const host::Object* valve = macros[1];
  ASSERT_EQ(std::get<host::MacroData>(valve->data).command, 6);
  const auto spc = OfType(doc, 80);
  const auto tied = std::find_if(spc.begin(), spc.end(), [&](const host::Object* o) {
    return Spc(o).leaders == std::vector<host::ObjectRef>{leaders[0]->ref};
  });
  ASSERT_NE(tied, spc.end());
  EXPECT_EQ(Spc(*tied).style, 700) << "the document's specification style";
  EXPECT_EQ(Spc(*tied).geometry, std::vector<host::ObjectRef>{valve->ref});
  EXPECT_EQ(std::get<host::LeaderData>(leaders[0]->data).onShelf.at(0).items.at(0).text, "2")
      << "the valve's object is the second of its style: each style numbers its own";
}

// Positions given to the valve and the pipe, then the bill made again: each leader stays, named by the
// new specification object of the document's style, its number kept. The valve's delete then takes
// its leader, and a third bill keeps the pipe's.
TEST(UtilnetDocuments, PositionLeadersOutliveANewBillAndGoWithTheirElement) {
  const auto leaderNamedBy = [](const host::Document& doc, const host::Object* macro) -> const host::Object* {
    for (const host::Object* o : OfType(doc, 80)) {
      if (Spc(o).style != 700 || Spc(o).geometry != std::vector<host::ObjectRef>{macro->ref}) continue;
      if (Spc(o).leaders.size() != 1) return nullptr;
      for (const host::Object* l : OfType(doc, 21))
        if (l->ref == Spc(o).leaders[0]) return l;
    }
    return nullptr;
  };
  const auto number = [](const host::Object* leader) {
    return std::get<host::LeaderData>(leader->data).onShelf.at(0).items.at(0).text;
  };
  std::string error;
  const auto made = host::LoadDocumentFile(std::filesystem::path(EXAMPLE_RUNS_DIR) /
                                               "example.utilnet-4-specification-again" /
                                               "utilnet-4-specification-again-made.hdw",
                                           &error);
  ASSERT_TRUE(made) << error;
  const auto macros = OfType(*made, 27);
  ASSERT_EQ(macros.size(), 2u);
  ASSERT_EQ(OfType(*made, 21).size(), 2u);
  const host::Object* pipe = leaderNamedBy(*made, macros[0]);
  const host::Object* valve = leaderNamedBy(*made, macros[1]);
  ASSERT_TRUE(pipe && valve) << "each leader named by its element's new object";
  EXPECT_EQ(number(pipe), "1");
  EXPECT_EQ(number(valve), "2");

  const host::Document last = Saved("utilnet-4-specification-again");
  const auto left = OfType(last, 27);
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(OfType(last, 21).size(), 1u) << "the valve's leader went with it";
  const host::Object* kept = leaderNamedBy(last, left[0]);
  ASSERT_TRUE(kept);
  EXPECT_EQ(number(kept), "1");
}

TEST(UtilnetDocuments, TheFrameAnnotatesThePipesItMeets) {
  const host::Document doc = Saved("utilnet-22-annotations");
  const auto leaders = OfType(doc, 16);
  ASSERT_EQ(leaders.size(), 2u);
  for (const host::Object* o : leaders)
    EXPECT_EQ(std::get<host::LeaderData>(o->data).onShelf.at(0).items.at(0).text, "Труба 57х3,5");
}

}  // namespace
}  // namespace drafton_examples
