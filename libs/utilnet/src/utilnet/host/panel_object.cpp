/*
 * Builds property panels in the host and turns their events into calls on the owner object.
 * MakePanel creates the host process, connects a sink, adds the pages and then hands over to the
 * owner's FillPanel; new controls go to the page added last. From then on the host calls
 * PanelSink::Invoke, which sets flags on the owner or calls its virtual operations. The live sinks
 * sit in one list shared by all panels. Each keeps a plain pointer to its owner, so it has to be
 * disconnected before that owner goes.
 */
#include "utilnet/host/panel_object.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "utilnet/host/host_application.h"
#include "utilnet/host/services.h"
#include "platform/codepage.h"
#include "platform/module.h"
#include "ui/messagebox.h"

namespace utilnet {
namespace {

namespace com = dt::com;
namespace app7 = dt::app7;

constexpr std::int32_t kPanelLayout = 3;

// The library's module as the host names it: the path of the module this code is in.
std::string LibraryModule() { return platform::ModulePathOf(reinterpret_cast<const void*>(&LibraryModule)); }

// The sink of one panel's events for its owner. It holds the panel until it is disconnected.
class PanelSink final : public app7::IProcessEvents {
 public:
  // Adopt takes over a reference without adding one, so the AddRef has to come first; the sink
  // then holds a count of its own.
  PanelSink(app7::IProcess* panel, PropertyManagerObject* owner) : owner_(owner) {
    panel->AddRef();
    panel_ = libkit::ComPtr<app7::IProcess>::Adopt(panel);
  }

  // By the COM rules a granted interface carries a new reference for the caller, and a refused one
  // leaves a null pointer.
  com::HResult QueryInterface(com::Iid iid, void** out) override {
    if (!out) return com::E_POINTER;
    if (com::SameIid(iid, com::kIidUnknown) || com::SameIid(iid, app7::kIidProcessEvents)) {
      AddRef();
      *out = static_cast<app7::IProcessEvents*>(this);
      return com::S_OK;
    }
    *out = nullptr;
    return com::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    // The count is kept in a local because the member is gone once the object has deleted itself.
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  com::HResult Invoke(std::int32_t dispid, const std::vector<app7::EventArgument>& arguments, bool* result) override;

  // Finds the panel's connection point for process events and registers this sink there. A refused
  // registration clears point_, so the Disconnect that follows does not unadvise with a cookie
  // that was never given.
  bool Advise() {
    libkit::ComPtr<app7::IConnectionPointContainer> container =
        panel_.Query<app7::IConnectionPointContainer>();
    if (!container) return false;
    if (container->FindConnectionPoint(app7::kIidProcessEvents, point_.Out()) != com::S_OK || !point_) return false;
    if (point_->Advise(this, &cookie_) != com::S_OK) {
      point_.Reset();
      return false;
    }
    return true;
  }
  // The caller must hold a reference of its own: the host may drop its reference during Unadvise,
  // and the lines after that still use the members. A second call finds both pointers empty and
  // does nothing.
  void Disconnect() {
    if (point_) point_->Unadvise(cookie_);
    point_.Reset();
    panel_.Reset();
  }
  app7::IProcess* Source() const { return panel_.get(); }

 private:
  // Private, so that Release is the one way to end a sink.
  ~PanelSink() = default;

  // Not counted and not owned.
  PropertyManagerObject* owner_;
  libkit::ComPtr<app7::IProcess> panel_;
  libkit::ComPtr<app7::IConnectionPoint> point_;
  std::uint32_t cookie_ = 0;
  // Starts at one for the creator; AdvisePanelSink passes that reference on to the list.
  std::uint32_t references_ = 1;
};

// The live sinks, each holding its own reference.
std::vector<PanelSink*>& Sinks() {
  static std::vector<PanelSink*> sinks;
  return sinks;
}

// An argument that is absent or holds another type reads as zero or null instead of throwing. The
// type must match exactly, with no conversion between integer widths.
template <typename T>
T Argument(const std::vector<app7::EventArgument>& arguments, std::size_t i) {
  if (i >= arguments.size()) return T{};
  const T* value = std::get_if<T>(&arguments[i]);
  return value ? *value : T{};
}

com::HResult PanelSink::Invoke(std::int32_t dispid, const std::vector<app7::EventArgument>& arguments, bool* result) {
  // Every event is answered with true, also those the switch does not know.
  if (result) *result = true;
  switch (dispid) {
    case app7::kEventCommand: {
      const std::int32_t code = Argument<std::int32_t>(arguments, 0);
      if (code == app7::kPanelOk) owner_->okPressed = true;
      if (code == app7::kPanelCancel) owner_->cancelPressed = true;
      if (code == app7::kPanelHelp) owner_->ShowHelp();
      break;
    }
    case app7::kEventValue: {
      libkit::ComPtr<com::IUnknown> given;
      if (auto* object = Argument<com::IUnknown*>(arguments, 0)) {
        // The event only lends the object, so it gets a reference before the ComPtr takes it over
        // and releases it at the end of the case.
        object->AddRef();
        given = libkit::ComPtr<com::IUnknown>::Adopt(object);
      }
      libkit::ComPtr<app7::IControl> control = given.Query<app7::IControl>();
      if (!control) break;
      app7::Variant value;
      std::int32_t id = 0;
      control->Value(&value);
      control->Id(&id);
      if (owner_->OnControlChange(id, value)) owner_->RefreshPhantom();
      break;
    }
    case app7::kEventClick:
      // A click carries the control's number as its second argument, while a value change carries
      // the control object itself as its first.
      if (owner_->OnControlClick(Argument<std::int32_t>(arguments, 1))) owner_->RefreshPhantom();
      break;
    case app7::kEventMayFinish: {
      const std::int32_t code = Argument<std::int32_t>(arguments, 0);
      // Here the arguments are pointers into which the answer is written. The finish flag is
      // written for OK alone; for another code it keeps what the host put there, whatever
      // mayFinish says.
      if (auto* number = Argument<std::int32_t*>(arguments, 1)) *number = 0;
      auto* finish = Argument<std::int16_t*>(arguments, 2);
      if (code == app7::kPanelOk && finish) *finish = owner_->mayFinish ? 1 : 0;
      break;
    }
    case app7::kEventStop:
      owner_->OnPanelStop();
      break;
    case app7::kEventHelpTopic:
      ShowHelpTopic(Argument<std::int32_t>(arguments, 0));
      break;
    default:
      break;
  }
  return com::S_OK;
}

}  // namespace

// On success the sink's first reference goes to the list. On failure it is given up here, and the
// sink never enters the list.
bool AdvisePanelSink(app7::IProcess* panel, PropertyManagerObject* owner) {
  if (!panel) return false;
  auto* sink = new PanelSink(panel, owner);
  if (!sink->Advise()) {
    sink->Disconnect();
    sink->Release();
    return false;
  }
  Sinks().push_back(sink);
  return true;
}

// Takes the matching sinks out of the list first and disconnects them afterwards, so that a call
// coming back into this code during Unadvise finds the list already settled. With three sinks, two
// of them on this panel, one stays and the answer is 2.
int DisconnectSinksOf(app7::IProcess* panel) {
  std::vector<PanelSink*> dropped;
  std::erase_if(Sinks(), [&](PanelSink* sink) {
    if (panel && sink->Source() != panel) return false;
    dropped.push_back(sink);
    return true;
  });
  for (PanelSink* sink : dropped) {
    sink->Disconnect();
    sink->Release();
  }
  return static_cast<int>(dropped.size());
}

// Null matches every sink, so this empties the list for all owners at once.
int DisconnectPanelSinks() { return DisconnectSinksOf(nullptr); }

// A virtual call made in a constructor reaches this class's own Init, so an override in a derived
// class does not run here.
PropertyManagerObject::PropertyManagerObject() { Init(); }

PropertyManagerObject::~PropertyManagerObject() {
  // The sinks call this object: none may outlive it.
  DropPanelSinks();
  // As in the constructor, these calls reach the versions of this class; a derived class has to
  // let its own things go in its own destructor.
  Init();
  ReleaseControls();
}

void PropertyManagerObject::Init() {
  IsEditing = false;
  okPressed = false;
  cancelPressed = false;
  // With this set, the may-finish event answers 1 to OK until an owner clears it.
  mayFinish = true;
}

void PropertyManagerObject::ReleaseControls() {
  controls.Reset();
  pages.Reset();
  fourth.Reset();
  panel.Reset();
  secondPanel.Reset();
  thirdPanel.Reset();
  seventh.Reset();
  eighth.Reset();
}

// Finds the sinks through the held panel pointers, so it has to run before ReleaseControls clears
// them. Empty pointers are skipped because a null passed to DisconnectSinksOf would drop the sinks
// of every other owner too.
void PropertyManagerObject::DropPanelSinks() {
  for (app7::IProcess* p : {panel.get(), secondPanel.get(), thirdPanel.get()})
    if (p) DisconnectSinksOf(p);
}

bool PropertyManagerObject::MakePanel(int captionId, const std::array<PageSpec, 2>& pageSpecs, std::int16_t option) {
  AttachApplication();
  app7::IApplication* application = libkit::Application7();
  if (!application) return false;
  // A failed Check throws out of the step and ShowingErrors turns that into false. What was made
  // before it, such as the panel and its sink, stays held until the owner drops it.
  return ShowingErrors([&] {
    com::Check(app7::kIidApplication, application->NewProcess(panel.Out()));
    if (!panel) return false;
    // Connected before the caption and pages are set, so events raised while the panel is being
    // filled can already reach the owner.
    AdvisePanelSink(panel.get(), this);
    com::Check(app7::kIidProcess, panel->SetLayout(kPanelLayout));
    com::Check(app7::kIidProcess, panel->SetCaption(platform::ToWide(LoadStr(captionId))));
    com::Check(app7::kIidProcess, panel->SetSetting18(option));
    com::Check(app7::kIidProcess, panel->Panel(pages.Out()));
    for (const PageSpec& page : pageSpecs) {
      if (page.captionId == 0) break;
      AddPage(page.captionId, page.flagA, page.flagB);
    }
    // `controls` now belongs to the last page added, so with two pages the controls made in
    // FillPanel land on the second, unless the owner adds further pages itself.
    FillPanel();
    return true;
  });
}

// Makes the new page's control collection the current one, replacing that of the page before;
// AddControl uses it until the next AddPage.
bool PropertyManagerObject::AddPage(int captionId, bool flagA, bool flagB) {
  if (captionId == 0 || !pages) return false;
  libkit::ComPtr<app7::IPage> page;
  com::Check(app7::kIidPanel, pages->AddPage(platform::ToWide(LoadStr(captionId)), page.Out()));
  if (!page) return false;
  com::Check(app7::kIidPage, page->Controls(controls.Out()));
  // Only hiding is written; with flagA set the page keeps the visibility the host gave it.
  if (!flagA) com::Check(app7::kIidPage, page->SetVisible(0));
  com::Check(app7::kIidPage, page->SetActive(flagB ? 1 : 0));
  return true;
}

// T has to be an interface that the given kind of control offers. Without a page the result is
// empty, which is why the callers test it before setting anything.
template <typename T>
libkit::ComPtr<T> PropertyManagerObject::AddControl(std::int32_t kind) {
  if (!controls) return {};
  libkit::ComPtr<com::IUnknown> made;
  com::Check(app7::kIidControls, controls->Add(kind, made.Out()));
  return made.Query<T>();
}

libkit::ComPtr<app7::ISeparatorControl> PropertyManagerObject::AddControlKind1(int n) {
  auto control = AddControl<app7::ISeparatorControl>(app7::kControlSeparator);
  if (control) com::Check(app7::kIidSeparatorControl, control->SetStyle(n));
  return control;
}

libkit::ComPtr<app7::IEditControl> PropertyManagerObject::AddControlKind3() {
  return AddControl<app7::IEditControl>(app7::kControlNumberEdit);
}

// The number a is written only when both a and c are nonzero. For (5, 1, 0, 9) the first flag
// becomes 0, the 5 is dropped, the second flag becomes 1 and the second number 9.
libkit::ComPtr<app7::IEditControl> PropertyManagerObject::AddControlKind3Set(int a, int b, int c, int d) {
  auto control = AddControlKind3();
  if (!control) return control;
  com::Check(app7::kIidEditControl, control->SetFirstFlag(c));
  if (a != 0 && c != 0) com::Check(app7::kIidEditControl, control->SetFirstNumber(a));
  com::Check(app7::kIidEditControl, control->SetSecondFlag(b));
  com::Check(app7::kIidEditControl, control->SetSecondNumber(d));
  return control;
}

libkit::ComPtr<app7::IEditControl> PropertyManagerObject::AddControlKind4() {
  return AddControl<app7::IEditControl>(app7::kControlTextEdit);
}

// Unlike AddControlKind3Set, both arguments belong to the second flag and number; the first flag
// is turned off.
libkit::ComPtr<app7::IEditControl> PropertyManagerObject::AddControlKind4Set(int a, int b) {
  auto control = AddControlKind4();
  if (!control) return control;
  com::Check(app7::kIidEditControl, control->SetSecondFlag(a));
  com::Check(app7::kIidEditControl, control->SetSecondNumber(b));
  com::Check(app7::kIidEditControl, control->SetFirstFlag(0));
  return control;
}

libkit::ComPtr<app7::IListControl> PropertyManagerObject::AddControlKind5To7(int kind) {
  // Both bounds are allowed; a kind outside them gives an empty result without asking the host.
  if (kind < app7::kControlValueList || kind > app7::kControlComboBox) return {};
  return AddControl<app7::IListControl>(kind);
}

libkit::ComPtr<app7::ICheckControl> PropertyManagerObject::AddControlKind8(bool flag) {
  auto control = AddControl<app7::ICheckControl>(app7::kControlCheckBox);
  if (control) com::Check(app7::kIidCheckControl, control->SetValue(std::int32_t{flag ? 1 : 0}));
  return control;
}

libkit::ComPtr<app7::IButtonControl> PropertyManagerObject::AddButtonGroup(int n) {
  auto control = AddControl<app7::IButtonControl>(app7::kControlButtons);
  if (!control) return control;
  com::Check(app7::kIidButtonControl, control->SetStyle(n));
  // The host takes the buttons' pictures from the library's own resources.
  com::Check(app7::kIidButtonControl, control->SetModule(LibraryModule()));
  return control;
}

// The id serves twice: as the string id of the caption and as the control's number, which
// OnControlChange later receives. A prompt or short text id of 0 gives an empty text.
void PropertyManagerObject::SetupControl(app7::IControl* control, int id, int promptId, int shortTextId, bool flagA,
                                         int numberC, bool flagB) {
  if (!control) return;
  com::Check(app7::kIidControl, control->SetCaption(platform::ToWide(LoadStr(id))));
  com::Check(app7::kIidControl, control->SetId(id));
  com::Check(app7::kIidControl, control->SetHint(platform::ToWide(promptId ? LoadStr(promptId) : std::string())));
  com::Check(app7::kIidControl, control->SetTip(platform::ToWide(shortTextId ? LoadStr(shortTextId) : std::string())));
  com::Check(app7::kIidControl, control->SetInput(flagA ? 1 : 0));
  com::Check(app7::kIidControl, control->SetEnabled(flagB ? 1 : 0));
  com::Check(app7::kIidControl, control->SetNumber(numberC));
}

void PropertyManagerObject::AddGroupButton(app7::IButtonControl* group, int id, int promptId, int shortTextId,
                                           bool stateA, bool stateB) {
  if (!group) return;
  // The item has to exist first, since the calls below address it by its id. stateB is the enabled
  // state and stateA the checked one.
  com::Check(app7::kIidButtonControl, group->AddItem(id, std::int32_t{id}, -1));
  com::Check(app7::kIidButtonControl, group->SetItemEnabled(id, stateB ? 1 : 0));
  com::Check(app7::kIidButtonControl, group->SetItemChecked(id, stateA ? 1 : 0));
  // The host keeps one text per button: the short text, else the prompt.
  const int textId = shortTextId ? shortTextId : promptId;
  if (textId) com::Check(app7::kIidButtonControl, group->SetItemText(id, platform::ToWide(LoadStr(textId))));
}

double ControlReal(const app7::Variant& value) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  // A typed text goes through ParseReal, so "2,5" gives 2.5.
  if (const auto* s = std::get_if<std::string>(&value)) return ParseReal(*s);
  return 0;
}

}  // namespace utilnet
