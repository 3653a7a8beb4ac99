/*
 * Creates objects from in-process server modules: the registry turns a ProgID into a class id and
 * then a module path, and the module's exported factory makes the object. Opened modules stay in
 * one shared state, keyed by path, beside the provider last given to KeepProvider.
 */
#include "rizizi/base/stockref_client.h"

#include <map>
#include <memory>

#include "platform/module.h"
#include "platform/registry.h"

namespace rizizi {
namespace {

// Loaded server modules and the provider kept; the provider is released before its module closes.
struct ServerState {
  std::map<std::string, std::unique_ptr<platform::Module>> modules;
  stockref::IStockrefProvider* provider = nullptr;
  // The destructor's body runs before the members are destroyed, so the modules are still open
  // when Release is called.
  ~ServerState() {
    if (provider) provider->Release();
    provider = nullptr;
  }
};

ServerState& Server() {
  static ServerState state;
  return state;
}

}  // namespace

stockref::IUnknown* CreateOleObject(const std::string& progId) {
  const auto clsid = platform::RegGetString("HKEY_CLASSES_ROOT\\" + progId + "\\CLSID", "");
  if (!clsid || clsid->empty()) throw EOleSysError("Invalid class string");
  const auto path = platform::RegGetString("HKEY_CLASSES_ROOT\\CLSID\\" + *clsid + "\\InprocServer32", "");
  if (!path || path->empty()) throw EOleSysError("Class not registered");
  auto& modules = Server().modules;
  auto it = modules.find(*path);
  if (it == modules.end()) {
    // The module enters the map after Open succeeds, so a failed load is tried afresh on the next
    // call.
    auto module = std::make_unique<platform::Module>();
    if (!module->Open(*path)) throw EOleSysError("Cannot load the server: " + module->Error());
    it = modules.emplace(*path, std::move(module)).first;
  }
  auto create = it->second->Function<stockref::CreateObjectFn>("StockrefCreateObject");
  if (!create) throw EOleSysError("The server has no class factory");
  stockref::IUnknown* object = create(progId.c_str());
  if (!object) {
    auto lastError = it->second->Function<stockref::LastErrorFn>("StockrefLastError");
    const char* why = lastError ? lastError() : nullptr;
    throw EOleSysError(why && *why ? why : "Class not registered");
  }
  return object;
}

void KeepProvider(stockref::IStockrefProvider* provider) {
  auto& state = Server();
  if (state.provider) state.provider->Release();
  // The pointer is stored without adding a reference, so this state takes over the caller's.
  state.provider = provider;
}

}  // namespace rizizi
