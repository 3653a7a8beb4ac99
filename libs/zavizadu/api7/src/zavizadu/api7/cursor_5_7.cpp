#include "zavizadu/api7/cursor_5_7.h"

#include <string>

#include "zavizadu/api7/event_sinks.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "hostapi/processes.h"

namespace api7 {
namespace {

namespace param = dt::automation::param;

CCursor_5_7*& CurrentProcess() {
  static CCursor_5_7* process = nullptr;
  return process;
}

struct CallbackNames {
  std::string cursor = kCursorCallback57;
  std::string placement = kPlacementCallback57;
};
CallbackNames& Names() {
  static CallbackNames names;
  return names;
}

// The phantom shows a group only; its property 2 is the group shown (the phantom's group record).
constexpr std::int32_t kPhantomGroupOnly = 6;
constexpr int kPhantomKind = 1;
constexpr int kPhantomGroup = 2;
// The request: 1 prompt, 2 second text, 5 and 7 options, 12/13 the cursor callback's export and
// module, 14/15 the placement callback's.
constexpr int kRequestPrompt = 1;
constexpr int kRequestSecond = 2;
constexpr int kRequestOption5 = 5;
constexpr int kRequestOption7 = 7;
constexpr int kRequestCallback = 12;
constexpr int kRequestModule = 13;
constexpr int kRequestPlacementCallback = 14;
constexpr int kRequestPlacementModule = 15;
constexpr int kFixedStep = 0;

void RegisterCursorCallback(IParamStruct& request) {
  request.SetProperty(kRequestOption5, std::int32_t{1});
  request.SetProperty(kRequestCallback, Names().cursor);
  request.SetProperty(kRequestModule, appbase::GetModuleInstance());
}

}  // namespace

CCursor_5_7::CCursor_5_7() { CurrentProcess() = this; }

CCursor_5_7::~CCursor_5_7() {
  if (CurrentProcess() == this) CurrentProcess() = nullptr;
}

CCursor_5_7* CCursor_5_7::Current() { return CurrentProcess(); }

void CCursor_5_7::AddCommand(int pageId, bool clear) {
  if (clear) pageIds_.clear();
  pageIds_.push_back(pageId);
}

bool CCursor_5_7::Start(int titleId, int promptId, int secondId, int requestOption, int runOption) {
  if (!Prepare()) return false;
  if (promptId > 0) request_->SetProperty(kRequestPrompt, appbase::LoadLibString(promptId));
  if (secondId > 0) {
    request_->SetProperty(kRequestSecond, appbase::LoadLibString(secondId));
    if (requestOption > 0) request_->SetProperty(kRequestOption7, std::int32_t{requestOption});
  }
  return Run(titleId, *request_, *phantom_, runOption);
}

bool CCursor_5_7::Prepare() {
  CurrentProcess() = this;
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  if (!host) return false;
  phantom_ = host->NewParamStruct(param::kPhantom);
  if (!phantom_) return false;
  phantom_->Init();
  phantom_->SetProperty(kPhantomKind, kPhantomGroupOnly);
  if (PreparePhantom()) {
    phantom_->SetProperty(kPhantomGroup, std::int32_t{DrawPhantom(0, 0, 0)});
    request_ = host->NewParamStruct(param::kCursorRequest);
    if (request_) {
      request_->Init();
      RegisterCursorCallback(*request_);
      request_->SetProperty(kRequestPlacementCallback, Names().placement);
      request_->SetProperty(kRequestPlacementModule, appbase::GetModuleInstance());
    }
  }
  return request_ != nullptr;
}

bool CCursor_5_7::PreparePhantom() {
  if (!phantom_) return false;
  phantom_->SetProperty(kPhantomKind, kPhantomGroupOnly);
  return true;
}

dt::reference CCursor_5_7::DrawPhantom(double, double, double) { return 0; }

bool CCursor_5_7::Run(int titleId, IParamStruct& request, IParamStruct& phantom, int option) {
  RegisterCursorCallback(request);
  const bool started = StartProcess(titleId, option);
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const int result = document ? document->RunBoundCursor(request, x_, y_, phantom, started ? Process() : nullptr) : 0;
  if (started) {
    try {
      TerminateEventSinks();
    } catch (const dt::com::ComError&) {
      // The run has ended; a sink that cannot be disconnected changes nothing of it.
    }
  }
  return result != 0;
}

bool CCursor_5_7::DeletePhantomObject(IParamStruct& group) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const dt::automation::PropertyValue value = group.Property(kPhantomGroup);
  const auto* shown = std::get_if<std::int32_t>(&value);
  if (!document || !shown || *shown == 0 || !document->Exists(*shown)) return false;
  return document->DeleteObject(*shown);
}

int CCursor_5_7::OnPoint(IParamStruct&, IParamStruct&, double, double, double) { return 1; }
int CCursor_5_7::OnCommand(IParamStruct&, IParamStruct&, int) { return 1; }
int CCursor_5_7::OnMove(IParamStruct&, IParamStruct&, double, double, double) { return 1; }

int CCursor_5_7::OnCallback(int command, double x, double y, IParamStruct* request, IParamStruct* phantom,
                            int dynamic) {
  if (!request || !phantom) return 0;
  phantom->SetProperty(kPhantomKind, kPhantomGroupOnly);
  IParamStruct& group = *phantom;
  const auto refreshPrompt = [&] {
    if (promptId_ <= 0) return false;
    request->SetProperty(kRequestPrompt, appbase::LoadLibString(promptId_));
    if (const appbase::DocumentDriver& document = appbase::GetDocument2D()) document->RefreshPrompt(*request, 0);
    return true;
  };
  if (dynamic == kFixedStep) {
    lastResult_ = command == dt::kCommandPick ? OnPoint(*request, group, x, y, angle_) : OnCommand(*request, group, command);
    refreshPrompt();
    return lastResult_;
  }
  const int result = OnMove(*request, group, x, y, angle_);
  if (refreshPrompt()) promptId_ = 0;
  return result;
}

void SetCallbackExports(const char* cursor, const char* placement) {
  Names().cursor = cursor;
  Names().placement = placement;
}

int ForwardCursorCallback(int command, double* x, double* y, IParamStruct* request, IParamStruct* phantom, int dynamic) {
  CCursor_5_7* process = CurrentProcess();
  if (!process) return 1;
  return process->OnCallback(command, x ? *x : 0.0, y ? *y : 0.0, request, phantom, dynamic);
}

int ForwardPlacementCallback(int command, double* x, double* y, void*, IParamStruct* request, IParamStruct* phantom,
                             int dynamic) {
  return ForwardCursorCallback(command, x, y, request, phantom, dynamic);
}

int CCursor_5_7::CallBackP(int command, double* x, double* y, IParamStruct* request, IParamStruct* phantom, int dynamic) {
  CCursor_5_7* process = CurrentProcess();
  if (!process) return 0;
  return process->OnCallback(command, x ? *x : 0.0, y ? *y : 0.0, request, phantom, dynamic);
}

}  // namespace api7
