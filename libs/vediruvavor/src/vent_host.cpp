#include "vent_host.h"

#include <filesystem>

#include "hostapi/messages.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace vent {
namespace {

VentHost* g_host = nullptr;

}  // namespace

std::string VentHost::FullPath(int kind, std::string_view name) const { return platform::FullPath(kind, name); }

bool VentHost::FileExists(std::string_view path) const { return !path.empty() && platform::FileExists(path); }

std::string VentHost::CurrentFolder() const {
  std::error_code error;
  const auto folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}

std::string VentHost::ModuleFolder() const {
  static const int anchor = 0;
  return platform::ExtractFileDir(platform::ModulePathOf(&anchor));
}

void VentHost::Error(const std::string& text) { dt::Error(text); }
void VentHost::Info(const std::string& text) { dt::Message(text); }

VentHost& Host() {
  static VentHost fallback;
  return g_host ? *g_host : fallback;
}

void SetVentHost(VentHost* host) { g_host = host; }

}  // namespace vent
