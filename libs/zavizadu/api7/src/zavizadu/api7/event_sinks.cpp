/*
 * Carries a process's events from its COM connection point to the hooks of a CProcessClient. A
 * sink joins a module-wide list when it is constructed, Advise connects it, and from then on each
 * event comes in through Invoke, which leaves the decision to the virtual Handle. Lifetime runs on
 * the reference count alone: the creation reference is dropped either by a failed Advise or by
 * TerminateEventSinks, and the destructor takes the sink off the list.
 */
#include "zavizadu/api7/event_sinks.h"

#include <algorithm>

#include "zavizadu/api7/process_client.h"
#include "appbase/binding/lib_module.h"

namespace api7 {
namespace {

namespace com = dt::com;
namespace app7 = dt::app7;

std::vector<CEventSink*>& Sinks() {
  static std::vector<CEventSink*> sinks;
  return sinks;
}

void LibraryHelp(int topic) { appbase::ShowLibHelp(topic); }

PanelHelp& Help() {
  static PanelHelp help = &LibraryHelp;
  return help;
}

// The help topic the panel's help opens: a number without a topic name.
constexpr int kPanelHelpTopic = 1;

// Null both when the list is too short and when the argument holds another type, so handlers need
// a single test.
template <class T>
const T* Argument(const std::vector<app7::EventArgument>& arguments, std::size_t index) {
  return index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
}

}  // namespace

CEventSink::CEventSink(com::IUnknown* source, com::Iid iid) : iid_(iid), source_(source) {
  if (source_) source_->AddRef();
  Sinks().push_back(this);
}

CEventSink::~CEventSink() {
  auto& sinks = Sinks();
  // Erases nothing when TerminateEventSinks has already taken the sink off the list.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), this), sinks.end());
  if (point_) point_->Unadvise(cookie_);
  point_.Reset();
  cookie_ = 0;
  if (source_) source_->Release();
}

std::uint32_t CEventSink::Advise() {
  if (source_) {
    const auto container = libkit::ComPtr<app7::IConnectionPointContainer>::From(source_);
    if (container && container->FindConnectionPoint(iid_, point_.Out()) == com::S_OK && point_ &&
        point_->Advise(static_cast<app7::IProcessEvents*>(this), &cookie_) != com::S_OK)
      cookie_ = 0;
  }
  if (cookie_ != 0) return cookie_;
  point_.Reset();
  // Drops the creation reference, which deletes the sink unless someone else holds one; no member
  // may be touched after this.
  Release();
  return 0;
}

int CEventSink::Detach() {
  if (source_) source_->Release();
  // Nulled so that the destructor does not release the source a second time.
  source_ = nullptr;
  iid_.clear();
  return 0;
}

com::HResult CEventSink::QueryInterface(com::Iid iid, void** out) {
  if (!out) return com::E_POINTER;
  // After Detach the interface id is empty, and the sink then answers for IUnknown alone.
  if (com::SameIid(iid, com::kIidUnknown) || (!iid_.empty() && com::SameIid(iid, iid_))) {
    AddRef();
    *out = static_cast<app7::IProcessEvents*>(this);
    return com::S_OK;
  }
  *out = nullptr;
  return com::E_NOINTERFACE;
}

std::uint32_t CEventSink::AddRef() { return ++references_; }

std::uint32_t CEventSink::Release() {
  // The count is copied to a local because the member is gone once the sink deletes itself.
  const std::uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

com::HResult CEventSink::Invoke(std::int32_t dispid, const std::vector<app7::EventArgument>& arguments,
                                bool* result) {
  bool answer = true;
  // An unhandled event answers true, whatever Handle left in the answer.
  if (!Handle(dispid, arguments, answer)) answer = true;
  if (result) *result = answer;
  return com::S_OK;
}

bool CEventSink::Handle(std::int32_t, const std::vector<app7::EventArgument>&, bool&) { return false; }

CEventSink7::CEventSink7(com::IUnknown* process, CProcessClient* client)
    : CEventSink(process, app7::kIidProcessEvents), client_(client) {}

bool CEventSink7::Create(com::IUnknown* process, CProcessClient* client) {
  return (new CEventSink7(process, client))->Advise() != 0;
}

bool CEventSink7::Handle(std::int32_t dispid, const std::vector<app7::EventArgument>& arguments, bool& answer) {
  answer = true;
  switch (dispid) {
    case app7::kEventCommand: {
      const auto* code = Argument<std::int32_t>(arguments, 0);
      if (code && *code == app7::kPanelHelp && Help()) Help()(kPanelHelpTopic);
      return true;
    }
    case app7::kEventHelpTopic:
      if (Help()) Help()(kPanelHelpTopic);
      return true;
    case app7::kEventValue: {
      const auto* object = Argument<com::IUnknown*>(arguments, 0);
      const auto control = libkit::ComPtr<app7::IControl>::From(object ? *object : nullptr);
      if (control && client_) {
        app7::Variant value;
        std::int32_t id = 0;
        libkit::Call<app7::IControl>(control->Value(&value));
        libkit::Call<app7::IControl>(control->Id(&id));
        // The refresh hook runs only when the value hook answers true.
        if (client_->OnPanelValue(id, value)) client_->OnPanelRefresh();
      }
      return true;
    }
    case app7::kEventClick: {
      // The pressed button's id is the second argument, at index 1.
      const auto* id = Argument<std::int32_t>(arguments, 1);
      if (id && client_ && client_->OnPanelCommand(*id)) client_->OnPanelRefresh();
      return true;
    }
    case app7::kEventStop:
      answer = client_ ? client_->OnPanelStop() : true;
      return true;
    case app7::kEventMayFinish:
    case app7::kEventIdle:
      return true;
    default:
      return false;
  }
}

void TerminateEventSinks() {
  auto& sinks = Sinks();
  while (!sinks.empty()) {
    CEventSink* sink = sinks.front();
    // Off the list before the release: the destructor edits this same vector, so the loop takes
    // the front afresh each time instead of iterating.
    sinks.erase(sinks.begin());
    if (sink->point_) {
      // The creation reference still held here keeps the sink alive while the connection is
      // undone; resetting the point stops the destructor from undoing it again.
      sink->point_->Unadvise(sink->cookie_);
      sink->point_.Reset();
    }
    sink->cookie_ = 0;
    sink->Detach();
    sink->Release();
  }
}

const std::vector<CEventSink*>& LiveEventSinks() { return Sinks(); }

void SetPanelHelp(PanelHelp help) { Help() = help; }

}  // namespace api7
