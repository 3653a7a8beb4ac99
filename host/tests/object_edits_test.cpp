/*
 * Draws small objects through the host's interface, edits them by reference and reads the result
 * back, either as parameter records or from the host's own data. Drawing calls land in whatever is
 * open, so a macro stands between Macro and EndObj, a group between NewGroup and EndGroup, and a
 * macro inside a group is closed before it. The dimension tests go the other way in: they lay out
 * a record byte by byte, copy it into the struct and check what the host made of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/arrays.h"
#include "hostapi/centre_marks.h"
#include "hostapi/dimension_records.h"
#include "hostapi/macro_edit.h"
#include "hostapi/object_moves.h"
#include "hostapi/object_reads.h"
#include "hostapi/selection.h"

#include "fragment_fixture.h"

namespace {

class ObjectEdits : public FragmentFixture {
 protected:
  // GetObjParam answers with the type of the object it read, so the check also catches a reference
  // to something that is not a circle. The parameters are a copy: after an edit they have to be
  // read again.
  static dt::CircleParam CircleOf(dt::reference c) {
    dt::CircleParam p{};
    EXPECT_EQ(dt::GetObjParam(c, &p, sizeof p, 0), dt::CIRCLE_OBJ);
    return p;
  }
};

// Follows two objects through three homes: a temporary group, the document and at last a macro,
// which then owns them.
TEST_F(ObjectEdits, TemporaryGroupMovedStoredAndAdoptedByAMacro) {
  dt::Macro(0);
  const dt::reference macro = dt::EndObj();
  const dt::reference group = dt::NewGroup(1);
  const dt::reference hole = dt::Circle(1, 2, 3, 1);
  const dt::reference line = dt::LineSeg(0, 0, 1, 1, 3);
  dt::EndGroup();
  ASSERT_TRUE(dt::MoveGroup(group, 100, 200));
  EXPECT_TRUE(dt::GroupStorable(group));
  ASSERT_TRUE(dt::StoreTmpGroup(group));
  // Stored once, it is no longer a temporary group to store.
  EXPECT_FALSE(dt::GroupStorable(group));
  // A number that belongs to no group gets the same answer as a group already stored.
  EXPECT_FALSE(dt::GroupStorable(group + 1000));
  ASSERT_TRUE(dt::AddObjectToMacro(macro, group));
  // Clearing takes away the grouping, not the objects, which by now belong to the macro.
  dt::ClearGroup(group);
  const auto circles = dt::CirclesOf(macro);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].object, hole);
  // The circle drawn at (1, 2) was moved by (100, 200) to (101, 202). The braces make a copy,
  // since EXPECT_EQ takes references and these cannot bind to a packed field.
  EXPECT_EQ(double{circles[0].param.xc}, 101);
  EXPECT_EQ(double{circles[0].param.yc}, 202);
  ASSERT_EQ(dt::SegmentsOf(macro).size(), 1u);
  // A reference of 0 asks for the top level of the document, where parts of a macro do not appear.
  EXPECT_TRUE(dt::CirclesOf(0).empty()) << "the parts left the top level";
  ASSERT_TRUE(dt::DeleteObj(macro));
  EXPECT_FALSE(dt::ExistObj(line)) << "parts go with their macro";
}

TEST_F(ObjectEdits, DeletingAStoredGroupDeletesEveryOneOfItsObjects) {
  const dt::reference group = dt::NewGroup(0);
  // The group is closed while empty, so the circles enter it through AddObjGroup alone.
  dt::EndGroup();
  std::vector<dt::reference> circles;
  for (int i = 0; i < 5; ++i) {
    circles.push_back(dt::Circle(i * 10, 0, 2, 1));
    dt::AddObjGroup(group, circles.back());
  }
  ASSERT_TRUE(dt::DeleteGroup(group));
  // With several members, a deletion that walked the group's list while shrinking it could pass
  // over some of them, so each circle is checked by itself.
  for (dt::reference c : circles) EXPECT_FALSE(dt::ExistObj(c)) << c;
}

TEST_F(ObjectEdits, AGroupMergedIntoAnotherHandsOverItsDrawing) {
  const dt::reference target = dt::NewGroup(1);
  const dt::reference kept = dt::Circle(0, 0, 5, 1);
  dt::EndGroup();
  const dt::reference source = dt::NewGroup(1);
  const dt::reference a = dt::Circle(10, 0, 5, 1);
  const dt::reference b = dt::Circle(20, 0, 5, 1);
  dt::EndGroup();
  ASSERT_TRUE(dt::AddObjGroup(target, source));
  // The source must be cleared after the merge and before the check: had it kept ownership of its
  // drawing, the circles would go now.
  ASSERT_TRUE(dt::ClearGroup(source));
  EXPECT_TRUE(dt::ExistObj(a)) << "the merged drawing outlives its old group";
  // The target's own objects come first, then the merged ones in the order they had in the source.
  EXPECT_EQ(dt::GroupObjects(target), (std::vector<dt::reference>{kept, a, b}));
  EXPECT_FALSE(dt::AddObjGroup(target, target)) << "a group is not merged into itself";
  ASSERT_TRUE(dt::DeleteGroup(target));
  EXPECT_FALSE(dt::ExistObj(b));
}

TEST_F(ObjectEdits, AGroupMergedIntoAStoredOneLandsInTheDocument) {
  // Made with 0, the target is no temporary group, so whatever joins it has to move into the
  // document. Otherwise the circle would vanish with the temporary source.
  const dt::reference target = dt::NewGroup(0);
  dt::EndGroup();
  const dt::reference source = dt::NewGroup(1);
  const dt::reference c = dt::Circle(10, 0, 5, 1);
  dt::EndGroup();
  ASSERT_TRUE(dt::AddObjGroup(target, source));
  dt::ClearGroup(source);
  EXPECT_TRUE(dt::ExistObj(c));
  EXPECT_EQ(dt::GroupObjects(target), std::vector<dt::reference>{c});
}

TEST_F(ObjectEdits, ReopenedMacroTakesNewParts) {
  dt::Macro(0);
  const dt::reference macro = dt::EndObj();
  ASSERT_TRUE(dt::OpenMacro(macro));
  dt::Circle(0, 0, 5, 1);
  // Closing a reopened macro gives back its old reference; no second macro is made.
  EXPECT_EQ(dt::EndObj(), macro);
  EXPECT_EQ(dt::CirclesOf(macro).size(), 1u);
  EXPECT_FALSE(dt::OpenMacro(dt::Circle(0, 0, 1, 1))) << "only a macro opens";
}

// The local origin lies at (10, 0) and the circle at local (0, 50). A quarter turn takes it to
// local (-50, 0), in the document (-40, 0). The copy is turned once more from there, to local (0,
// -50), in the document (10, -50).
TEST_F(ObjectEdits, CopiesTurnAboutTheCentreInTheLocalSystem) {
  dt::Mtr(10, 0, 0, 1);
  const dt::reference c = dt::Circle(0, 50, 4, 1);
  ASSERT_TRUE(dt::RotateObj(c, 0, 0, 90));
  const dt::reference copy = dt::CopyObj(c, 0, 0, 90, 0, 0);
  dt::DeleteMtr();
  EXPECT_NEAR(double{CircleOf(c).xc}, 10 - 50, 1e-9);
  EXPECT_NEAR(double{CircleOf(c).yc}, 0, 1e-9);
  ASSERT_NE(copy, 0);
  EXPECT_NEAR(double{CircleOf(copy).xc}, 10, 1e-9);
  EXPECT_NEAR(double{CircleOf(copy).yc}, -50, 1e-9);
  EXPECT_EQ(double{CircleOf(copy).rad}, 4);
}

TEST_F(ObjectEdits, CopyOfAMacroCarriesItsParts) {
  dt::Macro(0);
  dt::Circle(0, 0, 5, 1);
  const dt::reference macro = dt::EndObj();
  // The last two numbers are the shift: the copy's circle lies at x = 20, the original's stays at
  // 0, so the copy has parts of its own.
  const dt::reference copy = dt::CopyObj(macro, 0, 0, 0, 20, 0);
  ASSERT_NE(copy, 0);
  const auto parts = dt::CirclesOf(copy);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(double{parts[0].param.xc}, 20);
  EXPECT_EQ(double{dt::CirclesOf(macro).at(0).param.xc}, 0);
}

TEST_F(ObjectEdits, CentreMarkDrawsAxisLinesAcrossTheCircle) {
  const dt::reference base = dt::Circle(5, 5, 10, 1);
  dt::CentreMarkRecord r;
  std::memset(&r, 0, sizeof r);
  r.base = base;
  r.kind = 2;
  // Sets all four arm bytes to 1.
  std::memset(r.arms, 1, 4);
  ASSERT_NE(dt::CentreMarker(r), 0);
  // The circle is no segment, so the two lines found at the top level are the mark itself, the
  // level one first.
  const auto lines = dt::SegmentsOf(0);
  ASSERT_EQ(lines.size(), 2u);
  // Packed fields are copied out before they are compared.
  const dt::LineSegParam level = lines[0].param, upright = lines[1].param;
  // Compared for equality, without a tolerance: a tiny slope left by computing the ends from an
  // angle would fail here.
  EXPECT_EQ(double{level.y1}, double{level.y2}) << "exactly level";
  // The centre is at x = 5 and the radius is 10, so the line starts at -7, 2 beyond the circle.
  EXPECT_EQ(double{level.x1}, 5 - 12);
  EXPECT_EQ(double{upright.x1}, double{upright.x2}) << "exactly upright";
  EXPECT_EQ(int{upright.style}, dt::kStyleAxis);
  r.base = lines[0].object;
  EXPECT_EQ(dt::CentreMarker(r), 0) << "a segment has no centre";
}

TEST_F(ObjectEdits, SelectionForgetsObjectsThatAreGone) {
  const dt::reference a = dt::Circle(0, 0, 1, 1);
  const dt::reference b = dt::Circle(0, 0, 2, 1);
  dt::ClearSelection();
  EXPECT_TRUE(dt::SelectObject(b, true));
  EXPECT_TRUE(dt::SelectObject(a, true));
  EXPECT_FALSE(dt::SelectObject(12345, true));
  // The selection keeps the order in which objects were picked, b before a, and not the order of
  // creation.
  EXPECT_EQ(dt::SelectedObjects(), (std::vector<dt::reference>{b, a}));
  dt::DeleteObj(b);
  EXPECT_EQ(dt::SelectedObjects(), (std::vector<dt::reference>{a}));
  dt::ClearSelection();
  EXPECT_TRUE(dt::SelectedObjects().empty());
}

// Records built from bytes at the offsets of the layout, not from the struct's own fields.
template <typename T>
void Put(std::vector<unsigned char>& bytes, std::size_t offset, T value) {
  // Copying bytes allows any offset, such as a double at 41, where writing through a double
  // pointer would be misaligned. The offset is not checked: offset plus size must stay within the
  // buffer.
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST_F(ObjectEdits, LinearDimensionRecordIsReadAtItsOffsets) {
  std::vector<unsigned char> bytes(90, 0);
  Put<std::int32_t>(bytes, 6, dt::kDimShowValue);
  bytes[17] = 1;
  bytes[18] = 1;
  bytes[40] = 2;
  Put(bytes, 41, 35.0);
  Put(bytes, 49, 0.0);
  Put(bytes, 57, 17.5);
  Put(bytes, 65, -17.5);
  Put(bytes, 73, 0.0);
  Put(bytes, 81, -50.0);
  dt::LinDimRecord r;
  // The buffer must be at least as long as the record, since the copy reads sizeof r bytes
  // whatever the buffer holds.
  std::memcpy(&r, bytes.data(), sizeof r);
  const dt::reference dim = dt::LinDimension(r);
  ASSERT_NE(dim, 0);
  // The record gives the points (35, 0) and (17.5, -17.5). They lie 17.5 apart in both directions,
  // so the value is the slanted distance, about 24.75.
  EXPECT_NEAR(dt::DimensionValue(dim), std::hypot(17.5, 17.5), 1e-12);
  dt::LinDimParam p;
  ASSERT_TRUE(dt::GetLinDimParam(dim, p));
  EXPECT_EQ(p.orientation, 2);
  EXPECT_EQ(p.dy, -50);
  EXPECT_FALSE(p.text.userText);
}

TEST_F(ObjectEdits, DiameterRecordTakesItsTextsFromTheArray) {
  const dt::reference texts = dt::CreateArray(dt::kDimTextArray, 32);
  for (std::string t : {"H11", "", "12345 \xee\xf2\xe2."}) {
    // Array items have a fixed size of 32 bytes, so the text is filled up with zeros. The loop
    // takes each string by value because the list's own elements are const.
    t.resize(32, '\0');
    // An index of -1 appends, so the array keeps the order of the list.
    dt::AddArrayItem(texts, -1, t.data(), 32);
  }
  std::vector<unsigned char> bytes(57, 0);
  Put<std::int32_t>(bytes, 2, 1);
  Put<std::int32_t>(bytes, 6, 177);
  Put<std::int32_t>(bytes, 10, texts);
  bytes[15] = 1;
  bytes[16] = 1;
  Put<std::int32_t>(bytes, 21, -1);
  Put(bytes, 25, 150.0);
  Put(bytes, 49, 12.7);
  dt::DiamDimRecord r;
  std::memcpy(&r, bytes.data(), sizeof r);
  const dt::reference dim = dt::DiamDimension(r);
  ASSERT_NE(dim, 0);
  // The record holds the radius, 12.7, and the dimension shows twice that.
  EXPECT_DOUBLE_EQ(dt::DimensionValue(dim), 25.4);
  const auto* d = std::get_if<host::DimensionData>(&host::inspect::FindObject(dim)->data);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->text.diameterSign);
  EXPECT_FALSE(d->text.userText);
  // The text after the value follows it; the text below the line is a line of its own.
  ASSERT_EQ(d->text.suffix.size(), 1u);
  EXPECT_EQ(d->text.suffix[0].text, "H11");
  ASSERT_EQ(d->text.below.size(), 1u);
  EXPECT_EQ(d->text.below[0].text, "12345 отв.");
  EXPECT_EQ(d->angle, 150);
}

TEST_F(ObjectEdits, RadiusRecordWithTheRadiusFlagShowsRAndTheValue) {
  // The element library's layout: an empty array of lines, flags 8 alone.
  std::vector<unsigned char> bytes(57, 0);
  Put<std::uint16_t>(bytes, 0, 3);
  Put<std::int32_t>(bytes, 2, 3);
  Put<std::int32_t>(bytes, 6, dt::kDimRadiusSign);
  const dt::reference lines = dt::CreateArray(dt::kDimLineArray, sizeof(dt::DimTextLine));
  Put<std::int32_t>(bytes, 10, lines);
  bytes[14] = 1;
  bytes[15] = 1;
  Put(bytes, 25, 45.0);
  Put(bytes, 33, 10.0);
  Put(bytes, 41, 20.0);
  Put(bytes, 49, 150.0);
  dt::DiamDimRecord r;
  std::memcpy(&r, bytes.data(), sizeof r);
  const dt::reference dim = dt::RadDimension(r);
  // The array goes before the dimension is examined, so the dimension must not depend on it any
  // longer.
  dt::DeleteArray(lines);
  ASSERT_NE(dim, 0);
  // The same record type as for a diameter, but here the value is the radius itself: 150, not 300.
  EXPECT_DOUBLE_EQ(dt::DimensionValue(dim), 150);
  const auto* d = std::get_if<host::DimensionData>(&host::inspect::FindObject(dim)->data);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->text.userText);
  EXPECT_FALSE(d->text.diameterSign);
  // The array of lines is empty, so this single item comes from the flag.
  ASSERT_EQ(d->text.items.size(), 1u);
  EXPECT_EQ(d->text.items[0].text, "R");
}

TEST_F(ObjectEdits, AngularRecordSpansFromTheFirstRayToTheSecond) {
  std::vector<unsigned char> bytes(116, 0);
  Put<std::int32_t>(bytes, 6, dt::kDimShowValue);
  Put(bytes, 40, 16.0);
  Put(bytes, 48, 27.0);
  Put(bytes, 56, 50.0);
  Put<std::int32_t>(bytes, 80, 1);
  // From the centre (16, 27) the first ray points at 60 degrees and the second, its mirror image,
  // at 120. From first to second that is 60; taken the other way round it would be 300.
  const double a = 60 * M_PI / 180;
  Put(bytes, 84, 16.0 + std::cos(a));
  Put(bytes, 92, 27.0 + std::sin(a));
  Put(bytes, 100, 16.0 - std::cos(a));
  Put(bytes, 108, 27.0 + std::sin(a));
  dt::AngDimRecord r;
  std::memcpy(&r, bytes.data(), sizeof r);
  const dt::reference dim = dt::AngDimension(r);
  ASSERT_NE(dim, 0);
  EXPECT_NEAR(dt::DimensionValue(dim), 60, 1e-9);
}

// Draws a macro of one segment from (0, 0) to (10, 0) and an elliptic arc, inside a temporary group.
struct MacroInGroup {
  dt::reference group = 0, macro = 0, segment = 0, arc = 0;
  MacroInGroup() {
    group = dt::NewGroup(1);
    // Opened inside the group, the macro becomes the group's member and the two shapes become the
    // macro's parts.
    dt::Macro(0);
    segment = dt::LineSeg(0, 0, 10, 0, 1);
    // The values follow the order of the record's fields. Those the tests start from are the
    // centre (5, 2), an axis turned by 0, an end angle of 90 and direction 1.
    dt::EllipseArcRecord r{5, 2, 4, 2, 0, 0, 90, 1, 1};
    arc = dt::EllipseArc(r);
    macro = dt::EndObj();
    dt::EndGroup();
  }
};

// Gives a copy of the state at the moment of the call, which is why the tests call it again after
// each placement.
dt::LineSegParam SegmentOf(dt::reference s) {
  dt::LineSegParam p{};
  EXPECT_EQ(dt::GetObjParam(s, &p, sizeof p, 0), dt::LINESEG_OBJ);
  return p;
}

dt::EllipseArcRecord ArcOf(dt::reference a) {
  dt::EllipseArcRecord r{};
  EXPECT_EQ(dt::GetObjParam(a, &r, sizeof r, 0), dt::ELLIPSE_ARC_OBJ);
  return r;
}

TEST_F(ObjectEdits, PlacingAMacroTurnsAndMovesItsPartsFromWhereItStood) {
  MacroInGroup m;
  // A quarter turn and a shift to (100, 50): the start (0, 0) goes to (100, 50), the end (10, 0)
  // to (100, 60).
  ASSERT_TRUE(dt::SetMacroPlacement(m.macro, 100, 50, 90));
  dt::LineSegParam s = SegmentOf(m.segment);
  EXPECT_NEAR(s.x1, 100, 1e-9);
  EXPECT_NEAR(s.y1, 50, 1e-9);
  EXPECT_NEAR(s.x2, 100, 1e-9);
  EXPECT_NEAR(s.y2, 60, 1e-9);
  EXPECT_NEAR(ArcOf(m.arc).angle, 90, 1e-9);
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(dt::GetMacroPlacement(m.macro, x, y, angle));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(angle, 90);
  // Placed again: from where it stands, not once more from the origin.
  ASSERT_TRUE(dt::SetMacroPlacement(m.macro, 0, 0, 0));
  s = SegmentOf(m.segment);
  EXPECT_NEAR(s.x2, 10, 1e-9);
  EXPECT_NEAR(s.y2, 0, 1e-9);
  // Recording the placement moves nothing; the next placement starts from the point recorded.
  ASSERT_TRUE(dt::RecordMacroPlacement(m.macro, 10, 0, 0));
  EXPECT_NEAR(SegmentOf(m.segment).x1, 0, 1e-9);
  // The turn is about the point recorded, (10, 0), so the start goes from (0, 0) to (20, 0). From
  // the former placement at the origin it would have ended at (10, 0).
  ASSERT_TRUE(dt::SetMacroPlacement(m.macro, 10, 0, 180));
  s = SegmentOf(m.segment);
  EXPECT_NEAR(s.x1, 20, 1e-9) << "turned about the recorded point";
  EXPECT_FALSE(dt::RecordMacroPlacement(m.segment, 1, 1, 0)) << "not a macro";
}

TEST_F(ObjectEdits, MirroringAGroupReflectsSegmentsArcsAndEllipticArcs) {
  MacroInGroup m;
  const dt::reference group = m.group;
  // A newer, empty group: the mirroring must go by the reference it is given and not by the last
  // group made.
  dt::NewGroup(1);
  dt::EndGroup();
  // The x axis: y changes sign, arcs turn the other way.
  ASSERT_TRUE(dt::MirrorGroup(group, 0, 0, 20, 0));
  dt::EllipseArcRecord a = ArcOf(m.arc);
  // The arc's centre goes from (5, 2) to (5, -2), its end angle from 90 to -90 and its direction
  // from 1 to -1. The direction has to flip with the angles, or the arc would sweep the other part
  // of the ellipse.
  EXPECT_NEAR(a.yc, -2, 1e-9);
  EXPECT_NEAR(a.angle2, -90, 1e-9);
  EXPECT_EQ(a.direction, -1);
  // A slanted line: (10, 0) reflected in the line y = x is (0, 10).
  ASSERT_TRUE(dt::MirrorGroup(group, 0, 0, 5, 5));
  // The segment lies on the x axis, so the first mirroring left it where it was and only the
  // second one shows in it.
  const dt::LineSegParam s = SegmentOf(m.segment);
  EXPECT_NEAR(s.x2, 0, 1e-9);
  EXPECT_NEAR(s.y2, 10, 1e-9);
  EXPECT_FALSE(dt::MirrorGroup(group, 1, 1, 1, 1)) << "no line through one point";
  EXPECT_FALSE(dt::MirrorGroup(987654, 0, 0, 1, 0));
}

TEST_F(ObjectEdits, AGroupIsKeptInTheDocumentOnceStored) {
  MacroInGroup m;
  EXPECT_FALSE(dt::GroupStored(m.group));
  ASSERT_TRUE(dt::StoreTmpGroup(m.group));
  EXPECT_TRUE(dt::GroupStored(m.group));
  // Clearing ends the group, so it no longer counts as stored, but its macro already belongs to
  // the document and stays.
  dt::ClearGroup(m.group);
  EXPECT_FALSE(dt::GroupStored(m.group));
  EXPECT_TRUE(dt::ExistObj(m.macro));
}

}  // namespace
