#include <cmath>

#include "host/api_model.h"
#include "host/model/linear_dimension.h"
#include "hostapi/draw.h"

namespace dt {
namespace {

host::Item ToItem(const TextItem& item) { return {item.text, item.symbol, item.font.height100 / 100.0}; }

host::DimTextData ToModel(const DimText& text) {
  host::DimTextData d;
  d.userText = text.userText;
  d.diameterSign = text.diameterSign;
  for (const auto& i : text.items) d.items.push_back(ToItem(i));
  for (const auto& i : text.suffix) d.suffix.push_back(ToItem(i));
  for (const auto& i : text.below) d.below.push_back(ToItem(i));
  return d;
}

DimText FromModel(const host::DimTextData& d) {
  DimText text;
  text.userText = d.userText;
  text.diameterSign = d.diameterSign;
  auto item = [](const host::Item& i) {
    TextItem t;
    t.text = i.text;
    t.symbol = i.symbol;
    t.font.height100 = static_cast<std::int32_t>(std::lround(i.height * 100));
    t.font.widthFactor100 = 100;
    return t;
  };
  for (const auto& i : d.items) text.items.push_back(item(i));
  for (const auto& i : d.suffix) text.suffix.push_back(item(i));
  for (const auto& i : d.below) text.below.push_back(item(i));
  return text;
}

host::ArrowsData ToModel(const DimArrows& a) { return {a.first, a.second, a.outside, a.textPlacement}; }

host::Line ToModel(const TextLineParam& line) {
  host::Line l;
  l.flags = line.flags;
  for (const auto& i : line.items) l.items.push_back(ToItem(i));
  return l;
}

reference AddDimension(int type, host::DimensionData d) {
  host::Object o;
  o.type = type;
  o.style = 2;
  o.data = std::move(d);
  return api::Docs().Add(std::move(o)).value();
}

double ArcSpan(double a1, double a2, int dir) {
  double span = dir >= 0 ? a2 - a1 : a1 - a2;
  span = std::fmod(span, 360.0);
  if (span < 0) span += 360;
  return span;
}

// A size of the sheet (a dimension line's offset) given in a frame: turned and mirrored with it,
// never scaled.
host::Pt FrameTurn(const host::Transform& t, host::Pt v) {
  if (t.angle == 0 && !t.mirror) return v;
  const double a = t.angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
  const double x = t.mirror ? -v.x : v.x;
  return {x * c - v.y * s, x * s + v.y * c};
}

host::DimensionData* DimensionOf(reference dim) {
  host::Object* o = api::Docs().FindObject(api::ObjectRef(dim));
  return o ? std::get_if<host::DimensionData>(&o->data) : nullptr;
}

}  // namespace

reference LinDimension(const LinDimParam& param) {
  const host::Transform t = api::Current();
  host::DimensionData d;
  d.kind = host::DimKind::kLinear;
  d.p1 = t.Apply({param.p1.x, param.p1.y});
  d.p2 = t.Apply({param.p2.x, param.p2.y});
  d.orientation = param.orientation;
  // Horizontal and vertical are the frame's x and y, the offset a turn (and mirror) of the frame's
  // own: the dimension a turned frame makes is the one made unturned, turned.
  d.angle = t.ApplyAngle(0);
  const host::Pt offset = FrameTurn(t, {param.dx, param.dy});
  d.dx = offset.x;
  d.dy = offset.y;
  d.arrows = ToModel(param.arrows);
  d.text = ToModel(param.text);
  d.textHeight = param.font.height100 / 100.0;
  d.value = host::LinearDimensionValue(d);  // measured in the view, where the points now lie
  return AddDimension(LDIMENSION_OBJ, std::move(d));
}

reference AngDimension(const AngDimParam& param) {
  const host::Transform t = api::Current();
  host::DimensionData d;
  d.kind = host::DimKind::kAngular;
  d.centre = t.Apply({param.centre.x, param.centre.y});
  d.p1 = t.Apply({param.p1.x, param.p1.y});
  d.p2 = t.Apply({param.p2.x, param.p2.y});
  d.ang1 = t.ApplyAngle(param.ang1);
  d.ang2 = t.ApplyAngle(param.ang2);
  d.radius = param.radius;
  // A mirrored frame turns the other way round: the same angle is measured.
  d.direction = t.ApplyTurn(param.direction);
  d.arrows = ToModel(param.arrows);
  d.text = ToModel(param.text);
  d.textHeight = param.font.height100 / 100.0;
  d.value = ArcSpan(d.ang1, d.ang2, d.direction);
  return AddDimension(ADIMENSION_OBJ, std::move(d));
}

namespace {

reference CircleDimension(int type, host::DimKind kind, const RadDimParam& param, double factor) {
  const host::Transform t = api::Current();
  if (!(param.radius > 0)) return 0;
  host::DimensionData d;
  d.kind = kind;
  d.centre = t.Apply({param.centre.x, param.centre.y});
  d.radius = t.ApplyLength(param.radius);
  d.angle = t.ApplyAngle(param.angle);
  d.arrows = ToModel(param.arrows);
  d.text = ToModel(param.text);
  d.textHeight = param.font.height100 / 100.0;
  d.value = param.radius * factor;
  return AddDimension(type, std::move(d));
}

}  // namespace

reference RadDimension(const RadDimParam& param) {
  return CircleDimension(RDIMENSION_OBJ, host::DimKind::kRadial, param, 1);
}

reference DiamDimension(const RadDimParam& param) {
  return CircleDimension(DDIMENSION_OBJ, host::DimKind::kDiametral, param, 2);
}

reference ArcDimension(const ArcDimParam& param) {
  const host::Transform t = api::Current();
  if (!(param.radius > 0)) return 0;
  host::DimensionData d;
  d.kind = host::DimKind::kArc;
  d.centre = t.Apply({param.centre.x, param.centre.y});
  d.p1 = t.Apply({param.p1.x, param.p1.y});
  d.p2 = t.Apply({param.p2.x, param.p2.y});
  d.radius = t.ApplyLength(param.radius);
  d.dx = param.offset;
  d.text = ToModel(param.text);
  d.textHeight = param.font.height100 / 100.0;
  const double a1 = std::atan2(param.p1.y - param.centre.y, param.p1.x - param.centre.x) * 180 / M_PI;
  const double a2 = std::atan2(param.p2.y - param.centre.y, param.p2.x - param.centre.x) * 180 / M_PI;
  d.ang1 = t.ApplyAngle(a1);
  d.ang2 = t.ApplyAngle(a2);
  d.direction = t.ApplyTurn(1);
  d.value = param.radius * ArcSpan(a1, a2, 1) * M_PI / 180;
  return AddDimension(ARCDIMENSION_OBJ, std::move(d));
}

reference Leader(const LeaderParam& param) {
  const host::Transform t = api::Current();
  host::LeaderData d;
  d.origin = t.Apply({param.origin.x, param.origin.y});
  for (const auto& p : param.points) d.points.push_back(t.Apply({p.x, p.y}));
  d.arrowType = param.arrowType;
  d.shelfDirection = param.shelfDirection >= 0 ? 1 : -1;
  for (const auto& l : param.textOnShelf) d.onShelf.push_back(ToModel(l));
  for (const auto& l : param.textUnderShelf) d.underShelf.push_back(ToModel(l));
  for (const auto& b : param.branches) d.branches.push_back(t.Apply({b.x, b.y}));
  host::Object o;
  o.type = LEADER_OBJ;
  o.style = 2;
  o.data = std::move(d);
  return api::Docs().Add(std::move(o)).value();
}

bool GetLeaderParam(reference leader, LeaderParam& param) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(leader));
  const auto* d = o ? std::get_if<host::LeaderData>(&o->data) : nullptr;
  if (!d) return false;
  param = {};
  param.origin = {d->origin.x, d->origin.y};
  for (const auto& p : d->points) param.points.push_back({p.x, p.y});
  for (const auto& b : d->branches) param.branches.push_back({b.x, b.y});
  param.arrowType = d->arrowType;
  param.shelfDirection = d->shelfDirection;
  auto line = [](const host::Line& l) {
    TextLineParam t;
    t.flags = l.flags;
    for (const auto& i : l.items) {
      TextItem item;
      item.text = i.text;
      item.symbol = i.symbol;
      item.font.height100 = static_cast<std::int32_t>(std::lround(i.height * 100));
      item.font.widthFactor100 = 100;
      t.items.push_back(item);
    }
    return t;
  };
  for (const auto& l : d->onShelf) param.textOnShelf.push_back(line(l));
  for (const auto& l : d->underShelf) param.textUnderShelf.push_back(line(l));
  return true;
}

bool GetLinDimParam(reference dim, LinDimParam& param) {
  const host::DimensionData* d = DimensionOf(dim);
  if (!d || d->kind != host::DimKind::kLinear) return false;
  param = {};
  param.p1 = {d->p1.x, d->p1.y};
  param.p2 = {d->p2.x, d->p2.y};
  param.orientation = d->orientation;
  param.dx = d->dx;
  param.dy = d->dy;
  param.arrows = {d->arrows.first, d->arrows.second, d->arrows.outside, d->arrows.textPlacement};
  param.text = FromModel(d->text);
  param.font.height100 = static_cast<std::int32_t>(std::lround(d->textHeight * 100));
  return true;
}

bool SetLinDimParam(reference dim, const LinDimParam& param) {
  host::DimensionData* d = DimensionOf(dim);
  if (!d || d->kind != host::DimKind::kLinear) return false;
  // Points are given in view coordinates here: what GetLinDimParam returned.
  d->p1 = {param.p1.x, param.p1.y};
  d->p2 = {param.p2.x, param.p2.y};
  d->orientation = param.orientation;
  d->dx = param.dx;
  d->dy = param.dy;
  d->arrows = ToModel(param.arrows);
  d->text = ToModel(param.text);
  d->textHeight = param.font.height100 / 100.0;
  d->value = host::LinearDimensionValue(*d);
  return true;
}

double DimensionValue(reference dim) {
  const host::DimensionData* d = DimensionOf(dim);
  return d ? d->value : 0;
}

reference ViewSign(double x, double y, double angle, int kind, const std::string& text) {
  const host::Transform t = api::Current();
  host::Object o;
  o.type = SIGN_OBJ;
  o.style = 2;
  o.data = host::SignData{t.Apply({x, y}), t.ApplyAngle(angle), kind, text};
  return api::Docs().Add(std::move(o)).value();
}

}  // namespace dt
