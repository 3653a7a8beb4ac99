// A sample form driven from a JSON script, as a session script drives the libraries' forms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include <unistd.h>

#include "test_support.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/types.h"
#include "ui/wireframe.h"

namespace ui::testing {
namespace {

// A point request with only its kind, prompt and menu.
PointRequest Req(PointRequest::Kind kind, std::string prompt, std::vector<PointRequest::MenuCommand> menu) {
  // Fields that are not set here keep the defaults PointRequest gives them, so a test spells out
  // only what its answer depends on.
  PointRequest r;
  r.kind = kind;
  r.prompt = std::move(prompt);
  r.menu = std::move(menu);
  return r;
}

using nlohmann::json;

// A parameter form in the manner of the libraries: pages, a hidden edit, buttons with modal results
// and a handler that asks before it accepts.
class TSampleDlg : public TForm {
 public:
  // The order of building matters: MakeSheet reads pPageControl, so the page control comes first,
  // then the sheets, then the controls that take a sheet as parent. Handlers are attached last,
  // once the controls they touch exist. Each component gets the form as owner, while its parent
  // decides where it sits.
  explicit TSampleDlg(TComponent* owner) : TForm(owner) {
    SetName("SampleDlg");
    SetCaption("Патрубок");
    SetClientWidth(320);
    SetClientHeight(200);
    SetKeyPreview(true);
    pPageControl = Make<TPageControl>("pPageControl", this, 4, 4, 312, 150);
    pTabSheet1 = MakeSheet("pTabSheet1", "Геометрия");
    pTabSheet2 = MakeSheet("pTabSheet2", "Материал");
    pEdit_D = Make<TEdit>("pEdit_D", pTabSheet1, 8, 8, 100, 21);
    // The id gives scripts a second way to address the edit: "#1001" finds the same control as
    // "pEdit_D".
    pEdit_D->SetId(1001);
    CutCheckBox = Make<TCheckBox>("CutCheckBox", pTabSheet1, 8, 40, 150, 17);
    CutCheckBox->SetCaption("Разрез главного вида");
    pComboBox = Make<TComboBox>("pComboBox", pTabSheet2, 8, 8, 150, 21);
    // The drop-down list style accepts choices only. The case that types "x" into pComboBox
    // expects an error because of it, and the test that does type into the combo switches the
    // style to csDropDown first.
    pComboBox->SetStyle(csDropDownList);
    // One item per line, counted from 0: "Сталь" is 0 and "Медь" is 1. Tests check these indexes
    // as well as the texts, so reordering the lines breaks them.
    pComboBox->Items().SetText("Сталь\nМедь");
    pMaterial = Make<TEdit>("pMaterial", pTabSheet2, 8, 40, 150, 21);
    // Hidden on purpose: a step that names this edit has to fail. The test that works with the
    // edit calls Show() first.
    pMaterial->Hide();
    pPreview = Make<TPaintBox>("pPreview", pTabSheet2, 170, 8, 120, 80);
    pPopup = new TPopupMenu(this);
    pPopup->SetName("pPopup");
    N1 = new TMenuItem(this);
    N1->SetName("N1");
    N1->SetCaption("Удалить обозначение");
    pPopup->Items().Add(N1);
    // A "popup" step names pPreview, not the menu, and reaches N1 through this link.
    pPreview->SetPopupMenu(pPopup);
    pButtonOk = Make<TButton>("pButtonOk", this, 150, 165, 75, 25);
    pButtonOk->SetCaption("ОК");
    // The button puts mrOk into the form before its click handler runs. That is why pButtonOkClick
    // can still take the result back.
    pButtonOk->SetModalResult(mrOk);
    pButtonCancel = Make<TButton>("pButtonCancel", this, 235, 165, 75, 25);
    pButtonCancel->SetCaption("Отмена");
    pButtonCancel->SetModalResult(mrCancel);
    pButtonCancel->SetCancel(true);
    pButtonOk->OnClick = Bind(this, &TSampleDlg::pButtonOkClick);
    // The flag separates the two ways to end with mrCancel: a click on this button sets it, the
    // close box does not.
    pButtonCancel->OnClick = [this](TObject*) { cancelPressed = true; };
    // Fires on changes from code too, hence the focus test. Typing "12a" runs it once per
    // character, so typedDiameter goes "1", "12", "12a" and ends equal to the text.
    pEdit_D->OnChange = [this](TObject* sender) {
      // Recomputed only while a person types into it.
      if (pEdit_D->Focused()) typedDiameter = pEdit_D->Text(), lastSender = sender;
    };
    pPreview->OnPaint = [this](TObject*) {
      ++paints;
      pPreview->Canvas().TextOut(2, 2, pComboBox->Text());
    };
    // Clearing pMaterial is the visible effect by which a test knows the menu command ran.
    N1->OnClick = [this](TObject*) { pMaterial->SetText(""); };
    pTabSheet1->SetId(7);
  }

  // The question comes up only for an empty diameter, as && stops at a filled one. Any answer but
  // Yes resets the modal result to mrNone, and the form stays open. Only emptiness is tested, so
  // "12a" passes without a question.
  void pButtonOkClick(TObject*) {
    if (pEdit_D->Text().empty() &&
        MessageBox("Диаметр не задан. Продолжить?", "Сообщение", MB_YESNO | MB_ICONQUESTION) != IDYES)
      SetModalResult(mrNone);
  }

  // T needs a constructor that takes an owner. The form is the owner whatever the parent is, so a
  // control on a sheet still belongs to the form.
  template <class T>
  T* Make(const char* name, TWinControl* parent, int x, int y, int w, int h) {
    auto* c = new T(this);
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(x, y, w, h);
    return c;
  }

  // A sheet joins its page control through SetPageControl instead of SetParent and gets no bounds
  // here, which is why Make does not serve for it. pPageControl must already be set.
  TTabSheet* MakeSheet(const char* name, const char* caption) {
    auto* sheet = new TTabSheet(this);
    sheet->SetName(name);
    sheet->SetCaption(caption);
    sheet->SetPageControl(pPageControl);
    return sheet;
  }

  TPageControl* pPageControl;
  TTabSheet* pTabSheet1;
  TTabSheet* pTabSheet2;
  TEdit* pEdit_D;
  TCheckBox* CutCheckBox;
  TComboBox* pComboBox;
  TEdit* pMaterial;
  TPaintBox* pPreview;
  TPopupMenu* pPopup;
  TMenuItem* N1;
  TButton* pButtonOk;
  TButton* pButtonCancel;
  std::string typedDiameter;
  TObject* lastSender = nullptr;
  bool cancelPressed = false;
  int paints = 0;
};

// Tests queue steps through TheDriver() and compare the lines it reports in trace, often by index,
// so a new trace line shifts the expectations after it.
class Driving : public DriverTest {};

// One run through typing, checking, choosing, a refused OK and a second try. The empty text makes
// the first OK ask its question, the scripted No keeps the form open, and the last two steps fill
// the edit and confirm with Enter.
TEST_F(Driving, ScriptFillsTheFormAndTheTraceTellsWhatHappened) {
  TheDriver().Load(json::parse(R"([
    {"form": "TSampleDlg", "type": "pEdit_D", "text": "500"},
    {"check": "CutCheckBox", "value": true},
    {"choose": "pComboBox", "item": "Медь"},
    {"type": "#1001", "text": "", "leave": false},
    {"click": "pButtonOk"},
    {"message": true, "button": "No", "text": "Диаметр"},
    {"type": "pEdit_D", "text": "12a"},
    {"key": "Enter"}
  ])"));
  TSampleDlg form(nullptr);
  // Enter needs a default button here: a "type" step leaves its edit unless "leave" is false, so
  // at the last step the focus is on CutCheckBox and not on a button.
  form.pButtonOk->SetDefault(true);
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(form.pEdit_D->Text(), "12a");
  EXPECT_EQ(form.typedDiameter, "12a");
  // The handler gets the edit itself as sender, compared here by address.
  EXPECT_EQ(form.lastSender, form.pEdit_D);
  EXPECT_TRUE(form.CutCheckBox->Checked());
  EXPECT_EQ(form.pComboBox->ItemIndex(), 1);
  EXPECT_FALSE(form.cancelPressed);
  // All eight steps are used up, including the message answer, which was taken while the click on
  // pButtonOk was still running.
  EXPECT_EQ(TheDriver().Pending(), 0u);
  // Eight steps give twelve lines: two for the form appearing and closing, and two for page
  // switches the script did not ask for. The driver turns the page by itself when the target is on
  // another sheet. The whole list is compared, so an extra, missing or reordered line fails.
  const std::vector<std::string> expected = {
      R"(form TSampleDlg "Патрубок" shown)",
      R"(  type pEdit_D "500")",
      R"(  check CutCheckBox true)",
      R"(  choose pPageControl "Материал" (to reach pComboBox))",
      R"(  choose pComboBox "Медь")",
      R"(  choose pPageControl "Геометрия" (to reach #1001))",
      R"(  type #1001 "")",
      R"(  click pButtonOk)",
      R"(  message "Диаметр не задан. Продолжить?" caption "Сообщение" [question] Yes/No -> No)",
      R"(  type pEdit_D "12a")",
      R"(  key Enter at CutCheckBox)",
      R"(form TSampleDlg closed: OK)",
  };
  EXPECT_EQ(trace, expected);
}

// The error has to be enough to find the faulty step: its number counted from 1, the form by class
// and caption, and the control with the reason.
TEST_F(Driving, StepNamingAHiddenControlFailsNamingTheFormAndTheControl) {
  TheDriver().Load(json::parse(R"([{"type": "pMaterial", "text": "Ст3"}])"));
  TSampleDlg form(nullptr);
  try {
    form.ShowModal();
    FAIL() << "no error";
  } catch (const DriverError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("step 1"), std::string::npos) << message;
    EXPECT_NE(message.find("TSampleDlg \"Патрубок\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"pMaterial\" is hidden"), std::string::npos) << message;
  }
  // The exception leaves ShowModal, yet the form must not stay on screen behind it.
  EXPECT_FALSE(form.Visible());
  EXPECT_TRUE(TheDriver().Failed());
  // After a failure later forms are cancelled at once.
  TSampleDlg second(nullptr);
  // The second form returns mrCancel without throwing, so code that opens more forms after the
  // first error can run to its end.
  EXPECT_EQ(second.ShowModal(), mrCancel);
}

// Each case holds a one-step script and a fragment of the error it must give. The fragments cover
// lookup by name and by id, a step meant for another form, a missing item, an unsuitable control,
// an answer with no box, an unknown key and a step with two actions.
TEST_F(Driving, StepsThatCannotBeCarriedOutFailClearly) {
  struct Case {
    const char* steps;
    const char* message;
  } cases[] = {
      {R"([{"click": "pNothing"}])", "no control \"pNothing\""},
      {R"([{"click": "#4711"}])", "no control \"#4711\""},
      {R"([{"form": "TOtherDlg", "click": "pButtonOk"}])", "the step is for form \"TOtherDlg\""},
      {R"([{"choose": "pComboBox", "item": "Золото"}])", "has no item \"Золото\" (items: \"Сталь\", \"Медь\")"},
      {R"([{"type": "pComboBox", "text": "x"}])", "cannot type into \"pComboBox\""},
      {R"([{"message": "OK"}])", "no message box is shown"},
      {R"([{"key": "Hyper+Q"}])", "unknown key"},
      {R"([{"click": "pButtonOk", "close": true}])", "two actions"},
  };
  for (const Case& c : cases) {
    // A failed driver cancels later forms without an error. Without this reset, the second case
    // and those after it would end in "no error".
    TheDriver().Reset();
    TheDriver().Load(json::parse(c.steps));
    TSampleDlg form(nullptr);
    try {
      form.ShowModal();
      // ADD_FAILURE records the miss and goes on, so one bad case does not hide the remaining
      // ones.
      ADD_FAILURE() << c.steps << ": no error";
    } catch (const DriverError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(Driving, DisabledControlAndHiddenTabFail) {
  TSampleDlg form(nullptr);
  // Disabled before the form is shown; the check step must then throw instead of changing a box
  // that a person could not click.
  form.CutCheckBox->SetEnabled(false);
  TheDriver().Load(json::parse(R"([{"check": "CutCheckBox"}])"));
  EXPECT_THROW(form.ShowModal(), DriverError);
  // Clears the failure of the first half; otherwise the second ShowModal would return mrCancel and
  // reach FAIL().
  TheDriver().Reset();
  TSampleDlg other(nullptr);
  // pComboBox sits on this sheet. Normally the driver would switch to the page to reach it, but a
  // hidden tab gives it nothing to click.
  other.pTabSheet2->SetTabVisible(false);
  TheDriver().Load(json::parse(R"([{"choose": "pComboBox", "index": 0}])"));
  try {
    other.ShowModal();
    FAIL();
  } catch (const DriverError& e) {
    EXPECT_NE(std::string(e.what()).find("whose tab is hidden"), std::string::npos) << e.what();
  }
}

TEST_F(Driving, ScriptRunningOutCancelsAsTheCloseBoxOrFailsInStrictMode) {
  {
    TSampleDlg form(nullptr);
    // Nothing was loaded, so the queue is empty from the start. The form ends as by its close box:
    // mrCancel, with the Cancel button's handler not run.
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_FALSE(form.cancelPressed);
    EXPECT_EQ(trace[1], "  script ended: close box");
  }
  // Strict mode turns the same empty queue into an error, so a script that is too short cannot
  // pass as a cancelled form.
  TheDriver().SetStrict(true);
  TSampleDlg form(nullptr);
  try {
    form.ShowModal();
    FAIL();
  } catch (const DriverError& e) {
    EXPECT_NE(std::string(e.what()).find("strict mode"), std::string::npos);
  }
}

TEST_F(Driving, MessageBoxesTakeTheirDefaultUnlessAnswered) {
  // With an empty queue the box answers with its default button. The second of Yes, No and Cancel
  // is No.
  EXPECT_EQ(MessageBox("a", "c", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
  // A box with two buttons has no fourth one, so the default falls back to the first, OK.
  EXPECT_EQ(MessageBox("a", "c", MB_OKCANCEL | MB_DEFBUTTON4), IDOK);
  EXPECT_EQ(MessageDlg("q", mtConfirmation, mbYes | mbNo, 0), mrYes);
  // Two forms of answer: the button directly as the value of "message", or true with the button
  // under its own key, which leaves room for a "text" to match as well.
  TheDriver().Load(json::parse(R"([{"message": "Cancel"}, {"message": true, "button": "Retry"}])"));
  EXPECT_EQ(MessageBox("a", "c", MB_OKCANCEL | MB_ICONWARNING), IDCANCEL);
  EXPECT_THROW(MessageBox("a", "c", MB_OK), DriverError);  // no Retry on an OK box
  EXPECT_EQ(trace[3], R"(message "a" caption "c" [warning] OK/Cancel -> Cancel)");
  // The Retry answer left the driver failed; the reset lets the strict case start anew.
  TheDriver().Reset();
  TheDriver().SetStrict(true);
  EXPECT_THROW(MessageBox("unanswered", "c", MB_OK), DriverError);
}

TEST_F(Driving, RequestsComeFromTheSameQueueAndUnansweredOnesAreCancelled) {
  TheDriver().Load(json::parse(R"([
    {"request": "density", "value": {"density": 7.85, "name": "Сталь"}},
    {"request": "text", "cancel": true},
    {"request": "placement", "value": {"pick": [1, 2], "angle": 30}},
    {"request": "sheet-format", "value": {"format": "A2", "orientation": "portrait"}}
  ])"));
  Backend& backend = CurrentBackend();
  // The head of the queue is a density answer, which does not fit a cursor request. The request is
  // cancelled and the step stays queued for the AskDensity call that follows.
  EXPECT_EQ(backend.AskPoint(Req(PointRequest::kCursor, "Укажите точку", {})).kind, PointAnswer::kCancel);
  const auto density = backend.AskDensity({"Плотность"});
  ASSERT_TRUE(density);
  EXPECT_EQ(density->density, 7.85);
  EXPECT_EQ(density->name, "Сталь");
  // A scripted cancel comes back as an empty result, not as an empty text.
  EXPECT_FALSE(backend.AskText({"Обозначение"}));
  const PointAnswer placed = backend.AskPoint(Req(PointRequest::kPlacement, "Точка вставки", {}));
  EXPECT_EQ(placed.kind, PointAnswer::kPick);
  EXPECT_EQ(placed.y, 2);
  EXPECT_EQ(placed.angle, 30);
  const auto format = backend.AskSheetFormat({"Формат листа"});
  ASSERT_TRUE(format);
  // The format name is turned into its number, "A2" into 2.
  EXPECT_EQ(format->format, 2);
  EXPECT_TRUE(format->portrait);
  EXPECT_EQ(trace[0], R"(request cursor "Укажите точку" -> cancel (default))");
  EXPECT_EQ(trace[2], R"(request text "Обозначение" -> cancel)");
  TheDriver().SetStrict(true);
  // All four answers are used by now, so under strict mode this request throws where the first one
  // was merely cancelled.
  EXPECT_THROW(backend.AskDensity({"Плотность"}), DriverError);
}

// A menu whose one line is command 0 answers that command (the process's callback then ends it).
TEST_F(Driving, TheOneLineOfCommandZeroIsAnsweredAsACommand) {
  // Push takes a single step as an object, where Load takes an array of them.
  TheDriver().Push(json::parse(R"({"request": "cursor", "value": {"menu": 0}})"));
  const PointAnswer a = CurrentBackend().AskPoint(Req(PointRequest::kCursor, "?", {{0, "Укажите элемент"}}));
  // The kind must show that a command was chosen, because 0 is a valid command number and cannot
  // stand for "nothing chosen".
  EXPECT_EQ(a.kind, PointAnswer::kMenu);
  EXPECT_EQ(a.command, 0);
  EXPECT_FALSE(TheDriver().Failed());
}

// An answer of the wrong shape fails the run naming the step and what the request takes.
TEST_F(Driving, AnswersOfTheWrongShapeFailNamingTheStep) {
  struct Case {
    const char* step;
    // Each kind of request has its own call, so a case brings the call along as a function and the
    // loop stays the same for all.
    std::function<void()> ask;
    const char* message;
  } cases[] = {
      {R"({"request": "text", "value": 5})", [] { CurrentBackend().AskText({"?"}); }, "must be a text"},
      {R"({"request": "density", "value": {"name": "x"}})", [] { CurrentBackend().AskDensity({"?"}); },
       "needs a number \"density\""},
      {R"({"request": "sheet-format", "value": {"format": "B4"}})", [] { CurrentBackend().AskSheetFormat({"?"}); },
       "names no format A0..A5"},
      {R"({"request": "cursor", "value": {"pick": [1]}})",
       [] { CurrentBackend().AskPoint(Req(PointRequest::kCursor, "?", {})); }, "needs a point [x, y]"},
      {R"({"request": "cursor", "value": {"menu": 3}})",
       [] { CurrentBackend().AskPoint(Req(PointRequest::kCursor, "?", {{7, "Единственная"}})); },
       "menu does not hold"},
      // A line of command 0 with items under it opens a popup: it is no command.
      {R"({"request": "cursor", "value": {"menu": 0}})",
       [] { CurrentBackend().AskPoint(Req(PointRequest::kCursor, "?", {{0, "Вид", 0}, {7, "Слева", 1}})); },
       "menu does not hold"},
      // 4294967303 cut to 32 bits would be 7, the menu's command.
      {R"({"request": "cursor", "value": {"menu": 4294967303}})",
       [] { CurrentBackend().AskPoint(Req(PointRequest::kCursor, "?", {{7, "Единственная"}})); },
       "needs a whole command number"},
      {R"({"request": "cursor", "value": {"menu": 7.0}})",
       [] { CurrentBackend().AskPoint(Req(PointRequest::kCursor, "?", {{7, "Единственная"}})); },
       "needs a whole command number"},
      {R"({"request": "savefile", "value": "plain.txt"})", [] { TSaveDialog(nullptr).Execute(); },
       "needs a file {\"name\": \"...\"}"},
      {R"({"request": "stockref", "value": {"location": "a:b"}})",
       [] { CurrentBackend().AskStockref({"?", ""}); }, "must be a reference"},
  };
  for (const Case& c : cases) {
    // Starts the numbering again as well as clearing the failure: every case expects its error to
    // name "step 1".
    TheDriver().Reset();
    TheDriver().Push(json::parse(c.step));
    try {
      c.ask();
      ADD_FAILURE() << c.step << ": no error";
    } catch (const DriverError& e) {
      EXPECT_NE(std::string(e.what()).find("step 1"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_TRUE(TheDriver().Failed()) << c.step;
  }
}

TEST_F(Driving, PopupMenuPasteAndExceptionsOfHandlers) {
  TheDriver().Load(json::parse(R"([
    {"type": "pMaterial", "text": "x"}
  ])"));
  TSampleDlg form(nullptr);
  form.pMaterial->Show();
  form.pMaterial->SetText("Ст3");
  // The exception is thrown when the focus leaves pEdit_D, which happens on the click on
  // pButtonCancel. It must come up as a message box with its text, answered by the "boom" step,
  // and must not escape ShowModal.
  form.pEdit_D->OnExit = [](TObject*) { throw std::runtime_error("boom"); };
  // Empties the queue, so the step loaded above does not run and the form starts with the popup
  // step.
  TheDriver().Reset();
  TheDriver().Load(json::parse(R"([
    {"popup": "pPreview", "item": "Удалить обозначение"},
    {"clipboard": "750"},
    {"key": "Ctrl+V", "to": "pEdit_D"},
    {"click": "pButtonCancel"},
    {"message": "OK", "text": "boom"},
    {"close": true}
  ])"));
  EXPECT_EQ(form.ShowModal(), mrCancel);
  // The failed exit stopped the click before it reached the button. The mrCancel above therefore
  // comes from the final close step.
  EXPECT_FALSE(form.cancelPressed);
  EXPECT_EQ(form.pMaterial->Text(), "");
  EXPECT_EQ(form.pEdit_D->Text(), "750");
  EXPECT_GE(form.paints, 1);
}

TEST_F(Driving, ExitThatKeepsTheFocusSwallowsTheClickAsForAPerson) {
  TSampleDlg form(nullptr);
  // Takes the focus back as long as the text is "bad". The type steps use "leave": false, so the
  // exit is set off by the click on OK and not by the typing.
  form.pEdit_D->OnExit = [&](TObject*) {
    if (form.pEdit_D->Text() == "bad") form.pEdit_D->SetFocus();
  };
  TheDriver().Load(json::parse(R"([
    {"type": "pEdit_D", "text": "bad", "leave": false},
    {"click": "pButtonOk"},
    {"type": "pEdit_D", "text": "1", "leave": false},
    {"click": "pButtonOk"}
  ])"));
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(trace[3], "    click lost: the focus stayed in pEdit_D");
}

TEST_F(Driving, StepsStayInsideTheirBounds) {
  const struct {
    // A std::string here, unlike the other tables, because the last script is put together at run
    // time with 5000 digits, well over the limit of 4096.
    std::string step;
    const char* message;
  } cases[] = {
      {R"({"snapshot": "/tmp/ui-driver-escape.png"})", "relative path inside the output folder"},
      {R"({"snapshot": "../escape.png"})", "relative path inside the output folder"},
      {R"({"type": "pEdit_D", "text": ")" + std::string(5000, '7') + "\"}", "types at most 4096 characters"},
  };
  for (const auto& c : cases) {
    TheDriver().Reset();
    TheDriver().Load(json::parse("[" + c.step + "]"));
    TSampleDlg form(nullptr);
    try {
      form.ShowModal();
      // Cut to 60 characters so that a failure does not print the 5000 digits.
      ADD_FAILURE() << c.step.substr(0, 60) << ": no error";
    } catch (const DriverError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // An error alone would not prove that nothing was written before it, so the target of the
  // absolute path is checked too.
  EXPECT_FALSE(std::filesystem::exists("/tmp/ui-driver-escape.png"));
}

TEST_F(Driving, SnapshotWritesAWireframe) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("ui_driver_snapshot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // With true the driver also writes a picture without being asked: the check below expects
  // "1-TSampleDlg.png" next to the "filled.png" of the script.
  TheDriver().SetSnapshotFolder(folder.string(), true);
  TheDriver().Load(json::parse(R"([{"type": "pEdit_D", "text": "500"}, {"snapshot": "filled.png"}, {"click": "pButtonOk"}])"));
  TSampleDlg form(nullptr);
  form.ShowModal();
  // Set back before the folder is removed, so that later forms are not drawn into it.
  TheDriver().SetSnapshotFolder("", false);
  for (const char* name : {"filled.png", "1-TSampleDlg.png"}) {
    std::ifstream png(folder / name, std::ios::binary);
    // Zeroed, so a missing or short file leaves a text that differs from "PNG" and fails the
    // check. The letters are bytes 1 to 3 of the PNG signature, after one non-text byte.
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG") << name;
  }
  // Setting KEEP_SNAPSHOTS to anything keeps the pictures for a look by eye.
  if (!std::getenv("KEEP_SNAPSHOTS")) std::filesystem::remove_all(folder);
  // A folder that does not exist is reported by the return value, not by an exception. The form
  // can still be drawn although it is closed.
  EXPECT_FALSE(WriteWireframePng(form, (folder / "missing" / "x.png").string()));
}

}  // namespace
}  // namespace ui::testing

namespace ui::testing {
namespace {

// A form whose button opens a second form modally: both read the one queue, in order.
class TOuterDlg : public TForm {
 public:
  TOuterDlg() : TForm(nullptr) {
    SetCaption("Внешняя");
    auto* open = new TButton(this);
    open->SetName("pOpen");
    open->SetParent(this);
    open->OnClick = [this](TObject*) {
      // The inner form lives only as long as this handler, so its result and text are copied into
      // the outer form before it goes.
      TSampleDlg inner(this);
      innerResult = inner.ShowModal();
      innerText = inner.pEdit_D->Text();
    };
    auto* ok = new TButton(this);
    ok->SetName("pOk");
    ok->SetParent(this);
    ok->SetModalResult(mrOk);
  }
  // Differs from both mrOk and mrCancel, so a handler that did not run cannot pass for an inner
  // form that ended.
  TModalResult innerResult = -1;
  std::string innerText;
};

// The "form" key matches in three ways here: by class name, by component name ("SampleDlg") and by
// caption ("Внешняя"). The click on pOpen does not return until the inner form closes, so the two
// middle steps are taken inside it.
TEST_F(Driving, NestedFormsReadTheQueueInTurn) {
  TheDriver().Load(json::parse(R"([
    {"form": "TOuterDlg", "click": "pOpen"},
    {"form": "TSampleDlg", "type": "pEdit_D", "text": "75"},
    {"form": "SampleDlg", "click": "pButtonOk"},
    {"form": "Внешняя", "click": "pOk"}
  ])"));
  TOuterDlg outer;
  EXPECT_EQ(outer.ShowModal(), mrOk);
  EXPECT_EQ(outer.innerResult, mrOk);
  EXPECT_EQ(outer.innerText, "75");
  EXPECT_EQ(trace[2], R"(  form TSampleDlg "Патрубок" shown)");
  EXPECT_EQ(trace[3], R"(    type pEdit_D "75")");
  EXPECT_EQ(trace[5], R"(  form TSampleDlg closed: OK)");
  // A script that ends inside the inner form cancels it, then the outer one.
  TheDriver().Load(json::parse(R"([{"click": "pOpen"}])"));
  TOuterDlg again;
  EXPECT_EQ(again.ShowModal(), mrCancel);
  EXPECT_EQ(again.innerResult, mrCancel);
}

TEST_F(Driving, EditableComboTakesTypingDropDownListOnlyChoices) {
  TSampleDlg form(nullptr);
  // Overrides the list style of the sample form; typing into the combo would fail otherwise.
  form.pComboBox->SetStyle(csDropDown);
  int changes = 0;
  form.pComboBox->OnChange = [&](TObject*) { ++changes; };
  TheDriver().Load(json::parse(R"([
    {"type": "pComboBox", "text": "Медь"},
    {"key": "Up", "to": "pComboBox"},
    {"close": true}
  ])"));
  form.ShowModal();
  // The count goes by characters, not bytes: "Медь" takes eight bytes in UTF-8 but fires four
  // times.
  EXPECT_EQ(changes, 5);  // four characters, then the arrow's choice
  EXPECT_EQ(form.pComboBox->Text(), "Сталь");
  EXPECT_EQ(form.pComboBox->ItemIndex(), 0);
}

TEST_F(Driving, ModelessFormTakesStepsThroughTheHostsLoopAndCanFreeItself) {
  // On the heap because the close action caFree makes the form delete itself.
  auto* form = new TSampleDlg(nullptr);
  // Lives outside the form, so it can still be read once the form is gone.
  bool freed = false;
  form->OnDestroy = [&](TObject*) { freed = true; };
  form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  form->Show();
  TheDriver().Load(json::parse(R"([{"type": "pEdit_D", "text": "9"}, {"close": true}, {"message": "OK"}])"));
  // Each call carries out one step and returns; the caller's loop decides when the next one is
  // due. The text is checked between the two calls because the close step frees the form.
  EXPECT_TRUE(TheDriver().ApplyNextStep(*form));
  EXPECT_EQ(form->pEdit_D->Text(), "9");
  EXPECT_TRUE(TheDriver().ApplyNextStep(*form));
  EXPECT_TRUE(freed);
  EXPECT_FALSE(TheDriver().ApplyNextStep(*form));  // a message answer is no form step
  EXPECT_EQ(trace[0], R"(form TSampleDlg "Патрубок" shown (modeless))");
}

}  // namespace
}  // namespace ui::testing
