/*
 * Writes pictures of forms to PNG files and checks single pixels or bands of them, so drawing is
 * tested without a display. A test builds a form, shows it, runs outstanding paint handlers where
 * it has any, writes the picture and then reads it back through cairo. Positions in the tests are
 * client coordinates; ox and oy add the frame and caption that the picture includes. Thresholds
 * and bands leave room for antialiasing and fonts. File names carry the process id so that
 * parallel runs do not share a file.
 */
#include "ui/wireframe.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/grid.h"
#include "ui/listbox.h"
#include "ui/mfc/grid_ctrl.h"
#include "ui/paintbox.h"
#include "ui/radiobutton.h"
#include "ui/text_metrics.h"
#include "ui/types.h"

namespace ui {
namespace {

// Darkest channel of the pixel at (x, y) of a PNG file.
int Darkness(const std::string& path, int x, int y) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  EXPECT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  // Cairo asks for a flush before the pixel data is read directly.
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  // Each pixel is a 32-bit word with alpha on top, then red, green and blue, and the stride is in
  // bytes. The value is copied here because destroying the surface frees the data.
  const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  cairo_surface_destroy(image);
  const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  // The smallest channel decides: white gives 0, black 255, and pure red also 255. A fully
  // transparent pixel reads as 255 too, since its channels are stored as 0; Alpha tells the two
  // apart.
  return 255 - std::min({r, g, b});
}

// Alpha of the pixel at (x, y): 0 where nothing was drawn.
int Alpha(const std::string& path, int x, int y) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  cairo_surface_destroy(image);
  return static_cast<int>(pixel >> 24);
}

TEST(Wireframe, ShowsWhatIsShowingAndHowItIsSet) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(120);
  auto make = [&](TControl* c, int x, int y) {
    c->SetParent(&form);
    c->SetBounds(x, y, 90, 17);
    return c;
  };
  auto* checked = static_cast<TCheckBox*>(make(new TCheckBox(&form), 10, 10));
  checked->SetChecked(true);
  make(new TCheckBox(&form), 10, 40);
  auto* hidden = make(new TButton(&form), 110, 10);
  hidden->SetHeight(40);
  hidden->Hide();
  auto* paint = static_cast<TPaintBox*>(make(new TPaintBox(&form), 110, 70));
  paint->OnPaint = [paint](TObject*) {
    paint->Canvas().Brush().Color = clBlack;
    paint->Canvas().FillRect(Rect(0, 0, 10, 10));
  };
  form.Show();
  // Runs the paint handlers that are still due, so that the black square is on the paint box's
  // canvas before the picture is taken.
  form.PaintPendingControls();
  const auto file = (std::filesystem::temp_directory_path() / ("ui_wireframe_test_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(WriteWireframePng(form, file));
  // Shifts client coordinates to picture coordinates, which start at the window's outer corner.
  const int ox = TForm::kFrameBorder, oy = TForm::kFrameBorder + TForm::kCaptionBar;
  EXPECT_GT(Darkness(file, ox + 10 + 6, oy + 10 + 8), 128);   // the cross of the checked box
  EXPECT_LT(Darkness(file, ox + 10 + 6, oy + 40 + 8), 64);    // an empty box
  // One pixel inside the place of the hidden button, where its border would be.
  EXPECT_LT(Darkness(file, ox + 111, oy + 11), 64);           // no hidden button
  EXPECT_GT(Darkness(file, ox + 110 + 5, oy + 70 + 5), 200);  // what the paint handler drew
  std::filesystem::remove(file);
  form.Hide();
}

// The first and last column (x) of a dark pixel in a band of rows; -1 for none.
std::pair<int, int> InkSpan(const std::string& path, int x0, int x1, int y0, int y1) {
  // The upper bounds x1 and y1 are excluded. Columns are scanned from left to right, so first is
  // set once and last is overwritten until the rightmost dark column.
  int first = -1, last = -1;
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y)
      if (Darkness(path, x, y) > 128) {
        if (first < 0) first = x;
        last = x;
      }
  return {first, last};
}

TEST(Wireframe, AGroupShowsItsControlsInsideItselfAlone) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(160);
  // The group covers 8 to 158 across and 8 to 64 down. The radios' positions count from the
  // group's corner, so one at 48 with a height of 17 ends at 65 and crosses the lower edge at 56.
  auto* group = NewControl<TGroupBox>(&form, &form, "Views", "Вид", {8, 8, 150, 56});
  NewControl<TRadioButton>(&form, group, "Top", "Вид сверху", {10, 16, 100, 17});
  NewControl<TRadioButton>(&form, group, "Left", "Вид слева", {10, 48, 100, 17});   // across the bottom edge
  NewControl<TRadioButton>(&form, group, "Back", "Вид сзади", {10, 70, 100, 17});   // below it
  NewControl<TRadioButton>(&form, group, "Side", "Вид справа", {160, 16, 100, 17});  // past its right edge
  form.Show();
  const auto file = (std::filesystem::temp_directory_path() / ("ui_wireframe_clip_" + std::to_string(::getpid()) + ".png")).string();
  std::vector<DrawnText> texts;
  // The third argument collects the texts that were drawn, which lets the test look for captions
  // without reading letters from pixels.
  ASSERT_TRUE(WriteWireframePng(form, file, &texts));
  std::vector<std::string> told;
  for (const DrawnText& t : texts) told.push_back(t.text);
  EXPECT_NE(std::find(told.begin(), told.end(), "Вид сверху"), told.end()) << ::testing::PrintToString(told);
  // A partly cut control still has its text drawn; the two that lie wholly outside the group are
  // missing from the list.
  EXPECT_NE(std::find(told.begin(), told.end(), "Вид слева"), told.end());
  EXPECT_EQ(std::find(told.begin(), told.end(), "Вид сзади"), told.end());
  EXPECT_EQ(std::find(told.begin(), told.end(), "Вид справа"), told.end());
  // Nothing is drawn below or beside the group, where the cut radios would stand.
  const int ox = TForm::kFrameBorder, oy = TForm::kFrameBorder + TForm::kCaptionBar;
  // Starts at 65, one pixel below the group's edge, and reaches past the place of the radio at 8 +
  // 70 = 78. A first column of -1 means the band has no ink.
  EXPECT_EQ(InkSpan(file, ox + 8, ox + 200, oy + 8 + 57, oy + 100).first, -1);
  EXPECT_EQ(InkSpan(file, ox + 8 + 151, ox + 200, oy + 8, oy + 64).first, -1);
  std::filesystem::remove(file);
  form.Hide();
}


TEST(Wireframe, GridTextsStandAsTheirColumnsAreAligned) {
  TForm form(nullptr);
  form.SetClientWidth(420);
  form.SetClientHeight(100);
  auto* grid = new TStringGrid(&form);
  grid->SetParent(&form);
  grid->SetBounds(0, 0, 410, 90);
  grid->SetColCount(4);
  grid->SetRowCount(2);
  for (int col = 0; col < 4; ++col) grid->SetColWidth(col, 100);
  grid->SetAlignment(taCenter);
  // Columns 1 and 3 override the grid's alignment; column 2 has none of its own and so shows the
  // grid's centring.
  grid->SetColumnAlignment(1, taLeftJustify);
  grid->SetColumnAlignment(3, taRightJustify);
  for (int col = 1; col < 4; ++col) grid->SetCell(col, 1, "W");
  form.Show();
  form.PaintPendingControls();
  const auto file = (std::filesystem::temp_directory_path() /
                     ("ui_grid_alignment_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(WriteWireframePng(form, file));
  const int ox = TForm::kFrameBorder, oy = TForm::kFrameBorder + TForm::kCaptionBar;
  // The second row, trimmed by four pixels above and below so that its grid lines are not taken
  // for ink.
  const int rowTop = oy + grid->DefaultRowHeight() + 4, rowBottom = oy + 2 * grid->DefaultRowHeight() - 4;
  // Each cell's own span, its grid lines left out.
  const auto cell = [&](int col) { return InkSpan(file, ox + 100 * col + 2, ox + 100 * col + 98, rowTop, rowBottom); };
  const auto [leftFirst, leftLast] = cell(1);
  const auto [centreFirst, centreLast] = cell(2);
  const auto [rightFirst, rightLast] = cell(3);
  // An empty cell gives -1, which would pass the left-hand check below, so ink has to be there
  // before positions are compared.
  ASSERT_GE(leftFirst, 0);
  ASSERT_GE(centreFirst, 0);
  ASSERT_GE(rightFirst, 0);
  EXPECT_LT(leftFirst - (ox + 100), 10) << "left";
  // Column 2 runs from about 200 to 300, so its middle is 250. The tolerance takes up grid lines
  // and the shape of the letter.
  EXPECT_NEAR((centreFirst + centreLast) / 2.0 - (ox + 250), 0, 4) << "centred";
  EXPECT_LT(ox + 400 - rightLast, 10) << "right";
  std::filesystem::remove(file);
  form.Hide();
}

// A header row taller than one line shows its texts on lines of their own, broken where they break
// and wrapped to the column; the rows below start under it, where its cells' rectangles say.
TEST(Wireframe, AGridRowOfSeveralLinesShowsItsTextsBrokenAndWrapped) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(140);
  auto* grid = new mfc::CGridCtrl(&form);
  grid->SetParent(&form);
  grid->SetBounds(0, 0, 190, 130);
  grid->SetColCount(3);
  // This grid counts its rows and columns without the headers: one row and three columns still
  // leave row 0 and column 0 to be filled and sized.
  grid->SetRowCount(1);
  constexpr int kHeader = 45, kWidth = 40;
  grid->SetRowHeight(0, kHeader);
  grid->SetColWidth(0, 17);
  for (int col = 1; col <= 3; ++col) grid->SetColWidth(col, kWidth);
  grid->SetValue(0, 1, "Высо-\nта, м");  // a line break
  grid->SetValue(0, 2, "Площ., м2");     // wider than its column: wrapped at the space
  grid->SetValue(0, 3, "W");             // one line, in the middle
  grid->SetValue(1, 1, "W");
  form.Show();
  form.PaintPendingControls();
  const auto file = (std::filesystem::temp_directory_path() /
                     ("ui_grid_header_lines_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(WriteWireframePng(form, file));
  const int ox = TForm::kFrameBorder, oy = TForm::kFrameBorder + TForm::kCaptionBar;
  const auto inkIn = [&](int col, int top, int bottom) {
    // Skips the 17-pixel header column and the columns before this one, then two pixels of border:
    // column 2 starts at 17 + 40 + 2 = 59 and is probed for 36 pixels.
    const int left = ox + 17 + kWidth * (col - 1) + 2;
    return InkSpan(file, left, left + kWidth - 4, oy + top, oy + bottom).first >= 0;
  };
  // Two lines in the header's height: the upper above its middle, the lower below it.
  for (int col : {1, 2}) {
    // Names the column in a failure message, since both passes share the same checks.
    SCOPED_TRACE(col);
    EXPECT_TRUE(inkIn(col, 10, 21)) << "the first line";
    EXPECT_TRUE(inkIn(col, 25, 35)) << "the second line";
  }
  // The header is 45 high, so a single line sits around 22: rows 10 to 15 stay empty and 17 to 27
  // hold the letter.
  EXPECT_FALSE(inkIn(3, 10, 16)) << "a single line stands in the middle";
  EXPECT_TRUE(inkIn(3, 17, 28));
  EXPECT_FALSE(inkIn(1, kHeader + 1, kHeader + 4)) << "the first row starts under the header";
  EXPECT_TRUE(inkIn(1, kHeader + 6, kHeader + 18));
  // The row starts at 45 exactly; unlike in TStringGrid, no pixel is added for a line.
  EXPECT_EQ(grid->CellRect(1, 1).Top, kHeader);
  int col = -1, row = -1;
  // Five pixels above the boundary is still the header, five below is row 1. The x of 20 lies in
  // the first column after the header column.
  grid->MouseToCell(20, kHeader - 5, col, row);
  EXPECT_EQ(row, 0);
  grid->MouseToCell(20, kHeader + 5, col, row);
  EXPECT_EQ(row, 1);
  std::filesystem::remove(file);
  form.Hide();
}

// A text wider than its list box: without an extent it is cut at the frame and nothing scrolls;
// with the text's width as the extent the box shows a scroll bar at its foot, and scrolled to the
// far end it shows the text's end inside its frame.
TEST(Wireframe, AListBoxScrollsAcrossItsHorizontalExtent) {
  TForm form(nullptr);
  form.SetClientWidth(220);
  form.SetClientHeight(120);
  auto* list = new TListBox(&form);
  list->SetParent(&form);
  list->SetBounds(10, 10, 150, 80);
  const std::string text = "Профиль 1: Расстояние от центра отверстия до края обрезной кромки";
  list->Items().Add(text);
  const int wide = MeasuredTextWidth(list->Font(), text);
  // The test means something only if the text is clearly wider than the 150-pixel box, whatever
  // font is installed.
  ASSERT_GT(wide, 300);
  list->SetScrollLeft(40);
  EXPECT_EQ(list->ScrollLeft(), 0) << "nothing to scroll without an extent";
  form.Show();
  const int ox = TForm::kFrameBorder + 10, oy = TForm::kFrameBorder + TForm::kCaptionBar + 10;
  // Last column and last row of the box, which is 150 by 80.
  const int right = ox + 149, foot = oy + 79;
  // Paints and saves the current state under its own name, so both pictures exist until the end.
  // EXPECT is used because gtest's ASSERT cannot stand in a function that returns a value.
  const auto shot = [&](const char* name) {
    const auto file = (std::filesystem::temp_directory_path() /
                       ("ui_listbox_" + std::string(name) + "_" + std::to_string(::getpid()) + ".png")).string();
    form.PaintPendingControls();
    EXPECT_TRUE(WriteWireframePng(form, file));
    return file;
  };
  const auto row = [&](const std::string& file) { return InkSpan(file, ox + 1, right, oy + 3, oy + 14); };
  const std::string cut = shot("cut");
  EXPECT_GE(row(cut).second, right - 3) << "the text runs to the frame";
  EXPECT_LT(Darkness(cut, ox + 75, foot - 8), 10) << "no scroll bar";

  // The extent is what makes scrolling possible; it has to exceed the visible width before the bar
  // appears.
  list->SetHorizontalExtent(wide + 2);
  EXPECT_TRUE(list->HorizontalScrollBarShown());
  // Far beyond the end on purpose: the position is clamped to MaxScrollLeft.
  list->SetScrollLeft(100000);
  EXPECT_EQ(list->ScrollLeft(), list->MaxScrollLeft());
  const std::string scrolled = shot("scrolled");
  const auto [first, last] = row(scrolled);
  // The end of the text must fall inside a narrow strip before the right edge: not touching the
  // frame, yet not far from it either.
  EXPECT_LT(last, right - 1) << "the text's end shows inside the frame";
  EXPECT_GT(last, right - 12);
  EXPECT_EQ(first, ox + 1) << "the text's start is scrolled out to the left";
  EXPECT_GT(Darkness(scrolled, ox + 75, foot - 8), 30) << "the scroll bar";
  std::filesystem::remove(cut);
  std::filesystem::remove(scrolled);
  form.Hide();
}

TEST(Wireframe, AWindowRegionShowsOnlyItsOutlineWithoutFrame) {
  TForm form(nullptr);
  form.SetBorderStyle(bsNone);
  // The colour's bytes run blue, green, red, so this has blue 0xCC = 204 as its smallest channel,
  // and Darkness reads 255 - 204 = 51 in the checks below.
  form.SetColor(static_cast<TColor>(0xCCFFFF));
  form.SetClientWidth(200);
  form.SetClientHeight(120);
  // A rounded body below a nose of 20 pixels on top.
  form.SetWindowRegion(TWindowRegion{Rect(0, 20, 200, 120), 20, {{40, 20}, {40, 0}, {50, 20}}});
  form.Show();
  const auto file = (std::filesystem::temp_directory_path() / ("ui_wireframe_region_test_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(WriteWireframePng(form, file));
  const int ox = TForm::kFrameBorder, oy = TForm::kFrameBorder + TForm::kCaptionBar;
  // Alpha is needed here, as an undrawn pixel would look black to Darkness.
  EXPECT_EQ(Alpha(file, ox + 100, oy + 5), 0) << "outside the region: nothing, no caption bar";
  EXPECT_EQ(Alpha(file, ox + 1, oy + 21), 0) << "the rounded corner is cut";
  EXPECT_GT(Darkness(file, ox + 100, oy + 20), 128) << "the frame line";
  EXPECT_EQ(Alpha(file, ox + 100, oy + 60), 255);
  EXPECT_EQ(Darkness(file, ox + 100, oy + 60), 51) << "the dialog's colour inside";
  // At 12 pixels down the nose spans 40 to 46: its right side runs from (40, 0) to (50, 20). So 42
  // is inside.
  EXPECT_EQ(Darkness(file, ox + 42, oy + 12), 51) << "inside the nose";
  std::filesystem::remove(file);
  form.Hide();
}

TEST(Wireframe, ListRowsShowTheirImages) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(120);
  auto* list = new TListView(&form);
  list->SetParent(&form);
  list->SetBounds(10, 10, 150, 100);
  list->SetViewStyle(vsReport);
  list->AddColumn("", 140);
  // AddItem returns the new item by reference, so its image is set in place. Index 0 is a real
  // image; the plain row keeps the default, which shows none.
  list->AddItem("above").imageIndex = 0;
  list->AddItem("plain");
  list->AddItem("below").imageIndex = 2;
  form.Show();
  const auto file = (std::filesystem::temp_directory_path() / ("ui_wireframe_list_test_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(WriteWireframePng(form, file));
  const int ox = TForm::kFrameBorder + 10, oy = TForm::kFrameBorder + TForm::kCaptionBar + 10;
  // Rows start under the header (2 + 15 pixels), 13 pixels each; an image's frame starts 3 pixels in.
  auto imageFrame = [&](int row) { return Darkness(file, ox + 3, oy + 17 + 13 * row + 6); };
  // Row 0 is probed at 17 + 6 = 23 pixels down, row 1 at 36 and row 2 at 49.
  EXPECT_GT(imageFrame(0), 200);
  EXPECT_LT(imageFrame(1), 64) << "a row without an image";
  EXPECT_GT(imageFrame(2), 200);
  std::filesystem::remove(file);
  form.Hide();
}

TEST(Wireframe, ASnapshotReplacesLinksPlantedAtItsNameOrItsOldTemporaryName) {
  const auto folder = std::filesystem::temp_directory_path() / ("ui_wireframe_link_test_" + std::to_string(::getpid()));
  // Clears what an interrupted run with the same process id may have left, since creating a link
  // fails if its name exists.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "elsewhere");
  const auto victim = folder / "elsewhere" / "victim.txt";
  std::ofstream(victim, std::ios::binary) << "keep me";
  const auto file = folder / "shot.png";
  // The picture's own name is a link to another file, and so is the name with .tmp added. Opening
  // either for writing would follow the link and overwrite victim.txt.
  std::filesystem::create_symlink(victim, file);
  std::filesystem::create_symlink(victim, folder / "shot.png.tmp");
  TForm form(nullptr);
  form.SetClientWidth(40);
  form.SetClientHeight(30);
  form.Show();
  ASSERT_TRUE(WriteWireframePng(form, file.string()));
  form.Hide();
  // symlink_status looks at the entry itself. Without it a link to a regular file would pass as
  // well, and the test could not see that the link was replaced.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
  EXPECT_LT(Darkness(file.string(), 1, 1), 255);  // a picture that reads back
  std::ifstream in(victim, std::ios::binary);
  // The linked file keeps its text, so neither name was written through.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ui
