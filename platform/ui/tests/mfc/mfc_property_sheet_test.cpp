/*
 * Property pages in a sheet are switched by script and by code, to see when their windows are made
 * and which pages take part in OK. A page gets its window when it first becomes active and keeps
 * it after another page is shown. The pages count activations and confirmations, and their names
 * are filled only when OK reaches them.
 */
#include "ui/mfc/property_sheet.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../test_support.h"
#include "ui/edit.h"
#include "ui/layout_check.h"

namespace ui::mfc {
namespace {

using MfcPropertySheetTest = testing::DriverTest;

constexpr int kIdPageName = 1001;

// A page with one name field; it counts its activations and takes the name on OK.
class NamePage : public CPropertyPage {
 public:
  explicit NamePage(int id, const std::string& pageTitle)
      : CPropertyPage({id, "", 220, 80, {{kIdPageName, Kind::Edit, Rect(10, 10, 200, 31), "", 0}}}) {
    title = pageTitle;
  }
  std::string name;
  int activations = 0, confirmed = 0;
  bool OnSetActive() override {
    ++activations;
    return true;
  }
  void OnPageOK() override {
    // The name is read from the field here; until then the member does not have the typed text.
    UpdateData(true);
    ++confirmed;
  }

 protected:
  void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, kIdPageName, name); }
};

TEST_F(MfcPropertySheetTest, PagesAreMadeWhenActiveAndOkTellsTheMadeOnes) {
  NamePage first(9401, "Первая"), second(9402, "Вторая"), third(9403, "Третья");
  CPropertySheet sheet("Параметры");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  sheet.AddPage(&third);
  // The script's "#1001" is the field of the page shown, though every page has one.
  TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1001", "text": "Один"},
    {"choose": "#12320", "item": "Вторая"},
    {"type": "#1001", "text": "Два"},
    {"click": "#1"}])"));
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // The first page is no longer shown at OK, yet its text is kept and taken.
  EXPECT_EQ(first.name, "Один");
  EXPECT_EQ(second.name, "Два");
  EXPECT_EQ(first.confirmed + second.confirmed, 2);
  EXPECT_EQ(third.confirmed, 0);
  // The third page was never opened, so it has no window and OK passes it by.
  EXPECT_EQ(third.ChildWindow(), nullptr);
  for (const auto& f : LayoutFaults(sheet)) ADD_FAILURE() << f;
}

// Opens on its second page to put a hidden pane there, then goes back to the first.
class PaneSheet : public CPropertySheet {
 public:
  PaneSheet() : CPropertySheet("Параметры") {
    // The pages are members, built before this body runs, so their addresses can be handed over
    // here.
    AddPage(&first);
    AddPage(&second);
  }
  NamePage first{9401, "Первая"}, second{9402, "Вторая"};
  CDialog pane{{9410, "", 100, 40, {{kIdPageName, Kind::Edit, Rect(0, 0, 90, 21), "", 0}}}};
  bool hiddenAtFirst = false;

 protected:
  bool OnInitDialog() override {
    // The base call comes first: it activates the first page, which is the first of that page's
    // two activations.
    CPropertySheet::OnInitDialog();
    // The second page has to be active once before its ChildWindow can serve as the parent of the
    // pane.
    SetActivePage(1);
    pane.CreateChild(second.ChildWindow(), TPoint{20, 30});
    // A child dialog starts hidden; this is noted before ShowWindow changes it.
    hiddenAtFirst = !pane.ChildWindow()->Visible();
    pane.ShowWindow(SW_SHOW);
    SetActivePage(0);
    return true;
  }
};

TEST_F(MfcPropertySheetTest, CodeActivatesAPageAndItsChildrenStandWhereTheyArePut) {
  PaneSheet sheet;
  TheDriver().Load(nlohmann::json::parse(R"([{"click": "#2"}])"));
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_TRUE(sheet.hiddenAtFirst);
  // The pane counts as visible although its page is not the one shown at the end.
  EXPECT_TRUE(sheet.pane.ChildWindow()->Visible());
  EXPECT_EQ(sheet.pane.ChildWindow()->Top(), 30);
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(sheet.second.activations, 1);
  // Once when the sheet starts and once on the way back from the second page.
  EXPECT_EQ(sheet.first.activations, 2);
}

}  // namespace
}  // namespace ui::mfc
