#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vediruvavor/dbfiles/element_types.h"
#include "example_runs.h"

// What the ventilation examples saved, read as a user reads the drawing: where each element stands
// (its stored insertion point) and what its lines span.

namespace {

namespace types = vent::types;

struct Element {
  int type = 0;
  double x = 0, y = 0, z = 0;  // the stored insertion point
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;  // what its own lines span
  host::ObjectRef ref;
  host::ViewRef view;
};

// The top-level macro an object belongs to (the object itself when it is one).
host::ObjectRef TopMacro(const std::map<host::ObjectRef, const host::Object*>& byRef, host::ObjectRef r) {
  for (;;) {
    const auto it = byRef.find(r);
    if (it == byRef.end() || !it->second->owner) return r;
    r = it->second->owner;
  }
}

// Every top-level library macro of the document, in the document's order.
std::vector<Element> Elements(const host::Document& doc) {
  std::map<host::ObjectRef, const host::Object*> byRef;
  for (const host::Object& o : doc.objects) byRef[o.ref] = &o;
  std::vector<Element> found;
  std::map<host::ObjectRef, std::size_t> index;
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (m == nullptr || o.owner || m->params.size() < 24) continue;
    Element e;
    e.type = m->command;
    e.ref = o.ref;
    e.view = o.view;
    std::memcpy(&e.x, m->params.data(), 8);
    std::memcpy(&e.y, m->params.data() + 8, 8);
    std::memcpy(&e.z, m->params.data() + 16, 8);
    index[o.ref] = found.size();
    found.push_back(e);
  }
  for (const host::Object& o : doc.objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (s == nullptr || !o.owner) continue;
    const auto it = index.find(TopMacro(byRef, o.owner));
    if (it == index.end()) continue;
    Element& e = found[it->second];
    for (const host::Pt& p : {s->a, s->b}) {
      e.x0 = std::min(e.x0, p.x), e.x1 = std::max(e.x1, p.x);
      e.y0 = std::min(e.y0, p.y), e.y1 = std::max(e.y1, p.y);
    }
  }
  return found;
}

std::vector<Element> OfType(const std::vector<Element>& all, int type) {
  std::vector<Element> out;
  std::copy_if(all.begin(), all.end(), std::back_inserter(out), [type](const Element& e) { return e.type == type; });
  return out;
}

std::optional<host::Document> Saved(const std::string& example, const std::string& file) {
  for (const drafton_examples::Example& e : drafton_examples::Examples()) {
    if (e.name != example) continue;
    std::string error;
    auto doc = host::LoadDocumentFile(e.document.parent_path() / file, &error);
    if (!doc) ADD_FAILURE() << example << "/" << file << ": " << error;
    return doc;
  }
  ADD_FAILURE() << "no example " << example;
  return std::nullopt;
}

constexpr double kNear = 0.01;

// An axial fan drawn along its axis: the casing L long between its connections, a round insert at
// each end running outward; in a plan as in a section's main view.
struct AxialCase {
  const char* example;
  double start;   // the fan's base point along x
  double length;  // L of the row
};

TEST(VentilationExamples, AnAxialFanAlongItsAxisIsLLongWithAnInsertAtEachEnd) {
  for (const AxialCase& c : {AxialCase{"vediruvavor-23-axial-fan", 180, 230},
                             AxialCase{"vediruvavor-23-axial-fan-section", 450, 230}}) {
    SCOPED_TRACE(c.example);
    const auto doc = Saved(c.example, std::string(c.example) + ".hdw");
    ASSERT_TRUE(doc);
    const std::vector<Element> all = Elements(*doc);
    const std::vector<Element> fans = OfType(all, types::kAxialFan), inserts = OfType(all, types::kFlexRound);
    ASSERT_EQ(fans.size(), 1u);
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_NEAR(fans[0].x0, c.start, kNear);
    EXPECT_NEAR(fans[0].x1, c.start + c.length, kNear) << "the casing is the D x L outline between the connections";
    const Element& left = inserts[0].x0 < inserts[1].x0 ? inserts[0] : inserts[1];
    const Element& right = inserts[0].x0 < inserts[1].x0 ? inserts[1] : inserts[0];
    EXPECT_NEAR(left.x1, c.start, kNear) << "the first insert ends at the casing's start";
    EXPECT_LT(left.x0, c.start - 1);
    EXPECT_NEAR(right.x0, c.start + c.length, kNear) << "the second insert starts at the casing's end";
    EXPECT_GT(right.x1, c.start + c.length + 1);
  }
}

// A fan edited to another size keeps its inserts at its connections, at the new sections: the
// axial fan's at both ends of its longer casing, the radial fan's inlet insert at the inlet and its
// outlet insert on the smaller casing's outlet.
TEST(VentilationExamples, AFanEditedToAnotherSizeKeepsItsInsertsAtItsConnections) {
  {
    const auto placed = Saved("vediruvavor-23-axial-fan-edit-size", "placed.hdw");
    const auto edited = Saved("vediruvavor-23-axial-fan-edit-size", "edited.hdw");
    ASSERT_TRUE(placed && edited);
    const std::vector<Element> fans = OfType(Elements(*edited), types::kAxialFan);
    const std::vector<Element> inserts = OfType(Elements(*edited), types::kFlexRound);
    const std::vector<Element> before = OfType(Elements(*placed), types::kFlexRound);
    ASSERT_EQ(fans.size(), 1u);
    ASSERT_EQ(inserts.size(), 2u);
    ASSERT_EQ(before.size(), 2u);
    const Element& left = inserts[0].x0 < inserts[1].x0 ? inserts[0] : inserts[1];
    const Element& right = inserts[0].x0 < inserts[1].x0 ? inserts[1] : inserts[0];
    EXPECT_NEAR(left.x1, fans[0].x0, kNear) << "the first insert ends at the casing's start";
    EXPECT_NEAR(right.x0, fans[0].x1, kNear) << "the second insert starts at the casing's end";
    EXPECT_GT(left.y1 - left.y0, before[0].y1 - before[0].y0 + 1) << "the inserts take the larger fan's section";
  }
  {
    const auto placed = Saved("vediruvavor-15-radial-fan-edit-size", "placed.hdw");
    const auto edited = Saved("vediruvavor-15-radial-fan-edit-size", "edited.hdw");
    ASSERT_TRUE(placed && edited);
    const std::vector<Element> all = Elements(*edited);
    const std::vector<Element> fans = OfType(all, types::kRadialFan), inlet = OfType(all, types::kFlexRound),
                               outlet = OfType(all, types::kFlexRect);
    const std::vector<Element> outletBefore = OfType(Elements(*placed), types::kFlexRect);
    ASSERT_EQ(fans.size(), 1u);
    ASSERT_EQ(inlet.size(), 1u);
    ASSERT_EQ(outlet.size(), 1u);
    ASSERT_EQ(outletBefore.size(), 1u);
    EXPECT_NEAR(inlet[0].x, fans[0].x, kNear) << "the inlet insert stands at the inlet";
    EXPECT_NEAR(inlet[0].y, fans[0].y, kNear) << "the inlet insert stands at the inlet";
    EXPECT_GT(std::fabs(outlet[0].x - outletBefore[0].x), 1) << "the outlet insert stays where the larger casing had it";
    EXPECT_TRUE(outlet[0].x > fans[0].x0 && outlet[0].x < fans[0].x1) << "the outlet insert at " << outlet[0].x
                                                                       << " is off the casing";
    EXPECT_TRUE(std::fabs(outlet[0].y - fans[0].y0) < kNear || std::fabs(outlet[0].y - fans[0].y1) < kNear)
        << "the outlet insert at y " << outlet[0].y << " is not on the casing's edge " << fans[0].y0 << ".." << fans[0].y1;
  }
}

// A fan's flexible inserts stay tied to it through the host's own steps: the fan moved alone takes
// them along; moved with them, each goes once; copied alone, the copy takes copies of them; the copy
// deleted, its inserts go; turned, they turn with it. Every insert stands where it stood on its fan.
TEST(VentilationExamples, AFansInsertsStayTiedToItThroughTheHostsSteps) {
  const char* example = "vediruvavor-15-radial-fan-host-steps";
  struct Stage {
    const char* file;
    std::vector<std::pair<double, double>> fans;  // where the fans stand
    double turn;                                   // degrees, the fan's turn since placed
  };
  const auto placed = Saved(example, "placed.hdw");
  ASSERT_TRUE(placed);
  const std::vector<Element> first = Elements(*placed);
  const std::vector<Element> fan0 = OfType(first, types::kRadialFan), outlet0 = OfType(first, types::kFlexRect);
  ASSERT_EQ(fan0.size(), 1u);
  ASSERT_EQ(outlet0.size(), 1u);
  const double ox = outlet0[0].x - fan0[0].x, oy = outlet0[0].y - fan0[0].y;
  for (const Stage& s : {Stage{"fan-moved.hdw", {{1600, 1000}}, 0}, Stage{"all-moved.hdw", {{1600, 1600}}, 0},
                         Stage{"copied.hdw", {{1600, 1600}, {3100, 1600}}, 0}, Stage{"deleted.hdw", {{1600, 1600}}, 0},
                         Stage{"vediruvavor-15-radial-fan-host-steps.hdw", {{1600, 1600}}, 90}}) {
    SCOPED_TRACE(s.file);
    const auto doc = Saved(example, s.file);
    ASSERT_TRUE(doc);
    const std::vector<Element> all = Elements(*doc);
    const std::vector<Element> fans = OfType(all, types::kRadialFan), inlets = OfType(all, types::kFlexRound),
                               outlets = OfType(all, types::kFlexRect);
    ASSERT_EQ(fans.size(), s.fans.size());
    EXPECT_EQ(inlets.size(), s.fans.size()) << "one round insert a fan";
    EXPECT_EQ(outlets.size(), s.fans.size()) << "one rectangular insert a fan";
    const double a = s.turn * M_PI / 180, dx = ox * std::cos(a) - oy * std::sin(a), dy = ox * std::sin(a) + oy * std::cos(a);
    const auto at = [](const std::vector<Element>& of, double x, double y) {
      return std::any_of(of.begin(), of.end(), [&](const Element& e) { return std::fabs(e.x - x) < kNear && std::fabs(e.y - y) < kNear; });
    };
    for (const auto& [x, y] : s.fans) {
      EXPECT_TRUE(at(fans, x, y)) << "no fan at " << x << ", " << y;
      EXPECT_TRUE(at(inlets, x, y)) << "the inlet insert of the fan at " << x << ", " << y << " is off its inlet";
      EXPECT_TRUE(at(outlets, x + dx, y + dy)) << "the outlet insert of the fan at " << x << ", " << y << " is off its outlet";
    }
  }
}

// A whole system turned as the selection (ducts, a tee, a damper, a duct fan, a grille and a radial
// fan with its two flexible inserts, a quarter turn about a point off it): every element stands where
// the turn takes its insertion point, each insert on its fan's connection (turned once, not again with
// its fan), and the system's specification is the unturned one's, row for row.
TEST(VentilationExamples, AWholeSystemTurnedAsTheSelectionKeepsItsPlacesAndItsSpecification) {
  const char* example = "vediruvavor-109-specification-system-turned";
  const auto placed = Saved(example, "placed.hdw");
  const auto turned = Saved(example, "turned.hdw");
  ASSERT_TRUE(placed && turned);
  const std::vector<Element> before = Elements(*placed), after = Elements(*turned);
  ASSERT_EQ(before.size(), 10u);
  ASSERT_EQ(after.size(), before.size()) << "nothing made twice or lost";
  ASSERT_EQ(OfType(before, types::kFlexRect).size(), 1u);
  ASSERT_EQ(OfType(before, types::kFlexRound).size(), 1u);
  for (const Element& e : before) {
    // A quarter turn about (800, 400).
    const double x = 800 - (e.y - 400), y = 400 + (e.x - 800);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const Element& t) {
      return t.type == e.type && std::fabs(t.x - x) < kNear && std::fabs(t.y - y) < kNear;
    })) << "no element " << e.type << " at " << x << ", " << y << " (placed at " << e.x << ", " << e.y << ")";
  }
  const auto unturned = Saved("vediruvavor-109-specification-system", "vediruvavor-109-specification-system.hsp");
  const auto bill = Saved(example, std::string(example) + ".hsp");
  ASSERT_TRUE(unturned && bill);
  ASSERT_EQ(bill->objects.size(), 8u);
  ASSERT_EQ(bill->objects.size(), unturned->objects.size());
  for (std::size_t i = 0; i < bill->objects.size(); ++i)
    EXPECT_TRUE(bill->objects[i].data == unturned->objects[i].data) << "row " << i + 1 << " differs";
}

// An insert the person deleted stays deleted when the fan is edited to another size: only the
// connection that kept its insert gets one, at the larger casing's end.
TEST(VentilationExamples, AFanEditedToAnotherSizeMakesOnlyTheInsertsItHad) {
  const auto kept = Saved("vediruvavor-23-axial-fan-edit-size-one-insert", "one-insert.hdw");
  const auto edited = Saved("vediruvavor-23-axial-fan-edit-size-one-insert", "vediruvavor-23-axial-fan-edit-size-one-insert.hdw");
  ASSERT_TRUE(kept && edited);
  const std::vector<Element> before = OfType(Elements(*kept), types::kFlexRound);
  const std::vector<Element> fansBefore = OfType(Elements(*kept), types::kAxialFan);
  const std::vector<Element> fans = OfType(Elements(*edited), types::kAxialFan);
  const std::vector<Element> inserts = OfType(Elements(*edited), types::kFlexRound);
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(fansBefore.size(), 1u);
  ASSERT_EQ(fans.size(), 1u);
  ASSERT_EQ(inserts.size(), 1u) << "the deleted insert came back";
  ASSERT_GT(fans[0].y1 - fans[0].y0, fansBefore[0].y1 - fansBefore[0].y0 + 1) << "the fan was not edited to a larger size";
  const bool right = before[0].x0 >= fansBefore[0].x1 - kNear;
  if (right) EXPECT_NEAR(inserts[0].x0, fans[0].x1, kNear) << "the kept insert starts at the casing's end";
  else EXPECT_NEAR(inserts[0].x1, fans[0].x0, kNear) << "the kept insert ends at the casing's start";
}

// Mirrored alone in x, y and a slanted line, then scaled alone and scaled with its inserts, the fan
// keeps its inserts at its connections: each stands where its fan's step took its connection, drawn
// at its own size and laid as the fan's turn-over lays it (never left behind, inside or off the casing).
TEST(VentilationExamples, AFansInsertsFollowAHostMirrorAndScaleOfTheFan) {
  const char* example = "vediruvavor-15-radial-fan-host-mirror-scale";
  struct Stage {
    const char* file;
    double fanX, fanY;  // where the fan's base point went
    double r[4];        // how its own frame lies now against the placed one (row by row)
  };
  const auto placed = Saved(example, "placed.hdw");
  ASSERT_TRUE(placed);
  const std::vector<Element> first = Elements(*placed);
  const std::vector<Element> fan0 = OfType(first, types::kRadialFan);
  ASSERT_EQ(fan0.size(), 1u);
  const Element f0 = fan0[0];
  for (const Stage& s : {Stage{"mirrored-x.hdw", 2000, 1000, {-1, 0, 0, 1}},
                         Stage{"mirrored-y.hdw", 2000, 2000, {-1, 0, 0, -1}},
                         Stage{"mirrored-slanted.hdw", 3000, 1000, {0, -1, -1, 0}},
                         Stage{"scaled.hdw", 3200, 1000, {0, -1, -1, 0}},
                         Stage{"vediruvavor-15-radial-fan-host-mirror-scale.hdw", 2960, 1000, {0, -1, -1, 0}}}) {
    SCOPED_TRACE(s.file);
    const auto doc = Saved(example, s.file);
    ASSERT_TRUE(doc);
    const std::vector<Element> all = Elements(*doc);
    const std::vector<Element> fans = OfType(all, types::kRadialFan);
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_NEAR(fans[0].x, s.fanX, kNear);
    EXPECT_NEAR(fans[0].y, s.fanY, kNear);
    const auto lay = [&](double x, double y) { return std::pair{s.r[0] * x + s.r[1] * y, s.r[2] * x + s.r[3] * y}; };
    for (const int type : {types::kFlexRound, types::kFlexRect}) {
      SCOPED_TRACE(type);
      const std::vector<Element> before = OfType(first, type), now = OfType(all, type);
      ASSERT_EQ(before.size(), 1u);
      ASSERT_EQ(now.size(), 1u) << "one insert of the kind on the fan";
      const Element &b = before[0], &n = now[0];
      const auto [ox, oy] = lay(b.x - f0.x, b.y - f0.y);
      EXPECT_NEAR(n.x, s.fanX + ox, kNear) << "the insert is off its connection";
      EXPECT_NEAR(n.y, s.fanY + oy, kNear) << "the insert is off its connection";
      // Its lines span what the placed insert's span, laid as the fan lies, from its new base point.
      double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
      for (const double cx : {b.x0, b.x1})
        for (const double cy : {b.y0, b.y1}) {
          const auto [dx, dy] = lay(cx - b.x, cy - b.y);
          x0 = std::min(x0, n.x + dx), x1 = std::max(x1, n.x + dx), y0 = std::min(y0, n.y + dy), y1 = std::max(y1, n.y + dy);
        }
      EXPECT_NEAR(n.x0, x0, kNear);
      EXPECT_NEAR(n.x1, x1, kNear);
      EXPECT_NEAR(n.y0, y0, kNear);
      EXPECT_NEAR(n.y1, y1, kNear);
    }
  }
}

// The radial fan's inlet insert runs from the inlet away from the casing; the casing with its outlet,
// the motor and the centre line stand on the other side of the inlet, in a plan as in a main view.
TEST(VentilationExamples, TheRadialFansInletInsertRunsOutwardFromTheInlet) {
  for (const char* example : {"vediruvavor-15-radial-fan", "vediruvavor-15-radial-fan-section"}) {
    SCOPED_TRACE(example);
    const auto doc = Saved(example, std::string(example) + ".hdw");
    ASSERT_TRUE(doc);
    const std::vector<Element> all = Elements(*doc);
    const std::vector<Element> inlet = OfType(all, types::kFlexRound), outlet = OfType(all, types::kFlexRect);
    ASSERT_EQ(inlet.size(), 1u);
    ASSERT_EQ(outlet.size(), 1u);
    const double at = inlet[0].x;  // the inlet's centre, where the insert starts
    const bool outward = outlet[0].x < at ? inlet[0].x0 >= at - kNear && inlet[0].x1 > at + 1
                                          : inlet[0].x1 <= at + kNear && inlet[0].x0 < at - 1;
    EXPECT_TRUE(outward) << "inlet at " << at << ", insert " << inlet[0].x0 << ".." << inlet[0].x1 << ", outlet at "
                         << outlet[0].x;
    // The casing, the motor and the shaft's centre line stand on the outlet's side of the inlet.
    const std::vector<Element> fan = OfType(all, types::kRadialFan);
    ASSERT_EQ(fan.size(), 1u);
    if (outlet[0].x < at) EXPECT_LE(fan[0].x1, at + kNear) << "the fan reaches " << fan[0].x1;
    else EXPECT_GE(fan[0].x0, at - kNear) << "the fan reaches " << fan[0].x0;
    EXPECT_TRUE(outlet[0].x > fan[0].x0 && outlet[0].x < fan[0].x1) << "the outlet at " << outlet[0].x << " is off the fan";
  }
}

// Rectangular ducts of one run stand at the height their form shows (0.000), the one edited with OK
// in the run that placed them too, to its length of 60 or unchanged.
TEST(VentilationExamples, AnEditKeepsARectangularDuctAtTheHeightItsFormShows) {
  for (const char* example : {"vediruvavor-1-rect-duct", "vediruvavor-1-rect-duct-edit-ok"}) {
    SCOPED_TRACE(example);
    const auto doc = Saved(example, std::string(example) + ".hdw");
    ASSERT_TRUE(doc);
    const std::vector<Element> ducts = OfType(Elements(*doc), types::kRectDuct);
    ASSERT_EQ(ducts.size(), 3u);
    for (const Element& d : ducts) EXPECT_NEAR(d.z, 0, kNear) << "the duct at x " << d.x;
  }
}

// A run of ducts, a tee, a damper, a duct fan and a grille, each edited with OK in the session that
// placed them after a pick that found no free end: every block is stored as it was read.
TEST(VentilationExamples, EveryElementOfARunKeepsItsBlockThroughAnUnchangedOkInTheSameSession) {
  const auto placed = Saved("vediruvavor-edit-ok-in-run", "placed.hdw");
  const auto edited = Saved("vediruvavor-edit-ok-in-run", "edited.hdw");
  ASSERT_TRUE(placed && edited);
  const auto blocks = [](const host::Document& doc) {
    std::vector<std::pair<int, std::vector<std::uint8_t>>> out;
    for (const host::Object& o : doc.objects)
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && !o.owner) out.emplace_back(m->command, m->params);
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto before = blocks(*placed), after = blocks(*edited);
  ASSERT_EQ(before.size(), 7u);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << "an element of type " << before[i].first;
}

// A duct and its cut-in moved together across the duct go where the move takes them, whole; the
// cut-in moved alone afterwards slides along its duct only.
TEST(VentilationExamples, ACutInMovesWithItsDuctAndAloneAlongIt) {
  const auto placed = Saved("vediruvavor-18-cut-in-move", "placed.hdw");
  const auto moved = Saved("vediruvavor-18-cut-in-move", "moved.hdw");
  const auto slid = Saved("vediruvavor-18-cut-in-move", "vediruvavor-18-cut-in-move.hdw");
  ASSERT_TRUE(placed && moved && slid);
  struct Shift {
    const std::vector<Element> before, after;
    double dx, dy;
    const char* what;
  };
  for (const int type : {types::kRectDuct, types::kRectCutIn}) {
    SCOPED_TRACE(type);
    const bool cutIn = type == types::kRectCutIn;
    for (const Shift& s : {Shift{OfType(Elements(*placed), type), OfType(Elements(*moved), type), 300, 0, "both moved by (300, 0)"},
                           Shift{OfType(Elements(*moved), type), OfType(Elements(*slid), type), 0, cutIn ? 40.0 : 0.0,
                                 "the cut-in moved by (50, 40)"}}) {
      ASSERT_EQ(s.before.size(), 1u);
      ASSERT_EQ(s.after.size(), 1u);
      const Element &b = s.before[0], &a = s.after[0];
      EXPECT_NEAR(a.x, b.x + s.dx, kNear) << s.what;
      EXPECT_NEAR(a.y, b.y + s.dy, kNear) << s.what;
      EXPECT_NEAR(a.x0, b.x0 + s.dx, kNear) << s.what;
      EXPECT_NEAR(a.x1, b.x1 + s.dx, kNear) << s.what;
      EXPECT_NEAR(a.y0, b.y0 + s.dy, kNear) << s.what;
      EXPECT_NEAR(a.y1, b.y1 + s.dy, kNear) << s.what;
    }
  }
}

// An element put into a drawn duct leaves the duct's pieces on its own axis: in the plan (z) and in
// the section the plan was taken into (its height y).
struct BreakCase {
  const char* example;
  const char* file;
  int element;
  bool section;
};

TEST(VentilationExamples, TheDuctPiecesOfABreakStayOnTheElementsAxis) {
  for (const BreakCase& c :
       {BreakCase{"vediruvavor-27-fire-damper-break-section", "placed.hdw", types::kRectFireDamper, false},
        BreakCase{"vediruvavor-27-fire-damper-break-section", "section.hdw", types::kRectFireDamper, true},
        BreakCase{"vediruvavor-108-floor-plans", "vediruvavor-108-floor-plans.hdw", types::kDuctFan, false},
        BreakCase{"vediruvavor-11-rect-damper", "vediruvavor-11-rect-damper.hdw", types::kRectDamper, false}}) {
    SCOPED_TRACE(std::string(c.example) + "/" + c.file);
    const auto doc = Saved(c.example, c.file);
    ASSERT_TRUE(doc);
    const std::vector<Element> all = Elements(*doc);
    const std::vector<Element> element = OfType(all, c.element), ducts = OfType(all, types::kRectDuct);
    ASSERT_EQ(element.size(), 1u);
    ASSERT_GE(ducts.size(), 2u) << "the duct is broken in two";
    const double axis = c.section ? element[0].y : element[0].z;
    for (const Element& d : ducts) EXPECT_NEAR(c.section ? d.y : d.z, axis, kNear) << "the piece at x " << d.x;
  }
}

// Command 106 takes every element of the run on the section line into the section view and, run
// again there, back into the plan where each was placed: a transition, a tee, a damper and a duct
// fan among the ducts.
struct SectionCase {
  const char* example;
  std::vector<int> kinds;        // the kinds on the line
  const char* before = "placed.hdw";  // the drawing taken into the section
};

TEST(VentilationExamples, EveryElementOnTheSectionLineGoesIntoTheSectionAndBack) {
  for (const SectionCase& c :
       {SectionCase{"vediruvavor-106-rect-transition-section-and-back", {types::kRectDuct, types::kRectTransition}},
        SectionCase{"vediruvavor-106-run-section-and-back",
                    {types::kRectDuct, types::kRectTee, types::kRectDamper, types::kDuctFan}},
        // A radial fan of the plan with its inserts, alone (turned 0 and 90 degrees) and at a duct's end
        // turned 0, 90 and 180 degrees: its inserts go with it, however they lie across the plane.
        SectionCase{"vediruvavor-106-radial-fan-section-and-back", {types::kRadialFan, types::kFlexRect, types::kFlexRound}},
        SectionCase{"vediruvavor-106-radial-fan-90-section-and-back", {types::kRadialFan, types::kFlexRect, types::kFlexRound}},
        // The fan mirrored by the host with its inserts, a fan of the other hand: it goes in and comes
        // back as the mirror drew it.
        SectionCase{"vediruvavor-106-radial-fan-mirror-section-and-back",
                    {types::kRadialFan, types::kFlexRect, types::kFlexRound}, "mirrored.hdw"},
        SectionCase{"vediruvavor-106-radial-fan-run-section-and-back",
                    {types::kRectDuct, types::kRadialFan, types::kFlexRect, types::kFlexRound}},
        SectionCase{"vediruvavor-106-radial-fan-run-90-section-and-back",
                    {types::kRectDuct, types::kRadialFan, types::kFlexRect, types::kFlexRound}},
        SectionCase{"vediruvavor-106-radial-fan-run-180-section-and-back",
                    {types::kRectDuct, types::kRadialFan, types::kFlexRect, types::kFlexRound}}}) {
    SCOPED_TRACE(c.example);
    const auto placed = Saved(c.example, c.before), section = Saved(c.example, "section.hdw"),
               back = Saved(c.example, std::string(c.example).find("radial") != std::string::npos ? "back.hdw" : "plan.hdw");
    ASSERT_TRUE(placed && section && back);
    const std::vector<Element> before = Elements(*placed), in = Elements(*section), after = Elements(*back);
    const auto onLine = [&c](const Element& e) {
      return std::find(c.kinds.begin(), c.kinds.end(), e.type) != c.kinds.end();
    };
    const host::ViewRef plan = before.front().view;
    for (const Element& e : in)
      if (onLine(e)) EXPECT_NE(e.view, plan) << "type " << e.type << " at x " << e.x << " stays in the plan";
    ASSERT_EQ(after.size(), before.size());
    for (const Element& e : before) {
      const bool found = std::any_of(after.begin(), after.end(), [&e](const Element& a) {
        return a.type == e.type && a.view == e.view && std::fabs(a.x - e.x) < kNear && std::fabs(a.y - e.y) < kNear &&
               std::fabs(a.z - e.z) < kNear && std::fabs(a.x0 - e.x0) < kNear && std::fabs(a.x1 - e.x1) < kNear && std::fabs(a.y0 - e.y0) < kNear &&
               std::fabs(a.y1 - e.y1) < kNear;
      });
      EXPECT_TRUE(found) << "type " << e.type << " placed at " << e.x << ", " << e.y << ", " << e.z
                         << " is not back where it was, as it was drawn";
    }
  }
}

// A tee put into a duct and taken into a section is drawn as the duct around it: its lines span
// the section's height of the duct pieces beside it, in runs along x, slanted and mirrored.
TEST(VentilationExamples, ATeeInASectionIsDrawnAtItsDuctsSize) {
  for (const char* example :
       {"vediruvavor-106-round-tee-run-x", "vediruvavor-106-round-tee-run-slanted", "vediruvavor-106-round-tee-run-150",
        "vediruvavor-106-round-tee-run-mirrored", "vediruvavor-106-rect-tee-run-x",
        "vediruvavor-106-rect-tee-run-slanted", "vediruvavor-106-rect-tee-run-150",
        "vediruvavor-106-run-section-and-back", "vediruvavor-106-tee-mirror-section-back"}) {
    SCOPED_TRACE(example);
    const auto doc = Saved(example, "section.hdw");
    ASSERT_TRUE(doc);
    const std::vector<Element> all = Elements(*doc);
    int tees = 0;
    for (const Element& tee : all) {
      if (tee.type != types::kRectTee && tee.type != types::kRoundTee) continue;
      int ducts = 0;
      for (const Element& d : all) {
        if (d.view != tee.view || (d.type != types::kRectDuct && d.type != types::kRoundDuct)) continue;
        ++ducts;
        EXPECT_NEAR(tee.y0, d.y0, kNear) << "the duct at x " << d.x;
        EXPECT_NEAR(tee.y1, d.y1, kNear) << "the duct at x " << d.x;
      }
      EXPECT_GE(ducts, 2) << "the tee at x " << tee.x << " stands between two duct pieces";
      EXPECT_GT(tee.y1 - tee.y0, 1) << "the tee's outline lies flat on its axis";
      ++tees;
    }
    EXPECT_EQ(tees, 1);
  }
}

}  // namespace
