#pragma once

#include <cstdint>

#include "vediruvavor/base/records.h"

namespace vent {

class Dictionary;

enum DocKind : int { kModel = 0, kPlan = 1, kScheme = 2, kSpecificationDoc = 3 };

// The document-kind attribute: -1 without a graphic document, 0 when the document has none (it
// counts as a model); reading fills the row and answers its kind; writing names kinds 0 to 3
// first and answers the kind.
int DocKindAttr(DocKindRow& row, bool read, Dictionary& dic);
bool IsModelDocument(Dictionary& dic);
// Creates the attribute on a document with the located attribute library; 669 shown when the
// library is not found; false for no document or when the host refuses.
bool CreateDocKindAttr(std::int32_t document, Dictionary& dic);

}  // namespace vent
