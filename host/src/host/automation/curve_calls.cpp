/*
 * Answers curve questions about objects given by reference, and resolves curve-style descriptors
 * to library styles. Crossings and the curve test look the object up in the host's model, with
 * infinite lines handled apart from everything that has a path. The two style calls share one step
 * that turns a descriptor into a library reference, then either look the style up or lend it to
 * the document.
 */
#include "host/automation/curve_calls.h"

#include <cmath>
#include <variant>

#include "host/api_model.h"
#include "host/curve_objects.h"
#include "hostapi/curve_queries.h"
#include "hostapi/curve_styles.h"
#include "hostapi/geometry.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "host/styles/curve_style_library.h"

namespace host {
namespace {

const Object* Find(dt::reference r) { return r ? dt::api::Docs().FindObject(dt::api::ObjectRef(r)) : nullptr; }

const AuxLineData* AuxLineOf(dt::reference r) {
  const Object* o = Find(r);
  return o ? std::get_if<AuxLineData>(&o->data) : nullptr;
}

// Fails without touching ref unless property 1 is a non-empty string and property 2 an integer, so
// callers must test the result before using ref.
bool RefOf(const dt::automation::IParamStruct& descriptor, dt::CurveStyleRef& ref) {
  const auto file = descriptor.Property(1);
  const auto number = descriptor.Property(2);
  const auto* f = std::get_if<std::string>(&file);
  const auto* n = std::get_if<std::int32_t>(&number);
  if (!f || !n || f->empty()) return false;
  ref = {};
  platform::PutFixedCp1251(ref.library, sizeof ref.library, platform::NormalizePath(*f));
  ref.number = *n;
  ref.fromLibrary = 1;
  return true;
}

}  // namespace

// An infinite line is passed on as point and angle, so the branch depends on which argument is
// one: both, the first, the second, or neither.
int ObjectCrossings(dt::reference first, dt::reference second, std::vector<dt::MathPoint>& points) {
  points.clear();
  const AuxLineData* a = AuxLineOf(first);
  const AuxLineData* b = AuxLineOf(second);
  if (a && b) {
    dt::MathPoint p{};
    if (dt::IntersectLinLin(a->p.x, a->p.y, a->angle, b->p.x, b->p.y, b->angle, p)) points.push_back(p);
    return static_cast<int>(points.size());
  }
  if (a) return dt::IntersectCurvLin(second, a->p.x, a->p.y, a->angle, points);
  if (b) return dt::IntersectCurvLin(first, b->p.x, b->p.y, b->angle, points);
  return dt::IntersectCurvCurv(first, second, points);
}

bool IsCurveObject(dt::reference object, double& x, double& y) {
  const Object* o = Find(object);
  if (!o) return false;
  if (const auto* line = std::get_if<AuxLineData>(&o->data)) {
    x = line->p.x;
    y = line->p.y;
    return true;
  }
  const auto path = AsPath(*o);
  if (!path || path->empty()) return false;
  const geom::Piece& piece = path->front();
  if (const auto* s = std::get_if<geom::Segment>(&piece)) {
    x = s->a.x;
    y = s->a.y;
  } else {
    const auto& arc = std::get<geom::Arc>(piece);
    // The start angle is in degrees: centre (10, 5), radius 2 and start 90 give the point (10, 7).
    x = arc.centre.x + arc.radius * std::cos(arc.start * M_PI / 180.0);
    y = arc.centre.y + arc.radius * std::sin(arc.start * M_PI / 180.0);
  }
  return true;
}

// Here 0 means found, whereas AttachCurveStyle returns 0 for failure.
int CheckCurveStyle(const dt::automation::IParamStruct& descriptor) {
  dt::CurveStyleRef ref;
  if (!RefOf(descriptor, ref)) return 1;
  for (const CurveStyle& s : ReadCurveStyles(platform::GetFixedCp1251(ref.library, sizeof ref.library))) {
    if (s.libraryNumber == ref.number) return 0;
  }
  return 1;
}

int AttachCurveStyle(const dt::automation::IParamStruct& descriptor) {
  dt::CurveStyleRef ref;
  return RefOf(descriptor, ref) ? dt::AddCurveStyleToDocument(ref) : 0;
}

}  // namespace host
