#include "host/api_model.h"
#include "host/object_notices.h"
#include "host/model/renumbering.h"
#include "hostapi/documents.h"
#include "hostapi/object_notify.h"
#include "host/persist/document_json.h"
#include "ui/driver.h"

namespace dt {

reference OpenDocument(const std::string& path, bool hidden) {
  std::string error;
  auto loaded = host::LoadDocumentFile(path, &error);
  if (!loaded) return 0;
  auto doc = std::make_unique<host::Document>(std::move(*loaded));
  // References are never reused within a run: the file's numbers only keep its links.
  host::RenumberRead(*doc, api::Model().refs);
  doc->hidden = hidden;
  doc->path = path;
  const reference opened = api::Docs().Open(std::move(doc)).ref.value();
  host::NotifyApplication(kAppNotifyDocumentOpened, opened);
  return opened;
}

bool SaveDocument(reference document, const std::string& path) {
  host::Document* doc = api::Docs().Find(api::DocumentRef(document));
  if (!doc) return false;
  std::string error;
  api::Docs().SnapshotGroups(*doc);
  if (!host::SaveDocumentFile(*doc, path, &error)) {
    // The library names the file to its user; the trace says why it could not be written.
    ui::TheDriver().Trace("save: " + error);
    return false;
  }
  doc->path = path;
  return true;
}

}  // namespace dt
