/*
 * Implements the default host by forwarding to the dt calls and the platform layer, and keeps the
 * process-wide choice of host and file dialog. Callers reach it through Host(), which answers the
 * installed host or a fallback built on first use. Document and view references are looked up in
 * each call instead of being kept, so callers deal in view numbers. View names change encoding on
 * the way: UTF-8 in ViewParams, Windows-1251 in the host's structure.
 */
#include "vediruvavor/base/vent_host.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>

#include "vediruvavor/base/host_attributes.h"
#include "hostapi/command_end.h"
#include "hostapi/documents.h"
#include "hostapi/view_params.h"
#include "hostapi/macro_edit.h"
#include "hostapi/host.h"
#include "hostapi/messages.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/instance_registry.h"
#include "platform/process.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace vent {
namespace {

// Not owned: an installed host must stay alive until another one, or nullptr, replaces it.
VentHost* g_host = nullptr;
FileDialog g_fileDialog = nullptr;

}  // namespace

std::string VentHost::FullPath(int kind, std::string_view name) const { return platform::FullPath(kind, name); }

bool VentHost::FileExists(std::string_view path) const { return !path.empty() && platform::FileExists(path); }

std::string VentHost::CurrentFolder() const {
  // The error_code overload does not throw for a missing or unreadable folder; such a failure
  // gives an empty text.
  std::error_code error;
  const auto folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}

std::string VentHost::ModuleFolder() const {
  // The address of a static object lies inside the module that contains this code, so the lookup
  // finds the library's own file and not the program that loaded it.
  static const int anchor = 0;
  return platform::ExtractFileDir(platform::ModulePathOf(&anchor));
}

void VentHost::Error(const std::string& text) { dt::Error(text); }

bool VentHost::RaiseRunningEditor() {
  constexpr const char* kEditorInstance = "Vediruvavor";  // the editor program's instance id
  const std::string folder = platform::UserInstanceFolder();
  // The request is sent only after a running instance is found, and the answer is also false when
  // the request itself fails.
  return platform::IsInstanceRunning(folder, kEditorInstance) &&
         platform::RequestRestoreAndRaise(folder, kEditorInstance);
}

bool VentHost::StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
  return platform::StartProcess(platform::NormalizePath(path), arguments) != 0;
}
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
  // One shared object serves whichever document is active, so the caller must not delete the
  // pointer and should ask again after the document may have closed.
  static HostAttributes active;
  return dt::ActiveDocument() != 0 ? &active : nullptr;
}

bool VentHost::ReadViewParams(int view, ViewParams& params) const {
  const dt::reference ref = dt::ViewByNumber(view);
  dt::ViewStateParam param{};
  // Leaves `params` untouched on failure, since the caller's structure is cleared only after both
  // host calls succeed.
  if (ref == 0 || !dt::GetViewStateParam(ref, param)) return false;
  // The host keeps the name in Windows-1251; the library's texts are UTF-8.
  params = ViewParams{};
  params.state = param.state;
  params.extra = param.colour;
  const std::string name = platform::GetFixedCp1251(param.name, sizeof param.name);
  platform::PutFixedUtf8(params.name, sizeof params.name, name);
  return true;
}

bool VentHost::WriteViewParams(int view, const ViewParams& params) {
  const dt::reference ref = dt::ViewByNumber(view);
  // Starts zeroed and takes state, colour and name from `params`, so a caller changing one of them
  // must read the others first, as SetViewState does.
  dt::ViewStateParam param{};
  param.state = params.state;
  param.colour = params.extra;
  // The name is measured with strnlen because it may fill its field without a terminator.
  platform::PutFixedCp1251(param.name, sizeof param.name, std::string(params.name, strnlen(params.name, sizeof params.name)));
  return ref != 0 && dt::SetViewStateParam(ref, param);
}

std::vector<int> VentHost::ViewNumbers() const {
  std::vector<int> numbers;
  for (int i = 0, n = dt::ViewCount(); i < n; ++i) numbers.push_back(dt::ViewNumberAt(i));
  return numbers;
}

int VentHost::CurrentView() const {
  const dt::reference view = dt::CurrentView();
  return view != 0 ? dt::ViewNumber(view) : -1;
}

void VentHost::SetCurrentView(int view) {
  // A number without a view is ignored, and the current view stays as it was.
  if (const dt::reference ref = dt::ViewByNumber(view)) dt::MakeViewCurrent(ref);
}

int VentHost::CreateView(int number) {
  // The new view's name is simply its number as text, until WriteViewParams gives it another.
  const std::string name = std::to_string(number);
  return dt::CreateViewNumbered(number, name.c_str()) != 0 ? number : -1;
}

void VentHost::RefreshViews() { dt::RefreshDocument(); }

VentHost& Host() {
  // Never destroyed: the frame's destructor, run when the library is unloaded, still asks it.
  static_assert(sizeof(VentHost) == sizeof(void*), "the fallback holds no state");
  alignas(VentHost) static unsigned char storage[sizeof(VentHost)];
  static VentHost* fallback = new (storage) VentHost;
  // g_host is read on every call, so a newly installed host takes over at once, while a reference
  // obtained earlier still points to the former one.
  return g_host ? *g_host : *fallback;
}

void SetVentHost(VentHost* host) { g_host = host; }

void SetFileDialog(FileDialog dialog) { g_fileDialog = dialog; }

bool VentHost::OpenFile(int kind, const std::string& subFolder, const std::string& filter, std::string& file) {
  // Without an installed dialog `file` keeps its value, as the call is never made.
  return g_fileDialog != nullptr && g_fileDialog(kind, subFolder, filter, file);
}

}  // namespace vent
