/*
 * Routes requests for the folder, texts and help to the one registered library object, with
 * fallbacks while none is registered. The registration is a plain pointer without ownership, so
 * the object must stay alive until SetLibModule replaces it or sets it to null.
 */
#include "appbase/binding/lib_module.h"

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_strings.h"
#include "libkit/library_dir.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace appbase {
namespace {

const CLibModule*& Registered() {
  static const CLibModule* module = nullptr;
  return module;
}

// The help command of a context (WinHelp's HELP_CONTEXT).
constexpr int kHelpContext = 1;

}  // namespace

CLibModule::~CLibModule() = default;

std::string CLibModule::GetLibDir() const {
  // A flag marks the read, not a non-empty folder, so an unreadable folder is remembered as "" and
  // not asked for again.
  if (!libDirRead_) {
    libDir_ = libkit::GetLibraryDir();
    libDirRead_ = true;
  }
  return libDir_;
}

void CLibModule::ShowLibHelp(int /*context*/) const {}

std::string CLibModule::GetModuleInstance() const { return appbase::GetModuleInstance(); }

// The function's own address serves as the marker: it lies inside the module this code is compiled
// into.
std::string GetModuleInstance() { return platform::ModulePathOf(reinterpret_cast<const void*>(&GetModuleInstance)); }

void SetLibModule(const CLibModule* module) { Registered() = module; }

const CLibModule* GetLibModule() { return Registered(); }

std::string GetLibDir() { return Registered() ? Registered()->GetLibDir() : libkit::GetLibraryDir(); }

std::string LibResourceString(int id) { return Registered() ? Registered()->ResourceString(id) : std::string(); }

void ShowLibHelp(int context) {
  if (Registered()) Registered()->ShowLibHelp(context);
}

void OpenLibHelpFile(const std::string& helpFile, int context, int missingTextId) {
  const std::string dir = GetLibDir();
  std::string path = dir + "Help\\" + helpFile;
  if (!platform::FileExists(path)) path = dir + helpFile;
  if (!platform::FileExists(path)) {
    // With missingTextId 0 the missing help file passes silently, as id 0 shows no message.
    ShowHostMessage(missingTextId);
    return;
  }
  if (GetDraftonObject()) GetDraftonObject()->ShowHelp(path, kHelpContext, context);
}

}  // namespace appbase
