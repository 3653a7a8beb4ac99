/*
 * Lists the segments and circles that belong to an owner, and reads where a text stands.
 * SegmentsOf and CirclesOf hand PartsOf a data type and a function that builds one record; PartsOf
 * finds the document, gathers the objects and drops those that hold other data.
 */
#include "host/api_model.h"
#include "hostapi/object_reads.h"

namespace dt {
namespace {

// The document holding the owner's parts: the owner's document, or the active one for 0.
host::Document* DocumentFor(reference owner) {
  if (owner == 0) return api::Docs().Active();
  const host::ObjectPlace place = api::Docs().Locate(api::ObjectRef(owner));
  // An owner still waiting in a group is not yet in a document's own list, so it counts as not
  // found and the answer is an empty list.
  return place && !place.group ? place.document : nullptr;
}

template <typename Data, typename Out, typename Fill>
std::vector<Out> PartsOf(reference owner, Fill fill) {
  std::vector<Out> out;
  host::Document* doc = DocumentFor(owner);
  if (!doc) return out;
  // 0 asks for the document's top-level objects; a macro's parts come from the index.
  std::vector<const host::Object*> objects;
  if (owner == 0) {
    for (const auto& o : doc->objects)
      if (!o.owner) objects.push_back(&o);
  } else {
    for (const host::Object* o : api::Docs().PartsInList(api::ObjectRef(owner), *doc)) objects.push_back(o);
  }
  for (const host::Object* o : objects) {
    if (const auto* d = std::get_if<Data>(&o->data)) out.push_back(fill(*o, *d));
  }
  return out;
}

}  // namespace

std::vector<SegmentOf> SegmentsOf(reference owner) {
  return PartsOf<host::SegmentData, SegmentOf>(owner, [](const host::Object& o, const host::SegmentData& s) {
    return SegmentOf{o.ref.value(), LineSegParam{s.a.x, s.a.y, s.b.x, s.b.y, static_cast<std::int16_t>(o.style)}};
  });
}

std::vector<CircleOf> CirclesOf(reference owner) {
  return PartsOf<host::CircleData, CircleOf>(owner, [](const host::Object& o, const host::CircleData& c) {
    return CircleOf{o.ref.value(), CircleParam{c.c.x, c.c.y, c.r, static_cast<std::int16_t>(o.style)}};
  });
}

bool TextPlace(reference text, double& x, double& y, double& angle) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(text));
  const auto* t = o ? std::get_if<host::TextData>(&o->data) : nullptr;
  // A refused reference leaves x, y and angle as the caller had them.
  if (!t) return false;
  x = t->p.x;
  y = t->p.y;
  angle = t->angle;
  return true;
}

}  // namespace dt
