#include "automation/shape_params.h"

#include <variant>

#include "host/model/object.h"

namespace host {

namespace param = dt::automation::param;

bool ReadShapeParams(const Object& object, dt::automation::IParamStruct& params) {
  const auto put = [&](std::initializer_list<double> values) {
    int id = 1;
    for (double v : values) params.SetProperty(id++, v);
    return true;
  };
  switch (params.Type()) {
    case param::kLineSegment:
      if (const auto* s = std::get_if<SegmentData>(&object.data)) return put({s->a.x, s->a.y, s->b.x, s->b.y});
      return false;
    case param::kArc:
      if (const auto* a = std::get_if<ArcData>(&object.data)) return put({a->c.x, a->c.y, a->r, a->a1, a->a2});
      return false;
    case param::kCircle:
      if (const auto* c = std::get_if<CircleData>(&object.data)) return put({c->c.x, c->c.y, c->r});
      return false;
    case param::kEllipse:
      if (const auto* e = std::get_if<EllipseData>(&object.data)) return put({e->c.x, e->c.y, e->a, e->b, e->angle});
      return false;
    default: return false;
  }
}

}  // namespace host
