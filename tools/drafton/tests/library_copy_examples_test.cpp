#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>

#include "example_runs.h"

// The host's copy tool on library elements, as the examples use it: a copy edited with OK stays where
// it was copied to, a library element of its own beside its untouched source.

namespace {

std::optional<host::Document> SavedCopyExample(const std::string& name) {
  for (const drafton_examples::Example& e : drafton_examples::Examples()) {
    if (e.name != name) continue;
    std::string error;
    auto doc = drafton_examples::SavedDocument(e, &error);
    if (!doc) ADD_FAILURE() << name << ": " << error;
    return doc;
  }
  ADD_FAILURE() << "no example " << name;
  return std::nullopt;
}

std::vector<const host::Object*> LibraryMacros(const host::Document& doc) {
  std::vector<const host::Object*> out;
  for (const host::Object& o : doc.objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data); m && !o.owner && !m->library.empty()) out.push_back(&o);
  return out;
}

struct PartsExtent {
  double x0 = std::numeric_limits<double>::max(), x1 = -std::numeric_limits<double>::max();
  double y0 = std::numeric_limits<double>::max(), y1 = -std::numeric_limits<double>::max();
  void Add(const host::Pt& p) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
};

// The extent of the segments drawn inside each top-level macro, parts of parts included.
std::map<host::ObjectRef, PartsExtent> SegmentBoxes(const host::Document& doc) {
  std::map<host::ObjectRef, host::ObjectRef> owner;
  for (const host::Object& o : doc.objects) owner[o.ref] = o.owner;
  const auto top = [&](host::ObjectRef r) {
    while (owner[r]) r = owner[r];
    return r;
  };
  std::map<host::ObjectRef, PartsExtent> boxes;
  for (const host::Object& o : doc.objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (!s || !o.owner) continue;
    PartsExtent& b = boxes[top(o.owner)];
    b.Add(s->a);
    b.Add(s->b);
  }
  return boxes;
}

double StoredReal(const host::Object& macro, std::size_t offset) {
  const auto& params = std::get<host::MacroData>(macro.data).params;
  double v = std::numeric_limits<double>::quiet_NaN();
  if (params.size() >= offset + sizeof v) std::memcpy(&v, params.data() + offset, sizeof v);
  return v;
}

// A duct copied sideways (duct 1, 30..50 along x) and along its axis away from the cut-in it is joined
// to (duct 2, 350..430), both centred on y 230, the copy edited with OK: the copy stays where it went,
// its stored place with it, and its source stays as it was.
TEST(LibraryCopyExamples, ACopiedDuctStaysWhereItWasCopiedTo) {
  struct Case {
    const char* example;
    std::size_t source;
    double x0, x1;  // the source's extent along x
    double dx, dy;
  };
  for (const Case c : {Case{"vediruvavor-copy-edit", 0, 30, 50, 0, -80}, Case{"vediruvavor-copy-along", 1, 350, 430, 100, 0}}) {
    SCOPED_TRACE(c.example);
    const auto doc = SavedCopyExample(c.example);
    if (!doc) continue;
    const auto macros = LibraryMacros(*doc);
    ASSERT_EQ(macros.size(), 4u) << "two ducts, the cut-in and the copy";
    const host::Object& duct = *macros[c.source];
    const host::Object& copy = *macros.back();
    const auto boxes = SegmentBoxes(*doc);
    const PartsExtent& original = boxes.at(duct.ref);
    const PartsExtent& copied = boxes.at(copy.ref);
    EXPECT_NEAR(original.x0, c.x0, 1e-6);
    EXPECT_NEAR(original.x1, c.x1, 1e-6);
    EXPECT_NEAR(original.y0, 155, 1e-6);
    EXPECT_NEAR(original.y1, 305, 1e-6);
    EXPECT_NEAR(copied.x0, original.x0 + c.dx, 1e-6);
    EXPECT_NEAR(copied.x1, original.x1 + c.dx, 1e-6);
    EXPECT_NEAR(copied.y0, original.y0 + c.dy, 1e-6);
    EXPECT_NEAR(copied.y1, original.y1 + c.dy, 1e-6);
    const auto& placed = std::get<host::MacroData>(copy.data).placement;
    EXPECT_NEAR(placed.x, c.x0 + c.dx, 1e-6);
    EXPECT_NEAR(placed.y, 230 + c.dy, 1e-6);
    // The block names the copy's own place: a later move follows from there.
    EXPECT_NEAR(StoredReal(copy, 0), c.x0 + c.dx, 1e-6);
    EXPECT_NEAR(StoredReal(copy, 8), 230 + c.dy, 1e-6);
    EXPECT_NEAR(StoredReal(duct, 0), c.x0, 1e-6);
    EXPECT_NEAR(StoredReal(duct, 8), 230, 1e-6);
  }
}

// The ventilation library stores the selection it is told of to start its series and lets it go
// again: a duct copied, a copy edited or a duct moved leaves no stored group behind, as placing one
// leaves none.
TEST(LibraryCopyExamples, ACopiedOrMovedDuctLeavesNoStoredGroup) {
  for (const char* example : {"vediruvavor-copy", "vediruvavor-copy-edit", "vediruvavor-copy-along", "vediruvavor-move-along"}) {
    SCOPED_TRACE(example);
    const auto doc = SavedCopyExample(example);
    if (!doc) continue;
    EXPECT_TRUE(doc->groups.empty()) << doc->groups.size() << " stored groups, the first of "
                                     << doc->groups.front().objects.size() << " members";
  }
}

// Duct 2 moved along its axis away from the cut-in still reaches back to it.
TEST(LibraryCopyExamples, AMovedDuctStillFollowsItsFitting) {
  const auto doc = SavedCopyExample("vediruvavor-move-along");
  ASSERT_TRUE(doc);
  const auto macros = LibraryMacros(*doc);
  ASSERT_EQ(macros.size(), 3u);
  const auto boxes = SegmentBoxes(*doc);
  int reaching = 0;
  for (const host::Object* m : macros) {
    const PartsExtent& b = boxes.at(m->ref);
    if (std::fabs(b.x0 - 350) < 1e-6 && std::fabs(b.x1 - 530) < 1e-6) ++reaching;
  }
  EXPECT_EQ(reaching, 1) << "the duct from the cut-in to its moved far end";
}

constexpr std::int64_t kJointAttr = 251355209417;   // a joint macro's id and kind
constexpr std::int64_t kMemberIdAttr = 144164609410;  // a member's id on its line, macro and mark text
constexpr std::int64_t kEndMarkAttr = 187018413690;  // what a joint writes on the members it holds
constexpr std::int64_t kThroughMarkAttr = 282387141478;

double IdOf(const host::Attribute& a) {
  double id = 0;
  if (a.raw.size() >= sizeof id) std::memcpy(&id, a.raw.data(), sizeof id);
  return id;
}

host::Pt JointPoint(const host::Document& doc, host::ObjectRef joint) {
  for (const host::Object& o : doc.objects)
    if (const auto* p = std::get_if<host::PointData>(&o.data); p && o.owner == joint) return p->p;
  ADD_FAILURE() << "joint " << joint << " has no point";
  return {};
}

// The drawing's members (command 1), as many as given, each with one hole.
void ExpectOneHoleInEachMember(const host::Document& doc, int count) {
  std::map<host::ObjectRef, int> holes;
  for (const host::Object& o : doc.objects)
    if (std::holds_alternative<host::CircleData>(o.data) && o.owner) ++holes[o.owner];
  int members = 0;
  for (const host::Object* m : LibraryMacros(doc)) {
    if (std::get<host::MacroData>(m->data).command != 1) continue;
    ++members;
    EXPECT_EQ(holes[m->ref], 1) << "member " << m->ref.value();
  }
  EXPECT_EQ(members, count);
}

// A simple joint copied onto two other members that meet alike, the copy edited with OK: it becomes
// a joint of its own there (its own id), and the source keeps its place and its marks on its members.
TEST(LibraryCopyExamples, AnEditedCopyOfAJointIsAJointOfItsOwnWhereItLies) {
  const auto doc = SavedCopyExample("girdex-copy-across");
  ASSERT_TRUE(doc);
  std::map<host::ObjectRef, double> joints;
  std::multiset<double> marks;
  for (const host::Attribute& a : doc->attributes) {
    if (a.key == kJointAttr) joints[a.owner] = IdOf(a);
    if (a.key == kEndMarkAttr || a.key == kThroughMarkAttr) marks.insert(IdOf(a));
  }
  ASSERT_EQ(joints.size(), 2u);
  const auto first = joints.begin(), second = std::next(first);
  EXPECT_NE(first->second, second->second);
  const host::Pt source = JointPoint(*doc, first->first), copy = JointPoint(*doc, second->first);
  EXPECT_NEAR(source.x, 120, 1e-6);
  EXPECT_NEAR(source.y, 150, 1e-6);
  EXPECT_NEAR(copy.x, 320, 1e-6);
  EXPECT_NEAR(copy.y, 150, 1e-6);
  // Each joint marks its own two members.
  EXPECT_EQ(marks.count(first->second), 2u);
  EXPECT_EQ(marks.count(second->second), 2u);
}

// The joint copied to where only one member passes: the copy is a joint of its own there (its own
// id, marking nothing), its edit finds no joint to build there and leaves both as they were, the copy
// where it went and the source's marks its own.
TEST(LibraryCopyExamples, ACopyOfAJointWhereNoJointFitsStaysWhereItWent) {
  const auto doc = SavedCopyExample("girdex-copy-edit");
  ASSERT_TRUE(doc);
  std::vector<host::ObjectRef> joints;
  for (const host::Object* m : LibraryMacros(*doc))
    if (std::get<host::MacroData>(m->data).command == 2) joints.push_back(m->ref);
  ASSERT_EQ(joints.size(), 2u);
  EXPECT_NEAR(JointPoint(*doc, joints[0]).y, 150, 1e-6);
  EXPECT_NEAR(JointPoint(*doc, joints[1]).y, 210, 1e-6);
  std::map<host::ObjectRef, double> idOf;
  std::multiset<double> marks;
  for (const host::Attribute& a : doc->attributes) {
    if (a.key == kJointAttr) idOf[a.owner] = IdOf(a);
    if (a.key == kEndMarkAttr || a.key == kThroughMarkAttr) marks.insert(IdOf(a));
  }
  ASSERT_EQ(idOf.size(), 2u);
  EXPECT_NE(idOf[joints[0]], idOf[joints[1]]);
  EXPECT_EQ(marks.count(idOf[joints[0]]), 2u);
  EXPECT_EQ(marks.count(idOf[joints[1]]), 0u);
}

// Two members and their simple joint copied together by (0, 300): each member copy is a member of
// its own on its own marking line where it stands, keeping the hole it was copied with until the
// joint's copy, built there, marks it under its own id; no member holds a mark of a joint that is not
// there. The same whether the members' copies are edited first or the joint's copy at once, and
// when the person copied the marking lines and mark texts too: those copies become the member
// copies' own, no second line or text is made for them.
TEST(LibraryCopyExamples, ANodeCopiedWholeIsANodeOfItsOwnWhereItWent) {
  for (const char* example : {"girdex-copy-node", "girdex-copy-node-joint-at-once", "girdex-copy-node-whole"}) {
    SCOPED_TRACE(example);
    const auto doc = SavedCopyExample(example);
    if (!doc) continue;
    std::map<double, host::ObjectRef> joints;
    std::multimap<double, host::ObjectRef> marks;  // joint id, the line it marks
    for (const host::Attribute& a : doc->attributes) {
      if (a.key == kJointAttr) joints[IdOf(a)] = a.owner;
      if (a.key == kEndMarkAttr || a.key == kThroughMarkAttr) marks.emplace(IdOf(a), a.owner);
    }
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_EQ(marks.size(), 4u);
    std::set<double> jointYs;
    for (const auto& [id, joint] : joints) {
      EXPECT_EQ(marks.count(id), 2u);
      const host::Pt at = JointPoint(*doc, joint);
      EXPECT_NEAR(at.x, 120, 1e-6);
      jointYs.insert(at.y);
      // The lines a joint marks pass through its point: the copy's are the copied members' own.
      const auto [from, to] = marks.equal_range(id);
      for (auto m = from; m != to; ++m) {
        const host::Object* line = nullptr;
        for (const host::Object& o : doc->objects)
          if (o.ref == m->second) line = &o;
        ASSERT_NE(line, nullptr);
        const auto* s = std::get_if<host::SegmentData>(&line->data);
        ASSERT_NE(s, nullptr) << "line " << m->second.value();
        const bool within = std::min(s->a.x, s->b.x) <= at.x + 1e-6 && at.x - 1e-6 <= std::max(s->a.x, s->b.x) &&
                            std::min(s->a.y, s->b.y) <= at.y + 1e-6 && at.y - 1e-6 <= std::max(s->a.y, s->b.y);
        EXPECT_TRUE(within) << "line " << m->second.value();
      }
    }
    EXPECT_EQ(jointYs, (std::set<double>{150, 450}));
    // Each member id on one marking line and one mark text.
    std::map<double, int> lines, texts;
    for (const host::Attribute& a : doc->attributes) {
      if (a.key != kMemberIdAttr) continue;
      for (const host::Object& o : doc->objects) {
        if (o.ref != a.owner || o.owner) continue;
        lines[IdOf(a)] += std::holds_alternative<host::SegmentData>(o.data);
        texts[IdOf(a)] += std::holds_alternative<host::TextData>(o.data);
      }
    }
    EXPECT_EQ(lines.size(), 4u);
    for (const auto& [id, n] : lines) {
      EXPECT_EQ(n, 1) << "lines of member " << id;
      EXPECT_EQ(texts[id], 1) << "texts of member " << id;
    }
    // One hole in each of the four members.
    ExpectOneHoleInEachMember(*doc, 4);
  }
}

// The other order: the joint copied alone by (0, 300) (a joint of its own there) and edited first
// (nothing to build there), then its members copied (their requests under the id of the joint's
// copy standing where they went) and edited, then the joint's copy edited where they now stand: the
// same node as copied whole, each member's cut once.
TEST(LibraryCopyExamples, AJointCopiedBeforeItsMembersMarksEachOfThemOnce) {
  const auto doc = SavedCopyExample("girdex-copy-joint-then-members");
  ASSERT_TRUE(doc);
  std::map<double, host::ObjectRef> joints;
  std::map<host::ObjectRef, std::multiset<double>> marksOn;
  for (const host::Attribute& a : doc->attributes) {
    if (a.key == kJointAttr) joints[IdOf(a)] = a.owner;
    if (a.key == kEndMarkAttr || a.key == kThroughMarkAttr) marksOn[a.owner].insert(IdOf(a));
  }
  ASSERT_EQ(joints.size(), 2u);
  ASSERT_EQ(marksOn.size(), 4u) << "the four members' lines";
  for (const auto& [line, marks] : marksOn) {
    EXPECT_EQ(marks.size(), 1u) << "line " << line.value();
    EXPECT_EQ(joints.count(*marks.begin()), 1u) << "line " << line.value() << " marked by no joint there";
  }
  ExpectOneHoleInEachMember(*doc, 4);
}

}  // namespace

namespace {

// Wall 1 of two (2000, 2000 to 10000, 2000, then up to 10000, 6500) with a window in each, copied by
// (0, 5000), the copy edited with OK: the walls and windows stay, the copy a wall of its own where it
// went.
TEST(LibraryCopyExamples, AnEditedCopyOfAWallStaysWhereItWent) {
  const auto doc = SavedCopyExample("roda-copy-edit");
  ASSERT_TRUE(doc);
  struct Placed {
    int command;
    double x, y, angle;
  };
  std::vector<Placed> walls, windows;
  for (const host::Object* m : LibraryMacros(*doc)) {
    const auto& macro = std::get<host::MacroData>(m->data);
    const Placed p{macro.command, macro.placement.x, macro.placement.y, macro.angle};
    (macro.command == 7 ? walls : windows).push_back(p);
  }
  ASSERT_EQ(walls.size(), 3u);
  ASSERT_EQ(windows.size(), 2u);
  const Placed expected[] = {{7, 2000, 2000, 0}, {7, 10000, 2000, 90}, {7, 2000, 7000, 0}};
  for (std::size_t i = 0; i < walls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(walls[i].x, expected[i].x, 1e-6);
    EXPECT_NEAR(walls[i].y, expected[i].y, 1e-6);
    EXPECT_NEAR(walls[i].angle, expected[i].angle, 1e-6);
  }
  EXPECT_NEAR(windows[0].x, 4000, 1e-6);
  EXPECT_NEAR(windows[1].y, 4000, 1e-6);
}

}  // namespace
