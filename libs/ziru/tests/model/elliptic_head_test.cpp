// The elliptic head: block layout, geometry of its views, base points, name, table searches.

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "ziru/heads/bottom6533.h"
#include "test_support.h"

namespace ziru {
namespace {

using testing::RecordingCanvas;

class EllipticHead : public testing::HostTest {
 protected:
  // The base must be set up first. The command then gives the element its identity, on which its
  // name depends.
  void SetUp() override {
    HostTest::SetUp();
    head.SetCommand(cmd::kEllipticHead);
  }
  // Sets the view in the head as well as passing it to Draw, so the two agree. The head stays in
  // that view afterwards, which later calls such as GetBasePos in the same test build on.
  RecordingCanvas DrawIn(int view) {
    RecordingCanvas canvas;
    head.SetView(view);
    head.Draw(canvas, view);
    return canvas;
  }
  Bottom6533 head;
};

TEST_F(EllipticHead, BlockIsHeaderThenElevenFloats) {
  const std::vector<std::uint8_t> block = head.GetBlock();
  // Nine header bytes and eleven four-byte floats make 53. Stored drawings hold this block, so a
  // changed size or order would make their parameters unreadable.
  ASSERT_EQ(block.size(), 9u + 44u);
  std::vector<std::uint8_t> expected(53, 0);
  expected[4] = 2;  // axis on, no specification (no configuration)
  expected[8] = 3;
  // The order is that of the stored fields: Dout 0 comes first and Din 250 second, then s 4, h1 25
  // and hv 62. The mass 2.8 is the ninth and the hatch step 2 the last.
  const float values[11] = {0, 250, 4, 25, 62, 0, 0.09f, 3.3f, 2.8f, 45, 2};
  std::memcpy(expected.data() + 9, values, sizeof values);
  EXPECT_EQ(block, expected);
  EXPECT_EQ(head.GetName(), "Днища эллиптические ГОСТ 6533-78");
}

// The model alone has no forms: a dialog hook left empty answers as Cancel, and the element keeps its
// parameters.
TEST_F(EllipticHead, WithoutItsDialogAnEditIsCancelled) {
  // This is a precondition: were a form hooked in, Edit would try to show it instead of answering
  // as Cancel.
  ASSERT_EQ(EditDialog<Bottom6533>::show, nullptr);
  const std::vector<std::uint8_t> before = head.GetBlock();
  EXPECT_FALSE(head.Edit());
  EXPECT_EQ(head.GetBlock(), before);
}

TEST_F(EllipticHead, StoredBlocksShorterOrLonger) {
  Bottom6533 other;
  std::vector<std::uint8_t> block = head.GetBlock();
  // Byte 6 of the header is the view.
  block[6] = 14;
  const float din = 400;
  // Din is the second float, so it starts 4 bytes after the 9-byte header. The span below ends
  // right behind it, at 17 bytes.
  std::memcpy(block.data() + 9 + 4, &din, 4);
  other.SetBlock(std::span<const std::uint8_t>(block.data(), 9 + 8));  // up to Din
  EXPECT_EQ(other.GetView(), 14);
  EXPECT_FLOAT_EQ(other.p.Din, 400);
  EXPECT_FLOAT_EQ(other.p.s, 4);  // the rest keeps its values
  // The 27 bytes past the known 53 are filled with 0xEE and must not find their way into the block
  // given back.
  block.resize(80, 0xEE);
  other.SetBlock(block);
  EXPECT_EQ(other.GetBlock(), std::vector<std::uint8_t>(block.begin(), block.begin() + 53));
}

TEST_F(EllipticHead, DefaultsInTheMainView) {
  // Given by the inner diameter, the wall is added on the outside: R = 250 / 2 + 4 = 129 and H =
  // 62 + 4 = 66.
  EXPECT_DOUBLE_EQ(head.R(), 129);
  EXPECT_DOUBLE_EQ(head.H(), 66);
  const RecordingCanvas c = DrawIn(0);
  const auto lines = c.Of("line", false);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_DOUBLE_EQ(lines[0].points[0].x, 129);
  EXPECT_DOUBLE_EQ(lines[0].points[1].y, 25);
  EXPECT_DOUBLE_EQ(lines[1].points[0].x, -129);
  EXPECT_DOUBLE_EQ(lines[2].points[0].x, 129);  // the base line across the open end
  EXPECT_DOUBLE_EQ(lines[2].points[1].x, -129);
  const auto arcs = c.Of("arc", false);
  ASSERT_EQ(arcs.size(), 1u);
  // The half ellipse stands on the straight part of height h1 = 25, so the apex is at 25 + 66 =
  // 91. The base point below has to match it.
  EXPECT_DOUBLE_EQ(arcs[0].arc.yc, 25);
  EXPECT_DOUBLE_EQ(arcs[0].arc.a, 129);
  EXPECT_DOUBLE_EQ(arcs[0].arc.b, 66);
  EXPECT_DOUBLE_EQ(arcs[0].arc.angle2, 180);
  EXPECT_TRUE(c.Of("hatch", false).empty());
  // The axis: from above the apex to below the open end.
  EXPECT_DOUBLE_EQ(lines.back().points[0].y, 25 + 66 + 2);
  EXPECT_EQ(lines.back().style, kStyleAxis);

  BasePos pos;
  ASSERT_TRUE(head.GetBasePos(1, pos));
  EXPECT_DOUBLE_EQ(pos.y, 91);
  EXPECT_EQ(head.SpcName(), "Днище 250-4-62 ГОСТ 6533-78");
  SpcTexts spc;
  ASSERT_TRUE(head.FillSpc(spc));
  EXPECT_EQ(spc.name, "Днище 250-4-62 ГОСТ 6533-78");
  EXPECT_EQ(spc.mass, "2.8");
}

TEST_F(EllipticHead, GivenByOuterDiameter) {
  head.p.Dout = 500;
  // A Din of 0 is what marks the head as given by its outer diameter. Now hv is the outer height
  // and the wall goes inward: the outer arc is 250 by 125, the inner one 250 - 6 = 244 by 125 - 6
  // = 119.
  head.p.Din = 0;
  head.p.s = 6;
  head.p.hv = 125;
  const RecordingCanvas c = DrawIn(1);
  const auto arcs = c.Of("arc", false);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_DOUBLE_EQ(arcs[0].arc.a, 250);
  EXPECT_DOUBLE_EQ(arcs[0].arc.b, 125);
  EXPECT_DOUBLE_EQ(arcs[1].arc.a, 244);
  EXPECT_DOUBLE_EQ(arcs[1].arc.b, 119);
  BasePos pos;
  head.GetBasePos(1, pos);
  EXPECT_DOUBLE_EQ(pos.y, 150);
  // The name leaves the height out for an outer diameter, whereas the inner kind gives all three
  // sizes, as in 250-4-62.
  EXPECT_EQ(head.SpcName(), "Днище 500-6 ГОСТ 6533-78");
}

TEST_F(EllipticHead, SectionHatchesTheWallOnly) {
  const RecordingCanvas c = DrawIn(1);
  ASSERT_EQ(c.Of("hatch", false).size(), 1u);
  // The second argument picks the shapes that bound the hatch; false picks those drawn as such. An
  // open or wrong boundary would fill the space inside the head.
  const auto boundary = c.Of("line", true);
  const auto boundaryArcs = c.Of("arc", true);
  // Outer and inner walls, the two closing pieces of length s; no base line across the opening.
  EXPECT_EQ(boundary.size(), 6u);
  EXPECT_EQ(boundaryArcs.size(), 2u);
  // Of the six lines, four are the straight walls and two lie at y = 0. Those two must be as long
  // as the wall is thick, 4, and not span the opening.
  for (const auto& line : boundary) {
    const bool across = line.points[0].y == 0 && line.points[1].y == 0;
    if (across) {
      EXPECT_DOUBLE_EQ(std::fabs(line.points[0].x - line.points[1].x), 4);
    }
  }
}

TEST_F(EllipticHead, SizesViewAndPreview) {
  const RecordingCanvas doc = DrawIn(14);
  const auto dims = doc.Of("dim", false);
  ASSERT_EQ(dims.size(), 4u);
  EXPECT_TRUE(dims[0].dim.measured);
  EXPECT_EQ(dims[0].dim.textArgument, 1);
  // Half of Din 250: the dimension is attached to the inner wall, not to the outer one at 129.
  EXPECT_DOUBLE_EQ(dims[0].dim.p1.x, 125);
  EXPECT_DOUBLE_EQ(dims[3].dim.offset, -35);
  EXPECT_TRUE(doc.Of("mark", false).empty());

  RecordingCanvas preview;
  head.DrawPreview(preview, 14);
  const auto texts = preview.Of("dim", false);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].dim.text, "Dв");
  EXPECT_EQ(texts[3].dim.text, "Hв");
  EXPECT_FALSE(texts[0].dim.measured);
  // The preview's apex is at 30 whatever the sizes; the sizes come back afterwards.
  const auto arcs = preview.Of("arc", false);
  ASSERT_FALSE(arcs.empty());
  // In the document the same head has its apex at 91. The preview swaps in sizes of its own for
  // the drawing, so the next check makes sure that Din is 250 again.
  EXPECT_DOUBLE_EQ(arcs[0].arc.yc + arcs[0].arc.b, 30);
  EXPECT_FLOAT_EQ(head.p.Din, 250);
  EXPECT_EQ(preview.Of("mark", false).size(), 2u);
}

TEST_F(EllipticHead, SizesThatCannotBeDrawn) {
  // Comparisons with NaN are false, so a test written as "not greater than zero is refused" must
  // be phrased to catch it too.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  using Spoil = void (*)(EllipticHeadParams&, float);
  // Lambdas without captures convert to plain function pointers, which lets one table pair each
  // spoiled field with its value.
  const Spoil din = [](EllipticHeadParams& p, float v) { p.Din = v; };
  const Spoil wall = [](EllipticHeadParams& p, float v) { p.s = v; };
  const Spoil hv = [](EllipticHeadParams& p, float v) { p.hv = v; };
  const Spoil h1 = [](EllipticHeadParams& p, float v) { p.h1 = v; };
  // An outer diameter within twice the wall leaves no inner contour.
  const Spoil outer = [](EllipticHeadParams& p, float v) { p.Dout = v; p.Din = 0; };
  const std::pair<Spoil, float> cases[] = {{din, 0}, {wall, -1}, {hv, nan}, {h1, 0}, {outer, 6}};
  for (const auto& [spoil, value] : cases) {
    // A fresh head for each case, so that one field alone is wrong and an earlier fault cannot
    // cause the refusal.
    Bottom6533 bad;
    spoil(bad.p, value);
    EXPECT_FALSE(bad.SizesDrawable()) << value;
  }
  EXPECT_TRUE(head.SizesDrawable());
  // View 1 is the section, which is hatched, so a hatch step of 0 rules the drawing out.
  head.SetView(1);
  head.p.HatchStep = 0;
  EXPECT_FALSE(head.SizesDrawable());
}

TEST_F(EllipticHead, RefusedBlockPlacesNothing) {
  NewFragment();
  head.p.hv = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(head.Place(10, 10, 0), 0);
  EXPECT_EQ(CountTraced("Построение с заданными параметрами невозможно"), 1);
}

TEST_F(EllipticHead, PlacedAsAMacroWithItsBlock) {
  NewFragment();
  const dt::reference macro = head.Place(100, 50, 0);
  ASSERT_NE(macro, 0);
  // The block is written into the macro by this call, so it has to come after Place and before the
  // parameters are read back.
  head.StoreInObject();
  std::vector<std::uint8_t> stored(static_cast<std::size_t>(dt::GetMacroParamSize(macro)));
  ASSERT_EQ(stored.size(), 53u);
  dt::GetMacroParam(macro, stored.data(), static_cast<int>(stored.size()));
  EXPECT_EQ(stored, head.GetBlock());
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(dt::GetMacroPlacement(macro, x, y, angle));
  EXPECT_DOUBLE_EQ(x, 100);
}

TEST_F(EllipticHead, TableSearches) {
  // The searches need open tables; the next test shows what a search does without them.
  ASSERT_TRUE(head.OpenTables());
  head.p.hv = 0;
  head.LookupHead(250, 4, true);  // no row of hv 0: by diameter and thickness
  EXPECT_FLOAT_EQ(head.p.hv, 62);
  EXPECT_FLOAT_EQ(head.p.M, 2.8f);
  EXPECT_FLOAT_EQ(head.p.HatchStep, 2);  // not a table field

  head.LookupByDiameter(325, 8, false);
  EXPECT_FLOAT_EQ(head.p.Dout, 325);
  EXPECT_FLOAT_EQ(head.p.Din, 0);  // a row clears the other diameter
  EXPECT_FLOAT_EQ(head.p.s, 8);

  const EllipticHeadParams before = head.p;
  // No row matches, and the parameters must stay the same to the byte, hence the memcmp with the
  // copy taken before.
  head.LookupHead(12345, 4, true);  // nothing found: unchanged
  EXPECT_EQ(std::memcmp(&before, &head.p, sizeof before), 0);

  // The search by outer diameter above cleared Din, so the head is turned back to the inner kind
  // before its lists are asked for.
  head.p.Din = 250;
  head.p.Dout = 0;
  head.p.hv = 62;
  EXPECT_EQ(head.Thicknesses(true), (std::vector<std::string>{"4", "5", "6", "8"}));
  EXPECT_EQ(head.Heights(true), (std::vector<std::string>{"62"}));
}

TEST_F(EllipticHead, SwitchOfKindWithoutARowClearsTheOtherDiameter) {
  // Without a row the given diameter and wall are taken as they are, and Din is still cleared. Had
  // it stayed at 250, the head would count as the inner kind and the name below would be wrong.
  head.SwitchKind(false, 9999, 4);  // no table open: nothing found
  EXPECT_FLOAT_EQ(head.p.Dout, 9999);
  EXPECT_FLOAT_EQ(head.p.Din, 0);
  EXPECT_EQ(head.SpcName(), "Днище 9999-4 ГОСТ 6533-78");
}

TEST_F(EllipticHead, NewHeadTakesCreateSpcFromTheConfiguration) {
  LibraryConfig config("");
  config.createSpc = true;
  SetCurrentConfig(&config);
  Bottom6533 fresh;
  // The constructor takes createSpc from the current configuration, so that is needed during
  // construction alone. It is reset at once because config is a local object, and a pointer left
  // behind would outlive it.
  SetCurrentConfig(nullptr);
  EXPECT_TRUE(fresh.GetSpc());
  EXPECT_TRUE(fresh.GetAxis());
  fresh.SetCommand(cmd::kEllipticHead);
  fresh.SetView(14);
  fresh.SaveDefaults(config);
  // The view 14 can reach this second head through config alone, since the two heads share nothing
  // else. Both have the same command set before saving and loading.
  Bottom6533 again;
  again.SetCommand(cmd::kEllipticHead);
  again.LoadDefaults(config);
  EXPECT_EQ(again.GetView(), 14);
}

}  // namespace
}  // namespace ziru
