// The forms-runtime flavour's event rules, as tables of what a change by code or by a person fires.
#include <gtest/gtest.h>

#include "../test_support.h"
#include "ui/application.h"
#include "ui/frt/controls.h"
#include "ui/frt/loop.h"
#include "ui/input.h"
#include "ui/menu.h"

namespace ui::testing {
namespace {

using nlohmann::json;
using namespace ui::frt;

// A modeless forms-runtime form with one control of each kind the rules are about, every event logged.
class RulesForm : public Form {
 public:
  // Combo1 and List1 each get two items, because SetText splits at the line break: in Combo1 index
  // 0 is a and index 1 is b. The form keeps only a reference to the log, so the log must outlive
  // it.
  explicit RulesForm(EventLog& log) : Form(nullptr), log_(log) {
    SetName("RulesForm");
    // With key preview on, the form's OnKeyDown runs before the focused control's own, which is
    // why FormKeyDown comes ahead of KeyDown in the expected logs.
    SetKeyPreview(true);
    Text1 = Make<TextBox>("Text1");
    Combo1 = Make<ComboBox>("Combo1");
    Combo1->Items().SetText("a\nb");
    List1 = Make<ListBox>("List1");
    List1->Items().SetText("x\ny");
    Check1 = Make<CheckBox>("Check1");
    Pic = Make<PictureBox>("Pic");
    Pic->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int x, int y) {
      log_.Add("MouseDown(" + std::to_string(x) + "," + std::to_string(y) + ")", s);
    };
    OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) {
      log_.Add("FormKeyDown(" + std::to_string(key) + "," + std::to_string(shift.Bits()) + ")", s);
    };
  }
  // Creates a control and attaches the logging handlers its type supports. ControlCount() is read
  // before the new control exists, so each one lands 30 pixels below the last: tops of 10, 40, 70
  // and so on.
  template <class T>
  T* Make(const char* name) {
    T* c = NewControl<T>(this, this, name, {10, 10 + 30 * ControlCount(), 100, 21});
    // Types without an OnChange member skip this at compile time, so one template serves them all.
    if constexpr (requires { c->OnChange; }) c->OnChange = [this](TObject* s) { log_.Add("Change", s); };
    c->OnClick = [this](TObject* s) { log_.Add("Click", s); };
    // The second line names the control that holds the focus while the handler runs, so a test
    // sees whether the focus moved before or after the event. Some control must have the focus
    // here, as FocusedControl() is dereferenced.
    c->GotFocus = [this](TObject* s) {
      log_.Add("GotFocus", s);
      log_.Add("focus-on-" + FocusedControl()->Name(), s);
    };
    c->LostFocus = [this](TObject* s) {
      log_.Add("LostFocus", s);
      log_.Add("focus-on-" + FocusedControl()->Name(), s);
    };
    // Key events are attached only to classes derived from TWinControl; for others this block
    // isn't compiled.
    if constexpr (std::is_base_of_v<TWinControl, T>) {
      c->OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) {
        log_.Add("KeyDown(" + std::to_string(key) + "," + std::to_string(shift.Bits()) + ")", s);
      };
      c->OnKeyPress = [this](TObject* s, TChar& key) { log_.Add("KeyPress(" + std::to_string(key) + ")", s); };
      c->OnKeyUp = [this](TObject* s, WORD& key, TShiftState) { log_.Add("KeyUp(" + std::to_string(key) + ")", s); };
    }
    return c;
  }
  TextBox* Text1;
  ComboBox* Combo1;
  ListBox* List1;
  CheckBox* Check1;
  PictureBox* Pic;

 private:
  EventLog& log_;
};

// Gives each test a fresh, visible RulesForm and an empty log. The form is deleted in TearDown, so
// a test that lets the form be freed earlier must set the pointer to null.
class FrtEvents : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    form = new RulesForm(log);
    form->ShowForm();
    // Showing the form may already log events such as the first focus; they are dropped so that a
    // test compares only what it caused itself.
    log.lines.clear();
  }
  void TearDown() override {
    delete form;
    DriverTest::TearDown();
  }
  // Applies a script straight to the form, without the message loop, until ApplyNextStep returns
  // false. Events are therefore all in the log when this returns.
  void Steps(const json& steps) {
    TheDriver().Load(steps);
    while (TheDriver().ApplyNextStep(*form)) {
    }
  }
  EventLog log;
  RulesForm* form = nullptr;
};

TEST_F(FrtEvents, ChangesByCodeAndByAPersonFireAsTheRuntimeDoes) {
  struct Case {
    const char* what;
    std::function<void(RulesForm&)> act;
    const char* fired;
  };
  // The order matters, since all cases act on one form: the unchanged cases rely on the value the
  // earlier case left, 12 in Text1 and 1 in Check1. A combo or list index set by code fires Click,
  // not Change.
  const Case cases[] = {
      {"text set by code", [](RulesForm& f) { f.Text1->SetText("12"); }, "Change:Text1"},
      {"same text again", [](RulesForm& f) { f.Text1->SetText("12"); }, ""},
      {"editable combo text by code", [](RulesForm& f) { f.Combo1->SetText("zz"); }, "Change:Combo1"},
      {"combo index by code", [](RulesForm& f) { f.Combo1->SetListIndex(1); }, "Click:Combo1"},
      {"list index by code", [](RulesForm& f) { f.List1->SetListIndex(0); }, "Click:List1"},
      {"check value by code", [](RulesForm& f) { f.Check1->SetValue(1); }, "Click:Check1"},
      {"check value unchanged", [](RulesForm& f) { f.Check1->SetValue(1); }, ""},
  };
  for (const Case& c : cases) {
    log.lines.clear();
    c.act(*form);
    EXPECT_EQ(log.Joined(), c.fired) << c.what;
  }
}

// A choice from the list logs one Click and no Change, while each typed character runs through key
// down, key press, change and key up. For the letter a, KeyDown carries the key code 65 and
// KeyPress the character code 97.
TEST_F(FrtEvents, APersonsChoiceClicksAComboAndTypingChangesPerCharacter) {
  Steps(json::array({{{"choose", "Combo1"}, {"item", "b"}}}));
  // The focus was in Text1: its LostFocus comes once the focus is in Combo1.
  EXPECT_EQ(log.Joined(), "LostFocus:Text1 focus-on-Combo1:Text1 GotFocus:Combo1 focus-on-Combo1:Combo1 Click:Combo1");
  log.lines.clear();
  // With leave set to false the focus stays in Text1, so no LostFocus follows the last character.
  Steps(json::array({{{"type", "Text1"}, {"text", "ab"}, {"leave", false}}}));
  EXPECT_EQ(log.Joined(),
            "LostFocus:Combo1 focus-on-Text1:Combo1 GotFocus:Text1 focus-on-Text1:Text1 "
            "FormKeyDown(65,0):RulesForm KeyDown(65,0):Text1 KeyPress(97):Text1 Change:Text1 KeyUp(65):Text1 "
            "FormKeyDown(66,0):RulesForm KeyDown(66,0):Text1 KeyPress(98):Text1 Change:Text1 KeyUp(66):Text1");
}

// F3 yields no character and so no KeyPress, whereas Enter and Esc do, with codes 13 and 27. The
// second number in KeyDown is the shift state, 1 for Shift alone.
TEST_F(FrtEvents, KeysCarryTheirCodesAndShiftAndEnterAndEscapeReachATextBox) {
  // The focus is placed before the log is cleared, to keep focus events out of the expected text.
  input::Focus(*form->Text1);
  log.lines.clear();
  Steps(json::array({{{"key", "Shift+F3"}}, {{"key", "Enter"}}, {{"key", "Esc"}}}));
  EXPECT_EQ(log.Joined(),
            "FormKeyDown(114,1):RulesForm KeyDown(114,1):Text1 KeyUp(114):Text1 "
            "FormKeyDown(13,0):RulesForm KeyDown(13,0):Text1 KeyPress(13):Text1 KeyUp(13):Text1 "
            "FormKeyDown(27,0):RulesForm KeyDown(27,0):Text1 KeyPress(27):Text1 KeyUp(27):Text1");
}

TEST_F(FrtEvents, AMouseStepPutsThePointerWhereItSaysAndMouseDownGetsItsPlaceInTheControl) {
  // Moving the form away from the screen's corner makes screen and control coordinates differ, so
  // a mix-up would show.
  form->SetBounds(100, 50, 400, 300);
  const TPoint origin = form->Pic->ScreenOrigin();
  // The step gives a screen position; the handler receives it relative to Pic, so origin plus (7,
  // 3) arrives as (7, 3).
  Steps(json::array({{{"click", "Pic"}, {"at", {origin.X + 7, origin.Y + 3}}}}));
  EXPECT_EQ(Mouse().CursorPos(), (TPoint{origin.X + 7, origin.Y + 3}));
  EXPECT_EQ(log.Joined(), "LostFocus:Text1 focus-on-Pic:Text1 GotFocus:Pic focus-on-Pic:Pic MouseDown(7,3):Pic Click:Pic");
}

// A form's life: Load once on first show, QueryUnload told the close box from code, a refusal keeps
// it, an unloaded form is forgotten by its slot and made anew.
class LifeForm : public Form {
 public:
  // Both references are captured by the handlers, so the log and refuse must outlive the form. A
  // test can change refuse between two closes, and the same form answers differently.
  LifeForm(EventLog& log, int& refuse) : Form(nullptr) {
    SetName("LifeForm");
    OnCreate = [&log](TObject* s) { log.Add("Load", s); };
    OnResize = [&log](TObject* s) { log.Add("Resize", s); };
    QueryUnload = [&log, &refuse](int& cancel, int mode) {
      log.lines.push_back("QueryUnload(" + std::to_string(mode) + ")");
      cancel = refuse;
    };
    OnUnload = [&log](int&) { log.lines.push_back("Unload"); };
  }
};

TEST_F(FrtEvents, FormsLoadOnFirstShowAndUnloadThroughQueryUnload) {
  int refuse = 0;
  FormSlot<LifeForm> slot;
  slot.Load(log, refuse).ShowForm();
  slot.Load(log, refuse).ShowForm();  // shown again: to the front, no second Load
  EXPECT_EQ(log.Joined(), "Load:LifeForm Resize:LifeForm");
  EXPECT_EQ(Screen().ActiveForm(), slot.Get());
  form->ShowForm();
  EXPECT_EQ(Screen().ActiveForm(), form);
  slot.Get()->ShowForm();
  EXPECT_EQ(Screen().ActiveForm(), slot.Get());

  log.lines.clear();
  refuse = 1;
  // Close() reaches QueryUnload with mode 0, and a nonzero cancel stops it there: no Unload is
  // logged and the slot keeps its form. Unload() called from code passes mode 1 instead.
  slot.Get()->Close();
  EXPECT_TRUE(slot.Loaded());
  EXPECT_TRUE(slot.Get()->Visible());
  refuse = 0;
  slot.Get()->Close();
  EXPECT_FALSE(slot.Loaded());
  EXPECT_EQ(log.Joined(), "QueryUnload(0) QueryUnload(0) Unload");
  Application().ProcessMessages();

  log.lines.clear();
  // The slot is empty after the unload, so Load constructs a second LifeForm and its Load and
  // Resize are logged again.
  slot.Load(log, refuse).ShowForm();
  EXPECT_TRUE(slot.Get()->Unload());
  EXPECT_FALSE(slot.Loaded());
  EXPECT_EQ(log.Joined(), "Load:LifeForm Resize:LifeForm QueryUnload(1) Unload");
  Application().ProcessMessages();
}

TEST_F(FrtEvents, TwipsAreFifteenToAPixel) {
  // Divided by 15 the arguments give 100, 50, 793 and 661 pixels, with no remainder in any of
  // them.
  form->MoveTwips(1500, 750, 11895, 9915);
  EXPECT_EQ(form->Left(), 100);
  EXPECT_EQ(form->Top(), 50);
  EXPECT_EQ(form->Width(), 793);
  EXPECT_EQ(form->LeftTwips(), 1500);
}

// The program's loop sends each step to the form it names, else to the active one.
TEST_F(FrtEvents, TheLoopRoutesStepsToTheirModelessFormAndEndsWithTheScript) {
  int refuse = 0;
  FormSlot<LifeForm> other;
  other.Load(log, refuse).ShowForm();
  auto* box = NewControl<TextBox>(other.Get(), other.Get(), "Other1", {0, 0, 50, 20});
  // The first step names RulesForm although the other form was shown last; the second names no
  // form and has to find Other1 on the active one.
  TheDriver().Load(json::array({{{"form", "RulesForm"}, {"type", "Text1"}, {"text", "x"}},
                                {{"type", "Other1"}, {"text", "y"}}}));
  EXPECT_EQ(RunForms(), LoopEnd::StepsRanOut);
  EXPECT_EQ(form->Text1->Text(), "x");
  EXPECT_EQ(box->Text(), "y");

  // In strict mode, running out of steps while forms are still open is a failure instead of a
  // normal end.
  TheDriver().SetStrict(true);
  EXPECT_EQ(RunForms(), LoopEnd::Failed);
  EXPECT_NE(TheDriver().Failure().find("script ended"), std::string::npos);
  TheDriver().Reset();
  TheDriver().Load(json::array({{{"form", "Nobody"}, {"close", true}}}));
  EXPECT_EQ(RunForms(), LoopEnd::Failed);
  EXPECT_NE(TheDriver().Failure().find("no form \"Nobody\""), std::string::npos);
  // This also ends the use of box, which belongs to the form being unloaded.
  other.Get()->Unload();
  form->Unload();
  TheDriver().Reset();
  EXPECT_EQ(RunForms(), LoopEnd::AllClosed);
  // Without this, TearDown would delete the form a second time; deleting null does nothing.
  form = nullptr;  // freed by the loop's pass
}

}  // namespace
}  // namespace ui::testing
