// Which programmatic changes and which user actions fire which events, control kind by control kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/listbox.h"
#include "ui/pagecontrol.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/speedbutton.h"
#include "ui/types.h"
#include "ui/updown.h"

namespace ui::testing {

// The cast gives null both for a null sender and for an object that is not a component; either is
// logged as "?". Otherwise the entry is the event and the component's name, such as
// "OnChange:Edit1".
void EventLog::Add(const std::string& event, TObject* sender) {
  const auto* component = dynamic_cast<TComponent*>(sender);
  lines.push_back(event + ":" + (component != nullptr ? component->Name() : std::string("?")));
}

// An empty log gives an empty string, which is how a case says that nothing may fire. The blank
// goes in only once there is text before it, so the result has none at either end.
std::string EventLog::Joined() const {
  std::string out;
  for (const auto& line : lines) out += (out.empty() ? "" : " ") + line;
  return out;
}

namespace {

// A shown form with one control of each kind, every event logged.
class EventForm : public TForm {
 public:
  // Keeps a reference to the log, so the log must outlive the form. Controls are created and
  // filled before the handlers are attached. The handlers identify the control by their sender,
  // which lets several controls share one.
  explicit EventForm(EventLog& log) : TForm(nullptr), log_(log) {
    SetName("EventForm");
    edit = Make<TEdit>("Edit1");
    check = Make<TCheckBox>("Check1");
    radio1 = Make<TRadioButton>("Radio1");
    radio2 = Make<TRadioButton>("Radio2");
    combo = Make<TComboBox>("Combo1");
    combo->Items().SetText("a\nb\nc");
    list = Make<TListBox>("List1");
    list->Items().SetText("x\ny");
    group = Make<TRadioGroup>("Group1");
    group->Items().SetText("one\ntwo");
    pages = Make<TPageControl>("Pages1");
    sheet1 = new TTabSheet(this);
    sheet1->SetName("Sheet1");
    sheet1->SetPageControl(pages);
    sheet2 = new TTabSheet(this);
    sheet2->SetName("Sheet2");
    sheet2->SetPageControl(pages);
    pageEdit = new TEdit(this);
    pageEdit->SetName("PageEdit");
    // Sits on a sheet and not on the form, so it disappears when the other page is activated. The
    // focus case depends on that.
    pageEdit->SetParent(sheet1);
    updown = Make<TUpDown>("UpDown1");
    // From here on a new position of the up-down is written into Edit1 as text, so it shows up as
    // Edit1's OnChange.
    updown->SetAssociate(edit);
    speed1 = Make<TSpeedButton>("Speed1");
    speed2 = Make<TSpeedButton>("Speed2");
    speed1->SetGroupIndex(1);
    speed2->SetGroupIndex(1);
    ok = Make<TButton>("ButtonOk");
    ok->SetModalResult(mrOk);
    cancel = Make<TButton>("ButtonCancel");
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    edit->OnChange = [this](TObject* s) { log_.Add("OnChange", s); };
    // A copy of the edit's handler is enough, as it logs the sender it is called with and does not
    // name the edit.
    combo->OnChange = edit->OnChange;
    combo->OnClick = [this](TObject* s) { log_.Add("OnClick", s); };
    // The element type is written out because a braced list of different pointer types has no
    // common type to deduce.
    for (TControl* c : std::vector<TControl*>{check, radio1, radio2, list, group, speed1, speed2, ok, cancel})
      c->OnClick = combo->OnClick;
    // Only these six report focus changes. The list, the radio buttons and the group do not, so a
    // case that clicks one of them shows OnExit:ButtonOk without a matching OnEnter.
    for (TWinControl* c : std::vector<TWinControl*>{edit, pageEdit, combo, ok, cancel, check}) {
      c->OnEnter = [this](TObject* s) { log_.Add("OnEnter", s); };
      c->OnExit = [this](TObject* s) { log_.Add("OnExit", s); };
    }
    pages->OnChange = [this](TObject* s) { log_.Add("OnChange", s); };
    pages->OnChanging = [this](TObject* s, bool& allow) {
      log_.Add("OnChanging", s);
      // Read at the moment of the click, so a case can set the flag after the form is built.
      allow = allowPageChange;
    };
    // Needs a handler of its own because an up-down's click also passes which arrow was pressed.
    updown->OnClick = [this](TObject* s, TUDBtnType) { log_.Add("OnClick", s); };
  }

  // Owner and parent are both the form here; the sheets and pageEdit are built by hand because
  // they are attached elsewhere.
  template <class T>
  T* Make(const char* name) {
    auto* c = new T(this);
    c->SetName(name);
    c->SetParent(this);
    return c;
  }

  // Public so that a case can clear the log after its preparing step and have only the last action
  // compared.
  EventLog& log_;
  bool allowPageChange = true;
  TEdit* edit;
  TCheckBox* check;
  TRadioButton* radio1;
  TRadioButton* radio2;
  TComboBox* combo;
  TListBox* list;
  TRadioGroup* group;
  TPageControl* pages;
  TTabSheet* sheet1;
  TTabSheet* sheet2;
  TEdit* pageEdit;
  TUpDown* updown;
  TSpeedButton* speed1;
  TSpeedButton* speed2;
  TButton* ok;
  TButton* cancel;
};

struct EventCase {
  const char* what;
  std::function<void(EventForm&)> act;
  const char* events;  // the log after the action, events joined by blanks
};

class ControlEvents : public DriverTest {
 protected:
  // Each case gets a new log and a new form, so no state passes from one to the next. The log is
  // declared before the form and is therefore destroyed after it.
  void Run(const std::vector<EventCase>& cases) {
    for (const EventCase& c : cases) {
      EventLog log;
      EventForm form(log);
      form.Show();
      // Gives every case the same starting focus. An action that moves it begins with
      // OnExit:ButtonOk, and one that leaves it alone shows no OnExit.
      form.SetFocusedControl(form.ok);
      // Drops what showing the form and placing the focus have logged.
      log.lines.clear();
      c.act(form);
      EXPECT_EQ(log.Joined(), c.events) << c.what;
    }
  }
};

// OnChange follows the text, whoever changes it: code, typing or the up-down. Setting an equal
// text does not count as a change. Typing "ab" gives two events because each character is a change
// of its own.
TEST_F(ControlEvents, Edit) {
  Run({
      {"SetText fires OnChange", [](EventForm& f) { f.edit->SetText("12"); }, "OnChange:Edit1"},
      {"the same text fires nothing",
       [](EventForm& f) {
         f.edit->SetText("12");
         // The first SetText really changes the empty edit and is logged; clearing here leaves the
         // repeated call alone to be judged.
         f.log_.lines.clear();
         f.edit->SetText("12");
       },
       ""},
      {"typing fires OnChange per character, with the focus moving in first",
       [](EventForm& f) {
         input::Focus(*f.edit);
         input::TypeText(f, "ab");
       },
       "OnExit:ButtonOk OnEnter:Edit1 OnChange:Edit1 OnChange:Edit1"},
      {"the up-down writes its position into the edit",
       [](EventForm& f) { f.updown->SetPosition(5); }, "OnChange:Edit1"},
      {"a click on the up-down's arrow moves the position and clicks",
       [](EventForm& f) { input::ClickUpDown(*f.updown, btNext); }, "OnChange:Edit1 OnClick:UpDown1"},
  });
}

// Setting Checked from code fires OnClick as a person's click does, but only when a box changes
// state or a radio button becomes checked. Handlers that set other boxes must reckon with being
// called again.
TEST_F(ControlEvents, CheckBoxAndRadioButton) {
  Run({
      {"SetChecked fires OnClick", [](EventForm& f) { f.check->SetChecked(true); }, "OnClick:Check1"},
      {"the same state fires nothing", [](EventForm& f) { f.check->SetChecked(false); }, ""},
      {"a person's click moves the focus and toggles",
       [](EventForm& f) { input::Click(*f.check); }, "OnExit:ButtonOk OnEnter:Check1 OnClick:Check1"},
      {"checking a radio button clicks it, not its sibling",
       [](EventForm& f) {
         f.radio1->SetChecked(true);
         // This also unchecks Radio1, which belongs to the same parent. That side effect stays
         // silent: the log gets one entry for each button checked.
         f.radio2->SetChecked(true);
       },
       "OnClick:Radio1 OnClick:Radio2"},
      {"unchecking a radio button fires nothing",
       [](EventForm& f) {
         f.radio1->SetChecked(true);
         f.log_.lines.clear();
         f.radio1->SetChecked(false);
       },
       ""},
      {"a click on a checked radio button fires nothing",
       [](EventForm& f) {
         f.radio1->SetChecked(true);
         f.log_.lines.clear();
         // The button is checked already, so the click only moves the focus. What remains is the
         // exit from ButtonOk, as radio buttons do not log OnEnter here.
         input::Click(*f.radio1);
       },
       "OnExit:ButtonOk"},
  });
}

// The kinds differ for changes made by code: a combo, a list and a speed button stay silent, while
// a radio group clicks. A person's choice in a combo fires OnClick before OnChange, so a click
// handler runs first.
TEST_F(ControlEvents, ListsAndGroups) {
  Run({
      {"combo ItemIndex from code fires nothing", [](EventForm& f) { f.combo->SetItemIndex(1); }, ""},
      {"combo Text from code fires nothing", [](EventForm& f) { f.combo->SetText("zz"); }, ""},
      {"a person's choice in a combo clicks, then changes",
       [](EventForm& f) { input::Choose(*f.combo, 2); }, "OnExit:ButtonOk OnEnter:Combo1 OnClick:Combo1 OnChange:Combo1"},
      {"list ItemIndex from code fires nothing", [](EventForm& f) { f.list->SetItemIndex(1); }, ""},
      {"a person's choice in a list clicks", [](EventForm& f) { input::Choose(*f.list, 1); },
       "OnExit:ButtonOk OnClick:List1"},
      {"radio group ItemIndex from code clicks", [](EventForm& f) { f.group->SetItemIndex(1); }, "OnClick:Group1"},
      {"radio group back to -1 fires nothing",
       [](EventForm& f) {
         f.group->SetItemIndex(0);
         f.log_.lines.clear();
         // Going from 0 to -1 takes the choice away without choosing another, and unlike the step
         // to 0 it fires nothing.
         f.group->SetItemIndex(-1);
       },
       ""},
      {"speed buttons of one group: code fires nothing", [](EventForm& f) { f.speed1->SetDown(true); }, ""},
      {"a person's click on a speed button clicks without taking the focus",
       [](EventForm& f) { input::Click(*f.speed2); }, "OnClick:Speed2"},
  });
}

// Code changes the page without asking, so OnChanging can hold back a person's click but not
// SetActivePage.
TEST_F(ControlEvents, PageControl) {
  Run({
      {"ActivePage from code fires nothing", [](EventForm& f) { f.pages->SetActivePage(f.sheet2); }, ""},
      {"a person's tab click asks, then changes", [](EventForm& f) { input::Choose(*f.pages, 1); },
       "OnChanging:Pages1 OnChange:Pages1"},
      {"OnChanging can veto",
       [](EventForm& f) {
         f.allowPageChange = false;
         input::Choose(*f.pages, 1);
         // Checked inside the action, while the form still exists: after a veto the old page stays
         // active and OnChange does not follow.
         EXPECT_EQ(f.pages->ActivePage(), f.sheet1);
       },
       "OnChanging:Pages1"},
      {"the focus leaves the page that goes",
       [](EventForm& f) {
         input::Focus(*f.pageEdit);
         f.log_.lines.clear();
         // The focused edit is on the sheet that goes, so it has to give up the focus and gets its
         // OnExit although nobody clicked elsewhere.
         f.pages->SetActivePage(f.sheet2);
         EXPECT_FALSE(f.pageEdit->Focused());
       },
       "OnExit:PageEdit"},
  });
}

TEST(Pages, HidingTheActiveTabActivatesTheNextShownTab) {
  TForm form(nullptr);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  TTabSheet* sheets[3];
  // A reference to the pointer, so that the new sheet is stored in the array and not in a copy.
  for (auto*& s : sheets) {
    s = new TTabSheet(&form);
    s->SetPageControl(pages);
  }
  // The first sheet added becomes the active one without a call to SetActivePage.
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  sheets[0]->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  // Sheet 2 goes first while it is not active, so hiding sheet 1 next leaves no shown tab and
  // ActivePage becomes null.
  sheets[2]->SetTabVisible(false);
  sheets[1]->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), nullptr);
}

// --- the form ---

class FormEvents : public DriverTest {};

struct LoggedForm : TForm {
  // All events go to one log in the order they fire, which is what the tests check. The handlers
  // hold a reference to the log, so it has to be declared before the form.
  explicit LoggedForm(EventLog& log) : TForm(nullptr) {
    SetName("Dlg");
    edit = new TEdit(this);
    edit->SetName("Edit1");
    edit->SetParent(this);
    ok = new TButton(this);
    ok->SetName("Ok");
    ok->SetParent(this);
    ok->SetModalResult(mrOk);
    cancel = new TButton(this);
    cancel->SetName("Cancel");
    cancel->SetParent(this);
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    // Makes a handler for a given event name. The name is kept as a pointer, which works because
    // the callers pass string literals.
    auto add = [&log](const char* event) { return [&log, event](TObject* s) { log.Add(event, s); }; };
    // Attached inside the constructor and still logged: the event comes only when the form is
    // shown, just ahead of OnShow.
    OnCreate = add("OnCreate");
    OnShow = add("OnShow");
    OnActivate = add("OnActivate");
    OnDeactivate = add("OnDeactivate");
    OnHide = add("OnHide");
    edit->OnEnter = add("OnEnter");
    edit->OnExit = add("OnExit");
    ok->OnClick = add("OnClick");
    cancel->OnClick = add("OnClick");
    OnCloseQuery = [&log, this](TObject* s, bool& canClose) {
      log.Add("OnCloseQuery", s);
      // Compares first, then counts down. With vetoes at 1 the first query gets false and leaves
      // 0, and the second gets true. With 0 the first query already allows closing.
      canClose = vetoes-- <= 0;
    };
    OnClose = [&log](TObject* s, TCloseAction&) { log.Add("OnClose", s); };
    OnKeyDown = [&log](TObject* s, WORD& key, TShiftState) { log.Add("OnKeyDown(" + std::to_string(key) + ")", s); };
    // The same log entry as for the form, with the edit as sender, so the order of the two shows
    // who saw the key first.
    edit->OnKeyDown = [&log](TObject* s, WORD& key, TShiftState) { log.Add("OnKeyDown(" + std::to_string(key) + ")", s); };
  }
  TEdit* edit;
  TButton* ok;
  TButton* cancel;
  int vetoes = 0;
};

// The expected lists fix the whole life of a modal form. OnCloseQuery comes before OnClose, and a
// veto leaves out OnClose and what follows it. After the veto the second click logs no OnExit, as
// the focus is on Ok already. Esc logs none either: it clicks Cancel without moving the focus.
TEST_F(FormEvents, ShowModalOrderAndEndings) {
  struct Case {
    const char* what;
    nlohmann::json steps;
    int vetoes;
    TModalResult result;
    const char* events;
  } cases[] = {
      {"OK button", {{{"click", "Ok"}}}, 0, mrOk,
       "OnCreate:Dlg OnShow:Dlg OnEnter:Edit1 OnActivate:Dlg OnExit:Edit1 OnClick:Ok OnCloseQuery:Dlg OnClose:Dlg "
       "OnDeactivate:Dlg OnHide:Dlg"},
      {"the close box cancels without the Cancel button's handler", {{{"close", true}}}, 0, mrCancel,
       "OnCreate:Dlg OnShow:Dlg OnEnter:Edit1 OnActivate:Dlg OnCloseQuery:Dlg OnClose:Dlg OnDeactivate:Dlg OnHide:Dlg"},
      {"OnCloseQuery vetoes once", {{{"click", "Ok"}}, {{"click", "Ok"}}}, 1, mrOk,
       "OnCreate:Dlg OnShow:Dlg OnEnter:Edit1 OnActivate:Dlg OnExit:Edit1 OnClick:Ok OnCloseQuery:Dlg OnClick:Ok "
       "OnCloseQuery:Dlg OnClose:Dlg OnDeactivate:Dlg OnHide:Dlg"},
      {"Esc clicks the Cancel button; a dialog key never reaches OnKeyDown", {{{"key", "Esc"}}}, 0, mrCancel,
       "OnCreate:Dlg OnShow:Dlg OnEnter:Edit1 OnActivate:Dlg OnClick:Cancel OnCloseQuery:Dlg OnClose:Dlg "
       "OnDeactivate:Dlg OnHide:Dlg"},
  };
  for (const Case& c : cases) {
    EventLog log;
    LoggedForm form(log);
    form.vetoes = c.vetoes;
    // Removes whatever an earlier case left behind, so each case reads only its own steps.
    TheDriver().Reset();
    TheDriver().Load(c.steps);
    EXPECT_EQ(form.ShowModal(), c.result) << c.what;
    EXPECT_EQ(log.Joined(), c.events) << c.what;
    EXPECT_FALSE(form.Visible());
  }
}

TEST_F(FormEvents, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
  EventLog log;
  LoggedForm form(log);
  form.Show();
  log.lines.clear();
  input::PressKey(form, VK_F1, TShiftState(), 0);
  // Without key preview the form's own handler is not asked, although it is attached. 112 is the
  // code of F1.
  EXPECT_EQ(log.Joined(), "OnKeyDown(112):Edit1");
  form.SetKeyPreview(true);
  log.lines.clear();
  input::PressKey(form, VK_F1, TShiftState(), 0);
  EXPECT_EQ(log.Joined(), "OnKeyDown(112):Dlg OnKeyDown(112):Edit1");
  form.OnKeyDown = [&log](TObject* s, WORD& key, TShiftState) {
    log.Add("OnKeyDown(" + std::to_string(key) + ")", s);
    // The key is passed by reference; a zero tells the form that it has been dealt with, and the
    // edit no longer gets it.
    key = 0;
  };
  log.lines.clear();
  input::PressKey(form, VK_F1, TShiftState(), 0);
  EXPECT_EQ(log.Joined(), "OnKeyDown(112):Dlg");
  form.Hide();
}

TEST_F(FormEvents, EnterClicksTheDefaultButtonOnlyWhileTheFocusIsNotOnAnotherButton) {
  EventLog log;
  LoggedForm form(log);
  form.ok->SetDefault(true);
  form.Show();
  log.lines.clear();
  input::PressKey(form, VK_RETURN, TShiftState(), 13);
  EXPECT_EQ(log.Joined(), "OnClick:Ok");
  // A form that is not modal only stores the result and stays open, which is why the test can go
  // on with the same form.
  EXPECT_EQ(form.ModalResult(), mrOk);
  // Clears the result of the first press before the second one is tried.
  form.SetModalResult(mrNone);
  // A focused button takes Enter for itself, even while another one is the default.
  form.SetFocusedControl(form.cancel);
  log.lines.clear();
  input::PressKey(form, VK_RETURN, TShiftState(), 13);
  EXPECT_EQ(log.Joined(), "OnClick:Cancel");
  form.Hide();
}

TEST_F(FormEvents, EnterInAFieldOfADialogWithoutDefaultButtonOnlyMovesTheFocusToOk) {
  // The parameter dialogs' key handler: Enter moves the focus to OK, F1 presses Help.
  EventLog log;
  LoggedForm form(log);
  form.SetKeyPreview(true);
  int help = 0;
  form.OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
    // Only moves the focus. Ok is not clicked by the same key press, which the test confirms by
    // finding no OnClick in the log.
    if (key == VK_RETURN) form.ok->SetFocus();
    if (key == VK_F1) ++help;
  };
  TheDriver().Load(nlohmann::json::parse(R"([{"type": "Edit1", "text": "5", "leave": false}, {"key": "Enter"}, {"key": "F1"}])"));
  // The count is taken beforehand and subtracted, so beeps from earlier tests do not matter.
  const int beeps = BeepCount();
  EXPECT_EQ(form.ShowModal(), mrCancel);  // closed only when the script ran out
  EXPECT_EQ(log.Joined().find("OnClick"), std::string::npos);
  EXPECT_EQ(help, 1);
  EXPECT_EQ(BeepCount() - beeps, 1);  // the edit had no use for the Enter character
  EXPECT_EQ(trace[3], "  beep");
  EXPECT_EQ(trace[4], "  key F1 at Ok");
}

TEST_F(FormEvents, GrayedCheckBoxCyclesThroughItsThreeStates) {
  TForm form(nullptr);
  auto* box = new TCheckBox(&form);
  box->SetName("Box");
  box->SetParent(&form);
  box->SetAllowGrayed(true);
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  // The step names the state to reach, and the driver clicks until the box has it: unchecked to
  // checked to grayed takes two clicks, grayed to unchecked one more.
  TheDriver().Load(nlohmann::json::parse(R"([{"check": "Box", "value": "grayed"}, {"check": "Box", "value": false}])"));
  form.ShowModal();
  EXPECT_EQ(box->State(), cbUnchecked);
  EXPECT_EQ(clicks, 3);  // checked, grayed, unchecked
}

TEST_F(FormEvents, ABoxItsHandlerUnchecksIsClickedOnceByACheckStep) {
  TForm form(nullptr);
  auto* box = new TCheckBox(&form);
  box->SetName("Box");
  box->SetParent(&form);
  int runs = 0;
  box->OnClick = [&](TObject*) {
    // Setting the box back fires OnClick a second time from within the first. This line ends that
    // inner call, so runs counts only the clicks that checked the box.
    if (!box->Checked()) return;
    ++runs;
    box->SetChecked(false);  // fires OnClick again, unchecked
  };
  // Without a "value" the step means checked. The box is unchecked again by the time the click
  // returns, and the driver must accept that instead of clicking on in a loop.
  TheDriver().Load(nlohmann::json::parse(R"([{"check": "Box"}])"));
  form.ShowModal();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(box->State(), cbUnchecked);
  EXPECT_EQ(TheDriver().Pending(), 0u);
}

TEST_F(FormEvents, ButtonSetsModalResultBeforeItsHandlerSoTheHandlerCanKeepTheFormOpen) {
  TForm form(nullptr);
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetName("Ok");
  ok->SetModalResult(mrOk);
  int clicks = 0;
  ok->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, ok);
    // The result is in place before the handler runs, so what the handler sets afterwards is what
    // counts.
    EXPECT_EQ(form.ModalResult(), mrOk);
    // The first click takes the result back and the form stays open; the second leaves mrOk
    // standing and closes it.
    if (++clicks == 1) form.SetModalResult(mrNone);
  };
  TheDriver().Load(nlohmann::json::parse(R"([{"click":"Ok"},{"click":"Ok"}])"));
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(clicks, 2);
}

TEST_F(FormEvents, AnExitHandlerThatTakesTheFocusBackKeepsIt) {
  EventLog log;
  LoggedForm form(log);
  form.edit->OnExit = [&](TObject*) { form.edit->SetFocus(); };
  form.Show();
  EXPECT_TRUE(form.edit->Focused());
  // False tells the caller that the click did not arrive. The button did nothing, so the modal
  // result is still mrNone.
  EXPECT_FALSE(input::Click(*form.ok));
  EXPECT_TRUE(form.edit->Focused());
  EXPECT_EQ(form.ModalResult(), mrNone);
  // Focus moved elsewhere from inside the exit goes there.
  form.edit->OnExit = [&](TObject*) { form.cancel->SetFocus(); };
  // False here means that Ok did not get the focus, not that it stayed where it was: the handler
  // sent it to Cancel.
  EXPECT_FALSE(form.SetFocusedControl(form.ok));
  EXPECT_TRUE(form.cancel->Focused());
  form.Hide();
}

TEST_F(FormEvents, TabMovesInTabOrderAndSkipsWhatCannotTakeTheFocus) {
  EventLog log;
  LoggedForm form(log);
  // Ok lies between the edit and Cancel in creation order, so disabling it shows that Tab passes
  // over it.
  form.ok->SetEnabled(false);
  form.Show();
  EXPECT_TRUE(form.edit->Focused());
  input::PressKey(form, VK_TAB, TShiftState(), 0);
  EXPECT_TRUE(form.cancel->Focused());
  input::PressKey(form, VK_TAB, TShiftState(ssShift), 0);
  EXPECT_TRUE(form.edit->Focused());
  // Moves Cancel to the front of the tab order. Shift+Tab from the edit now reaches it by going
  // back one place.
  form.cancel->SetTabOrder(0);
  input::PressKey(form, VK_TAB, TShiftState(ssShift), 0);
  EXPECT_TRUE(form.cancel->Focused());
  form.Hide();
  // Tab passes over a control that cannot take the focus, but asking for it directly is an error.
  // Ok is disabled, and the form is hidden by now.
  EXPECT_THROW(form.ok->SetFocus(), EInvalidOperation);
}

}  // namespace
}  // namespace ui::testing
