/*
 * Drives the marker dialog and the options dialog through scripted clicks, then runs an example
 * script and inspects the document it leaves. A JSON step list goes to the shared driver before
 * DoModal, and the checks read the marker, the controls or the stored settings once it has
 * returned. The fixture resets the view scale and the marker options first, since both are reached
 * through global accessors and would carry over from an earlier test.
 */
#include "symdoc/forms/object_marker_dialog.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "symdoc/base/ids.h"
#include "symdoc/forms/timer_edit.h"
#include "host/testing/session_run.h"
#include "symdoc/symbols/object_marker.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"
#include "ui/timer.h"

namespace symdoc {
namespace {

class ObjectMarkerDialogTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
    MarkerOptions() = {};
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
};

TEST_F(ObjectMarkerDialogTest, ALeaderTurnedIntoATextLineStartsWhereItsShelfEnded) {
  cMarker m;
  cMarkerData& d = m.Marker();
  // With direction -1 the shelf runs left from x = 20 to 20 - shelf. The text line runs right, so
  // it has to begin at that left end to cover the same place.
  d.mode = kObjectMarkerLeader, d.shelfDirection = -1, d.shelfOffset[0] = 20, d.shelfOffset[1] = 10;
  d.upperText = "ПК-1";
  d.inputType = kInputReEdit;
  m.BuildGroup(true, true, 0);
  m.Store(true, true, true);
  const double shelf = m.ShelfLength();
  // With a zero length the offset expected below would be 20 whether or not the dialog moved it.
  ASSERT_GT(shelf, 0);
  cMarkerDlg dialog(m, false);
  Steps(R"([{"form": "cMarkerDlg"}, {"click": "#1186"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(d.mode, kObjectMarkerTwoLevels);
  EXPECT_EQ(d.shelfDirection, 1);
  EXPECT_NEAR(d.shelfOffset[0], 20 - shelf, 1e-9);
  EXPECT_FALSE(dialog.GetDlgItem(kChkOmFixed)->Enabled()) << "fixed only for a new marker";
}

TEST_F(ObjectMarkerDialogTest, ANewMarkerTakesItsStoredFormAndTheOptionsKeepTheirChoices) {
  {
    cMarker m;
    cMarkerDlg dialog(m, true);
    Steps(R"([{"form": "cMarkerDlg"}, {"click": "#1186"}, {"click": "#1187"}, {"click": "#1"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
    EXPECT_EQ(dialog.ReadSetting("MarkerMode"), "1");
  }
  // A fresh marker and a cancelled dialog: the form seen below comes from what the first OK
  // stored, not from this marker.
  cMarker m;
  cMarkerDlg dialog(m, true);
  Steps(R"([{"form": "cMarkerDlg"}, {"click": "#2"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
  EXPECT_EQ(dialog.formMode, kObjectMarkerTwoLevels) << "the text line as stored";
  EXPECT_FALSE(dialog.GetDlgItem(kBtnOmTip)->Visible());
  EXPECT_EQ(dialog.fixedSize, 1);

  cMarkerOptionsDlg options;
  Steps(R"([{"form": "cMarkerOptionsDlg"}, {"click": "#2"}])");
  ASSERT_EQ(options.DoModal(), ui::mfc::IDCANCEL);
  CTimerEdit* angle = options.AngleEdit();
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->Text(), "60") << "the library's options before any OK";
  angle->SetText("5");
  // The clamp waits on a timer, which is ticked by hand here; 5 then becomes 20, and the OK below
  // takes over that value.
  for (int i = 0; i < 11; ++i) angle->Timer()->Tick();
  EXPECT_EQ(angle->Text(), "20") << "clamped after the pause";
  options.SetDirection(3);
  options.Command(ui::mfc::IDOK);
  EXPECT_EQ(MarkerOptions().direction, 3);
  EXPECT_DOUBLE_EQ(MarkerOptions().angle, 20);
  EXPECT_EQ(options.ReadSetting("DefMarkerDir"), "3");
}

TEST_F(ObjectMarkerDialogTest, TheExampleMarksOneObjectByALeaderAndOneByATextLine) {
  const auto out = Settings().parent_path() / "run-object-marker";
  host::inspect::Reset();
  std::ostringstream log;
  const auto run = host::testing::RunScript(std::string(SYMDOC_EXAMPLES_DIR) + "/symdoc-24-dtobject-marker.json",
                                            out.string(), true, log);
  ASSERT_TRUE(run.ok) << run.error << "\n" << log.str();
  int markers = 0;
  std::vector<std::string> shelf;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    // A macro with an owner is part of another object, so a marker is counted once, by its
    // outermost macro.
    if (const auto* m = std::get_if<host::MacroData>(&o.data); m && !o.owner && m->command == kCmdObjectMarker) ++markers;
    if (const auto* l = std::get_if<host::LeaderData>(&o.data)) {
      // Texts on the shelf are gathered before those under it, which gives the order the
      // comparison below expects.
      for (const auto* lines : {&l->onShelf, &l->underShelf})
        for (const auto& line : *lines)
          for (const auto& item : line.items) shelf.push_back(item.text);
    }
  }
  EXPECT_EQ(markers, 2);
  EXPECT_EQ(shelf, (std::vector<std::string>{"ПК-1", "этаж 2"})) << "the stand-in's texts on the leader";
}

}  // namespace
}  // namespace symdoc
