#include "vediruvavor/base/object_attr.h"

#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/host_attributes.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {

void CAttr::SetKeys(std::int32_t k1, std::int32_t k2, std::int32_t k3) {
  spec_.keys[0] = k1;
  spec_.keys[1] = k2;
  spec_.keys[2] = k3;
}

bool CAttr::FindLibrary() {
  std::string candidates[3];
  if (Frame* frame = LoadedFrame(); frame && frame->HasObjects())
    candidates[0] = std::string(frame->Config().record.attrLibrary);
  candidates[1] = Host().FullPath(dt::kFolderRoot, "Vediruvavor.lat");
  candidates[2] = Host().FullPath(dt::kFolderLibs, "Vediruvavor\\Vediruvavor.lat");
  for (const std::string& path : candidates) {
    if (Host().FileExists(path)) {
      library_ = path;
      return true;
    }
  }
  return false;
}

int CAttr::Open(std::int32_t object) {
  if (!dt::ExistObj(object)) return -2;
  return HostAttributes(object).Exists(spec_) ? 1 : 0;
}

bool CAttr::Create(std::int32_t object) {
  if (!FindLibrary()) return false;
  return HostAttributes(object).Create(spec_, library_);
}

int CAttr::SetValue(std::int32_t object, double value) {
  int opened = Open(object);
  if (opened == 0) opened = Create(object) ? 1 : 0;
  if (opened < 1) return opened;
  return ValueIO(object, value, true) > 0 ? 1 : 0;
}

double CAttr::GetValue(std::int32_t object) { return ValueIO(object, 0, false); }

double CAttr::ValueIO(std::int32_t object, double value, bool write) {
  if (Open(object) != 1) return -1;
  HostAttributes attrs(object);
  if (write) return attrs.WriteRow(spec_, 0, &value) ? value : -1;
  double read = -1;
  return attrs.ReadRow(spec_, 0, &read) ? read : -1;
}

double AttrTimeStamp() { return DateTimeStamp(); }

}  // namespace vent
