#include "manway/hotpoint/par_hpoint.h"

#include <cerrno>
#include <string>

#include "manway/assembly/assm_lid.h"
#include "manway/base/resource_ids.h"
#include "manway/binding/boltset_binding.h"
#include "boltset/core/library_dir.h"
#include "manway/base/dialog_hooks.h"
#include "boltset/core/module_state.h"
#include "manway/cover/lid.h"
#include "hostapi/boundary.h"

namespace manway {
namespace {

constexpr const char* kCreateFail = "Create fail";
constexpr const char* kDestroy = "Destroy";
constexpr const char* kCreateConfig = "CreateConfig";
constexpr const char* kEntry = "Entry";

void Show(const std::string& text) { ShowModelError(text); }

// The error shown by its text, then handed to the host.
void ShowAndReport(const char* where, std::exception_ptr error) {
  Show(where);
  dt::ReportLibraryError(where, std::move(error));
}

// The object of a hot-point type: a cover, else an assembly whose stored block gives its kind.
std::unique_ptr<boltset::TabstractThing> ObjectOf(int type) {
  if (type >= cmd::kCover2008 && type <= cmd::kCover2095)
    return CreateLid(static_cast<std::int16_t>(type - cmd::kCover2008));
  auto assembly = std::make_unique<TAssmLid>();
  assembly->Create(0);
  return assembly;
}

constexpr boltset::HotPointWrapper::CallNames kCalls{"Complete", "GetHPoint", "Set", "GetText"};

}  // namespace

ParHPoint::ParHPoint(std::unique_ptr<boltset::TConfig> config, int type) : HotPointWrapper(std::move(config), kCalls) {
  boltset_ = LoadBoltsetLibrary(boltset::GetLibraryDir() + kBoltsetFile);
  // Made, or none after "Create fail" and the system's last error number.
  thing_ = dt::GuardedWith(
      [](std::exception_ptr error) {
        const int number = errno;
        ShowAndReport(kCreateFail, std::move(error));
        Show(std::to_string(number));
      },
      std::unique_ptr<boltset::TabstractThing>(), [&] { return ObjectOf(type); });
}

ParHPoint::ParHPoint(std::unique_ptr<boltset::TConfig> config, std::unique_ptr<boltset::TabstractThing> thing)
    : HotPointWrapper(std::move(config), kCalls) {
  thing_ = std::move(thing);
}

ParHPoint::~ParHPoint() {
  // The object first: its children may be Boltset's, whose code goes with the library.
  dt::GuardedWith([](std::exception_ptr error) { ShowAndReport(kDestroy, std::move(error)); },
                  [&] { ReleaseThing(); });
  if (boltset_ > kLowestModuleHandle) FreeBoltsetLibrary(boltset_);
}

void ParHPoint::Failed(const char* where, std::exception_ptr error) { ShowAndReport(where, std::move(error)); }

void MakeLibObject(int kind, int type, dt::ILibHPObject** out) {
  if (out == nullptr) return;
  *out = nullptr;
  // The settings live as long as the object; the attribute types are not checked here.
  auto config = std::make_unique<boltset::TConfig>();
  boltset::SetCurrentConfig(config.get());
  dt::GuardedWith([](std::exception_ptr error) { ShowAndReport(kCreateConfig, std::move(error)); },
                  [&] { config->Load(); });
  if (kind != dt::kLibObjectHotPoints) {
    boltset::SetCurrentConfig(nullptr);
    return;
  }
  *out = dt::GuardedWith([](std::exception_ptr error) { ShowAndReport(kEntry, std::move(error)); },
                         static_cast<dt::ILibHPObject*>(nullptr),
                         [&]() -> dt::ILibHPObject* { return new ParHPoint(std::move(config), type); });
}

}  // namespace manway
