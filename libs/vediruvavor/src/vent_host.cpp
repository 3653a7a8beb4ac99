/*
 * Forwards the library's requests for paths, messages and document state to the platform layer and
 * the host API. Callers reach it through Host(), which picks the installed object or the built-in
 * one at each call.
 */
#include "vent_host.h"

#include <filesystem>
#include <new>

#include "host_attributes.h"
#include "hostapi/command_end.h"
#include "hostapi/documents.h"
#include "hostapi/macro_edit.h"
#include "hostapi/host.h"
#include "hostapi/messages.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace vent {
namespace {

// Not owned: whoever installs a host keeps it alive until it is replaced.
VentHost* g_host = nullptr;

}  // namespace

std::string VentHost::FullPath(int kind, std::string_view name) const { return platform::FullPath(kind, name); }

bool VentHost::FileExists(std::string_view path) const { return !path.empty() && platform::FileExists(path); }

std::string VentHost::CurrentFolder() const {
  // The error code form does not throw for a folder that cannot be read; the caller gets an empty
  // string.
  std::error_code error;
  const auto folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}

std::string VentHost::ModuleFolder() const {
  // The address of a static in this code lies inside the library's own module, which leads to its
  // path rather than the host program's.
  static const int anchor = 0;
  return platform::ExtractFileDir(platform::ModulePathOf(&anchor));
}

void VentHost::Error(const std::string& text) { dt::Error(text); }
void VentHost::Info(const std::string& text) { dt::Message(text); }
int VentHost::YesNo(const std::string& text) { return dt::YesNo(text); }
void VentHost::EndOfCommand() { dt::EndCommand(); }
void VentHost::TaskAccess(bool on) { dt::EnableTaskAccess(on ? 1 : 0); }

ActiveDocument VentHost::Document() const {
  const dt::reference doc = dt::ActiveDocument();
  if (doc == 0) return {};
  return {true, dt::DocumentType(doc) == dt::kDocFragment};
}

std::int32_t VentHost::ObjectUnderEdit() const { return dt::MacroUnderEdit(); }

DocAttributes* VentHost::Attributes() {
  // One object serves whichever document is active; null without a document.
  static HostAttributes active;
  return dt::ActiveDocument() != 0 ? &active : nullptr;
}

VentHost& Host() {
  // Never destroyed: the frame's destructor, run when the library is unloaded, still asks it.
  static_assert(sizeof(VentHost) == sizeof(void*), "the fallback holds no state");
  // Raw storage with placement new means no destructor is registered for the object.
  alignas(VentHost) static unsigned char storage[sizeof(VentHost)];
  static VentHost* fallback = new (storage) VentHost;
  return g_host ? *g_host : *fallback;
}

void SetVentHost(VentHost* host) { g_host = host; }

}  // namespace vent
