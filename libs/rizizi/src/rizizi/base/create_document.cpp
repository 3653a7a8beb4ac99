/*
 * Fills a document record, either from the configured format or from fixed defaults combined with
 * the host's sheet settings, and has the host create the document.
 */
#include "rizizi/base/create_document.h"

#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "rizizi/base/sheet_helpers.h"

namespace rizizi {

bool CreateDocument(const dt::DocumentRecord& configured, bool useConfigured, bool activate, bool hidden,
                    dt::reference& document) {
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  dt::NewSheetParam host;
  dt::ZeroRecord(host);
  dt::GetSettings(4, &host, sizeof host);
  if (useConfigured) {
    record = configured;
    // The host's sheet is copied whole, style number included; afterwards only the format returns
    // from the configuration, through the member that matches the document type.
    record.sheet = host.sheet;
    if (configured.type == dt::kDocSheetUser) {
      record.sheet.format.user = configured.sheet.format.user;
    } else {
      record.sheet.format.standard = configured.sheet.format.standard;
    }
  } else {
    record.type = dt::kDocSheetStandard;
    record.sheet.styleNumber = 1;
    record.sheet.format.standard = {3, 1, 1};
    FillFromHostSheet(record);
  }
  record.hidden = hidden ? 1 : 0;
  document = dt::CreateDocument(record);
  if (activate && document) {
    dt::RefreshDocument(2);
    return true;
  }
  return false;
}

}  // namespace rizizi
