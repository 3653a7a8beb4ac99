#include "vediruvavor/documents/scheme_items.h"
#include "vediruvavor/dbfiles/element_types.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/geometry.h"
#include "platform/codepage.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"

namespace vent {
namespace {

constexpr std::int32_t kSectionView = 1;
constexpr double kTurnedSection = 90;  // from this angle on a section is seen from behind

void Turn(double& x, double& y, double angle) {
  const double c = dt::CosD(angle), s = dt::SinD(angle);
  const double tx = x * c - y * s, ty = x * s + y * c;
  x = tx;
  y = ty;
}

template <class Point>
void PointToPlan(Point& p, double angle) {
  double x = p.x, y = p.y, z = p.z;
  std::swap(y, z);
  if (angle >= kTurnedSection) x = -x;
  Turn(x, y, angle);
  p.x = x, p.y = y, p.z = z;
}


}  // namespace

void SectionToPlan(CElemData& r, double angle) {
  struct P {
    double x, y, z;
  };
  P points[5] = {{r.x, r.y, r.z},
                 {r.conn1.x, r.conn1.y, r.conn1.z},
                 {r.conn2.x, r.conn2.y, r.conn2.z},
                 {r.conn3.x, r.conn3.y, r.conn3.z},
                 {r.axisX, r.axisY, r.axisZ}};
  for (P& p : points) PointToPlan(p, angle);
  r.x = points[0].x, r.y = points[0].y, r.z = points[0].z;
  r.conn1.x = points[1].x, r.conn1.y = points[1].y, r.conn1.z = points[1].z;
  r.conn2.x = points[2].x, r.conn2.y = points[2].y, r.conn2.z = points[2].z;
  r.conn3.x = points[3].x, r.conn3.y = points[3].y, r.conn3.z = points[3].z;
  r.axisX = points[4].x, r.axisY = points[4].y, r.axisZ = points[4].z;
}

std::vector<SchemeItem> CollectSchemeItems(Frame& frame, std::int32_t systemKind, std::int32_t systemNumber) {
  std::vector<SchemeItem> items;
  // Elements read for the scheme do not make their databases current.
  const std::uint8_t follow = frame.followDatabase;
  frame.followDatabase = 0;
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    if (ReadViewRecord(view, state, record, frame.Dic()) != 1 || state != kWithSystem) continue;
    if (record.systemKind != systemKind || record.systemNumber != systemNumber) continue;
    for (const std::int32_t object : docs::MacrosOfView(view)) {
      const int type = VentObjectType(object);
      if (type < types::kFirstType || type > types::kLastType) continue;
      std::unique_ptr<CElement> element(CreateElementByType(type));
      if (!element) continue;
      SchemeItem item;
      item.type = type;
      item.record = element->ReadFromHost(object, true);
      item.insulated = element->IsInsulated();
      item.object = object;
      item.view = view;
      if (record.sectionFlag == kSectionView) SectionToPlan(item.record, record.firstValue);
      items.push_back(item);
    }
  }
  frame.followDatabase = follow;
  return items;
}

bool CalloutNames::First(const char* name, std::size_t size) {
  const std::string key = platform::ToLowerUtf8(platform::GetFixedCp1251(name, size));
  if (std::find(names_.begin(), names_.end(), key) != names_.end()) return false;
  names_.push_back(key);
  return true;
}

}  // namespace vent
