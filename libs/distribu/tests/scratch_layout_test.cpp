// The layout's scratch document: the master made of the picked macro's parts, copies of it shown where
// the layout asks, the preview pasted into the drawing, and the buffer pasted once for each fixed copy.
#include <gtest/gtest.h>

#include <cmath>

#include "appbase/binding/host_binding.h"
#include "distribu_session_test.h"
#include "host/inspect.h"
#include "hostapi/automation.h"
#include "distribu/layout/object_walks.h"
#include "distribu/layout/scratch_layout.h"

namespace distribu {
namespace {

class ScratchLayoutTest : public testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    const appbase::DocumentDriver& document = appbase::GetDocument2D();
    // A 200 x 100 macro with a hatch in it, drawn at the origin, then placed at (1000, 1000) turned by 30
    // degrees about its corner.
    document->BeginMacro(0);
    document->DrawLine(0, 0, 200, 0, 1);
    document->DrawLine(200, 0, 200, 100, 1);
    document->DrawLine(200, 100, 0, 100, 1);
    document->DrawLine(0, 100, 0, 0, 1);
    document->BeginHatch(1, 45, 3, 0, 0, 0);
    document->DrawLine(10, 10, 190, 10, 1);
    document->DrawLine(190, 10, 190, 90, 1);
    document->DrawLine(190, 90, 10, 90, 1);
    document->DrawLine(10, 90, 10, 10, 1);
    document->EndText();
    source_ = document->EndText();
    ASSERT_NE(source_, 0);
    document->SetMacroPlacement(source_, 1000, 1000, kTurn, 0);
    base_ = {1000 + 100 * std::cos(kRad) - 50 * std::sin(kRad), 1000 + 100 * std::sin(kRad) + 50 * std::cos(kRad)};
  }
  void TearDown() override {
    appbase::ReleaseHostBindings();
    SessionTest::TearDown();
  }
  static int Count(dt::reference group, int kind) {
    return group == 0 ? 0 : CountObjectsOfKind(appbase::GetDocument2D(), group, kind);
  }
  // The hatches in the preview's copies.
  static int PreviewHatches(const ScratchLayout& scratch) {
    const appbase::DocumentDriver& document = appbase::GetDocument2D();
    int hatches = 0;
    for (const dt::reference copy :
         ObjectsOfKind(document, FirstObjectOfKind(document, scratch.Preview(), dt::MACRO_OBJ), dt::MACRO_OBJ))
      hatches += Count(copy, dt::HATCH_OBJ);
    return hatches;
  }
  static constexpr double kTurn = 30.0;
  static constexpr double kRad = kTurn * M_PI / 180.0;
  dt::reference source_ = 0;
  Pt base_{};
};

TEST_F(ScratchLayoutTest, ThePreviewShowsTheAskedCopiesAndReadsTheirPositionsBack) {
  const std::size_t documents = host::inspect::OpenDocuments().size();
  {
    ScratchLayout scratch;
    ASSERT_TRUE(scratch.Prepare(source_, base_, kTurn, false));
    EXPECT_EQ(host::inspect::ActiveDocument()->ref.value(), appbase::GetDocument2D()->Reference())
        << "the drawing is active again";
    const std::vector<Pt> positions{{0, 0}, {300, 0}, {-300, 0}, {0, 150}};
    scratch.Show(positions, true);
    scratch.Publish(base_, kTurn);
    ASSERT_NE(scratch.Preview(), 0);
    const dt::reference macro = FirstObjectOfKind(appbase::GetDocument2D(), scratch.Preview(), dt::MACRO_OBJ);
    EXPECT_EQ(Count(macro, dt::MACRO_OBJ), 4);
    EXPECT_EQ(Count(macro, dt::AUXLINE_OBJ), 2);
    EXPECT_EQ(scratch.Shown(), 4);
    // Fewer copies later: the others are hidden, not lost.
    scratch.Show({{0, 0}, {300, 0}}, true);
    scratch.Publish(base_, kTurn);
    std::vector<Pt> read = scratch.PreviewPositions(base_, kTurn);
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t i = 0; i < read.size(); ++i) {
      EXPECT_NEAR(read[i].x, positions[i].x, 1e-6);
      EXPECT_NEAR(read[i].y, positions[i].y, 1e-6);
    }
    EXPECT_EQ(Count(FirstObjectOfKind(appbase::GetDocument2D(), scratch.Preview(), dt::MACRO_OBJ), dt::AUXLINE_OBJ), 0)
        << "reading the positions takes the axis lines out";
    EXPECT_EQ(PreviewHatches(scratch), 0) << "the source's fills stay out of the preview";
    // The source's copy on the buffer pastes whole, hatch and all, as often as asked.
    ASSERT_TRUE(scratch.SourceToBuffer());
  }
  EXPECT_EQ(host::inspect::OpenDocuments().size(), documents) << "the scratch document is closed";
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  for (int i = 0; i < 2; ++i) {
    const dt::reference pasted = document->PasteBuffer();
    ASSERT_NE(pasted, 0);
    const dt::reference copy = FirstObjectOfKind(document, pasted, dt::MACRO_OBJ);
    EXPECT_EQ(Count(copy, dt::HATCH_OBJ), 1);
    // In the layout's frame: its box round the origin, unturned.
    const auto box = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kBox);
    ASSERT_TRUE(document->ReadBox(copy, *box));
    EXPECT_NEAR(std::get<double>(box->Property(1)), -100, 1e-6);
    EXPECT_NEAR(std::get<double>(box->Property(4)), 50, 1e-6);
    document->DeleteObject(pasted);
  }
}

TEST_F(ScratchLayoutTest, FillsGoIntoThePreviewWhenAsked) {
  ScratchLayout scratch;
  ASSERT_TRUE(scratch.Prepare(source_, base_, kTurn, true));
  scratch.Show({{0, 0}, {300, 0}}, false);
  scratch.Publish(base_, kTurn);
  EXPECT_EQ(PreviewHatches(scratch), 2);
}

}  // namespace
}  // namespace distribu
