// The slide window restyles the drawing's own lines (normal, thin, thick) for thin or normal lines and
// leaves the others; a new slide takes the formwork page's answer when it is painted.
#include <gtest/gtest.h>

#include "zavizadu/forms/sld_preview.h"
#include "host/inspect.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class SlideLinesTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    NewFragment();
    ASSERT_TRUE(appbase::BindHost());
    ASSERT_TRUE(appbase::AttachActiveDocument());
    const auto& document = appbase::GetDocument2D();
    ASSERT_TRUE(document->BeginGroup(0));
    for (const int style : {1, 2, 4, 7}) lines_.push_back(document->DrawLine(0, style * 10, 100, style * 10, style));
    ASSERT_TRUE(document->BeginMacro(1));
    lines_.push_back(document->DrawLine(0, 0, 0, 50, 1));  // inside a macro of the slide
    document->EndText();
    slide_ = document->EndGroup();
    ASSERT_NE(slide_, 0);
  }
  std::vector<int> Styles() const {
    std::vector<int> out;
    for (const dt::reference l : lines_) out.push_back(host::inspect::FindObject(l)->style);
    return out;
  }
  std::vector<dt::reference> lines_;
  dt::reference slide_ = 0;
};

TEST_F(SlideLinesTest, ThinAndNormalTakeTheDrawingsLinesAndLeaveHiddenEdges) {
  CSldPreview preview(nullptr);
  preview.Attach(appbase::GetDocument2D());
  preview.SetThinLines(1, false);  // no slide yet: nothing
  EXPECT_EQ(Styles(), (std::vector<int>{1, 2, 4, 7, 1}));
  preview.object = slide_;
  preview.SetThinLines(-1, false);
  EXPECT_EQ(Styles(), (std::vector<int>{1, 2, 4, 7, 1}));
  preview.SetThinLines(1, false);
  EXPECT_EQ(Styles(), (std::vector<int>{2, 2, 4, 2, 2}));
  preview.SetThinLines(0, true);
  EXPECT_EQ(Styles(), (std::vector<int>{1, 1, 4, 1, 1}));
}

}  // namespace
}  // namespace zavizadu
