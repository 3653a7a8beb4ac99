// The API-7 process with its property panel: what a library builds through the panel's interfaces,
// the events its sink receives from the script's panel steps while the document's 216 runs, and OK
// asking the library whether the process may finish.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/application7.h"
#include "hostapi/automation.h"
#include "ui/driver.h"

namespace {

namespace com = dt::com;
namespace app7 = dt::app7;
using nlohmann::json;

// Returns null both for a null object and for an interface the object refuses, so callers test
// just the pointer. An answer carries a reference of its own that the caller must release. The
// cast from the void pointer is unchecked, so T has to be the type that belongs to the iid.
template <typename T>
T* Query(com::IUnknown* object, com::Iid iid) {
  void* out = nullptr;
  if (!object || object->QueryInterface(iid, &out) != com::S_OK) return nullptr;
  return static_cast<T*>(out);
}

// A library's sink: the events with what they carried; OK is refused while `refuseFinish` lasts.
class Sink final : public app7::IProcessEvents {
 public:
  // One string per call of Invoke, in order of arrival: the event's number first, then what it
  // carried, as in "2 control 3215 value 500".
  std::vector<std::string> events;
  // Counts down by one with each finish question it refuses; at 0 the questions pass.
  int refuseFinish = 0;
  // Starts at 1 for the fixture's own hold, so once the process has let go the count must be back
  // at 1.
  std::uint32_t references = 1;

  // Answers for two interfaces and counts a reference for the caller; for all others the out
  // pointer is cleared before the refusal.
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (com::SameIid(iid, app7::kIidProcessEvents) || com::SameIid(iid, com::kIidUnknown)) {
      AddRef();
      *out = this;
      return com::S_OK;
    }
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return ++references; }
  // Never deletes at zero, because the sink is a member of the fixture and dies with it.
  std::uint32_t Release() override { return --references; }
  // Turns one event into one string and stores it. The argument list is read by position and type:
  // at() and std::get throw if an event comes with fewer arguments or with another type than the
  // branch expects, so a changed signature fails loudly.
  com::HResult Invoke(std::int32_t dispid, const std::vector<app7::EventArgument>& args, bool* result) override {
    std::string event = std::to_string(dispid);
    if (dispid == app7::kEventValue || dispid == app7::kEventClick) {
      // Argument 0 is the control as a plain IUnknown. The query adds a reference, given back
      // below once the id and value are read; the argument itself is not released here.
      auto* control = Query<app7::IControl>(std::get<com::IUnknown*>(args.at(0)), app7::kIidControl);
      std::int32_t id = 0;
      app7::Variant value;
      control->Id(&id);
      control->Value(&value);
      control->Release();
      event += " control " + std::to_string(id);
      // A variant holds one alternative at a time, so at most one of the next two lines adds text.
      // A control with neither a whole number nor a text adds nothing, as the button group does in
      // "3 control 3250 button 3255".
      if (const auto* v = std::get_if<std::int32_t>(&value)) event += " value " + std::to_string(*v);
      if (const auto* t = std::get_if<std::string>(&value)) event += " text " + *t;
      if (dispid == app7::kEventClick) event += " button " + std::to_string(std::get<std::int32_t>(args.at(1)));
    } else if (dispid == app7::kEventMayFinish) {
      event += " code " + std::to_string(std::get<std::int32_t>(args.at(0)));
      // The third argument points to the answer the library may overwrite: writing 0 keeps the
      // process running. Left alone, it lets the process finish. The count drops first, so with
      // refuseFinish at 1 the next OK goes through.
      if (refuseFinish > 0) {
        --refuseFinish;
        *std::get<std::int16_t*>(args.at(2)) = 0;
      }
    } else if (!args.empty()) {
      // Remaining events that carry arguments show their first one as a code, such as "1 code 8"
      // for the help step.
      event += " code " + std::to_string(std::get<std::int32_t>(args.at(0)));
    }
    events.push_back(event);
    // The caller may pass no place for the result, hence the test.
    if (result) *result = true;
    return com::S_OK;
  }
};

class ProcessPanel : public ::testing::Test {
 protected:
  // The document must exist before the automation object is asked for the active one. The sink is
  // advised last, after the panel is built, so the recorded events begin with the script's steps.
  // A failed ASSERT leaves the function early, with later pointers still null.
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    // The lambda holds this fixture, so TearDown has to remove it before the fixture is gone.
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace += line + "\n"; });
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    ASSERT_NE(dt::CreateDocument(r), 0);
    root = dt::automation::CreateDraftonObject();
    document = root->ActiveDocument2D();
    com::IUnknown* answer = root->Application();
    auto* application = Query<app7::IApplication>(answer, app7::kIidApplication);
    // The query has taken its own reference, so the first answer can go before the application
    // pointer is even tested.
    answer->Release();
    ASSERT_TRUE(application);
    ASSERT_EQ(application->NewProcess(&process), com::S_OK);
    application->Release();
    BuildPanel();
    auto* container = Query<app7::IConnectionPointContainer>(process, app7::kIidConnectionPointContainer);
    ASSERT_TRUE(container);
    // The process has connection points for its events alone: asked for the panel's interface, it
    // refuses and leaves the pointer null.
    app7::IConnectionPoint* wrong = nullptr;
    EXPECT_EQ(container->FindConnectionPoint(app7::kIidPanel, &wrong), com::E_NOINTERFACE);
    EXPECT_EQ(wrong, nullptr);
    ASSERT_EQ(container->FindConnectionPoint(app7::kIidProcessEvents, &point), com::S_OK);
    container->Release();
    ASSERT_EQ(point->Advise(&sink, &cookie), com::S_OK);
    EXPECT_NE(cookie, 0u);
  }
  // Runs even when SetUp stopped early, hence the null tests. Unadvise comes before the point is
  // released, since it needs the point and the cookie. The sink's count is read only after the
  // process is released too, so a reference kept by either would show.
  void TearDown() override {
    if (point) {
      point->Unadvise(cookie);
      point->Release();
    }
    if (process) process->Release();
    EXPECT_EQ(sink.references, 1u) << "the process lets the sink go when it is unadvised";
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
  }

  // One page: a value list 3215 (300, 500; range 0..1000000), a button group 3250 with button 3255, a
  // separator; a second page without controls.
  void BuildPanel() {
    process->SetCaption(u"Арматурный стержень");
    app7::IPanel* panel = nullptr;
    ASSERT_EQ(process->Panel(&panel), com::S_OK);
    app7::IPage* page = nullptr;
    ASSERT_EQ(panel->AddPage(u"Участок стержня", &page), com::S_OK);
    page->SetActive(1);
    app7::IControls* controls = nullptr;
    ASSERT_EQ(page->Controls(&controls), com::S_OK);
    com::IUnknown* made = nullptr;
    ASSERT_EQ(controls->Add(app7::kControlValueList, &made), com::S_OK);
    // The new control comes back as a plain IUnknown. The typed pointer from the query has its own
    // reference, so the first can be released while the control is still being set up.
    auto* list = Query<app7::IListControl>(made, app7::kIidListControl);
    EXPECT_EQ(Query<app7::IButtonControl>(made, app7::kIidButtonControl), nullptr) << "a list is no button group";
    made->Release();
    ASSERT_TRUE(list);
    list->SetId(3215);
    list->SetCaption(u"&Длина участка, мм");
    list->AddValue(std::int32_t{300});
    list->AddValue(std::int32_t{500});
    // The upper limit is what makes the script's 2000000 a refused value, while 500 passes.
    list->SetRange(0.0, 1000000.0);
    list->SetValue(std::int32_t{300});
    list->Release();
    ASSERT_EQ(controls->Add(app7::kControlButtons, &made), com::S_OK);
    auto* buttons = Query<app7::IButtonControl>(made, app7::kIidButtonControl);
    made->Release();
    ASSERT_TRUE(buttons);
    buttons->SetId(3250);
    EXPECT_EQ(buttons->AddItem(3255, std::int32_t{4300}, -1), com::S_OK);
    // The second call repeats the first exactly, so the id alone is the reason for its refusal.
    EXPECT_EQ(buttons->AddItem(3255, std::int32_t{4300}, -1), com::E_INVALIDARG) << "one button per id";
    EXPECT_EQ(buttons->SetItemText(3255, u"Указать угол раскладки"), com::S_OK);
    // No button 9999 was added, and changing an unknown button is refused rather than ignored.
    EXPECT_EQ(buttons->SetItemChecked(9999, 1), com::E_INVALIDARG);
    buttons->Release();
    ASSERT_EQ(controls->Add(app7::kControlSeparator, &made), com::S_OK);
    auto* separator = Query<app7::ISeparatorControl>(made, app7::kIidSeparatorControl);
    made->Release();
    ASSERT_TRUE(separator);
    separator->SetStyle(0);
    separator->Release();
    EXPECT_EQ(controls->Add(999, &made), com::E_INVALIDARG);
    // The variable still held the separator's old pointer, so this shows that a refused Add clears
    // it. A stale pointer here could be released twice.
    EXPECT_EQ(made, nullptr);
    controls->Release();
    page->Release();
    ASSERT_EQ(panel->AddPage(u"Параметры", &page), com::S_OK);
    page->Release();
    panel->Release();
  }

  // A third page with one control of each further kind: number edit 9246, text edit 15100, combo box
  // 9303, check box 15365, list box 9400, preview 9500.
  void AddKindsPage() {
    app7::IPanel* panel = nullptr;
    ASSERT_EQ(process->Panel(&panel), com::S_OK);
    app7::IPage* page = nullptr;
    ASSERT_EQ(panel->AddPage(u"Коммуникация", &page), com::S_OK);
    app7::IControls* controls = nullptr;
    ASSERT_EQ(page->Controls(&controls), com::S_OK);
    // Each row gives a kind, the id its control gets, and the one interface that belongs to that
    // kind.
    const struct {
      std::int32_t kind, id;
      com::Iid iid;
    } kinds[] = {{app7::kControlNumberEdit, 9246, app7::kIidEditControl},
                 {app7::kControlTextEdit, 15100, app7::kIidEditControl},
                 {app7::kControlComboBox, 9303, app7::kIidListControl},
                 {app7::kControlCheckBox, 15365, app7::kIidCheckControl},
                 {app7::kControlListBox, 9400, app7::kIidListControl},
                 {app7::kControlPreview, 9500, app7::kIidPreviewControl}};
    // Every control is asked for all six interfaces, so wrong answers show as well as missing
    // ones: of 36 queries 7 succeed, one per kind and the number edit's second.
    const com::Iid own[] = {app7::kIidEditControl, app7::kIidListControl, app7::kIidCheckControl,
                            app7::kIidPreviewControl, app7::kIidButtonControl, app7::kIidSeparatorControl};
    for (const auto& k : kinds) {
      com::IUnknown* made = nullptr;
      ASSERT_EQ(controls->Add(k.kind, &made), com::S_OK) << k.kind;
      for (com::Iid iid : own) {
        // Only whether there is an answer matters, so it is taken as a plain IUnknown whatever the
        // iid, and released at once.
        auto* answer = Query<com::IUnknown>(made, iid);
        // A number edit also gives its range through the list's interface.
        const bool ranged = k.kind == app7::kControlNumberEdit && com::SameIid(iid, app7::kIidListControl);
        EXPECT_EQ(answer != nullptr, com::SameIid(iid, k.iid) || ranged) << "kind " << k.kind << " " << iid;
        if (answer) answer->Release();
      }
      auto* control = Query<app7::IControl>(made, app7::kIidControl);
      control->SetId(k.id);
      control->SetCaption(u"&Поле");
      control->Release();
      // Entered for both edit kinds, the number edit and the text edit; the other kinds answer
      // null and skip it.
      if (auto* edit = Query<app7::IEditControl>(made, app7::kIidEditControl)) {
        EXPECT_EQ(edit->SetFirstNumber(3), com::S_OK);
        edit->Release();
      }
      if (auto* preview = Query<app7::IPreviewControl>(made, app7::kIidPreviewControl)) {
        EXPECT_EQ(preview->SetShown(77), com::S_OK);
        preview->Release();
      }
      made->Release();
    }
    controls->Release();
    page->Release();
    panel->Release();
  }

  // Loads the steps, then runs the document's cursor bound to the process and returns its answer:
  // 1 when OK ends it, 0 when it is cancelled. The point and the phantom are needed for the call
  // but are not checked. A step the panel cannot take leaves through a DriverError.
  int Run(const char* steps) {
    ui::TheDriver().Load(json::parse(steps));
    auto request = root->NewParamStruct(dt::automation::param::kCursorRequest);
    auto phantom = root->NewParamStruct(dt::automation::param::kPhantom);
    request->Init();
    phantom->Init();
    double x = 0, y = 0;
    return document->RunBoundCursor(*request, x, y, *phantom, process);
  }

  std::shared_ptr<dt::automation::IDraftonRoot> root;
  std::shared_ptr<dt::automation::IDocument2D> document;
  // Both pointers are counted by hand: SetUp obtains a reference and TearDown gives it back.
  app7::IProcess* process = nullptr;
  app7::IConnectionPoint* point = nullptr;
  std::uint32_t cookie = 0;
  Sink sink;
  // The driver's trace lines, each ended by a newline, so a test can search them all as one text.
  std::string trace;
};

// Value 500 gives event 2 and 2000000 only a trace line. The click on button 3255 arrives as event
// 3 of its group 3250. Help is "1 code 8". The first OK sends "1 code 1", then the question "4
// code 1", which the sink refuses, so the run goes on. The cursor move adds no event, and the
// second OK repeats the pair and ends with 1.
TEST_F(ProcessPanel, StepsReachTheSinkAndOkEndsOnlyWhenTheLibraryLetsIt) {
  sink.refuseFinish = 1;
  EXPECT_EQ(Run(R"([{"panel": 3215, "value": 500}, {"panel": 3215, "value": 2000000},
                    {"panel": 3255, "click": true}, {"panel": "help"}, {"panel": "ok"},
                    {"request": "cursor", "value": {"move": [1, 2]}}, {"panel": "ok"}])"),
            1);
  const std::vector<std::string> expected{"2 control 3215 value 500", "3 control 3250 button 3255", "1 code 8",
                                          "1 code 1", "4 code 1", "1 code 1", "4 code 1"};
  EXPECT_EQ(sink.events, expected) << "the value outside the range is refused without an event";
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_NE(trace.find("form TForm \"Арматурный стержень\" shown"), std::string::npos) << trace;
  EXPECT_NE(trace.find("refused"), std::string::npos) << trace;
  EXPECT_NE(trace.find("the library does not let it finish"), std::string::npos) << trace;
}

// The panel's cancel reports "1 code 2" but asks no finish question, so the library cannot hold it
// back. Esc at the cursor request ends the run without any event.
TEST_F(ProcessPanel, CancelAndEscEndWithoutAResult) {
  EXPECT_EQ(Run(R"([{"panel": "cancel"}])"), 0);
  EXPECT_EQ(sink.events, std::vector<std::string>{"1 code 2"});
  sink.events.clear();
  EXPECT_EQ(Run(R"([{"request": "cursor", "cancel": true}])"), 0);
  EXPECT_TRUE(sink.events.empty());
}

TEST_F(ProcessPanel, AStepThePanelCannotTakeFailsTheRun) {
  // In order: an id no control has, a value for a button, a click on a list, a step with neither,
  // an unknown command word, and a text for a list of numbers.
  for (const char* step : {R"({"panel": 999, "value": 1})", R"({"panel": 3255, "value": 1})",
                           R"({"panel": 3215, "click": true})", R"({"panel": 3215})", R"({"panel": "apply"})",
                           R"({"panel": 3215, "value": "abc"})"}) {
    // The throw cuts the run short, so the driver is cleared before the next step is loaded.
    ui::TheDriver().Reset();
    EXPECT_THROW(Run((std::string("[") + step + "]").c_str()), ui::DriverError) << step;
  }
  EXPECT_TRUE(sink.events.empty());
}

// Kinds 3, 4, 6, 7, 8 and 11: each answers its own interface and takes the script's values of its
// own sort.
TEST_F(ProcessPanel, FurtherKindsAnswerTheirInterfacesAndTakeValuesOfTheirSort) {
  // This page is built while the sink is already advised. The expected events still start with the
  // first step, so adding and filling controls from the library's side sends none.
  AddKindsPage();
  EXPECT_EQ(Run(R"([{"panel": 9246, "value": 1250}, {"panel": 15100, "value": "Т5"},
                    {"panel": 9303, "value": "ВК"}, {"panel": 15365, "value": 1}, {"panel": "ok"}])"),
            1);
  const std::vector<std::string> expected{"2 control 9246 value 1250", "2 control 15100 text Т5",
                                          "2 control 9303 text ВК", "2 control 15365 value 1", "1 code 1",
                                          "4 code 1"};
  EXPECT_EQ(sink.events, expected);
  // Emptied so that the last check speaks for the refused steps alone.
  sink.events.clear();
  // Each value is of the wrong sort for its control: a number for the text edit, a text for the
  // number edit, 2 for the check box, and any value at all for the preview.
  for (const char* step : {R"({"panel": 15100, "value": 3})", R"({"panel": 9246, "value": "abc"})",
                           R"({"panel": 15365, "value": 2})", R"({"panel": 9500, "value": 1})"}) {
    ui::TheDriver().Reset();
    EXPECT_THROW(Run((std::string("[") + step + "]").c_str()), ui::DriverError) << step;
  }
  EXPECT_TRUE(sink.events.empty());
}

}  // namespace
