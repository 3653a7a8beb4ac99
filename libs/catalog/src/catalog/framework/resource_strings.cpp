/*
 * Answers a string id with its text: the title comes from the current application's table, the
 * no-document message is fixed here, and an unknown id gives an empty string.
 */
#include "catalog/framework/resource_strings.h"

#include "catalog/framework/catalog_app.h"
#include "catalog/framework/resource_ids.h"

namespace catalog {

std::string LoadResString(int id) {
  const CCatalogApp* app = TheApp();
  switch (id) {
    case ids::kTitleString: return app ? app->Table().title : "";
    case ids::kNoDocumentString:
      return "Нет активного чертежа или фрагмента. Откройте документ и повторите команду.";
    default: return {};
  }
}

}  // namespace catalog
