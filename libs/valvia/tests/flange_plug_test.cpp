/*
 * Tests the two flange plugs, CFpi with an insert and CFlngPlug without: what their views draw,
 * how a bore and grade select a row and its pressure, what goes into the specification, and how
 * the dialog changes the element. Drawings are counted in a temporary group, and specification
 * values are read back from the fake services, where they pile up until a test clears them.
 */
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/fittings/flange_plug.h"
#include "valvia/forms/flange_plug_dlg.h"
#include "ui/application.h"
#include "hostapi/objects.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using json = nlohmann::json;

class FlangePlug : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Returns the first match, or "-" when nothing was written there, so a test can also expect a
  // value to be absent.
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
  // The hatches a view draws, with their angles, and the number of circles.
  static std::pair<std::vector<double>, int> Drawn(CElement& e, int view) {
    // The group collects what Draw makes, so only this view's objects are counted, and it is
    // deleted afterwards to leave the sheet as it was for the next call.
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    std::vector<double> angles;
    int circles = 0;
    for (dt::reference o : dt::GroupObjects(group)) {
      const host::Object* object = host::inspect::FindObject(o);
      if (object && object->type == dt::HATCH_OBJ) angles.push_back(std::get<host::HatchData>(object->data).angle);
      circles += object && object->type == dt::CIRCLE_OBJ ? 1 : 0;
    }
    dt::DeleteGroup(group);
    return {angles, circles};
  }
};

TEST_F(FlangePlug, TheInsertIsHatchedAQuarterTurnFromTheDisc) {
  // A quarter turn down from 45, but up from -30, so both results stay within -90 to 90.
  EXPECT_EQ(CFpi::InsertHatchAngle(45), -45);
  EXPECT_EQ(CFpi::InsertHatchAngle(-30), 60);
  CFpi fpi;
  ASSERT_TRUE(fpi.IsValid());
  fpi.SetAxis(false);
  const auto [angles, circles] = Drawn(fpi, 1);
  ASSERT_EQ(angles.size(), 2u);
  EXPECT_EQ(angles[1], -45);
  EXPECT_EQ(Drawn(fpi, 4).second, 6 + 1 + 3) << "holes, outline, insert, entry and pocket";
  CFlngPlug plug;
  plug.SetAxis(false);
  EXPECT_EQ(Drawn(plug, 4).second, 6 + 1 + 2);
  EXPECT_EQ(Drawn(plug, 1).first.size(), 1u);
}

TEST_F(FlangePlug, ChangingDirectionSwapsTheSideViews) {
  CFlngPlug plug;
  ASSERT_TRUE(plug.SetView(4));
  // In a side view the flip shows as a change from 4 to 6, and a second one brings 4 back.
  ASSERT_TRUE(plug.FlipTrend());
  EXPECT_EQ(plug.GetView(), 6);
  ASSERT_TRUE(plug.FlipTrend());
  EXPECT_EQ(plug.GetView(), 4);
  EXPECT_EQ(plug.GetMenuId(), 5820);
}

TEST_F(FlangePlug, LookupTakesTheFirstRowAndItsGradesPressures) {
  CFlngPlug plug;
  ASSERT_TRUE(plug.FitToPipeLine(40, 0, 0, 0, 0, 48, 1, 1, 0));
  // The unary plus hands EXPECT_EQ a plain copy of the value instead of a reference into the
  // record.
  EXPECT_EQ(+plug.Rec().i, 1) << "the first row of the bore";
  EXPECT_EQ(+plug.Rec().pNominal, 32) << "15ГС in execution 1";
  EXPECT_EQ(+plug.Rec().pipeDn, 48);
  EXPECT_FALSE(plug.FitToPipeLine(44, 0, 0, 0, 0, 0, 0, 1, 0));
  // A stored grade is a value, never part of the condition's syntax.
  plug.SetMark("15ГС && Ex");
  // 7 is a marker. No row has this grade, so ReadPressures must leave the pressure alone; read as
  // part of the condition, the "&&" could select a row or break the lookup.
  plug.Rec().pNominal = 7;
  plug.ReadPressures();
  EXPECT_EQ(+plug.Rec().pNominal, 7);
  plug.SetMark("12Х18Н10Т-длинная");
  // size() counts bytes, and a Cyrillic letter takes two in UTF-8, so the length is compared with
  // that of the expected text and not with 11.
  EXPECT_EQ(plug.MarkText().size(), std::string("12Х18Н10Т-д").size()) << "cut to 11 characters";
}

TEST_F(FlangePlug, SpecificationOfBothPlugs) {
  CFpi fpi;
  ASSERT_TRUE(fpi.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 1), "Заглушка");
  EXPECT_EQ(ValueOf(5, 11), "22816");
  EXPECT_EQ(ValueOf(5, 8), "15ГС");
  // ValueOf returns the first match, so values left from the first plug would hide what the second
  // one does not write.
  services_.values.clear();
  CFlngPlug plug;
  ASSERT_TRUE(plug.FillSpcObject());
  EXPECT_EQ(ValueOf(5, 1), "-");
  EXPECT_EQ(ValueOf(5, 11), "-");
  EXPECT_EQ(ValueOf(5, 2), "2");
}

TEST_F(FlangePlug, TheDialogKeepsTheExecutionWhereTheBoreHasItAndNeverOffers20) {
  auto made = CreateElement(30);
  // The cast is unchecked and relies on command 30 making a CFlngPlug.
  auto& plug = static_cast<CFlngPlug&>(*made);
  Steps(json::array({{{"form", "TFlngPlugDlg"}},
                     {{"choose", "pPass"}, {"item", "40"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(plug.Edit());
  EXPECT_EQ(+plug.Rec().i, 2);
  EXPECT_EQ(+plug.Rec().d, 185);
  // The same plug goes on with execution 2 from the first edit, so this choice of bore has to
  // bring it back to 1 and read the pressure again.
  Steps(json::array({{{"form", "TFlngPlugDlg"}},
                     {{"choose", "pPass"}, {"item", "32"}},
                     {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(plug.Edit());
  EXPECT_EQ(+plug.Rec().i, 1) << "bore 32 has execution 1 only";
  EXPECT_EQ(+plug.Rec().pNominal, 32);
  // Built without being run, so its material list can be looked at directly. IndexOf gives -1 for
  // a grade that is not offered.
  TFlngPlugDlg dialog(&ui::Application(), &plug);
  dialog.FillMaterials();
  EXPECT_EQ(dialog.pComboBoxMaterial->Items().IndexOf("20"), -1);
  EXPECT_GE(dialog.pComboBoxMaterial->Items().IndexOf("15ГС"), 0);
}

}  // namespace
}  // namespace valvia::testing
