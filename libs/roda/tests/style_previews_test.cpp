/*
 * Draws style previews into a panel's window and inspects the objects the host has recorded there.
 * Drawn and DrawnOf read the window back by kind of object, so sizes, counts and texts are checked
 * without looking at pixels. Previews are scaled so that the larger extent takes 35 units. The
 * last test goes below the previews to StartHatch, which turns a hatch code into an open pattern
 * or fill.
 */
#include "roda/styles/style_previews.h"

#include <gtest/gtest.h>

#include <memory>

#include "roda_test_support.h"
#include "roda/styles/hatching.h"
#include "ui/panel.h"

namespace roda {
namespace {

class StylePreviewsTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
    panel_ = std::make_unique<ui::TPanel>(nullptr);
    panel_->SetBounds(0, 0, 160, 160);
  }
  // The panel goes first, while the environment its window was made in is still up.
  void TearDown() override {
    panel_.reset();
    RodaTest::TearDown();
  }
  std::int32_t Window() const { return panel_->Handle(); }
  static const appbase::DocumentDriver& Doc() { return testing::LibraryContext().Document(); }
  std::vector<const host::Object*> Drawn() const { return host::inspect::WindowDrawing(Window()); }
  // Gives pointers into the host's objects, not copies, in the order of Drawn. Read them before
  // the window is drawn again.
  template <class T>
  std::vector<const T*> DrawnOf() const {
    std::vector<const T*> found;
    for (const host::Object* o : Drawn()) {
      if (const auto* d = std::get_if<T>(&o->data)) found.push_back(d);
    }
    return found;
  }
  // The lowest and highest y of a hatch's boundary.
  static std::pair<double, double> Span(const host::HatchData& h) {
    // The bounds start beyond any real coordinate, so the first segment replaces both. An empty
    // boundary would give a huge negative height, which fails the size checks.
    double lo = 1e300, hi = -1e300;
    for (const auto& p : h.boundary) {
      lo = std::min({lo, p.segment.a.y, p.segment.b.y});
      hi = std::max({hi, p.segment.a.y, p.segment.b.y});
    }
    return {lo, hi};
  }
  std::unique_ptr<ui::TPanel> panel_;
};

TEST_F(StylePreviewsTest, WallLayersBecomeBandsScaledToTheSquare) {
  CWallStyle style;
  style.layers = {CWallLayer{1, 120, 2, 45}, CWallLayer{16 + 255, 250, 2, 45}};
  // The last argument picks layers[1] for highlighting. The total of 370 is scaled to 35, so the
  // bands are 35 * 120 / 370 = 11.35 and 35 * 250 / 370 = 23.65 high.
  DrawWallStylePreview(Doc(), Window(), style, 1);
  const auto hatches = DrawnOf<host::HatchData>();
  ASSERT_EQ(hatches.size(), 2u);
  const auto [lo0, hi0] = Span(*hatches[0]);
  const auto [lo1, hi1] = Span(*hatches[1]);
  EXPECT_NEAR(hi0 - lo0, 11.35, 0.01);
  EXPECT_NEAR(hi1 - lo1, 23.65, 0.01);
  EXPECT_EQ(hatches[0]->style, 1);
  // A fill of -1 marks a pattern hatch. The second layer's code gives 271 - 16 = 255.
  EXPECT_EQ(hatches[0]->fill, -1);
  EXPECT_EQ(hatches[1]->fill, 255);
  // The two outer lines, one thin boundary between the bands, the highlighted layer's frame.
  int thinBoundaries = 0, frameSides = 0;
  for (const host::Object* o : Drawn()) {
    const auto* s = std::get_if<host::SegmentData>(&o->data);
    if (!s) continue;
    // Counts level lines of style 2 at the top of the first band, which leaves out the outer
    // lines.
    if (o->style == 2 && s->a.y == s->b.y && std::abs(s->a.y - 35 * 120.0 / 370) < 1e-9) ++thinBoundaries;
    if (s->a.x == -2 || s->b.x == -2) ++frameSides;
  }
  EXPECT_EQ(thinBoundaries, 1);
  EXPECT_EQ(frameSides, 3);  // up the left side and the two ends of the bottom and top lines
}

TEST_F(StylePreviewsTest, AColumnIsDrawnByItsLongerSideWithItsSizes) {
  CPoleStyle rectangular;
  rectangular.width = 300;
  rectangular.depth = 600;
  DrawColumnStylePreview(Doc(), Window(), rectangular);
  double right = 0, top = 0;
  for (const auto* s : DrawnOf<host::SegmentData>()) {
    right = std::max({right, s->a.x, s->b.x});
    top = std::max({top, s->a.y, s->b.y});
  }
  // The depth of 600 is the longer side and takes the 35 units, so the width gets 35 * 300 / 600 =
  // 17.5.
  EXPECT_DOUBLE_EQ(right, 17.5);
  EXPECT_DOUBLE_EQ(top, 35);
  ASSERT_EQ(DrawnOf<host::TextData>().size(), 1u);
  EXPECT_EQ(DrawnOf<host::TextData>()[0]->lines[0].items[0].text, "H=600.0 B=300.0");

  CPoleStyle round;
  // A width of 0 makes the column round, with the depth as its diameter. It is drawn into the same
  // window, and the first text found must be the new one, so the preview has to replace the
  // earlier drawing.
  round.width = 0;
  round.depth = 400;
  round.hatch = kHatchNone;
  DrawColumnStylePreview(Doc(), Window(), round);
  EXPECT_EQ(DrawnOf<host::CircleData>().size(), 1u);  // no hatch: the outline alone
  EXPECT_TRUE(DrawnOf<host::HatchData>().empty());
  EXPECT_EQ(DrawnOf<host::TextData>()[0]->lines[0].items[0].text, "D=400.0");
}

TEST_F(StylePreviewsTest, AStairStyleWithoutStepsOrJunctionDrawsNothing) {
  CLadderStyle style;
  DrawStairStylePreview(Doc(), Window(), style);
  EXPECT_GT(DrawnOf<host::SegmentData>().size(), 10u);
  // The plus turns each lambda into a plain function pointer; the two would otherwise have
  // different types and could not share a list. Each change spoils one field of a default style,
  // which is known from above to draw.
  for (const auto change : {+[](CLadderStyle& s) { s.stepCount = 1; }, +[](CLadderStyle& s) { s.joint1 = 0; }}) {
    std::unique_ptr<ui::TPanel> other = std::make_unique<ui::TPanel>(nullptr);
    CLadderStyle broken;
    change(broken);
    DrawStairStylePreview(Doc(), other->Handle(), broken);
    EXPECT_TRUE(host::inspect::WindowDrawing(other->Handle()).empty());
  }
}

TEST_F(StylePreviewsTest, StartHatchOpensAHatchAFillOrNothing) {
  // The code 16 is the lowest fill: its colour is 0, which still differs from the -1 of a pattern.
  // The 15 just below it opens nothing.
  struct Case {
    std::int32_t code;
    bool opened;
    int style;
    std::int32_t fill;
  } cases[] = {{16 + 255, true, 0, 255}, {16, true, 0, 0}, {3, true, 3, -1}, {15, false, 0, -1}};
  auto& doc = appbase::GetDocument2D();
  for (const Case& c : cases) {
    const auto before = host::inspect::ActiveDocument()->objects.size();
    ASSERT_EQ(StartHatch(Doc(), c.code, 45, 2), c.opened) << c.code;
    if (!c.opened) {
      // Nothing may be left open after a refusal, or lines drawn later would end up in it.
      EXPECT_EQ(host::inspect::OpenIn(doc->Reference()).objects, 0u);
      continue;
    }
    // The three lines close a triangle while the hatch is open. They become its boundary, so
    // EndText adds one object to the drawing and not four.
    doc->DrawLine(0, 0, 10, 0, 2);
    doc->DrawLine(10, 0, 10, 10, 2);
    doc->DrawLine(10, 10, 0, 0, 2);
    const dt::reference made = doc->EndText();
    ASSERT_NE(made, 0) << c.code;
    EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before + 1);
    const auto& h = std::get<host::HatchData>(host::inspect::FindObject(made)->data);
    EXPECT_EQ(h.style, c.style);
    EXPECT_EQ(h.fill, c.fill);
    EXPECT_EQ(h.boundary.size(), 3u);
  }
}

}  // namespace
}  // namespace roda
