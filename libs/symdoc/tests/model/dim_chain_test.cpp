/*
 * Tests a chain of dimensions over a row of points, from the functions for number text, extension
 * lines and text position up to chains stored in the document and edited. Place plays the user's
 * input: the first click sets the reference line, the later ones add points, and AfterInput
 * finishes the chain. Editing tests load such a chain with SetObject and then add points, drag hot
 * points or remove links. A chain has one size fewer than points, and the tests watch that each
 * text stays with its size when points come, go or change places.
 */
#include "symdoc/symbols/dim_chain.h"

#include <algorithm>

#include "symdoc/base/ids.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

class DimChainTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
    // This state is shared by the chain objects, so values left by an earlier test would reach
    // this one.
    ChainState() = {};
  }
  // Keeps document order, which the expected lists rely on.
  static std::vector<std::string> Texts() {
    std::vector<std::string> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* d = std::get_if<host::DimensionData>(&o.data)) found.push_back(d->text.items.at(0).text);
    }
    return found;
  }
  static std::vector<std::int32_t> Macros() {
    std::vector<std::int32_t> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (std::holds_alternative<host::MacroData>(o.data)) found.push_back(static_cast<std::int32_t>(o.ref.value()));
    }
    return found;
  }
  static int Points(int style) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (std::holds_alternative<host::PointData>(o.data) && o.style == style) ++n;
    }
    return n;
  }
  // OnStrain gets pointers to the parameters, so a position it changes does not reach the caller.
  static void Click(CDimensionChain& c, double x, double y) { c.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, 0); }
  // A horizontal chain with its reference line at y = -100 and points on y = 0.
  static std::int32_t Place(const std::vector<double>& xs, std::int32_t kind = kChainNeighbours) {
    CDimensionChain c;
    c.Data().inputType = kInputStrain;
    c.Chain().orientation = kChainHorizontal;
    c.Chain().chainKind = kind;
    c.skipDraw = 1;
    // Has to come first: the first click is taken as the position of the reference line, not as a
    // point.
    Click(c, 0, -100);
    for (const double x : xs) Click(c, x, 0);
    // When this returns, the macro is stored and the points drawn during input are gone. With
    // fewer than two points there is no macro.
    c.AfterInput();
    return c.Data().obj;
  }
};

TEST(DimChainSizeTest, NumbersTextsAndExtensionEnds) {
  DimChainSize s;
  // The measured length is rounded to a whole number, with 599.5 going up.
  EXPECT_EQ(SizeNumberText(s, 599.5), "600");
  EXPECT_EQ(SizeNumberText(s, 599.49), "599");
  // A typed value replaces the measured 10, and each text is set off from it by one blank.
  s.textBefore = "a", s.textAfter = "b", s.value = 600;
  EXPECT_EQ(SizeNumberText(s, 10), "a 600 b");
  s.value = -600;
  EXPECT_EQ(SizeNumberText(s, 10), "a  b") << "a hidden number leaves its two blanks";
  // kChainBlank stands for no typed value and a negative sign hides the number, so -kChainBlank
  // hides the measured 10 while kChainBlank shows it.
  s.value = -kChainBlank;
  EXPECT_EQ(SizeNumberText(s, 10), "a  b");
  s.value = kChainBlank;
  EXPECT_EQ(SizeNumberText(s, 10), "a 10 b");

  // At scale 0.01 a length of 4 covers 4 / 0.01 = 400 in the drawing. With true it is taken from
  // 1000, so the end lies at 600. With false it is taken from 0, so the end lies at 400 and (1000
  // - 400) * 0.01 = 6 remain.
  const ExtensionEnd a = ChainExtension(1000, 0, 4, 0.01, true);
  EXPECT_DOUBLE_EQ(a.y, 600);
  EXPECT_DOUBLE_EQ(a.toLine, 4);
  const ExtensionEnd b = ChainExtension(1000, 0, 4, 0.01, false);
  EXPECT_DOUBLE_EQ(b.y, 400);
  EXPECT_DOUBLE_EQ(b.toLine, 6);
}

TEST(DimChainSizeTest, ADroppedTextGoesHomeSlidesOrTakesALeader) {
  DimChainSize s;
  // The middle of the size is 300; a text dropped 1 away from it goes home, which is stored as
  // kChainBlank.
  SetChainTextPosition(s, 0, 600, 301, 1, 1);
  EXPECT_EQ(s.textOffsetX, kChainBlank);
  // Away from the middle the x is kept, but a height of 1 is close enough to the line to be stored
  // as 0.
  SetChainTextPosition(s, 0, 600, 100, 1, 1);
  EXPECT_DOUBLE_EQ(s.textOffsetX, 100);
  EXPECT_DOUBLE_EQ(s.textOffsetY, 0);
  EXPECT_DOUBLE_EQ(ChainTextLeader(s, 0, 600, 1, kChainHorizontal).angle, 0);
  SetChainTextPosition(s, 0, 600, 100, 10, 1);
  EXPECT_DOUBLE_EQ(s.textOffsetY, 10);
  // The leader spans from the middle at 300 to the text at 100, so 200 across and 10 up. With the
  // text left of the middle, side is -1.
  const TextLeaderShape l = ChainTextLeader(s, 0, 600, 1, kChainHorizontal);
  EXPECT_NEAR(l.length, std::hypot(200, 10), 1e-9);
  EXPECT_EQ(l.side, -1);
}

TEST_F(DimChainTest, AChainAndABlockOfThreePointsAndTheirStoredItems) {
  const std::int32_t chain = Place({0, 600, 1500});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"600", "900"}));
  EXPECT_EQ(Points(kInputPointStyle), 0) << "the input's points are deleted";
  CDimensionChain read;
  ASSERT_TRUE(read.SetObject(chain));
  ASSERT_EQ(read.Chain().points.size(), 3u);
  EXPECT_DOUBLE_EQ(read.Chain().dimensionLineY, -100);
  // The stored items grow by 11 with each point: 31 for three points, 20 for two.
  EXPECT_EQ(read.Chain().Values()->Count(), 11 * 3 - 2);
  EXPECT_EQ(read.Chain().sizes[0].startTerminator, 3);

  // Texts reads the whole document, so the first chain has to go before the next is placed.
  appbase::GetDocument2D()->DeleteObject(chain);
  const std::int32_t block = Place({0, 600, 1500}, kChainFromFirst);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"600", "1500"}));
  CDimensionChain two;
  ASSERT_TRUE(two.SetObject(block));
  EXPECT_EQ(two.SizeLength(1), 1500);
  // Three points have only sizes 0 and 1; an index past them answers -1.
  EXPECT_EQ(two.SizeLength(2), -1);
}

TEST_F(DimChainTest, TheInputKeepsTheUsersPointsAndIgnoresAPointGivenTwice) {
  auto& doc = appbase::GetDocument2D();
  // It has the same style as the points drawn during input, so a cleanup by style alone would
  // delete it.
  const dt::reference own = doc->DrawPoint(50, 50, kInputPointStyle);
  // Were the second 600 taken, a size of length 0 would stand between the other two.
  const std::int32_t chain = Place({0, 600, 600, 1000});
  EXPECT_TRUE(doc->Exists(own)) << "a style-7 point the user made survives";
  CDimensionChain read;
  ASSERT_TRUE(read.SetObject(chain));
  EXPECT_EQ(read.Chain().points.size(), 3u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"600", "400"}));
}

TEST_F(DimChainTest, FewerThanTwoPointsStoreNothingAndABlockOfWrongSizeIsRefused) {
  Place({0});
  EXPECT_TRUE(Macros().empty());
  EXPECT_EQ(Points(kInputPointStyle), 0);

  const std::int32_t chain = Place({0, 600});
  CDimensionChain read;
  ASSERT_TRUE(read.SetObject(chain));
  EXPECT_EQ(read.Chain().Values()->Count(), 20);
  // One item more than two points hold.
  read.Chain().Append(ItemKind::kDouble, 0.0);
  appbase::GetDocument2D()->StoreUserParams(chain, *read.Chain().userParams, false, true, false);
  CDimensionChain again;
  // The 21 items fit neither two points, which need 20, nor three, which need 31.
  EXPECT_FALSE(again.SetObject(chain));
}

TEST_F(DimChainTest, AddingAPointKeepsTheSizesInOrder) {
  const std::int32_t chain = Place({0, 1000});
  {
    CDimensionChain c;
    ASSERT_TRUE(c.SetObject(chain));
    // Marks size 0 so that its place can be followed once a new point splits it.
    c.Chain().sizes[0].textBefore = "t";
    c.RedrawEdited();
  }
  CDimensionChain add;
  // In this mode the first click picks a stored chain instead of setting a reference line.
  add.addPointsMode = 1;
  add.Data().inputType = kInputStrain;
  add.skipDraw = 1;
  Click(add, 5000, 5000);
  EXPECT_EQ(add.inputStep, 0) << "empty space keeps waiting for a chain";
  auto& doc = appbase::GetDocument2D();
  // Selected beforehand to show that picking the chain drops an earlier selection.
  const dt::reference other = doc->DrawLine(3000, 3000, 3100, 3000, 1);
  doc->SelectByRectangle(0, 3, 2900, 2900, 3200, 3100);
  // The reference line is at y = -100, and a click 3 off it still hits the size.
  Click(add, 500, -97);
  ASSERT_EQ(add.inputStep, 1) << "a click on a size picks the chain";
  doc->StoreSelection(0, "picked");
  std::vector<dt::reference> selected;
  const auto it = appbase::GetDraftonObject()->NewIterator();
  ASSERT_TRUE(it->Prepare(0, doc->NamedGroup("picked")));
  for (dt::reference o = it->Step("F"); o != 0; o = it->Step("N")) selected.push_back(o);
  EXPECT_EQ(selected, std::vector<dt::reference>{static_cast<dt::reference>(add.Data().obj)})
      << "the chain alone is shown selected, not " << other;
  Click(add, 500, 0);
  Click(add, 0, 0);
  EXPECT_EQ(add.inputStep, 2) << "a click on an existing point is ignored";
  add.AfterInput();
  ASSERT_EQ(Macros().size(), 1u);
  CDimensionChain read;
  ASSERT_TRUE(read.SetObject(Macros().front()));
  ASSERT_EQ(read.Chain().sizes.size(), 2u);
  // The point at 500 splits the size of 1000: the left half keeps the text, the right half starts
  // empty.
  EXPECT_EQ(read.Chain().sizes[0].textBefore, "t");
  EXPECT_EQ(read.Chain().sizes[1].textBefore, "");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"t 500", "500"}));
}

TEST_F(DimChainTest, HotPointsSwapDraggedPointsAndSortAfterTheDrag) {
  const std::int32_t chain = Place({0, 100, 200, 300});
  CDimensionChain c;
  ASSERT_TRUE(c.SetObject(chain));
  double p[2];
  ASSERT_EQ(c.GetHotPoint(p, 1), 1);
  EXPECT_DOUBLE_EQ(p[0], 300);
  EXPECT_DOUBLE_EQ(p[1], -100);
  c.GetHotPoint(p, 6);
  EXPECT_DOUBLE_EQ(p[0], 50) << "the text of size 0";
  EXPECT_EQ(c.GetHotPoint(p, 10), 0);
  c.Chain().sizes[1].textAfter = "moved";
  const double to[2] = {50, 0};
  // Hot point 4 is the point at 200. Moved to 50 it passes the one at 100, so the two change
  // places and the drag goes on under index 1.
  c.SetHotPoint(to, 4);
  EXPECT_EQ(ChainState().dragPointIndex, 1);
  EXPECT_EQ(c.Chain().sizes[2].textAfter, "moved") << "the sizes swap with the points";
  c.EndHotPointMove(0, 1);
  EXPECT_TRUE(std::is_sorted(c.Chain().points.begin(), c.Chain().points.end(),
                             [](ChainPoint a, ChainPoint b) { return a.x < b.x; }));
  // The index outlives this chain object, so the end of a drag has to reset it.
  EXPECT_EQ(ChainState().dragPointIndex, -1);
}

TEST_F(DimChainTest, RemovingLinksSplitsTheChainAndTheLastLinkStays) {
  const std::int32_t chain = Place({0, 100, 200, 300, 400, 500});
  CDimensionChain c;
  ASSERT_TRUE(c.SetObject(chain));
  // Removes two links from the second on, 100 to 200 and 200 to 300. The point at 200 loses both
  // its links and goes; 0 and 100 stay here, and 300, 400 and 500 become a new chain.
  EXPECT_EQ(c.RemoveLinks(2, 2), 0);
  EXPECT_EQ(c.Chain().points.size(), 2u);
  ASSERT_EQ(Macros().size(), 2u);
  CDimensionChain rest;
  // Takes whichever macro is not the edited chain, so the document order does not matter.
  ASSERT_TRUE(rest.SetObject(Macros().back() == c.Data().obj ? Macros().front() : Macros().back()));
  ASSERT_EQ(rest.Chain().points.size(), 3u);
  EXPECT_DOUBLE_EQ(rest.Chain().points[0].x, 300);

  ASSERT_TRUE(c.SetObject(c.Data().obj));
  // Only the link from 0 to 100 is left. The refusal comes back as a message id, where success
  // gave 0.
  EXPECT_EQ(c.RemoveLinks(1, 1), kStrChainNeedsLink) << "the last link stays";

  rest.Chain().sizes[1].textBefore = "kept";
  // Also stores the chain: the text set just above exists only in memory until this call, yet the
  // reader below finds it.
  rest.DeletePoint(0);
  CDimensionChain shorter;
  ASSERT_TRUE(shorter.SetObject(rest.Data().obj));
  ASSERT_EQ(shorter.Chain().sizes.size(), 1u);
  EXPECT_EQ(shorter.Chain().sizes[0].textBefore, "kept") << "deleting point 0 removes size 0";
  EXPECT_EQ(shorter.Chain().Values()->Count(), 20);
}

}  // namespace
}  // namespace symdoc
