/*
 * Reads, writes and creates the attribute that tells what kind of document is open. Reading and
 * writing go through the current document's row 0, while creation works on a document given by its
 * reference and first has to locate the attribute library.
 */
#include "vediruvavor/base/doc_kind.h"

#include <algorithm>
#include <cstring>

#include "platform/codepage.h"
#include "vediruvavor/base/dictionary.h"
#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/host_attributes.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {

int DocKindAttr(DocKindRow& row, bool read, Dictionary& dic) {
  DocAttributes* attrs = Host().Attributes();
  if (!attrs) return -1;
  if (!attrs->Exists(kDocKindAttr)) return 0;
  if (read) {
    if (!attrs->ReadRow(kDocKindAttr, 0, &row)) return 0;
    return row.kind;
  }
  const std::int32_t kind = row.kind;
  if (kind >= kModel && kind <= kSpecificationDoc) {
    // The string ids must follow the order of DocKind: kind 2 takes kKindModel + 2. Other kinds
    // keep the name already in the row.
    const std::string name = dic.GetString(ids::kKindModel + kind);
    platform::PutFixedUtf8(row.name, sizeof row.name, name);
  }
  attrs->WriteRow(kDocKindAttr, 0, &row);
  return kind;
}

bool IsModelDocument(Dictionary& dic) {
  if (!Host().Document().exists) return false;
  DocKindRow row{};
  // A document without the attribute answers 0, equal to kModel, and passes; the -1 for no
  // attributes does not.
  return DocKindAttr(row, true, dic) == kModel;
}

bool CreateDocKindAttr(std::int32_t document, Dictionary& dic) {
  if (document == 0) return false;
  Frame* f = LoadedFrame();
  std::string library = f && f->HasObjects() ? std::string(f->Config().record.attrLibrary) : std::string();
  // The default name serves when no frame with objects is loaded or its configuration names no
  // library.
  if (library.empty()) library = "Vediruvavor.lat";
  if (!FindFile(library)) {
    Host().Error(dic.GetString(ids::kNoAttrLibrary));
    return false;
  }
  return HostAttributes(document).Create(kDocKindAttr, library);
}

}  // namespace vent
