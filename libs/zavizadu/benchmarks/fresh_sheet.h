#pragma once

#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "hostapi/automation.h"
#include "hostapi/documents.h"

namespace zavizadu::bench {

// A fresh host with a new standard sheet, the host's objects bound as an entry binds them.
inline void FreshSheet() {
  host::inspect::Reset();
  dt::DocumentRecord doc;
  dt::ZeroRecord(doc);
  doc.type = dt::kDocSheetStandard;
  dt::CreateDocument(doc);
  appbase::GetDraftonObject() = dt::automation::CreateDraftonObject();
  appbase::GetDocument2D() = appbase::GetDraftonObject()->ActiveDocument2D();
}

}  // namespace zavizadu::bench
