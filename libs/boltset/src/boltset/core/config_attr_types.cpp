#include <cstring>

#include "boltset/core/config.h"
#include "boltset/core/host_folders.h"
#include "hostapi/attributes.h"
#include "hostapi/host.h"

namespace boltset {
namespace {

constexpr const char* kHostTypes = "spc.lat";     // the host's attribute library
constexpr const char* kLibraryTypes = "ost.lat";  // the library's own definitions

bool Present(double number, const std::string& file) {
  dt::AttrTypeRecord record;
  std::memset(&record, 0, sizeof record);
  if (!dt::GetAttrType(number, file, record)) return false;
  return record.format == dt::kAttrTypeFormat || record.valueKind == dt::kAttrTypeTable || record.rowCount == 1;
}

}  // namespace

bool TConfig::CheckAttrTypes() {
  const std::string system = HostFolderPath("", kSystemFolder);
  const std::string host = system + kHostTypes;
  bool allPresent = true;
  for (int i = 0; i < kAttrCount; ++i) {
    double& number = attrNumbers[i];
    if (number == 0.0) number = kAttrKeys[i].defaultNumber;
    if (Present(number, host)) continue;
    dt::ResetResultCode();
    dt::AttrTypeRecord record;
    std::memset(&record, 0, sizeof record);
    // Without the library's own definition there is nothing sound to create: the number stays.
    if (!dt::GetAttrType(kAttrKeys[i].defaultNumber, system + kLibraryTypes, record)) continue;
    const double created = dt::CreateAttrType(record, host);
    if (created == 0.0) continue;  // spc.lat could not be written
    number = created;
    allPresent = false;
  }
  return allPresent;
}

}  // namespace boltset
