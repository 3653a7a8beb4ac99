/*
 * Lists the references of the open documents that match a requested kind, reports a fixed host
 * version, and traces a show request when a document is active.
 */
#include "host/api_model.h"
#include "hostapi/open_documents.h"
#include "ui/driver.h"

namespace dt {
namespace {

constexpr int kHostVersion = 10;

// A kind that is neither constant matches no document, so OpenDocuments then returns an empty
// list.
bool OfKind(const host::Document& doc, int kind) {
  if (kind == kSpecificationDocuments) return doc.type == kDocSpecification;
  return kind == kGraphicDocuments &&
         (doc.type == kDocSheetStandard || doc.type == kDocSheetUser || doc.type == kDocFragment);
}

}  // namespace

std::vector<reference> OpenDocuments(int kind) {
  std::vector<reference> out;
  for (const host::Document* doc : api::Docs().All()) {
    if (OfKind(*doc, kind)) out.push_back(doc->ref.value());
  }
  return out;
}

int HostVersion() { return kHostVersion; }

bool ShowDocument(int request) {
  if (!api::Docs().Active()) return false;
  ui::TheDriver().Trace("show document " + std::to_string(request));
  return true;
}

}  // namespace dt
