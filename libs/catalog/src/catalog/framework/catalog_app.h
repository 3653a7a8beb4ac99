#pragma once

#include "catalog/framework/catalog_table.h"
#include "catalog/framework/lib_context.h"

namespace catalog {

// The one application object of a plug-in: its table and its library context. The plug-in makes it on
// the first call of an export; InitInstance fills the context's folders.
class CCatalogApp {
 public:
  explicit CCatalogApp(const CatalogTable& table);
  ~CCatalogApp();
  CCatalogApp(const CCatalogApp&) = delete;
  CCatalogApp& operator=(const CCatalogApp&) = delete;

  // Initialises the context with the plug-in's help-file path (its own path, help extension).
  bool InitInstance();
  const CatalogTable& Table() const { return table_; }
  CLibContext& Context() { return context_; }

 private:
  const CatalogTable& table_;
  CLibContext context_;
};

// The application object made last; null before.
CCatalogApp* TheApp();

// The full path of the module this code runs in (the plug-in's file; a test's program).
std::string OwnModulePath();

}  // namespace catalog
