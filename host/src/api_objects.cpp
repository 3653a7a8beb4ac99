#include <algorithm>
#include <cstring>

#include "host_state.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "platform/codepage.h"

namespace dt {
namespace {

using host::State;

host::Group* GroupOf(reference group) { return State::Get().FindGroup(group); }

host::MacroData* MacroOf(reference macro) {
  host::Object* o = State::Get().FindObject(macro);
  return o ? std::get_if<host::MacroData>(&o->data) : nullptr;
}

}  // namespace

reference NewGroup(int temporary) {
  auto& state = State::Get();
  if (!state.Active()) return 0;
  host::Group g;
  g.ref = state.NewRef();
  g.document = state.active;
  g.temporary = temporary != 0;
  auto [it, inserted] = state.groups.emplace(g.ref, std::move(g));
  state.openGroups.push_back(&it->second);
  return it->first;
}

reference EndGroup() {
  auto& state = State::Get();
  if (state.openGroups.empty()) return 0;
  const reference ref = state.openGroups.back()->ref;
  state.openGroups.pop_back();
  return ref;
}

bool StoreTmpGroup(reference group) {
  auto& state = State::Get();
  host::Group* g = GroupOf(group);
  host::Document* doc = g ? state.FindDocument(g->document) : nullptr;
  if (!g || !doc || !g->temporary) return false;
  for (auto& o : g->pending) doc->objects.push_back(std::move(o));
  g->pending.clear();
  g->temporary = false;
  return true;
}

bool ClearGroup(reference group) {
  auto& state = State::Get();
  host::Group* g = GroupOf(group);
  if (!g) return false;
  std::erase(state.openGroups, g);
  state.groups.erase(group);
  return true;
}

bool DeleteGroup(reference group) {
  auto& state = State::Get();
  host::Group* g = GroupOf(group);
  if (!g) return false;
  host::Document* doc = state.FindDocument(g->document);
  if (doc) {
    // Remove takes each object out of every group, this one included: walk a copy.
    const std::vector<reference> objects = g->objects;
    for (reference o : objects) state.Remove(*doc, o);
  }
  return ClearGroup(group);
}

bool AddObjGroup(reference group, reference object) {
  host::Group* g = GroupOf(group);
  if (!g || !State::Get().FindObject(object)) return false;
  if (std::find(g->objects.begin(), g->objects.end(), object) == g->objects.end()) g->objects.push_back(object);
  return true;
}

std::vector<reference> GroupObjects(reference group) {
  host::Group* g = GroupOf(group);
  return g ? g->objects : std::vector<reference>{};
}

bool Macro(int /*type*/) {
  auto& state = State::Get();
  if (!state.Active()) return false;
  host::Object o;
  o.type = MACRO_OBJ;
  o.data = host::MacroData{};
  const reference ref = state.Add(std::move(o));
  host::OpenObject open;
  open.type = MACRO_OBJ;
  open.macro = ref;
  state.openObjects.push_back(open);
  return ref != 0;
}

reference EndObj() {
  auto& state = State::Get();
  if (state.openObjects.empty()) return 0;
  host::OpenObject open = std::move(state.openObjects.back());
  state.openObjects.pop_back();
  if (open.type == MACRO_OBJ) return open.macro;
  host::Object o;
  o.type = open.type;
  o.style = open.style;
  if (open.type == HATCH_OBJ) {
    if (open.hatch.boundary.empty()) return 0;
    o.data = std::move(open.hatch);
  } else {
    if (open.curve.points.size() < 2) return 0;
    o.data = std::move(open.curve);
  }
  return state.Add(std::move(o));
}

bool SetMacroParam(reference macro, const void* block, int size, const std::string& library,
                   const std::string& title, int command) {
  host::MacroData* m = MacroOf(macro);
  if (!m || size < 0 || (size > 0 && !block)) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  m->params.assign(bytes, bytes + size);
  m->library = library;
  m->title = title;
  m->command = command;
  return true;
}

int GetMacroParam(reference macro, void* block, int size) {
  host::MacroData* m = MacroOf(macro);
  if (!m || !block || size <= 0 || m->params.empty()) return 0;
  const int n = std::min<int>(size, static_cast<int>(m->params.size()));
  std::memcpy(block, m->params.data(), n);
  return n;
}

int GetMacroParamSize(reference macro) {
  host::MacroData* m = MacroOf(macro);
  return m ? static_cast<int>(m->params.size()) : 0;
}

bool GetMacroLibrary(reference macro, std::string& library, std::string& title, int& command) {
  host::MacroData* m = MacroOf(macro);
  if (!m) return false;
  library = m->library;
  title = m->title;
  command = m->command;
  return true;
}

bool SetMacroPlacement(reference macro, double x, double y, double angle) {
  host::MacroData* m = MacroOf(macro);
  if (!m) return false;
  m->placement = {x, y};
  m->angle = angle;
  return true;
}

bool GetMacroPlacement(reference macro, double& x, double& y, double& angle) {
  host::MacroData* m = MacroOf(macro);
  if (!m) return false;
  x = m->placement.x;
  y = m->placement.y;
  angle = m->angle;
  return true;
}

bool Mtr(double x, double y, double angle, double scale) {
  if (!(scale > 0)) return false;
  State::Get().transforms.push_back({x, y, angle, scale});
  return true;
}

bool DeleteMtr() {
  auto& t = State::Get().transforms;
  if (t.empty()) return false;
  t.pop_back();
  return true;
}

MathPoint PointToSheet(double x, double y) {
  const host::Pt p = State::Get().Current().Apply({x, y});
  return {p.x, p.y};
}

bool ExistObj(reference object) {
  auto& state = State::Get();
  if (state.FindObject(object)) return true;
  if (state.FindDocument(object)) return true;
  host::Document* doc = state.DocumentOf(object);
  return doc != nullptr;
}

bool DeleteObj(reference object) {
  auto& state = State::Get();
  if (state.Delete(object)) return true;
  host::Document* doc = state.DocumentOf(object);
  if (!doc) return false;
  if (doc->technicalDemand && doc->technicalDemand->ref == object) {
    doc->technicalDemand.reset();
    return true;
  }
  auto view = std::find_if(doc->views.begin(), doc->views.end(), [&](const host::View& v) { return v.ref == object; });
  if (view != doc->views.end() && view->number != 0) {
    // A view goes with everything drawn in it.
    std::vector<reference> inView;
    for (const auto& o : doc->objects) {
      if (o.view == object && o.owner == 0) inView.push_back(o.ref);
    }
    for (reference o : inView) state.Remove(*doc, o);
    if (doc->currentView == object) doc->currentView = doc->views.front().ref;
    doc->views.erase(view);
    return true;
  }
  return false;
}

bool LightObj(reference object, int /*on*/) { return State::Get().FindObject(object) != nullptr; }

bool MoveObj(reference object, double dx, double dy) {
  auto& state = State::Get();
  host::Document* doc = nullptr;
  host::Object* root = state.FindObject(object, &doc);
  if (!root) return false;
  auto shift = [&](host::Pt& p) {
    p.x += dx;
    p.y += dy;
  };
  auto move = [&](host::Object& o) {
    std::visit(
        [&](auto& d) {
          using T = std::decay_t<decltype(d)>;
          if constexpr (std::is_same_v<T, host::SegmentData>) {
            shift(d.a);
            shift(d.b);
          } else if constexpr (std::is_same_v<T, host::CircleData> || std::is_same_v<T, host::ArcData> ||
                               std::is_same_v<T, host::EllipseData>) {
            shift(d.c);
          } else if constexpr (std::is_same_v<T, host::CurveData>) {
            for (auto& p : d.points) shift(p);
          } else if constexpr (std::is_same_v<T, host::PointData> || std::is_same_v<T, host::AuxLineData> ||
                               std::is_same_v<T, host::TextData> || std::is_same_v<T, host::SignData>) {
            shift(d.p);
          } else if constexpr (std::is_same_v<T, host::HatchData>) {
            shift(d.origin);
            for (auto& b : d.boundary) {
              shift(b.segment.a);
              shift(b.segment.b);
              shift(b.arc.c);
              shift(b.circle.c);
            }
          } else if constexpr (std::is_same_v<T, host::DimensionData>) {
            shift(d.p1);
            shift(d.p2);
            shift(d.centre);
          } else if constexpr (std::is_same_v<T, host::LeaderData>) {
            shift(d.origin);
            for (auto& p : d.points) shift(p);
          } else if constexpr (std::is_same_v<T, host::MacroData>) {
            shift(d.placement);
          }
        },
        o.data);
  };
  move(*root);
  if (doc) {
    std::vector<reference> parts{object};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (auto& o : doc->objects) {
        if (o.owner == parts[i]) {
          move(o);
          parts.push_back(o.ref);
        }
      }
    }
  }
  return true;
}

int ObjectType(reference object) {
  auto& state = State::Get();
  if (const host::Object* o = state.FindObject(object)) return o->type;
  host::Document* doc = state.DocumentOf(object);
  if (!doc) return 0;
  if (doc->FindView(object)) return VIEW_OBJ;
  if (doc->technicalDemand && doc->technicalDemand->ref == object) return TECHNICAL_DEMAND_OBJ;
  return 0;
}

int GetObjParam(reference object, void* buffer, int size, int kind) {
  auto& state = State::Get();
  if (!buffer) return 0;
  if (kind == -1) {
    host::Document* doc = state.FindDocument(object);
    if (!doc || size < static_cast<int>(sizeof(DocumentRecord))) return 0;
    DocumentRecord r;
    ZeroRecord(r);
    r.hidden = doc->hidden ? 1 : 0;
    r.type = static_cast<std::uint8_t>(doc->type);
    platform::PutFixedCp1251(r.fileName, sizeof r.fileName, doc->path);
    r.sheet = doc->sheet;
    std::memcpy(buffer, &r, sizeof r);
    return doc->type;
  }
  if (host::Document* doc = state.DocumentOf(object); doc && doc->FindView(object)) {
    if (size < static_cast<int>(sizeof(ViewRecord))) return 0;
    ViewRecord r;
    if (!GetViewParam(object, r)) return 0;
    std::memcpy(buffer, &r, sizeof r);
    return VIEW_OBJ;
  }
  const host::Object* o = state.FindObject(object);
  if (!o) return 0;
  if (const auto* s = std::get_if<host::SegmentData>(&o->data); s && size >= static_cast<int>(sizeof(LineSegParam))) {
    LineSegParam p{s->a.x, s->a.y, s->b.x, s->b.y, static_cast<std::int16_t>(o->style)};
    std::memcpy(buffer, &p, sizeof p);
  } else if (const auto* c = std::get_if<host::CircleData>(&o->data);
             c && size >= static_cast<int>(sizeof(CircleParam))) {
    CircleParam p{c->c.x, c->c.y, c->r, static_cast<std::int16_t>(o->style)};
    std::memcpy(buffer, &p, sizeof p);
  } else if (const auto* a = std::get_if<host::ArcData>(&o->data); a && size >= static_cast<int>(sizeof(ArcParam))) {
    ArcParam p{a->c.x, a->c.y, a->r, a->a1, a->a2, static_cast<std::int8_t>(a->dir),
               static_cast<std::int16_t>(o->style)};
    std::memcpy(buffer, &p, sizeof p);
  } else if (const auto* pt = std::get_if<host::PointData>(&o->data);
             pt && size >= static_cast<int>(sizeof(PointParam))) {
    PointParam p{pt->p.x, pt->p.y, static_cast<std::int16_t>(o->style)};
    std::memcpy(buffer, &p, sizeof p);
  }
  return o->type;
}

bool SetObjParam(reference object, const void* buffer, int size, int kind) {
  auto& state = State::Get();
  if (!buffer) return false;
  if (kind == -1) {
    host::Document* doc = state.FindDocument(object);
    if (!doc || size < static_cast<int>(sizeof(DocumentRecord))) return false;
    DocumentRecord r;
    std::memcpy(&r, buffer, sizeof r);
    if (r.type != doc->type) return false;  // a document does not change its kind
    doc->sheet = r.sheet;
    return true;
  }
  if (host::Document* doc = state.DocumentOf(object); doc && doc->FindView(object)) {
    if (size < static_cast<int>(sizeof(ViewRecord))) return false;
    ViewRecord r;
    std::memcpy(&r, buffer, sizeof r);
    return SetViewParam(object, r);
  }
  host::Object* o = state.FindObject(object);
  if (!o) return false;
  if (auto* s = std::get_if<host::SegmentData>(&o->data); s && size >= static_cast<int>(sizeof(LineSegParam))) {
    LineSegParam p;
    std::memcpy(&p, buffer, sizeof p);
    *s = {{p.x1, p.y1}, {p.x2, p.y2}};
    o->style = p.style;
    return true;
  }
  if (auto* c = std::get_if<host::CircleData>(&o->data); c && size >= static_cast<int>(sizeof(CircleParam))) {
    CircleParam p;
    std::memcpy(&p, buffer, sizeof p);
    if (!(p.rad > 0)) return false;
    *c = {{p.xc, p.yc}, p.rad};
    o->style = p.style;
    return true;
  }
  if (auto* a = std::get_if<host::ArcData>(&o->data); a && size >= static_cast<int>(sizeof(ArcParam))) {
    ArcParam p;
    std::memcpy(&p, buffer, sizeof p);
    if (!(p.rad > 0)) return false;
    *a = {{p.xc, p.yc}, p.rad, p.ang1, p.ang2, p.dir >= 0 ? 1 : -1};
    o->style = p.style;
    return true;
  }
  if (auto* pt = std::get_if<host::PointData>(&o->data); pt && size >= static_cast<int>(sizeof(PointParam))) {
    PointParam p;
    std::memcpy(&p, buffer, sizeof p);
    pt->p = {p.x, p.y};
    o->style = p.style;
    return true;
  }
  return false;
}

reference CreateIterator(int type, reference owner) {
  auto& state = State::Get();
  host::Document* doc = state.Active();
  if (!doc) return 0;
  host::Iterator it;
  if (type == VIEW_OBJ) {
    for (const auto& v : doc->views) it.items.push_back(v.ref);
  } else if (host::Group* g = GroupOf(owner)) {
    for (reference r : g->objects) {
      const host::Object* o = state.FindObject(r);
      if (o && (type == ALL_OBJ || o->type == type)) it.items.push_back(r);
    }
  } else {
    const bool byView = owner != 0 && doc->FindView(owner);
    const bool byMacro = owner != 0 && !byView;
    for (const auto& o : doc->objects) {
      if (byMacro ? o.owner != owner : o.owner != 0) continue;
      if (byView && o.view != owner) continue;
      if (type == ALL_OBJ || o.type == type) it.items.push_back(o.ref);
    }
  }
  const reference ref = state.NewRef();
  state.iterators[ref] = std::move(it);
  return ref;
}

reference MoveIterator(reference iterator, int step) {
  // Objects deleted since the iterator was made are skipped.
  return State::Get().StepIterator(iterator, step, [](reference r) { return ExistObj(r); });
}

bool DeleteIterator(reference iterator) { return State::Get().iterators.erase(iterator) > 0; }

reference MakeViewObject(reference group, double x, double y, double x0, double y0, double scale, double angle) {
  auto& state = State::Get();
  host::Group* g = GroupOf(group);
  host::Document* doc = g ? state.FindDocument(g->document) : nullptr;
  if (!g || !doc) return 0;
  host::Object view;
  view.ref = state.NewRef();
  view.type = MACRO_OBJ;
  host::MacroData m;
  m.title = "view";
  m.placement = {x + x0, y + y0};
  m.angle = angle;
  m.command = static_cast<int>(scale * 1000);
  view.data = std::move(m);
  view.view = doc->currentView;
  doc->objects.push_back(view);
  // The group's objects already carry the view's placement; they become parts of the view object.
  auto adopt = [&](host::Object o) {
    if (o.owner == 0) o.owner = view.ref;
    doc->objects.push_back(std::move(o));
  };
  for (auto& o : g->pending) adopt(std::move(o));
  g->pending.clear();
  for (reference r : g->objects) {
    if (host::Object* o = doc->Find(r); o && o->owner == 0) o->owner = view.ref;
  }
  return view.ref;
}

}  // namespace dt
