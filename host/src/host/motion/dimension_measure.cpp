#include "host/motion/dimension_measure.h"

#include <cmath>

#include "host/model/linear_dimension.h"

namespace host {
namespace {

double Span(double a1, double a2, int dir) {
  double span = std::fmod(dir >= 0 ? a2 - a1 : a1 - a2, 360.0);
  if (span < 0) span += 360;
  return span;
}

}  // namespace

double DimensionSpan(const DimensionData& d) {
  switch (d.kind) {
    case DimKind::kLinear: return LinearDimensionValue(d);
    case DimKind::kAngular: return Span(d.ang1, d.ang2, d.direction);
    case DimKind::kRadial:
    case DimKind::kDiametral: return d.radius;
    case DimKind::kArc: return d.radius * Span(d.ang1, d.ang2, d.direction) * 3.14159265358979323846 / 180;
  }
  return 0;
}

std::vector<std::pair<ObjectRef, double>> MeasuredDimensions(const Documents& documents,
                                                             const std::vector<ObjectRef>& roots) {
  std::vector<std::pair<ObjectRef, double>> out;
  for (const Object* o : documents.WithParts(roots)) {
    const auto* d = std::get_if<DimensionData>(&o->data);
    if (d && !d->text.userText) out.emplace_back(o->ref, DimensionSpan(*d));
  }
  return out;
}

void RemeasureDimensions(const Documents& documents, const std::vector<std::pair<ObjectRef, double>>& before) {
  for (const auto& [ref, span] : before) {
    Object* o = documents.FindObject(ref);
    auto* d = o ? std::get_if<DimensionData>(&o->data) : nullptr;
    if (!d) continue;
    const double now = DimensionSpan(*d);
    d->value = span > 0 ? d->value * (now / span) : now;
  }
}

}  // namespace host
