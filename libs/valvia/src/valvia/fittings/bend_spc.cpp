// The 1983 bend makes its specification object itself: objects made before the bends' attribute type
// changed are replaced when such a bend is edited.
#include "valvia/base/host_services.h"
#include "valvia/base/library_config.h"
#include "valvia/fittings/bend.h"

namespace valvia {
namespace {

constexpr double kBendsFormerAttrType = 318881841268.0;

// The first specification object of the geometry made with an attribute type (0: none).
dt::reference FindSpcOfType(HostServices& host, const std::string& library, int style, dt::reference geometry,
                            int section, double attrType) {
  bool first = true;
  while (const dt::reference spc = host.FindSpcObject(library, style, geometry, first, section, attrType)) {
    first = false;
    if (host.SpcAttrType(spc) == attrType) return spc;
  }
  return 0;
}

}  // namespace

dt::reference COtvod::MakeSpcObject(dt::reference* out, dt::reference group) {
  const LibraryConfig* config = CurrentConfig();
  if (out == nullptr || config == nullptr) return 0;
  if (GetMode() != kModeEdit && !GetSpc()) return 0;
  HostServices& host = Services();
  const std::string library = config->defaultStyle ? std::string() : config->styleLibrary;
  const int style = config->defaultStyle ? 0 : static_cast<int>(config->styleNumber);
  const int section = config->SectionNumber(kSpcStandard);
  const double attrType = config->AttrTypeNumber(GetCommand(), GetSpcSection(), IsNotWaterGasPipe());
  if (GetMode() == kModeEdit) {
    const dt::reference former = FindSpcOfType(host, library, style, group, section, kBendsFormerAttrType);
    if (former != 0) {
      host.DeleteSpcObject(former);
      *out = 0;
    } else {
      *out = FindSpcOfType(host, library, style, group, section, attrType);
    }
    if (!GetSpc()) return *out;
    if (*out != 0 && !host.OpenSpcObject(*out)) *out = 0;
  }
  if (*out == 0) *out = host.CreateSpcObject(library, style, section, attrType);
  if (*out == 0) return 0;
  if (FillSpcObject() && group != 0) host.AttachToSpc(group, true);
  return host.CloseSpcObject();
}

}  // namespace valvia
