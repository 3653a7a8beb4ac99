#pragma once

#include "hostapi/records.h"

namespace rizizi {

// Runs one command of the library: the host's command calls (record null) and the development
// entries other libraries call with their record. One command at a time.
void RunCommand(int command, const void* external);

// True while a command runs.
bool CommandRunning();

// Creates a document from the configured format (or the host's current sheet settings); the
// reference goes to `document`. True when one was created.
bool CreateDocument(const dt::DocumentRecord& configured, bool useConfigured, bool activate, bool hidden,
                    dt::reference& document);

}  // namespace rizizi
