// A segment of three pieces with a riser drawn in each display mode into a sheet, read back from the
// document and rendered (the picture stays in the temporary folder for a person to look at).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "hostapi/objects.h"
#include "items/segment_par.h"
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

  CSegmentPar withoutAxis = Segment(160, kGeneratrices);
  const auto mode1 = Drawn(withoutAxis.Draw(false));
  EXPECT_EQ(mode1.at({dt::LINESEG_OBJ, generatrix}), 4);
  EXPECT_EQ(mode1.at({dt::CIRCLE_OBJ, generatrix}), 1);
  EXPECT_EQ(mode1.size(), 2u);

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

  const auto folder = std::filesystem::temp_directory_path() / "utilnet-artefacts";
  std::filesystem::create_directories(folder);
  std::string error;
  EXPECT_TRUE(host::testing::RenderActiveDocument((folder / "segment-display-modes.png").string(), &error)) << error;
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
