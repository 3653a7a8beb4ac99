#pragma once

#include "catalog/model/catalog_table.h"
#include "catalog/model/lib_context.h"

namespace catalog {

// The one application object of a plug-in: its table and its library context. The plug-in makes it on
// the first call of an export; InitInstance fills the context's folders and gives it the table's title.
class CCatalogApp {
 public:
  explicit CCatalogApp(const CatalogTable& table);
  ~CCatalogApp();
  CCatalogApp(const CCatalogApp&) = delete;
  CCatalogApp& operator=(const CCatalogApp&) = delete;

  // Initialises the context with the plug-in's help-file path (its own path, help extension) and title.
  bool InitInstance();
  const CatalogTable& Table() const { return table_; }
  CLibContext& Context() { return context_; }

 private:
  const CatalogTable& table_;
  CLibContext context_;
};

// The application object made last; null before.
CCatalogApp* TheApp();

}  // namespace catalog
