/*
 * Drives CFragment the way a host session would and then looks at the objects left in the host's
 * document. Clicks go in through OnStrain, drags through SetHotPoint, and dialogs are answered by
 * steps loaded into the UI driver, which must be there before the call that opens a window. Stored
 * references are read back into a second CFragment with SetObject, so the parameter block is
 * tested along with the drawing. The last case plays a whole example script and finds its results
 * by the size of their blocks. The document, the application state and the driver are shared, so
 * the order of calls inside a test matters.
 */
#include "symdoc/symbols/fragment.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

#include "symdoc/app/layer_views.h"
#include "symdoc/app/rebuild.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/forms/fragment_dialog.h"
#include "host/testing/session_run.h"
#include "symdoc/symbols/cut_line.h"
#include "hostapi/layers.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

// With a view scale of 1 the sheet sizes in the expectations, such as a tip 8 above the spine, are
// the same numbers as the drawing's coordinates.
class FragmentTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  // OnStrain gets the addresses of these by-value copies, so anything it writes back to them is
  // lost to the caller. The tests take a result of 0 as the end of the input.
  static int Click(CFragment& f, double x, double y) { return f.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, 0); }
  // A brace from (0, 0) to (100, 0) with its label below, framing (−10, −5)..(110, 60); the view at (300, 0).
  static int Place(CFragment& f) {
    f.Ref().inputType = kInputStrain;
    Click(f, 0, 0);
    Click(f, 100, 0);
    Click(f, 50, -10);
    // Without a fragment the label click was the last one, so the two frame corners and the view's
    // place must not be sent. The 0 returned here looks like a completed view, which is why
    // callers also check viewNumber.
    if (!f.Ref().makeFragment) return 0;
    Click(f, -10, -5);
    Click(f, 110, 60);
    return Click(f, 300, 0);
  }
  // Parts inside macros are included, since only the view is compared; callers that want whole
  // symbols skip objects with an owner. The pointers refer to the document's own objects and are
  // used before anything more is drawn. View 0 is the drawing itself.
  static std::vector<const host::Object*> InView(dt::reference view) {
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (static_cast<dt::reference>(o.view.value()) == view) out.push_back(&o);
    return out;
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // The counter is an attribute on the document's own reference, so it is shared by the fragments
  // of one drawing.
  static double NextNumber() { return ReadAttrDouble(appbase::GetDocument2D()->Reference(), kNextFragmentNumberKey); }
};

TEST(FragmentTextTest, LabelTexts) {
  // The sheet goes in brackets after the lower text if there is one, otherwise after the upper:
  // sheet 2 gives "3 (2)" with no lower text but "узел (2)" with one. Sheet 0 and a negative sheet
  // are not shown. An empty designation leaves no leading space.
  struct Case {
    const char* designation;
    std::int32_t number, sheet;
    const char* lower;
    const char* upper;
    const char* lowerShown;
  } cases[] = {{"Ф", 3, 0, "", "Ф 3", ""},         {"", 3, 2, "", "3 (2)", ""},
               {"Ф", 1, 2, "узел", "Ф 1", "узел (2)"}, {"Ф", 1, -2, "узел", "Ф 1", "узел"}};
  for (const Case& c : cases) {
    CFragmentData d;
    d.designation = c.designation, d.fragmentNumber = c.number, d.sheetNumber = c.sheet, d.lowerText = c.lower;
    EXPECT_EQ(CFragment::UpperText(d), c.upper) << c.designation << c.number << " " << c.sheet;
    EXPECT_EQ(CFragment::LowerText(d), c.lowerShown) << c.lower << " " << c.sheet;
  }
}

TEST_F(FragmentTest, AShortBraceTakesFourRadiiAndTheAutomaticLabelSitsAboveTheTip) {
  CFragment f;
  CFragmentData& d = f.Ref();
  d.makeFragment = false;
  d.inputType = kInputStrain;
  Click(f, 0, 0);
  // The clicks are only 5 apart, less than the shortest brace, so the length becomes 16 and the
  // second click gives just the direction.
  Click(f, 5, 0);
  EXPECT_DOUBLE_EQ(d.braceLength, 16) << "4 R on the sheet";
  EXPECT_EQ(Click(f, 8, 30), 0) << "without a fragment the label click ends the input";
  EXPECT_EQ(d.tipSide, 1);
  // The label is centred on the lengthened brace, 16 / 2 = 8, not on the clicked span of 5.
  EXPECT_DOUBLE_EQ(d.textX, 8);
  // The click at y = 30 chooses the side only. The automatic label stands 5.5 beyond the tip, 8 +
  // 5.5 = 13.5.
  EXPECT_DOUBLE_EQ(d.textY, 13.5);
  EXPECT_EQ(appbase::GetDocument2D()->UserParamsSize(d.obj), kFragmentBlockSize);
  CFragment back;
  ASSERT_TRUE(back.SetObject(d.obj));
  EXPECT_DOUBLE_EQ(back.Ref().textY, 13.5);
  // A block with an item of another kind is refused.
  back.Data().Put(kFragmentItems - 1, ItemKind::kDouble, 1.0);
  back.Data().SaveParams(d.obj, false);
  // Only the kind of item 27 changes and the object is written to directly, so SetObject has to
  // check the kinds of the items to notice it.
  back.Data().Put(27, ItemKind::kText, std::string("x"));
  appbase::GetDocument2D()->StoreUserParams(d.obj, *back.Data().userParams, false, true, false);
  CFragment refused;
  EXPECT_FALSE(refused.SetObject(d.obj));
}

TEST_F(FragmentTest, DraggingTheLabelAwayMakesAShelfLabelAndBackNearTheTipMakesItAutomaticAgain) {
  CFragment f;
  f.Ref().makeFragment = false;
  f.Ref().inputType = kInputStrain;
  Click(f, 0, 0);
  Click(f, 100, 0);
  ASSERT_EQ(Click(f, 50, 30), 0);
  // The same object now takes drags instead of clicks, so the input type is switched before the
  // first SetHotPoint.
  f.Ref().inputType = kInputHotPoints;
  HotPointRecord p;
  p.x = 50, p.y = 8 + 16;  // 16 mm from the tip at (50, 8)
  // Hot point 2 is the label. Point 1, read further down, is the brace's far end at x = 100, and
  // an index that does not exist gives 0.
  ASSERT_EQ(f.SetHotPoint(&p, 2), 1);
  EXPECT_EQ(f.Ref().textPlacement, kLabelShelf);
  EXPECT_DOUBLE_EQ(f.Ref().textY, 24);
  // The distance is measured from the tip at (50, 8): 2 across and 1 up is about 2.2, well inside
  // the limit of 5.
  p.x = 52, p.y = 9;  // within 5 mm of the tip
  ASSERT_EQ(f.SetHotPoint(&p, 2), 1);
  EXPECT_EQ(f.Ref().textPlacement, kLabelAuto);
  EXPECT_DOUBLE_EQ(f.Ref().textY, 13.5) << "the automatic point again";
  HotPointRecord out;
  EXPECT_EQ(f.GetHotPoint(&out, 7), 0);
  ASSERT_EQ(f.GetHotPoint(&out, 1), 1);
  EXPECT_DOUBLE_EQ(out.x, 100);
}

TEST_F(FragmentTest, TheViewHoldsTheFramedRegionEnlargedWithBreakLinesOnTheChosenSides) {
  auto& doc = appbase::GetDocument2D();
  doc->DrawLine(10, 30, 90, 30, 1);
  doc->DrawLine(500, 500, 600, 500, 1);  // outside the frame
  CFragment f;
  f.Ref().fragmentScale = 2;
  // The sides are bit flags, so any set of them can be joined with |.
  f.Ref().breakSides = kBreakTop | kBreakLeft;
  ASSERT_EQ(Place(f), 0);
  const CFragmentData& d = f.Ref();
  ASSERT_GT(d.viewNumber, 0);
  EXPECT_EQ(doc->CurrentViewNumber(0), 0) << "the drawing's view is current again";
  int cutLines = 0, copies = 0, markers = 0;
  for (const host::Object* o : InView(doc->ViewOfNumber(d.viewNumber))) {
    // Parts of a macro carry an owner. Without this skip the texts and macros nested in a symbol
    // would be counted as symbols of the view.
    if (o->owner) continue;
    // Break lines and the copied region are both macros. The parameter block tells them apart: a
    // break line has one of its fixed size, the copy has none and reports 0.
    cutLines += std::holds_alternative<host::MacroData>(o->data) && doc->UserParamsSize(o->ref.value()) == kCutLineBlockSize;
    markers += std::holds_alternative<host::TextData>(o->data);
    copies += std::holds_alternative<host::MacroData>(o->data) && doc->UserParamsSize(o->ref.value()) == 0;
  }
  EXPECT_EQ(cutLines, 2) << "top and left only";
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(copies, 1) << "the copied region gathered into one macro";
  // Refreshed after an edit: the view is filled again from the changed region, and the drawing keeps
  // its own objects.
  doc->DrawLine(10, 40, 90, 40, 1);
  // Both counts are taken after the new line is drawn, so a difference can only come from filling
  // the view again.
  const std::size_t drawing = InView(0).size();
  const std::size_t before = InView(doc->ViewOfNumber(d.viewNumber)).size();
  dt::CreateLayer(4, "Скрытый", kLayerHidden);
  CSymdocApp& app = GetSymdocApp();
  // Filling the view changes layer states, so they are saved before it and restored after it. The
  // hidden layer 4 shows that a state other than the ordinary one comes back too.
  SaveLayerStates(&app.savedLayers);
  RePlaceFragmentView(f, false);
  RestoreLayerStates(app.savedLayers);
  EXPECT_EQ(InView(0).size(), drawing);
  EXPECT_GT(InView(doc->ViewOfNumber(d.viewNumber)).size(), before);
  EXPECT_EQ(doc->CurrentViewNumber(0), 0);
  // The view's layers end locked; the drawing's keep the states they had.
  EXPECT_EQ(dt::LayerState(0), kLayerOrdinary);
  EXPECT_EQ(dt::LayerState(4), kLayerHidden);
  // LayerState answers for the current view, so the fragment's view has to be current before its
  // layers are asked about. The drawing's view is made current again at the end.
  ASSERT_TRUE(doc->MakeViewCurrent(d.viewNumber));
  EXPECT_EQ(dt::LayerState(0), kLayerHidden);
  EXPECT_EQ(dt::LayerState(4), kLayerHidden);
  ASSERT_TRUE(doc->MakeViewCurrent(0));
}

TEST_F(FragmentTest, AnEmptyFrameOrAScaleOfNothingStillLeavesTheReference) {
  CFragment empty;
  empty.Ref().fragmentScale = 2;
  auto& doc = appbase::GetDocument2D();
  // The document is not empty, but this line lies far outside the frame of −10..110 by −5..60, so
  // it is the selection that comes out empty.
  doc->DrawLine(1000, 1000, 1010, 1000, 1);
  // The message appears inside Place, at the click that would fill the view, so its answer has to
  // be loaded beforehand.
  Steps(R"([{"message": "OK", "text": "Область выделения ссылки на фрагмент пуста"}])");
  ASSERT_EQ(Place(empty), 0);
  EXPECT_FALSE(empty.Ref().makeFragment);
  // -1 stands for no view; numbers above 0 belong to views that were made.
  EXPECT_EQ(empty.Ref().viewNumber, -1);
  EXPECT_GT(empty.Ref().obj, 0) << "the reference stays";

  // This line is inside the frame, so the second case gets past the empty selection and reaches
  // the scale.
  doc->DrawLine(10, 30, 90, 30, 1);
  CFragment unscaled;
  unscaled.Ref().fragmentScale = ParseScaleRatio("x");
  ASSERT_EQ(Place(unscaled), 0);
  EXPECT_DOUBLE_EQ(unscaled.Ref().fragmentScale, kFragmentFallbackScale);
  EXPECT_GT(unscaled.Ref().viewNumber, 0);
}

TEST_F(FragmentTest, NumbersFollowOnEveryCloseAndHiddenSheetsAreStoredNegated) {
  {
    CFragment f;
    CDialogFragment dialog(f, true);
    // The sign of sheetNumber holds the hidden flag and its magnitude the sheet: 4 typed with the
    // box clicked is stored as -4.
    Steps(R"([{"form": "CDialogFragment"}, {"type": "#1060", "text": "4"}, {"click": "#1056"}, {"click": "#1"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
    EXPECT_EQ(f.Ref().fragmentNumber, 1) << "the first of the document";
    EXPECT_EQ(f.Ref().sheetNumber, -4);
  }
  EXPECT_EQ(NextNumber(), 2);
  {
    CFragment f;
    CDialogFragment dialog(f, true);
    // The 9 typed before Cancel must not reach the document's counter.
    Steps(R"([{"form": "CDialogFragment"}, {"type": "#1109", "text": "9"}, {"click": "#2"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
  }
  EXPECT_EQ(NextNumber(), 2) << "Cancel writes back the number the dialog showed";
  CFragment edited;
  edited.Ref().sheetNumber = -4, edited.Ref().fragmentNumber = 2;
  CDialogFragment dialog(edited, false);
  Steps(R"([{"form": "CDialogFragment"}, {"type": "#1135", "text": "узел"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  // The field shows the magnitude without the sign, and OK has to put the sign back, or an edit of
  // another field would make a hidden sheet visible.
  EXPECT_EQ(dialog.GetDlgItemText(kEdtFrSheet), "4");
  EXPECT_EQ(edited.Ref().sheetNumber, -4);
  EXPECT_FALSE(dialog.replaceView) << "a lower text alone leaves the view";
}

TEST_F(FragmentTest, TheExampleShowsTheBreakLineEnlargedWithBreakLinesOnTopAndLeft) {
  // The run's system folder holds the host's menu file with its scale lists.
  std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn");
  const auto out = Settings().parent_path() / "run-fragment";
  // The run has to start without the document that SetUp bound, since the counts below take in the
  // whole active document.
  host::inspect::Reset();
  std::ostringstream log;
  const auto run = host::testing::RunScript(std::string(SYMDOC_EXAMPLES_DIR) + "/symdoc-12-fragment.json", out.string(),
                                            true, log);
  ASSERT_TRUE(run.ok) << run.error << "\n" << log.str();
  // The run's drawing is the active one: the library's binding takes it.
  appbase::GetDocument2D().reset();
  appbase::AttachActiveDocument();
  auto& doc = appbase::GetDocument2D();
  int fragments = 0, cutLinesInView = 0, cutLines = 0;
  dt::reference view = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.owner || !std::holds_alternative<host::MacroData>(o.data)) continue;
    const int size = doc->UserParamsSize(o.ref.value());
    // The block size is the mark by which a fragment is known among the other macros; SetObject
    // then confirms it by reading the items.
    if (size == kFragmentBlockSize) {
      ++fragments;
      CFragment f;
      ASSERT_TRUE(f.SetObject(static_cast<std::int32_t>(o.ref.value())));
      EXPECT_EQ(f.Ref().breakSides, kBreakTop | kBreakLeft);
      view = doc->ViewOfNumber(f.Ref().viewNumber);
    }
  }
  ASSERT_EQ(fragments, 1);
  ASSERT_NE(view, 0);
  // A second pass is needed because the fragment may come after some break lines in the list, and
  // its view is known only once the first pass is over.
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.owner || !std::holds_alternative<host::MacroData>(o.data) || doc->UserParamsSize(o.ref.value()) != kCutLineBlockSize)
      continue;
    (static_cast<dt::reference>(o.view.value()) == view ? cutLinesInView : cutLines) += 1;
  }
  EXPECT_EQ(cutLines, 1) << "the drawing's own break line";
  EXPECT_EQ(cutLinesInView, 2) << "top and left of the fragment";
}

}  // namespace
}  // namespace symdoc
