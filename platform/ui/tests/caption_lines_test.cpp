// Captions of several lines drawn one line under the other, push-like and picture boxes drawn as
// buttons, and what no snapshot may print over a form: a control's class and name, a hidden column.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/fit_texts.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/frt/controls.h"
#include "ui/label.h"
#include "ui/layout_check.h"
#include "ui/mfc/dialog.h"
#include "ui/mfc/grid_ctrl.h"
#include "ui/spinedit.h"
#include "ui/splitter.h"
#include "ui/text_metrics.h"
#include "ui/wireframe.h"

namespace ui {
namespace {

// A pair is one break only as CR then LF; LF then CR counts as two and leaves an empty line
// between. An empty caption still has one, empty, line.
TEST(CaptionLines, BreakAtEveryLineBreakACrLfPairBeingOne) {
  struct Case {
    const char* caption;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Способ \r\nизготовления", {"Способ ", "изготовления"}},
      {"ПО\nНБП\n(АС)", {"ПО", "НБП", "(АС)"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"one line", {"one line"}},
      {"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionLines(c.caption), c.lines) << c.caption;
  // The width of a caption is that of its widest line, here the second, not the sum of both.
  EXPECT_EQ(MeasuredTextWidth(TFont(), "Способ \r\nизготовления"), MeasuredTextWidth(TFont(), "изготовления"))
      << "a line break takes no width";
}

// The texts a snapshot of the form drew, the picture left in a file of the test's own.
struct Shot {
  // Filled by WriteWireframePng in drawing order; a run's control reads "TLabel Made", or
  // "TCheckBox #1242" for a control without a name.
  std::vector<DrawnText> texts;
  std::string file;

  // Pending painting is done before the snapshot, so that what controls paint for themselves is in
  // the picture. The check is EXPECT because gtest's ASSERT macros return from the function and
  // cannot stand in a constructor.
  explicit Shot(TForm& form, const char* name) {
    form.Show();
    form.PaintPendingControls();
    file = (std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()) + ".png"))
               .string();
    EXPECT_TRUE(WriteWireframePng(form, file, &texts));
    form.Hide();
  }
  // The picture goes with the object, so Darkness can be asked only while the Shot lives.
  ~Shot() { std::filesystem::remove(file); }

  // Matches the whole owner string, class and name or id, and keeps the drawing order, which the
  // tests read as the order of lines.
  std::vector<DrawnText> Of(const std::string& control) const {
    std::vector<DrawnText> found;
    for (const DrawnText& t : texts)
      if (t.control == control) found.push_back(t);
    return found;
  }
  // Darkest channel of a pixel of the form's client area.
  int Darkness(int x, int y) const {
    // The PNG is loaded anew at each call, which keeps the method const and is cheap enough for a
    // few pixels.
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // From client coordinates to those of the picture, which starts at the frame's outer corner
    // above the caption bar.
    x += TForm::kFrameBorder, y += TForm::kFrameBorder + TForm::kCaptionBar;
    // Copied out before the surface is destroyed, since the pixel data goes with it.
    const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    cairo_surface_destroy(image);
    // White gives 0 and black 255. The smallest channel decides, so a strong colour counts as dark
    // too: pure red, 0xFF0000, gives 255.
    return 255 - std::min({(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF});
  }
};

std::vector<std::string> TextsOf(const std::vector<DrawnText>& runs) {
  std::vector<std::string> texts;
  for (const DrawnText& t : runs) texts.push_back(t.text);
  return texts;
}

// Makes a named control that the form both owns and shows; the pointer is good as long as the form
// is, and the caller must not delete it.
template <class T>
T* Put(TForm& form, const char* name, const std::string& caption, int x, int y, int w, int h) {
  auto* c = new T(&form);
  c->SetName(name);
  c->SetParent(&form);
  c->SetBounds(x, y, w, h);
  c->SetCaption(caption);
  return c;
}

TEST(CaptionLines, EachLineStandsUnderTheOneBeforeWithNoGlyphMissing) {
  TForm form(nullptr);
  form.SetClientWidth(320);
  form.SetClientHeight(200);
  Put<TLabel>(form, "Made", "Способ \r\nизготовления", 8, 10, 100, 26);
  Put<TCheckBox>(form, "Plain", "ПО\nНБП\n(АС)", 8, 50, 80, 50);
  Put<TButton>(form, "Names", "Наим.\nпомещ", 120, 10, 60, 40);
  // The two push-like boxes have the same size and top and differ in being checked, so the same
  // spot in both can be compared further down.
  auto* pushed = Put<TCheckBox>(form, "Pushed", "ВО\nПУЭ\n(ЭС)", 120, 60, 50, 50);
  pushed->SetPushLike(true);
  pushed->SetChecked(true);
  Put<TCheckBox>(form, "Raised", "Катег.\nВО\nсмеси", 180, 60, 50, 50)->SetPushLike(true);
  const Shot shot(form, "ui_caption_lines");

  struct Case {
    const char* control;
    std::vector<std::string> lines;
    bool centred;
  };
  const Case cases[] = {{"TLabel Made", {"Способ ", "изготовления"}, false},
                        {"TCheckBox Plain", {"ПО", "НБП", "(АС)"}, false},
                        {"TButton Names", {"Наим.", "помещ"}, true},
                        {"TCheckBox Pushed", {"ВО", "ПУЭ", "(ЭС)"}, true},
                        {"TCheckBox Raised", {"Катег.", "ВО", "смеси"}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const std::vector<DrawnText> runs = shot.Of(c.control);
    // Stops the test on a mismatch, as the positions below mean something only when the runs are
    // the expected lines. The space before the break in "Способ " is kept.
    ASSERT_EQ(TextsOf(runs), c.lines);
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].missingGlyphs, 0) << runs[i].text;
      if (i == 0) continue;
      EXPECT_DOUBLE_EQ(runs[i].y - runs[i - 1].y, kCaptionLineHeight) << "one under the other";
      // Centred lines differ in width, so their middles are compared, with a pixel of tolerance;
      // the others must start at exactly the same x.
      if (c.centred) EXPECT_NEAR(runs[i].x + runs[i].width / 2, runs[0].x + runs[0].width / 2, 1);
      else EXPECT_DOUBLE_EQ(runs[i].x, runs[0].x);
    }
  }
  // Push-like boxes are buttons: no check mark's frame at the left, a pressed face while checked.
  EXPECT_GT(shot.Darkness(8 + 12, 75), 200) << "the plain box's mark";
  EXPECT_LT(shot.Darkness(120 + 12, 85), 100) << "no mark in a push-like box";
  // Both spots lie 4 px inside the top left corner. Comparing them with each other leaves the
  // exact shades of the faces free to change.
  EXPECT_GT(shot.Darkness(120 + 4, 64), shot.Darkness(180 + 4, 64)) << "the checked one is pressed";
}

TEST(CaptionLines, ABoxShowingAPictureShowsItsCaptionWholeInsideIt) {
  using mfc::Kind;
  constexpr int kBox = 1242, kButton = 1237;
  // Both controls are 30 px wide, 10 to 40 and 50 to 80, and have an id but no name, so their
  // texts are told under "#" and the id.
  mfc::CDialog dialog({100,
                       "Помещение",
                       200,
                       60,
                       {{kBox, Kind::CheckBox, Rect(10, 10, 40, 40), "Экспликация на листе", mfc::kPushLike},
                        {kButton, Kind::Button, Rect(50, 10, 80, 40), "Инфо", 0}}});
  dialog.SetButtonIcon(kBox, 1157);
  dialog.SetButtonIcon(kButton, 1154);
  const Shot shot(dialog, "ui_picture_caption");
  for (const auto& [id, caption] : {std::pair{kBox, "Экспликация на листе"}, std::pair{kButton, "Инфо"}}) {
    SCOPED_TRACE(caption);
    const auto runs = shot.Of(std::string(id == kBox ? "TCheckBox" : "TButton") + " #" + std::to_string(id));
    // Every letter drawn, in order: a line ends at a space or, for a word too wide, between letters.
    std::string letters, drawn;
    // Spaces are left out on both sides because a line may break at one. Going byte by byte is
    // sound in UTF-8: the byte of a space never occurs inside a longer character.
    for (const char* c = caption; *c; ++c)
      if (*c != ' ') letters += *c;
    for (const DrawnText& t : runs)
      for (char c : t.text)
        if (c != ' ') drawn += c;
    EXPECT_EQ(drawn, letters);
    // The long caption cannot stand on one line in 30 px, so it must come in at least two runs;
    // the short one needs at least one.
    EXPECT_GT(runs.size(), id == kBox ? 1u : 0u);
    const int left = id == kBox ? 10 : 50;
    for (const DrawnText& t : runs) {
      // Text positions are those of the picture, so the frame's border is added to the control's
      // own left and right edges.
      EXPECT_GE(t.x, left + TForm::kFrameBorder) << t.text;
      EXPECT_LE(t.x + t.width, left + 30 + TForm::kFrameBorder) << t.text << " stays inside the box";
    }
  }
}

// A kind with no drawing of its own, and a frame of a library's, by the names they show under.
class TUnknownKind : public TControl {
 public:
  explicit TUnknownKind(TComponent* owner) : TControl(owner) {}
};

class TFraEdtStr : public TFrame {
 public:
  explicit TFraEdtStr(TComponent* owner) : TFrame(owner) {}
};

TEST(CaptionLines, NoControlPrintsItsClassNameOrPathOverTheForm) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(160);
  // Captions are empty here except for the label's, so a class or control name among the texts
  // could come only from the drawing code.
  Put<TBevel>(form, "Bevel1", "", 4, 4, 292, 150);
  auto* spin = Put<TSpinEdit>(form, "spn", "", 10, 10, 80, 21);
  spin->SetDecimals(0);
  spin->SetLimits(0, 100);
  spin->SetValue(8);
  Put<TUnknownKind>(form, "Odd", "", 100, 10, 80, 21);
  Put<TFraEdtStr>(form, "FraEdtStr_1", "", 10, 40, 200, 30);
  Put<TLabel>(form, "Under", "Длина", 10, 80, 60, 13);
  auto* picture = new frt::PictureBox(&form);
  picture->SetName("Pic");
  picture->SetParent(&form);
  picture->SetBounds(200, 80, 90, 60);
  // The path serves as a text to look for: a box that printed it would be caught by "valve" below.
  picture->LoadPicture("/somewhere/Pictures/valve.bmp");
  const Shot shot(form, "ui_no_class_names");
  for (const DrawnText& t : shot.texts) {
    // Searched for as parts of a text in all runs of the snapshot, so a longer string such as
    // "TBevel Bevel1" is caught too.
    for (const char* placeholder : {"TBevel", "Bevel1", "TSpinEdit", "TUnknownKind", "TFraEdtStr", "PictureBox", "valve"})
      EXPECT_EQ(t.text.find(placeholder), std::string::npos) << t.control << " drew \"" << t.text << "\"";
  }
  // Exactly one run, the edit's own text, so nothing else may be drawn beside the value.
  EXPECT_EQ(TextsOf(shot.Of("TSpinEdit spn")), std::vector<std::string>{spin->Text()}) << "a spin edit shows its value";
}

TEST(CaptionLines, AHiddenGridColumnIsNotDrawn) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(120);
  auto* grid = new mfc::CGridCtrl(&form);
  grid->SetName("Groups");
  grid->SetParent(&form);
  grid->SetBounds(0, 0, 290, 110);
  grid->SetColCount(3);
  grid->SetRowCount(2);
  // Value columns run from 1 to 3, with column 0 before them. Four columns of 70 px make 280 and
  // fit the 290 px grid, so a missing text is not one that lacked room.
  for (int col = 0; col <= 3; ++col) grid->SetColWidth(col, 70);
  for (int col = 1; col <= 3; ++col) grid->SetValue(0, col, "Title " + std::to_string(col));
  grid->SetValue(1, 1, "shown");
  grid->SetValue(1, 3, "kept");
  // First and last column of the range, here column 2 alone. Its title was set before hiding and
  // its cell is set after; neither may show, while column 3 behind it must.
  grid->HideCols(2, 2);
  grid->SetValue(1, 2, "hidden");
  const Shot shot(form, "ui_hidden_column");
  const std::vector<std::string> drawn = TextsOf(shot.Of("CGridCtrl Groups"));
  for (const char* text : {"Title 1", "shown", "Title 3", "kept"})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << text;
  for (const char* text : {"Title 2", "hidden"})
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << text << " of the hidden column";
}

TEST(CaptionLines, ACaptionOfMoreLinesThanItsHeightIsAFaultThatTheLayoutMends) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  // Three lines of 13 px need 39 and the box has 20. It ends at 28, above the button at 34, so
  // height is the only fault at first.
  auto* box = Put<TCheckBox>(form, "Lines", "ПО\nНБП\n(АС)", 8, 8, 80, 20);
  box->SetPushLike(true);
  auto* below = Put<TButton>(form, "Below", "OK", 8, 34, 80, 25);
  const std::vector<std::string> faults = LayoutFaults(form);
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("3 lines of text need 39 px, have 20"), std::string::npos) << faults[0];
  FitToTexts(form);
  EXPECT_EQ(box->Height(), 3 * kCaptionLineHeight);
  // Grown to 39 px the box ends at 8 + 39 = 47, past the button's old top of 34, so mending the
  // height alone would leave the two overlapping.
  EXPECT_GE(below->Top(), box->Top() + box->Height()) << "what stands under it moves down";
  EXPECT_TRUE(LayoutFaults(form).empty()) << ::testing::PrintToString(LayoutFaults(form));
}

}  // namespace
}  // namespace ui
