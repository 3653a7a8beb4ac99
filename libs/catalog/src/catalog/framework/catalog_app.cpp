/*
 * Keeps the newest application object in a function-local static slot: the constructor fills it,
 * TheApp reads it, and InitInstance then gives the context its path.
 */
#include "catalog/framework/catalog_app.h"

#include "platform/module.h"
#include "platform/paths.h"

namespace catalog {
namespace {

CCatalogApp*& AppSlot() {
  static CCatalogApp* app = nullptr;
  return app;
}

constexpr const char* kHelpExtension = ".hlp";

}  // namespace

CCatalogApp::CCatalogApp(const CatalogTable& table) : table_(table) { AppSlot() = this; }

CCatalogApp::~CCatalogApp() {
  // Destroying an older object leaves the slot alone when a newer one has taken it.
  if (AppSlot() == this) AppSlot() = nullptr;
}

bool CCatalogApp::InitInstance() {
  context_.Init(platform::ChangeFileExt(OwnModulePath(), kHelpExtension));
  return true;
}

CCatalogApp* TheApp() { return AppSlot(); }

// The function's own address lies in the module holding this code, so it identifies that module.
std::string OwnModulePath() { return platform::ModulePathOf(reinterpret_cast<const void*>(&OwnModulePath)); }

}  // namespace catalog
