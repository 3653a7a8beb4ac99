/*
 * Keeps one counted reference to the host's application object in a function-local static, and
 * sends the rebuild request through it. AttachApplication fills that slot, ReleaseApplication
 * empties it, and the other functions read it. PostRebuild goes from the application to the active
 * sheet, its libraries and this library's entry, stopping with false at the first one that is
 * absent.
 */
#include "host/host_application.h"

#include "host/services.h"
#include "host/string_ids.h"
#include "platform/host_executable.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/messagebox.h"

namespace utilnet {
namespace {

constexpr const char* kApplicationFactory = "CreateDraftonApplication";
constexpr int kRebuildCommand = 50;
constexpr const char* kNoApplication = "Не найдена библиотека ";
using ApplicationFactory = dt::com::IUnknown* (*)();

namespace com = dt::com;
namespace app7 = dt::app7;

// Returns the slot by reference so that callers can assign it; null means unbound.
app7::IApplication*& Held() {
  static app7::IApplication* application = nullptr;
  return application;
}

// One reference to an interface, released however the walk ends.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  ~Ref() {
    if (p_) p_->Release();
  }
  // Hands out the raw slot without releasing what it holds, so a Ref is to be filled once.
  T** Out() { return &p_; }
  T* operator->() const { return p_; }
  T* get() const { return p_; }

 private:
  T* p_ = nullptr;
};

}  // namespace

void AttachApplication() {
  if (Held()) return;
  const std::string program = platform::HostExecutablePath();
  if (program.empty()) return;
  platform::Module module(platform::JoinPath(platform::ExtractFileDir(program), LoadStr(ids::kApplicationModule)));
  if (!module.IsOpen()) return;
  const auto factory = module.Function<ApplicationFactory>(kApplicationFactory);
  // A missing export and a factory that returns nothing both end as a null answer.
  com::IUnknown* answer = factory ? factory() : nullptr;
  if (!answer) return;
  void* application = nullptr;
  const com::HResult code = answer->QueryInterface(app7::kIidApplication, &application);
  // Dropped before the code is looked at, so neither the early return nor a raised error leaks it;
  // the queried interface carries its own reference.
  answer->Release();
  // Has to come before Check, which would raise this code as an error.
  if (code == com::E_NOINTERFACE) return;
  com::Check(app7::kIidApplication, code);
  // Set only on full success, so after a failed attempt the next call tries again.
  Held() = static_cast<app7::IApplication*>(application);
}

// Neither binds nor adds a reference: the caller borrows the pointer until ReleaseApplication.
app7::IApplication* HostApplication() { return Held(); }

bool AttachApplicationOrSay() {
  AttachApplication();
  if (Held()) return true;
  LibMessage(kNoApplication + LoadStr(ids::kApplicationModule), ui::MB_ICONERROR);
  return false;
}

void ReleaseApplication() {
  if (Held()) Held()->Release();
  Held() = nullptr;
}

bool PostRebuild(bool flag) {
  AttachApplication();
  app7::IApplication* application = Held();
  if (!application) return false;
  Ref<com::IUnknown> active;
  com::Check(app7::kIidApplication, application->ActiveSheet(active.Out()));
  // A call can succeed and still hand back no object, so the pointer is tested apart from the
  // code.
  if (!active.get()) return false;
  Ref<app7::ISheetDocument> sheet;
  com::Check(app7::kIidSheetDocument,
             active->QueryInterface(app7::kIidSheetDocument, reinterpret_cast<void**>(sheet.Out())));
  Ref<app7::IView> libraries;
  com::Check(app7::kIidSheetDocument, sheet->Libraries(libraries.Out()));
  if (!libraries.get()) return false;
  Ref<app7::INamedObject> library;
  com::Check(app7::kIidView, libraries->Library(LoadStr(ids::kLibraryTitle), library.Out()));
  if (!library.get()) return false;
  std::int16_t result = 0;
  com::Check(app7::kIidNamedObject, library->RunCommand(kRebuildCommand, 0, flag ? 1 : 0, &result));
  return true;
}

}  // namespace utilnet
