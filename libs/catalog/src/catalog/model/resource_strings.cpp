/*
 * Answers the two known string ids from code, the title from the global context and the message
 * from a literal.
 */
#include "catalog/model/resource_strings.h"

#include "catalog/model/lib_context.h"
#include "catalog/model/resource_ids.h"

namespace catalog {

std::string LoadResString(int id) {
  const CLibContext* context = GetLibContext();
  switch (id) {
    // Without a context the title is empty, just as for an unknown id.
    case ids::kTitleString: return context ? context->Title() : "";
    case ids::kNoDocumentString:
      return "Нет активного чертежа или фрагмента. Откройте документ и повторите команду.";
    default: return {};
  }
}

}  // namespace catalog
