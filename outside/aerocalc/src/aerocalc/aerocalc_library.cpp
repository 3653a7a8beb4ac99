// The outside aerodynamic calculation's stand-in: Aerocalc takes the call record and reports what it
// was handed (the record, the exchange file's lines and every section of the host array) in the
// session's trace and in a log in the session's settings folder. It changes nothing.

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "aerocalc/exchange_records.h"
#include "aerocalc/aerocalc_report.h"
#include "hostapi/arrays.h"
#include "hostapi/export.h"
#include "platform/paths.h"
#include "ui/driver.h"

DT_LIBRARY_EXPORT int Aerocalc(const aerocalc::CallAerocalc* record) {
  if (!record) return 0;
  std::vector<aerocalc::CVentAerocalc> sections;
  const int count = dt::ArrayCount(record->Sections);
  for (int i = 0; i < count; ++i) {
    const void* item = dt::ArrayItemAddress(record->Sections, i);
    if (item == nullptr || dt::ArrayItemSize(record->Sections) < static_cast<int>(sizeof(aerocalc::CVentAerocalc))) break;
    aerocalc::CVentAerocalc section;
    std::memcpy(&section, item, sizeof section);
    sections.push_back(section);
  }
  const std::vector<std::string> lines = aerocalc::Report(*record, sections);
  // The log goes only into a settings folder a session set up, never into the installed one.
  const std::string settings = platform::FolderSet(platform::kSysFolder);
  std::ofstream log;
  if (!settings.empty()) log.open(platform::ResolvePathForWrite(platform::JoinPath(settings, "Aerocalc.log")), std::ios::app);
  for (const std::string& line : lines) {
    ui::TheDriver().Trace(line);
    if (log) log << line << '\n';
  }
  return 1;
}
