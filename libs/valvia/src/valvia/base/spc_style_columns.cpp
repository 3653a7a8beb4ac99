// The host's answers about specification styles and the objects made in them.
#include "valvia/base/host_services.h"
#include "hostapi/objects.h"

namespace valvia {

bool HostServices::StyleColumns(const std::string& library, int style, std::vector<dt::SpcStyleColumn>& columns) {
  return dt::GetSpcStyleColumns(library, style, columns);
}

double HostServices::SpcAttrType(dt::reference spc) { return dt::SpcObjectAttrType(spc); }

void HostServices::DeleteSpcObject(dt::reference spc) {
  if (dt::ExistObj(spc)) dt::DeleteObj(spc);
}

}  // namespace valvia
