/*
 * Keeps the address of the plug-in's application object in one static slot, which the constructor
 * fills, the destructor clears and TheApp reads.
 */
#include "catalog/frame/catalog_app.h"

#include "catalog/model/own_module.h"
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
  // An older object must not clear the slot when a newer one has taken it.
  if (AppSlot() == this) AppSlot() = nullptr;
}

bool CCatalogApp::InitInstance() {
  context_.Init(platform::ChangeFileExt(OwnModulePath(), kHelpExtension), table_.title);
  return true;
}

CCatalogApp* TheApp() { return AppSlot(); }

}  // namespace catalog
