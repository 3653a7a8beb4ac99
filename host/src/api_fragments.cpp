#include <cmath>
#include <variant>

#include "hostapi/draw.h"
#include "hostapi/fragments.h"
#include "persist/document_json.h"
#include "platform/files.h"

namespace dt {

bool InsertFragment(const std::string& path, double x, double y, double scale, double angle) {
  std::string error;
  const auto doc = host::LoadDocumentFile(std::filesystem::path(path), &error);
  if (!doc || !(scale > 0) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(angle)) return false;
  const double a = angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
  auto place = [&](host::Pt p) { return host::Pt{x + scale * (c * p.x - s * p.y), y + scale * (s * p.x + c * p.y)}; };
  for (const host::Object& o : doc->objects) {
    if (o.owner) continue;  // parts of a macro stand for it; macros are not carried over
    if (const auto* seg = std::get_if<host::SegmentData>(&o.data)) {
      const host::Pt p = place(seg->a), q = place(seg->b);
      LineSeg(p.x, p.y, q.x, q.y, o.style);
    } else if (const auto* arc = std::get_if<host::ArcData>(&o.data)) {
      const host::Pt p = place(arc->c);
      ArcByAngle(p.x, p.y, arc->r * scale, arc->a1 + angle, arc->a2 + angle, arc->dir, o.style);
    } else if (const auto* circle = std::get_if<host::CircleData>(&o.data)) {
      const host::Pt p = place(circle->c);
      Circle(p.x, p.y, circle->r * scale, o.style);
    }
  }
  return true;
}

}  // namespace dt
