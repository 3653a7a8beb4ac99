#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libkit/com_ptr.h"

namespace api7 {

class CProcessClient;

// A sink of one event interface on a source's connection point. It is made with one reference of its
// own (which TerminateEventSinks lets go) and joins the module's list of live sinks; it holds a
// reference of its source until it is detached or destroyed.
class CEventSink : public dt::app7::IProcessEvents {
 public:
  CEventSink(dt::com::IUnknown* source, dt::com::Iid iid);
  CEventSink(const CEventSink&) = delete;
  CEventSink& operator=(const CEventSink&) = delete;

  // Connects to the source's point of the interface; the cookie, or 0 when it could not connect (no
  // source, no container, no point or a refused advice): the sink is then destroyed.
  std::uint32_t Advise();
  // Lets the source go and forgets the interface; 0.
  virtual int Detach();

  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  // The handler of the event answers into *result; an event the sink has no handler for answers true.
  dt::com::HResult Invoke(std::int32_t dispid, const std::vector<dt::app7::EventArgument>& arguments,
                          bool* result) override;

  std::uint32_t Cookie() const { return cookie_; }
  bool HasConnection() const { return static_cast<bool>(point_); }

 protected:
  ~CEventSink() override;
  // The sink's event map: false when it has no entry for the event.
  virtual bool Handle(std::int32_t dispid, const std::vector<dt::app7::EventArgument>& arguments, bool& answer);

 private:
  friend void TerminateEventSinks();
  std::uint32_t cookie_ = 0;
  std::string iid_;
  libkit::ComPtr<dt::app7::IConnectionPoint> point_;
  dt::com::IUnknown* source_ = nullptr;
  std::uint32_t references_ = 1;
};

// The sink of a process's events (kIidProcessEvents), handing them to its client (not owned).
class CEventSink7 final : public CEventSink {
 public:
  // Makes the sink and advises it; false (nothing left) when it could not connect.
  static bool Create(dt::com::IUnknown* process, CProcessClient* client);

 protected:
  bool Handle(std::int32_t dispid, const std::vector<dt::app7::EventArgument>& arguments, bool& answer) override;

 private:
  CEventSink7(dt::com::IUnknown* process, CProcessClient* client);
  CProcessClient* client_;
};

// Disconnects every live sink in order of creation and lets each go.
void TerminateEventSinks();
// The live sinks, in order of creation.
const std::vector<CEventSink*>& LiveEventSinks();

// What the panel's help (event 1 with 8, event 7) opens: the module's library help at a topic by
// default (appbase::ShowLibHelp); a module that shows none sets null.
using PanelHelp = void (*)(int topic);
void SetPanelHelp(PanelHelp help);

}  // namespace api7
