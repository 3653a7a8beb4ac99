#include "appbase/forms/picture_wnd.h"

#include <gtest/gtest.h>

#include "../model/appbase_test_support.h"
#include "ui/form.h"
#include "ui/testing/grey_jpeg.h"

namespace appbase {
namespace {

using PictureTest = testing::AppbaseTest;

// A picture window on a shown form, so that it paints.
struct PictureForm {
  PictureForm() : window(*new CPictureWnd(&form)) {
    window.SetParent(&form);
    form.Show();
  }
  ~PictureForm() { form.Hide(); }
  ui::TForm form{nullptr};
  CPictureWnd& window;
};

TEST_F(PictureTest, APictureIsStretchedOverTheWindowAsItWasWhenItLoaded) {
  PictureForm shown;
  CPictureWnd& window = shown.window;
  window.SetBounds(0, 0, 120, 80);
  const std::string first = ui::testing::WriteGreyJpeg(folder_ / "a.jpg", 40, 10);
  ASSERT_TRUE(window.LoadPicture(first));
  EXPECT_EQ(window.Destination(), ui::Rect(0, 0, 120, 80));  // no margins, whatever the proportions
  window.SetBounds(0, 0, 60, 60);
  window.Repaint();
  EXPECT_EQ(window.Destination(), ui::Rect(0, 0, 120, 80));  // not until the next load
  ASSERT_FALSE(window.Canvas().Ops().empty());

  const std::string second = ui::testing::WriteGreyJpeg(folder_ / "b.jpg", 10, 30);
  ASSERT_TRUE(window.LoadPicture(second));
  EXPECT_EQ(window.Destination(), ui::Rect(0, 0, 60, 60));
  EXPECT_EQ(window.Image().Height(), 30);
}

TEST_F(PictureTest, AMissingOrDamagedFileGivesFalseAndLeavesTheImage) {
  PictureForm shown;
  CPictureWnd& window = shown.window;
  window.SetBounds(0, 0, 50, 50);
  ASSERT_TRUE(window.LoadPicture(ui::testing::WriteGreyJpeg(folder_ / "a.jpg", 20, 10)));
  EXPECT_FALSE(window.LoadPicture((folder_ / "missing.jpg").string()));
  EXPECT_FALSE(window.Loaded());
  EXPECT_EQ(window.Image().Width(), 20);
  EXPECT_FALSE(window.LoadPicture(WriteFile("bad.jpg", "not a picture")));
  EXPECT_EQ(window.Image().Width(), 20);
  window.Repaint();
  EXPECT_TRUE(window.Canvas().Ops().empty());  // nothing loaded: nothing painted
}

}  // namespace
}  // namespace appbase
