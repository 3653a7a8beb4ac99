// The bend dialogs over tables of the test's own.
#include "fitting_fixture.h"

#include "vediruvavor/forms/fittings/bend_dlgs.h"
#include "vediruvavor/elements/bends.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"

#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "ui/wireframe.h"

namespace {

using vent::fit::TTurnCirDlg;
using vent::fit::TTurnRectDlg;

class BendDialogs : public FittingFixture {};

// The table gives dR, and the dialog turns it into R = dR - D / 2. The diameter 200 occurs in two
// rows but is listed once, and the later row wins.
TEST_F(BendDialogs, ARoundBendTakesRFromTheAxisRadiusAndShowsAFractionalDiameterAsItsInteger) {
  // O, s, dR, -, Mk, t2, m, p; the row without dR is not offered.
  Table(7, "\"a\"  112.5  150  0  1  0.5  0  0\r\n\"b\"  200  250  0  2  0.5  0  0\r\n"
           "\"c\"  315  0  0  3  0.5  0  0\r\n\"d\"  200  260  0  4  0.6  0  0\r\n");
  vent::CElemData block = Empty();
  block.variant = 90;
  block.conn1.width = 200;
  Steps(R"([{"click": "pButtonCancel"}])");
  {
    TTurnCirDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"112", "200"}));
    EXPECT_EQ(dialog.params.dimension2, 160) << "the later row of 200: 260 - 100";
    EXPECT_EQ(dialog.params.rowCode, 4);
  }
  // The fractional diameter is cut to 112 in the block, but R is worked out first: 150 - 112.5 / 2
  // = 93.75. Taking it after the cut would give 94.
  block.variant = 90;
  block.conn1.width = 112.5;
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowTurnCirDlg(1, block));
  EXPECT_EQ(block.conn1.width, 112);
  EXPECT_DOUBLE_EQ(block.dimension2, 150 - 112.5 / 2) << "R was taken while D was 112.5";
  // With a single row left for 200, R is 250 - 100 = 150, which shows that the 160 above came from
  // the later row.
  Table(7, "\"b\"  200  250  0  2  0.5  0  0\r\n");
  block.conn1.width = 200;
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowTurnCirDlg(1, block));
  EXPECT_EQ(block.dimension2, 150);
}

// The Isp column is 1 in both rows, while variant 90 asks for execution 0. The dialog moves to
// variant 270, whose button is the second one, instead of showing an empty list. Unlike the round
// bend, l goes into dimension2 as it stands.
TEST_F(BendDialogs, ARectangularBendInAnExecutionTheTableLacksSwitchesToTheOther) {
  // O, s, h, l, Isp, Mk, t, m, p: BxA rows only.
  Table(2, "\"a\"  300  200  150  1  1  0.5  0  0\r\n\"b\"  400  200  160  1  2  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  block.variant = 90;
  block.conn1.width = 400;
  block.conn1.height = 200;
  Steps(R"([{"click": "pButtonCancel"}])");
  TTurnRectDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.params.variant, 270);
  EXPECT_TRUE(dialog.pSpeedButton1->Down());
  EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"300", "400"}));
  EXPECT_EQ(dialog.params.dimension2, 160);
  EXPECT_EQ(dialog.params.rowCode, 2);
  EXPECT_FALSE(dialog.pSpeedButton0->Enabled()) << "no AxB row of 400 x 200";
}

// The colour the wireframe gives a client point of the form.
std::uint32_t WireframeColourAt(cairo_surface_t* image, int x, int y) {
  // The surface has four bytes per pixel, and its rows are stride bytes apart, which may be more
  // than the width needs. The image includes the window frame, so client points are shifted by the
  // border and the caption bar. The mask drops the top byte, which is alpha or unused. Nothing
  // checks the range: the point must lie inside the image.
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const int ox = ui::TForm::kFrameBorder, oy = ui::TForm::kFrameBorder + ui::TForm::kCaptionBar;
  return *reinterpret_cast<const std::uint32_t*>(data + (oy + y) * stride + (ox + x) * 4) & 0xFFFFFFu;
}

TEST_F(BendDialogs, ANew45DegreeBendWhoseDefaultsClearedItsAngleOpensThe45DegreeDialog) {
  Table(13, "\"a\"  300  200  150  0  1  0.5  0  0\r\n");
  Table(14, "\"a\"  200  250  0  2  0.5  0  0\r\n");
  vent::CTurn45Rect rect;
  vent::CTurn45Cir round;
  for (vent::CElement* bend : {static_cast<vent::CElement*>(&rect), static_cast<vent::CElement*>(&round)}) {
    // With variant 0 the element type alone tells that this is a 45 degree bend, and ShowDialog
    // has to put 45 back before the form opens, since the title depends on it.
    bend->data.variant = 0;  // as a type without saved defaults leaves it
    bend->data.conn1.width = bend == &rect ? 300 : 200;
    bend->data.conn1.height = bend == &rect ? 200 : 0;
    Steps(R"([{"click": "pButtonOk"}])");
    EXPECT_TRUE(bend->ShowDialog(1));
    EXPECT_EQ(bend->data.variant, 45);
  }
  // The trace is checked as well as the variant, because a block ending at 45 would not show which
  // form was opened.
  EXPECT_TRUE(Traced("\"Отвод 45° прямоугольного сечения\" shown"));
  EXPECT_TRUE(Traced("\"Отвод 45° круглого сечения\" shown"));
  EXPECT_FALSE(Traced("Отвод 90°"));
}

TEST_F(BendDialogs, OnlyA45DegreeBendShowsTheExecutionGlyphs) {
  // The same row goes into the tables for 45 and 90 degrees, so the variant is what differs
  // between the two passes.
  Table(13, "\"a\"  300  200  150  0  1  0.5  0  0\r\n");
  Table(2, "\"a\"  300  200  150  0  1  0.5  0  0\r\n");
  for (const int variant : {45, 90}) {
    SCOPED_TRACE(variant);
    vent::CElemData block = Empty();
    block.variant = static_cast<std::int16_t>(variant);
    block.conn1.width = 300;
    block.conn1.height = 200;
    Steps(R"([{"click": "pButtonCancel"}])");
    TTurnRectDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    ui::TSpeedButton* buttons[] = {dialog.pSpeedButton0, dialog.pSpeedButton1};
    if (variant == 90) {
      for (ui::TSpeedButton* b : buttons) EXPECT_TRUE(b->Glyph().Pixels().empty());
      EXPECT_EQ(dialog.pSpeedButton0->Caption(), "AxB");
      EXPECT_EQ(dialog.pSpeedButton1->Caption(), "BxA");
      continue;
    }
    for (ui::TSpeedButton* b : buttons) {
      EXPECT_EQ(b->Glyph().Width(), 22);
      EXPECT_EQ(b->Glyph().Pixels().size(), 22u * 22u);
      EXPECT_EQ(b->Caption(), "") << "the glyph stands for the caption";
    }
    EXPECT_NE(dialog.pSpeedButton0->Glyph().Pixels(), dialog.pSpeedButton1->Glyph().Pixels());
    // On the wireframe each button shows its own glyph, centred: the AxB outline's wide side
    // reaches glyph row 12 at column 2, the BxA outline's narrow one only row 16.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("bend45-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(ui::WriteWireframePng(dialog, file));
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    // On failure cairo returns a surface in an error state rather than null, so the status has to
    // be checked before the pixels are read.
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    const auto glyphAt = [&](ui::TSpeedButton* b, int x, int y) {
      // Repeats the centring of a 22 by 22 glyph in the button, so that glyph coordinates can be
      // turned into client points of the form.
      const int left = b->Left() + (b->Width() - 22) / 2, top = b->Top() + (b->Height() - 22) / 2;
      return WireframeColourAt(image, left + x, top + y);
    };
    // Both outlines pass through column 2, row 20, which shows that each button has its glyph
    // drawn. Row 12 of the same column then tells them apart.
    for (ui::TSpeedButton* b : buttons) EXPECT_EQ(glyphAt(b, 2, 20), 0x000000u) << b->Name();
    EXPECT_EQ(glyphAt(dialog.pSpeedButton0, 2, 12), 0x000000u);
    EXPECT_NE(glyphAt(dialog.pSpeedButton1, 2, 12), 0x000000u);
    EXPECT_NE(glyphAt(dialog.pSpeedButton0, 0, 21), 0xFFFFFFu) << "the glyph's background is left out";
    cairo_surface_destroy(image);
    std::filesystem::remove(file);
  }
}

// A bend anchored at 2 is handed back anchored at 1 with direction 1, and the caller's flag is
// cleared. The second half uses a row whose l is 0: like a round row without dR it is not offered,
// and the 500 x 400 section stays as it was.
TEST_F(BendDialogs, ABendAnchoredAtItsSecondEndComesBackFromItsFirstAndNoUsableRowKeepsTheBlock) {
  Table(2, "\"a\"  300  200  150  0  1  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  block.variant = 90;
  block.conn1.width = 300;
  block.conn1.height = 200;
  block.anchor = 2;
  bool other = true;
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowTurnRectDlg(1, block, other));
  EXPECT_EQ(block.anchor, 1);
  EXPECT_EQ(block.direction, 1);
  EXPECT_FALSE(other);

  Table(2, "\"a\"  300  200  0  0  1  0.5  0  0\r\n");
  block.conn1.width = 500;
  block.conn1.height = 400;
  Steps(R"([{"click": "pButtonCancel"}])");
  TTurnRectDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.pComboBoxS1->Items().Count(), 0);
  EXPECT_EQ(dialog.params.conn1.width, 500);
  EXPECT_TRUE(dialog.notFoundShown);
}

}  // namespace
