/*
 * Sets the specification lock of an open document; an unknown reference changes nothing.
 */
#include "host/testing/document_options.h"

#include "host/model/model.h"

namespace host::testing {

void SetSpecificationLocked(dt::reference document, bool locked) {
  if (Document* doc = Model::Get().documents.Find(DocumentRef{document})) doc->spcLocked = locked;
}

}  // namespace host::testing
