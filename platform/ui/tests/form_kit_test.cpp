// The form kit: controls made in one order, the scoped updating state, and the message-map dispatch
// of id-addressed dialogs over the core controls' events.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_support.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/message_map.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/radiogroup.h"
#include "ui/types.h"
#include "ui/updating.h"

namespace ui::testing {
namespace {

using nlohmann::json;

// The form owns the controls even where a page is their parent. That is why the last check fails:
// "box" clashes with "Box" across different parents, and letter case does not tell names apart.
TEST(FormKit, ControlsAreNamedParentedAndPlacedAndAnUnnamedOneStaysUnnamed) {
  TForm form(nullptr);
  auto* pages = NewControl<TPageControl>(&form, &form, "Pages", {8, 8, 300, 200});
  TTabSheet* page = NewTabSheet(&form, pages, "Page1", "Геометрия");
  auto* box = NewControl<TCheckBox>(&form, page, "Box", "Показать", {8, 44, 185, 17});
  auto* label = NewControl<TLabel>(&form, page, "", "Без имени", {8, 8, 100, 13});
  auto* edit = NewControl<TEdit>(&form, page, "Edit", nullptr, {8, 70, 81, 21});
  TButton* ok = NewButton(&form, &form, "Ok", "ОК", {8, 284, 75, 25}, mrOk);
  auto* popup = NewComponent<TPopupMenu>(&form, "Popup");
  TMenuItem* item = NewMenuItem(&form, popup->Items(), "N1", "Удалить");
  TRadioGroup* group = NewRadioGroup(&form, page, "Group", "Тип", {"один", "два"}, {8, 100, 185, 60});

  EXPECT_EQ(form.FindComponent("Box"), box);
  EXPECT_EQ(box->Parent(), page);
  // The kit takes left, top, width and height, while Rect takes left, top, right and bottom: 8 +
  // 185 = 193 and 44 + 17 = 61.
  EXPECT_EQ(box->BoundsRect(), Rect(8, 44, 193, 61));
  EXPECT_EQ(box->Caption(), "Показать");
  EXPECT_TRUE(label->Name().empty());
  EXPECT_EQ(label->Owner(), &form);
  EXPECT_EQ(edit->Text(), "");  // a null caption leaves the text alone
  EXPECT_EQ(ok->ModalResult(), mrOk);
  EXPECT_EQ(page->PageControl(), pages);
  EXPECT_EQ(page->Caption(), "Геометрия");
  EXPECT_EQ(popup->Items().Count(), 1);
  EXPECT_EQ(popup->Items().Items(0), item);
  EXPECT_EQ(group->Items().Count(), 2);
  // Names stay unique per owner, as for a control made by hand.
  EXPECT_THROW(NewControl<TEdit>(&form, &form, "box", {0, 0, 10, 10}), EComponentError);
}

TEST(FormKit, UpdatingScopesNestAndEndOnEveryWayOut) {
  TUpdating updating;
  EXPECT_FALSE(updating);
  {
    // The scope has to be kept in a named variable. A discarded result would be destroyed at the
    // end of the statement, and the state would be off again before the next line.
    const auto outer = updating.Hold();
    {
      const auto inner = updating.Hold();
      EXPECT_TRUE(updating);
    }
    EXPECT_TRUE(updating);  // the inner scope does not end the outer one
  }
  EXPECT_FALSE(updating);
  try {
    // No line here ends the hold: unwinding destroys the scope on the way to the handler, so a
    // fill that throws cannot leave the state stuck on.
    const auto scope = updating.Hold();
    throw std::runtime_error("a failed fill");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(updating);
}

// An id-addressed dialog: controls carry ids, handlers come from a message map.
constexpr int kIdOk = IDOK, kIdCancel = IDCANCEL, kIdQuarter = 1202, kIdMark = 1134, kIdKind = 1066, kIdList = 1040;

// The buttons have no names, so scripts and maps reach them by id. The log is shared with the
// derived dialog, which lets one list show the order of calls and which class's handler ran.
class TBaseIdDlg : public TForm {
 public:
  TBaseIdDlg() : TForm(nullptr) {
    SetName("BaseIdDlg");
    NewButton(this, this, "", "ОК", {8, 100, 75, 25}, mrOk)->SetId(kIdOk);
    NewButton(this, this, "", "Отмена", {90, 100, 75, 25}, mrCancel)->SetId(kIdCancel);
  }
  void OnOk() { log.push_back("base ok"); }
  void OnCancel() { log.push_back("base cancel"); }
  std::vector<std::string> log;
};

// The base constructor has already made the two buttons when this one adds its fields. Handlers
// read the controls when they are called, so the log shows the state at the moment of the
// notification.
class TDoorDlg : public TBaseIdDlg {
 public:
  TDoorDlg() {
    quarter = NewControl<TCheckBox>(this, this, "", "Отобразить с четвертью", {8, 8, 150, 17});
    quarter->SetId(kIdQuarter);
    mark = NewControl<TEdit>(this, this, "", nullptr, {8, 30, 100, 21});
    mark->SetId(kIdMark);
    kind = NewControl<TComboBox>(this, this, "", nullptr, {8, 56, 100, 21});
    kind->SetId(kIdKind);
    // Each line of the text becomes an item, so index 1 is the second line; the list below is
    // filled the same way.
    kind->Items().SetText("Создать\nПереопределить");
    list = NewControl<TListBox>(this, this, "", nullptr, {120, 8, 100, 60});
    list->SetId(kIdList);
    list->Items().SetText("Стена\nКолонна");
  }
  // This is no override, as OnOk is not virtual and has another name. It runs in place of the base
  // handler only because of its entry in the map.
  void OnOkHere() { log.push_back("ok " + mark->Text()); }
  void OnQuarter() { log.push_back(std::string("quarter ") + (quarter->Checked() ? "on" : "off")); }
  void OnMarkChange() { log.push_back("mark " + mark->Text()); }
  void OnMarkSetFocus() { log.push_back("mark enter"); }
  void OnMarkKillFocus() { log.push_back("mark left"); }
  void OnKind() { log.push_back("kind " + std::to_string(kind->ItemIndex())); }
  void OnList() { log.push_back("list " + std::to_string(list->ItemIndex())); }
  TCheckBox* quarter;
  TEdit* mark;
  TComboBox* kind;
  TListBox* list;
};

// An entry is found by control id and notification together, which is how one control can have
// several handlers.
const TMessageMap<TBaseIdDlg> kBaseMap = {
    {kIdOk, TNotify::Clicked, &TBaseIdDlg::OnOk},
    {kIdCancel, TNotify::Clicked, &TBaseIdDlg::OnCancel},
};
// The dialog's own entries are tried first and kBaseMap after them, so OK goes to OnOkHere and
// Cancel still reaches the base. kBaseMap must stay above this map: objects at namespace scope in
// one source file are constructed in the order they are written.
const TMessageMap<TDoorDlg> kDoorMap({
                                         {kIdOk, TNotify::Clicked, &TDoorDlg::OnOkHere},
                                         {kIdQuarter, TNotify::Clicked, &TDoorDlg::OnQuarter},
                                         {kIdMark, TNotify::Change, &TDoorDlg::OnMarkChange},
                                         {kIdMark, TNotify::SetFocus, &TDoorDlg::OnMarkSetFocus},
                                         {kIdMark, TNotify::KillFocus, &TDoorDlg::OnMarkKillFocus},
                                         {kIdKind, TNotify::SelChange, &TDoorDlg::OnKind},
                                         {kIdList, TNotify::SelChange, &TDoorDlg::OnList},
                                     },
                                     kBaseMap);

// The fixture adds nothing to DriverTest, but the tests without it need another suite name, since
// GoogleTest does not let TEST and TEST_F share one.
class MessageMap : public DriverTest {};

TEST_F(MessageMap, PersonsActionsReachTheHandlersInOrderAndTheDerivedEntryWins) {
  // "#1202" addresses a control by its id, and "#1" is the OK button.
  TheDriver().Load(json::parse(R"([
    {"form": "TDoorDlg", "check": "#1202", "value": true},
    {"type": "#1134", "text": "Д1"},
    {"choose": "#1066", "index": 1},
    {"choose": "#1040", "index": 1},
    {"click": "#1"}
  ])"));
  TDoorDlg dlg;
  // The script is played inside ShowModal, so the handlers have to be connected before it.
  kDoorMap.Connect(dlg);
  EXPECT_EQ(dlg.ShowModal(), IDOK);
  // Typing arrives one character at a time, so "Д1" gives two changes, framed by the focus coming
  // and going. "base ok" is absent: the derived entry replaces the base one and does not run in
  // addition to it.
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"quarter on", "mark enter", "mark Д", "mark Д1", "mark left",
                                               "kind 1", "list 1", "ok Д1"}));
  EXPECT_FALSE(TheDriver().Failed()) << TheDriver().Failure();
}

TEST_F(MessageMap, StateSetByCodeNotifiesAsWindowsDoesAndTheBaseEntryServesWhatTheDerivedLacks) {
  TDoorDlg dlg;
  kDoorMap.Connect(dlg);
  SetCheckQuietly(*dlg.quarter, true);  // CheckDlgButton: no BN_CLICKED
  EXPECT_TRUE(dlg.quarter->Checked());
  dlg.kind->SetItemIndex(1);  // CB_SETCURSEL: no CBN_SELCHANGE
  dlg.mark->SetText("Д2");    // WM_SETTEXT: EN_CHANGE
  // The single line proves that the quiet check and the new combo index before it notified nobody.
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"mark Д2"}));
  dlg.quarter->SetChecked(false);  // the core's own setter clicks: a form that wants silence says so
  EXPECT_EQ(dlg.log.back(), "quarter off");
  EXPECT_TRUE(kDoorMap.Dispatch(dlg, kIdCancel, TNotify::Clicked));
  EXPECT_EQ(dlg.log.back(), "base cancel");
  // The id is known, but neither map has an entry for it with a double click, and Dispatch reports
  // that by returning false instead of throwing.
  EXPECT_FALSE(kDoorMap.Dispatch(dlg, kIdQuarter, TNotify::DoubleClicked));
}

TEST(MessageMapErrors, AMapNamingAMissingControlOrANotificationItsKindLacksIsRefused) {
  TDoorDlg dlg;
  // Building a map checks nothing, as there is no dialog to check against yet; the error comes
  // from Connect. No control here carries id 4711.
  const TMessageMap<TDoorDlg> missing = {{4711, TNotify::Clicked, &TDoorDlg::OnQuarter}};
  EXPECT_THROW(missing.Connect(dlg), EComponentError);
  // The id exists this time, but an edit has no Clicked notification. Without the error, the
  // handler would simply never be called.
  const TMessageMap<TDoorDlg> wrongKind = {{kIdMark, TNotify::Clicked, &TDoorDlg::OnQuarter}};
  EXPECT_THROW(wrongKind.Connect(dlg), EComponentError);
  const TMessageMap<TDoorDlg> noSelChange = {{kIdQuarter, TNotify::SelChange, &TDoorDlg::OnQuarter}};
  EXPECT_THROW(noSelChange.Connect(dlg), EComponentError);
  // The call accepts the edit at compile time, so the kind of control is checked when it runs.
  EXPECT_THROW(SetCheckQuietly(*dlg.mark, true), EComponentError);
}

}  // namespace
}  // namespace ui::testing
