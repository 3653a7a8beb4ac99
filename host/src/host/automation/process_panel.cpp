/*
 * Gives a library reference-counted COM-style objects through which it builds a process panel, and
 * gives the host the data behind them. The process object owns the panel data; a library goes from
 * it to the panel, adds pages, and adds controls to a page, each call writing straight into the
 * shared records. Page and control objects share those records, so releasing an object leaves its
 * page or control on the panel. In the other direction, the host fires events at the sinks the
 * library has advised and gets their joint answer.
 */
#include "host/automation/process_panel.h"

#include <map>
#include <utility>

#include "host/automation/ref_counted.h"
#include "hostapi/boundary.h"
#include "platform/codepage.h"

namespace host {
namespace {

namespace com = dt::com;
namespace app7 = dt::app7;

// The reference counted here belongs to the caller, who must release it. This serves new objects
// and also one handing out another interface of itself.
template <typename Interface>
com::HResult AnswerPanelObject(Interface* object, Interface** out) {
  object->AddRef();
  *out = object;
  return com::S_OK;
}

// The control kinds the host has, one entry each: the interface a control of the kind answers, and a
// second one where the kind has it (the number edits give their range through the list's).
struct ControlKind {
  std::int32_t kind;
  com::Iid iid;
  bool ranged = false;  // also the list's interface
  // A number edit, for instance, answers both the edit interface and the list's, while a text edit
  // answers the edit interface only.
  bool Answers(const com::Iid& asked) const {
    return com::SameIid(asked, iid) || (ranged && com::SameIid(asked, app7::kIidListControl));
  }
};
// This table decides which kinds can be added and what they answer. A new kind needs a row here;
// one with a new interface also needs a branch in Control7::QueryInterface.
constexpr ControlKind kControlKinds[] = {
    {app7::kControlSeparator, app7::kIidSeparatorControl},
    {app7::kControlNumberEdit, app7::kIidEditControl, true},
    {app7::kControlTextEdit, app7::kIidEditControl},
    {app7::kControlValueList, app7::kIidListControl},
    {app7::kControlListBox, app7::kIidListControl},
    {app7::kControlComboBox, app7::kIidListControl},
    {app7::kControlCheckBox, app7::kIidCheckControl},
    {app7::kControlButtons, app7::kIidButtonControl},
    {app7::kControlPreview, app7::kIidPreviewControl},
    {app7::kControlIntEdit, app7::kIidEditControl, true},
};

const ControlKind* KindOf(std::int32_t kind) {
  for (const ControlKind& k : kControlKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// One control of any kind: the generic interface, and the interface of its own kind.
class Control7 final : public app7::IListControl,
                       public app7::IButtonControl,
                       public app7::ISeparatorControl,
                       public app7::IEditControl,
                       public app7::ICheckControl,
                       public app7::IPreviewControl,
                       private RefCounted {
 public:
  // Several objects may stand for one control at the same time; they share its record and so see
  // each other's changes.
  explicit Control7(std::shared_ptr<PanelControl> control) : control_(std::move(control)) {}
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    // Both requests get the same pointer, as COM tells whether two interfaces belong to one object
    // by comparing their unknown pointers.
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidControl)) return HandOut(Generic(), out);
    // The class implements the interfaces of all kinds, but a control admits only to those of its
    // own: a check box asked for the button interface answers E_NOINTERFACE.
    const ControlKind* kind = KindOf(control_->kind);
    if (kind && kind->Answers(iid)) {
      // Each cast matters: the interfaces are separate bases at different addresses, and the
      // untyped out pointer must carry the one that was asked for.
      if (com::SameIid(iid, app7::kIidListControl)) return HandOut(static_cast<app7::IListControl*>(this), out);
      if (com::SameIid(iid, app7::kIidButtonControl)) return HandOut(static_cast<app7::IButtonControl*>(this), out);
      if (com::SameIid(iid, app7::kIidSeparatorControl))
        return HandOut(static_cast<app7::ISeparatorControl*>(this), out);
      if (com::SameIid(iid, app7::kIidEditControl)) return HandOut(static_cast<app7::IEditControl*>(this), out);
      if (com::SameIid(iid, app7::kIidCheckControl)) return HandOut(static_cast<app7::ICheckControl*>(this), out);
      if (com::SameIid(iid, app7::kIidPreviewControl)) return HandOut(static_cast<app7::IPreviewControl*>(this), out);
    }
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return Add(); }
  std::uint32_t Release() override { return Drop(); }

  // Flags arrive as integers, and any value other than 0 counts as true.
  com::HResult SetEnabled(std::int32_t enabled) override { return Set(control_->enabled, enabled != 0); }
  com::HResult SetCaption(const std::u16string& caption) override { return Set(control_->caption, platform::FromWide(caption)); }
  com::HResult SetId(std::int32_t id) override { return Set(control_->id, id); }
  com::HResult Id(std::int32_t* id) override {
    if (!id) return com::E_POINTER;
    *id = control_->id;
    return com::S_OK;
  }
  com::HResult SetInput(std::int32_t takesInput) override { return Set(control_->input, takesInput != 0); }
  com::HResult SetValue(const app7::Variant& value) override { return Set(control_->value, value); }
  com::HResult Value(app7::Variant* value) override {
    if (!value) return com::E_POINTER;
    *value = control_->value;
    return com::S_OK;
  }
  com::HResult SetNumber(std::int32_t number) override { return Set(control_->number, number); }
  com::HResult SetHint(const std::u16string& hint) override { return Set(control_->hint, platform::FromWide(hint)); }
  com::HResult SetTip(const std::u16string& tip) override { return Set(control_->tip, platform::FromWide(tip)); }

  com::HResult SetRange(const app7::Variant& minimum, const app7::Variant& maximum) override {
    control_->minimum = minimum;
    control_->maximum = maximum;
    return com::S_OK;
  }
  com::HResult SetObject(std::int32_t object) override { return Set(control_->object, object); }
  com::HResult AddValue(const app7::Variant& value) override {
    control_->values.push_back(value);
    return com::S_OK;
  }
  com::HResult ClearValues() override {
    control_->values.clear();
    return com::S_OK;
  }

  com::HResult SetStyle(std::int32_t style) override { return Set(control_->style, style); }
  com::HResult SetItemChecked(std::int32_t id, std::int32_t checked) override {
    // Buttons are addressed by id, not by position; an unknown id is an invalid argument and
    // changes nothing.
    PanelButton* button = Button(id);
    return button ? Set(button->checked, checked != 0) : com::E_INVALIDARG;
  }
  com::HResult SetItemEnabled(std::int32_t id, std::int32_t enabled) override {
    PanelButton* button = Button(id);
    return button ? Set(button->enabled, enabled != 0) : com::E_INVALIDARG;
  }
  com::HResult AddItem(std::int32_t id, const app7::Variant& picture, std::int32_t position) override {
    auto& buttons = control_->buttons;
    // Ids must be unique within the control, since Button finds only the first match. Position -1
    // appends and 0 up to the count inserts before that place: with three buttons, 3 also appends
    // and 4 is refused.
    if (Button(id) || position < -1 || position > static_cast<std::int32_t>(buttons.size())) return com::E_INVALIDARG;
    PanelButton button;
    button.id = id;
    button.picture = picture;
    buttons.insert(position == -1 ? buttons.end() : buttons.begin() + position, std::move(button));
    return com::S_OK;
  }
  com::HResult SetModule(const app7::Variant& module) override { return Set(control_->module, module); }
  com::HResult SetItemText(std::int32_t id, const std::u16string& text) override {
    PanelButton* button = Button(id);
    return button ? Set(button->text, platform::FromWide(text)) : com::E_INVALIDARG;
  }

  com::HResult SetFirstFlag(std::int32_t flag) override { return Set(control_->firstFlag, flag); }
  com::HResult SetFirstNumber(std::int32_t number) override { return Set(control_->firstNumber, number); }
  com::HResult SetSecondFlag(std::int32_t flag) override { return Set(control_->secondFlag, flag); }
  com::HResult SetSecondNumber(std::int32_t number) override { return Set(control_->secondNumber, number); }

  com::HResult SetShown(std::int32_t object) override { return Set(control_->shown, object); }
  com::HResult Redraw() override {
    // Nothing is drawn here. The count rises with each request, so a reader of the record can tell
    // that another one has come.
    ++control_->redraws;
    return com::S_OK;
  }

  // Takes the generic interface by one fixed path, through the list's, so that a control object
  // gives the same pointer everywhere.
  app7::IControl* Generic() { return static_cast<app7::IListControl*>(this); }

 private:
  // Stores the value and reports success, which lets the plain setters be single expressions.
  template <typename T, typename V>
  static com::HResult Set(T& field, V&& value) {
    field = std::forward<V>(value);
    return com::S_OK;
  }
  // The pointer leads into the button list and is good only until AddItem next changes that list.
  PanelButton* Button(std::int32_t id) {
    for (PanelButton& b : control_->buttons)
      if (b.id == id) return &b;
    return nullptr;
  }
  std::shared_ptr<PanelControl> control_;
};

class Controls7 final : public app7::IControls, private RefCounted {
 public:
  explicit Controls7(std::shared_ptr<PanelPage> page) : page_(std::move(page)) {}
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidControls)) return HandOut(this, out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  // Qualified because this class has an Add of its own, for controls, which hides the counting
  // one.
  std::uint32_t AddRef() override { return RefCounted::Add(); }
  std::uint32_t Release() override { return Drop(); }
  // Puts a new control at the end of the page and answers its generic interface with a reference
  // for the caller. The library then queries it for the interface of its kind.
  com::HResult Add(std::int32_t kind, com::IUnknown** out) override {
    if (!out) return com::E_POINTER;
    *out = nullptr;
    // Refused before anything reaches the page, so the page never gets a control of unknown kind
    // from here.
    if (!KindOf(kind)) return com::E_INVALIDARG;
    auto control = std::make_shared<PanelControl>();
    control->kind = kind;
    // The page shares the record with the object made below, so the control stays on the page
    // after the library releases that object.
    page_->controls.push_back(control);
    app7::IControl* object = (new Control7(control))->Generic();
    object->AddRef();
    *out = object;
    return com::S_OK;
  }

 private:
  std::shared_ptr<PanelPage> page_;
};

class Page7 final : public app7::IPage, private RefCounted {
 public:
  explicit Page7(std::shared_ptr<PanelPage> page) : page_(std::move(page)) {}
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidPage)) return HandOut(this, out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return RefCounted::Add(); }
  std::uint32_t Release() override { return Drop(); }
  com::HResult SetVisible(std::int32_t visible) override {
    page_->visible = visible != 0;
    return com::S_OK;
  }
  com::HResult SetActive(std::int32_t active) override {
    page_->active = active != 0;
    return com::S_OK;
  }
  com::HResult Controls(app7::IControls** out) override {
    if (!out) return com::E_POINTER;
    // A new object on each call, but always over the same page, so controls added through one are
    // seen through all.
    return AnswerPanelObject<app7::IControls>(new Controls7(page_), out);
  }

 private:
  std::shared_ptr<PanelPage> page_;
};

// Panel7 refers to the process, and the process creates panels; the Panel7 bodies that need the
// whole process class therefore follow it.
class Process7;

class Panel7 final : public app7::IPanel, private RefCounted {
 public:
  explicit Panel7(Process7& process);
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidPanel)) return HandOut(this, out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return Add(); }
  std::uint32_t Release() override { return Drop(); }
  com::HResult AddPage(const std::u16string& caption, app7::IPage** out) override;

 private:
  ~Panel7() override;
  // A plain reference, valid because the constructor holds the process and the destructor lets it
  // go.
  Process7& process_;
};

// One object serves the library through the process and connection interfaces and the host through
// ProcessHost, with a single reference count for them all.
class Process7 final : public app7::IProcess,
                       public app7::IConnectionPointContainer,
                       public app7::IConnectionPoint,
                       public ProcessHost,
                       private RefCounted {
 public:
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidProcess))
      return HandOut(static_cast<app7::IProcess*>(this), out);
    // The connection point itself is not answered by this query; a library reaches it through
    // FindConnectionPoint.
    if (com::SameIid(iid, app7::kIidConnectionPointContainer))
      return HandOut(static_cast<app7::IConnectionPointContainer*>(this), out);
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return Add(); }
  std::uint32_t Release() override { return Drop(); }

  com::HResult SetCaption(const std::u16string& caption) override {
    panel_.caption = platform::FromWide(caption);
    return com::S_OK;
  }
  // This overload is the library's and makes a panel object; the one without arguments gives the
  // host the data itself.
  com::HResult Panel(app7::IPanel** out) override {
    if (!out) return com::E_POINTER;
    return AnswerPanelObject<app7::IPanel>(new Panel7(*this), out);
  }
  com::HResult SetLayout(std::int32_t layout) override {
    panel_.layout = layout;
    return com::S_OK;
  }
  com::HResult SetPanelVisible(std::int32_t visible) override {
    panel_.visible = visible != 0;
    return com::S_OK;
  }
  com::HResult SetSetting18(std::int32_t value) override {
    panel_.setting18 = value;
    return com::S_OK;
  }

  com::HResult FindConnectionPoint(com::Iid iid, app7::IConnectionPoint** out) override {
    if (!out) return com::E_POINTER;
    *out = nullptr;
    // Process events are the only ones offered, so any other interface has no connection point.
    if (!com::SameIid(iid, app7::kIidProcessEvents)) return com::E_NOINTERFACE;
    return AnswerPanelObject<app7::IConnectionPoint>(this, out);
  }
  // Registers a sink and answers the cookie that Unadvise needs. Cookies count up from 1 and are
  // not used again after an unadvise: with 1 and 2 given out and 1 withdrawn, the next is 3.
  com::HResult Advise(com::IUnknown* sink, std::uint32_t* cookie) override {
    if (!sink || !cookie) return com::E_POINTER;
    void* events = nullptr;
    // The query already counts a reference for the process, so none is added when the sink is
    // stored. Unadvise or the destructor gives it back.
    if (sink->QueryInterface(app7::kIidProcessEvents, &events) != com::S_OK || !events) return com::E_NOINTERFACE;
    *cookie = ++lastCookie_;
    sinks_.emplace(*cookie, static_cast<app7::IProcessEvents*>(events));
    return com::S_OK;
  }
  com::HResult Unadvise(std::uint32_t cookie) override {
    const auto it = sinks_.find(cookie);
    if (it == sinks_.end()) return com::E_INVALIDARG;
    app7::IProcessEvents* sink = it->second;
    // Taken out of the map before the release, because releasing may destroy the sink and run the
    // library's code, which should no longer find it here.
    sinks_.erase(it);
    sink->Release();
    return com::S_OK;
  }

  ProcessPanel& Panel() override { return panel_; }
  // Sends the event to the sinks in order of advice and answers true only if all of them do; with
  // no sinks the answer is true. A sink withdrawn by an earlier one during the event still gets
  // this event, and one added during it waits for the next.
  bool Fire(std::int32_t dispid, const std::vector<app7::EventArgument>& arguments) override {
    // A sink may unadvise while it handles the event: walk a copy, holding each sink for its call.
    std::vector<app7::IProcessEvents*> sinks;
    for (const auto& [cookie, sink] : sinks_) {
      sink->AddRef();
      sinks.push_back(sink);
    }
    bool all = true;
    for (app7::IProcessEvents* sink : sinks) {
      // A library's sink that throws counts as a false answer; its error goes to the host.
      bool answer = false;
      // A negative result counts as a failed call, just like an exception.
      const bool called = dt::Guarded("the process event sink", false, [&] {
        return sink->Invoke(dispid, arguments, &answer) >= 0;
      });
      // The sink may have set its answer before it failed, so that answer is dropped.
      if (!called) answer = false;
      // One false answer settles the result, but the remaining sinks are still called.
      all = all && answer;
      sink->Release();
    }
    return all;
  }
  // Makes a new object over the control's record on every call and returns it with a reference
  // that the caller must release.
  com::IUnknown* ControlObject(const std::shared_ptr<PanelControl>& control) override {
    app7::IControl* object = (new Control7(control))->Generic();
    object->AddRef();
    return object;
  }

  // Panel objects keep the process alive while a library holds them.
  void Hold() { Add(); }
  // This may drop the last reference to the process, so the caller must not use the process
  // afterwards.
  void Let() { Drop(); }

 private:
  ~Process7() override {
    // Sinks that were not unadvised still have the reference taken in Advise.
    for (auto& [cookie, sink] : sinks_) sink->Release();
  }
  ProcessPanel panel_;
  std::map<std::uint32_t, app7::IProcessEvents*> sinks_;  // by cookie: in order of advice
  std::uint32_t lastCookie_ = 0;
};

Panel7::Panel7(Process7& process) : process_(process) { process_.Hold(); }
Panel7::~Panel7() { process_.Let(); }

com::HResult Panel7::AddPage(const std::u16string& caption, app7::IPage** out) {
  if (!out) return com::E_POINTER;
  auto page = std::make_shared<PanelPage>();
  page->caption = platform::FromWide(caption);
  // The new page goes to the end of the panel's list and stays there after the library releases
  // the page object.
  process_.Panel().pages.push_back(page);
  return AnswerPanelObject<app7::IPage>(new Page7(page), out);
}

}  // namespace

// Looks for a control with the id on all pages first, and only then for a button, so a control on
// a later page wins over a button on an earlier one. For a button the answer is the control that
// holds it. Among equal ids the first in page order is taken, and null means there is none.
std::shared_ptr<PanelControl> ProcessPanel::Find(std::int32_t id) const {
  for (const auto& page : pages)
    for (const auto& control : page->controls)
      if (control->id == id) return control;
  for (const auto& page : pages)
    for (const auto& control : page->controls)
      for (const PanelButton& button : control->buttons)
        if (button.id == id) return control;
  return nullptr;
}

// Gets from a library's process pointer to the host's side of the same object; null for a null
// pointer or for another implementation of the process interface.
ProcessHost* ProcessHostOf(com::IUnknown* process) {
  if (!process) return nullptr;
  void* answer = nullptr;
  if (process->QueryInterface(app7::kIidProcess, &answer) != com::S_OK || !answer) return nullptr;
  // The query returns an untyped pointer to the process interface, so it must be cast to exactly
  // that before the dynamic cast can find the real class.
  auto* typed = static_cast<app7::IProcess*>(answer);
  ProcessHost* host = dynamic_cast<Process7*>(typed);
  // Gives back the query's reference, so the pointer returned is borrowed: it is good only while
  // the caller's own reference keeps the process alive.
  typed->Release();
  return host;
}

// The process comes with one reference, which belongs to the caller.
app7::IProcess* NewProcess7() {
  app7::IProcess* process = new Process7();
  process->AddRef();
  return process;
}

}  // namespace host
