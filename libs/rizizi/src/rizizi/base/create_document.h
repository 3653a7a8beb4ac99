#pragma once

#include "hostapi/records.h"

namespace rizizi {

// Creates a document from the configured format (or the host's current sheet settings); the
// reference goes to `document`. True when one was created.
bool CreateDocument(const dt::DocumentRecord& configured, bool useConfigured, bool activate, bool hidden,
                    dt::reference& document);

}  // namespace rizizi
