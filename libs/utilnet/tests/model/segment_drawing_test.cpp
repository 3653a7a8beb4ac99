// A segment of three pieces with a riser drawn in each display mode into a sheet, read back from the
// document and rendered (the picture stays in the temporary folder for a person to look at).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "utilnet/items/segment_par.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

class SegmentDrawing : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
  }

  // East 120 mm, a riser of 3 m, then north-east 80 mm; drawn at height y.
  static CSegmentPar Segment(double y, int mode) {
    CSegmentPar s;
    s.SetDefaults();
    s.displayMode = mode;
    s.diameter = 20;
    const auto piece = [](coord a, coord b, double za, double zb) {
      CElementLine p;
      p.start.pos = a;
      p.end.pos = b;
      p.start.z = za;
      p.end.z = zb;
      return p;
    };
    s.pieces = {piece({60, y}, {180, y}, 0, 0), piece({180, y}, {180, y}, 0, 3000),
                piece({180, y}, {236.57, y + 56.57}, 3000, 3000)};
    s.RecomputeJoints();
    return s;
  }

  static std::map<std::pair<int, int>, int> Drawn(dt::reference group) {
    std::map<std::pair<int, int>, int> counts;  // (type, style) -> count
    for (dt::reference r : dt::GroupObjects(group)) {
      const host::Object* o = host::inspect::FindObject(r);
      if (o) ++counts[{o->type, o->style}];
    }
    return counts;
  }

  static int Fills(const std::map<std::pair<int, int>, int>& counts) {
    int n = 0;
    for (const auto& [key, count] : counts)
      if (key.first == dt::HATCH_OBJ) n += count;
    return n;
  }

  int DocumentStyle(int libraryNumber) const {
    for (const auto& s : host::inspect::ActiveDocument()->curveStyles)
      if (s.libraryNumber == libraryNumber) return s.number;
    return 0;
  }
};

TEST_F(SegmentDrawing, EachDisplayModeDrawsItsLines) {
  const int axis = DocumentStyle(300), generatrix = DocumentStyle(301), single = DocumentStyle(310);
  ASSERT_TRUE(axis && generatrix && single);

  CSegmentPar singleLine = Segment(230, kSingleLine);
  const auto mode0 = Drawn(singleLine.Draw(false));
  EXPECT_EQ(mode0.at({dt::LINESEG_OBJ, single}), 2);
  EXPECT_EQ(mode0.at({dt::CIRCLE_OBJ, single}), 1);
  EXPECT_EQ(mode0.at({dt::LINESEG_OBJ, dt::kStyleAxis}), 2);  // the riser's centre mark
  EXPECT_EQ(Fills(mode0), 0); // a single line hides nothing

  CSegmentPar withoutAxis = Segment(160, kGeneratrices);
  const auto mode1 = Drawn(withoutAxis.Draw(false));
  EXPECT_EQ(mode1.at({dt::LINESEG_OBJ, generatrix}), 4);
  EXPECT_EQ(mode1.at({dt::CIRCLE_OBJ, generatrix}), 1);
  EXPECT_EQ(Fills(mode1), 3);  // two outlines and the riser in the paper's colour
  EXPECT_EQ(mode1.size(), 3u);

  CSegmentPar withAxis = Segment(80, kGeneratricesWithAxis);
  const auto mode2 = Drawn(withAxis.Draw(false));
  EXPECT_EQ(mode2.at({dt::LINESEG_OBJ, axis}), 2);
  EXPECT_EQ(mode2.at({dt::LINESEG_OBJ, generatrix}), 4);
  EXPECT_EQ(mode2.at({dt::CIRCLE_OBJ, generatrix}), 1);

  // The riser's circle: the pipe's diameter in modes 1 and 2, 1.5 mm on paper in the single line.
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.type != dt::CIRCLE_OBJ) continue;
    const auto& c = std::get<host::CircleData>(o.data);
    EXPECT_DOUBLE_EQ(c.r, o.style == single ? 1.5 : 10) << c.c.y;
    EXPECT_DOUBLE_EQ(c.c.x, 180);
  }

  // A hidden piece takes the hidden state's generatrices.
  CSegmentPar hidden = Segment(20, kGeneratrices);
  hidden.pieces[0].state = kHidden;
  const auto drawnHidden = Drawn(hidden.Draw(false));
  EXPECT_EQ(drawnHidden.at({dt::LINESEG_OBJ, DocumentStyle(303)}), 2);
  EXPECT_EQ(drawnHidden.at({dt::LINESEG_OBJ, generatrix}), 2);

  const auto& folder = folder_;
  std::string error;
  EXPECT_TRUE(host::testing::RenderActiveDocument((folder / "segment-display-modes.png").string(), &error)) << error;
}

// The areas in the paper's colour lie beneath the segment's lines in the document and in the
// rendered picture; a temporary drawing (a phantom) and a segment without the flag have none.
TEST_F(SegmentDrawing, FillAreasHideWhatLiesBeneathTheLines) {
  dt::LineSeg(100, 0, 100, 200, dt::kStyleMain);  // crossed by the pipe
  CSegmentPar s = Segment(100, kGeneratricesWithAxis);
  const dt::reference group = s.Draw(false);

  std::vector<const host::Object*> drawn;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto members = dt::GroupObjects(group);
    if (std::ranges::find(members, o.ref.value()) != members.end()) drawn.push_back(&o);
  }
  const auto firstLine = std::ranges::find_if(drawn, [](const host::Object* o) { return o->type != dt::HATCH_OBJ; });
  ASSERT_EQ(firstLine - drawn.begin(), 3);  // both outlines and the riser, then every line
  for (auto it = drawn.begin(); it != firstLine; ++it) {
    const auto& fill = std::get<host::HatchData>((*it)->data);
    EXPECT_TRUE(fill.paper);
    EXPECT_FALSE(fill.boundary.empty());
  }
  EXPECT_TRUE(std::none_of(firstLine, drawn.end(), [](const host::Object* o) { return o->type == dt::HATCH_OBJ; }));
  const auto& outline = std::get<host::HatchData>(drawn[0]->data).boundary;
  ASSERT_EQ(outline.size(), 4u);  // c0-c1-c3-c2-c0
  EXPECT_EQ(outline[0].segment.b.x, outline[1].segment.a.x);
  EXPECT_EQ(outline[3].segment.b.x, outline[0].segment.a.x);

  const auto& folder = folder_;
  const std::string svg = (folder / "segment-fills.svg").string();
  std::string error;
  ASSERT_TRUE(host::testing::RenderActiveDocument(svg, &error)) << error;
  EXPECT_TRUE(host::testing::RenderActiveDocument((folder / "segment-fills.png").string(), &error)) << error;
  std::ifstream in(svg);
  const std::string picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string paper = "<path fill=\"#ffffff\"";
  const auto firstFill = picture.find(paper);
  ASSERT_NE(firstFill, std::string::npos);
  const auto strokeAfter = picture.find("stroke=", firstFill);
  ASSERT_NE(strokeAfter, std::string::npos);
  EXPECT_LT(picture.rfind(paper), strokeAfter);  // no fill is painted over a line of the pipe

  CSegmentPar phantom = Segment(40, kGeneratricesWithAxis);
  EXPECT_EQ(Fills(Drawn(phantom.Draw(true))), 0);
  CSegmentPar bare = Segment(20, kGeneratrices);
  bare.backgroundFill = 0;
  EXPECT_EQ(Fills(Drawn(bare.Draw(false))), 0);
}

TEST_F(SegmentDrawing, AStoredSegmentDrawsAsItWasDrawn) {
  CSegmentPar s = Segment(100, kGeneratricesWithAxis);
  const auto before = Drawn(s.Draw(true));
  CSegmentPar read;
  ASSERT_TRUE(read.Load(s.Store()));
  EXPECT_EQ(Drawn(read.Draw(true)), before);
}

}  // namespace
}  // namespace utilnet
