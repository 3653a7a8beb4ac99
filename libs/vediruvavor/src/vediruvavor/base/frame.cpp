#include "vediruvavor/base/frame.h"

#include <algorithm>
#include <vector>

#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

// Dropped when the library is unloaded; every command also leaves the configuration written.
std::unique_ptr<Frame>& Slot() {
  static std::unique_ptr<Frame> frame;
  return frame;
}

std::vector<void (*)()>& Drops() {
  static std::vector<void (*)()> drops;
  return drops;
}

void (*g_installServices)() = nullptr;

}  // namespace

Frame::~Frame() {
  if (config_) config_->Save(VentConfig::DefaultPath());
}

Frame& Frame::Instance() {
  if (!Slot()) Slot() = std::make_unique<Frame>();
  return *Slot();
}

void Frame::Unload() {
  for (void (*drop)() : Drops()) drop();
  Slot().reset();
}

void Frame::DropOnUnload(void (*drop)()) {
  if (std::find(Drops().begin(), Drops().end(), drop) == Drops().end()) Drops().push_back(drop);
}

void Frame::EnsureObjects() {
  if (!config_) RefreshEditState();
  if (g_installServices != nullptr) g_installServices();
  if (!dic_) dic_ = std::make_unique<Dictionary>();
  if (!config_) {
    config_ = std::make_unique<VentConfig>([this](int id) { return dic_->GetString(id); });
    config_->Load(VentConfig::DefaultPath());
  }
}

void Frame::SetServiceInstaller(void (*install)()) { g_installServices = install; }

Frame* LoadedFrame() { return Slot().get(); }

void Frame::RefreshEditState() {
  documentObject = Host().ObjectUnderEdit();
  editing = documentObject != 0 ? 1 : 0;
}

}  // namespace vent
