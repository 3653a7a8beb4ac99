/*
 * Turns a 3D part into JSON and back: one function writes the part's texts and its entities in
 * vector order, the other rebuilds them, entity by entity, from a reader. Each kind of entity data
 * has a key of its own ("plane", "sketch", "loft", "feature", "section"), and that key is what
 * tells the reading side which struct to build. A new kind therefore needs a branch on both sides.
 */
#include "host/persist/part_json.h"

#include "host/part3d/part_geometry.h"

namespace host::persist {
namespace {

void WriteVec(JsonWriter& w, const Vec3& p) {
  w.BeginArray();
  w.Number(p.x);
  w.Number(p.y);
  w.Number(p.z);
  w.EndArray();
}

// Used for a section's curves, whose points are triples; a sketch's curves lie in its plane and
// have a lambda of their own that writes x and y alone.
void WriteSpaceCurve(JsonWriter& w, const SpaceCurve& c) {
  w.BeginObject();
  w.Key("closed").Bool(c.closed);
  w.Key("points").List(c.points, WriteVec);
  w.EndObject();
}

Vec3 VecFromJson(const Reader& r) {
  // The size is checked before the three elements are taken, so [1, 2] and [1, 2, 3, 4] are both
  // refused.
  if (r.ArraySize() != 3) r.Fail("a point in space has three numbers");
  return {r.At(0).Number(), r.At(1).Number(), r.At(2).Number()};
}

// Keeps the order and any duplicates of the list, and does not check that an entity with such an
// id exists.
std::vector<int> IdsFromJson(const Reader& r) {
  std::vector<int> ids;
  for (std::size_t i = 0, n = r.ArraySize(); i < n; ++i) ids.push_back(r.At(i).Int());
  return ids;
}

}  // namespace

void WritePart(JsonWriter& w, const Part3D& part) {
  w.BeginObject();
  w.Key("author").String(part.author);
  w.Key("comment").String(part.comment);
  w.Key("entities").List(part.entities, [&part](JsonWriter& out, const PartEntity& e) {
    out.BeginObject();
    out.Key("colour").Int(e.colour);
    out.Key("created").Bool(e.created);
    // Members in name order: the definition's key falls between the others.
    const auto definition = [&] {
      if (const auto* plane = std::get_if<PartPlane>(&e.data)) {
        out.Key("plane").BeginObject();
        out.Key("base").Int(plane->base);
        out.Key("direction").Bool(plane->direction);
        out.Key("flag").Bool(plane->flag);
        out.Key("from").Int(plane->from);
        out.Key("offset").Number(plane->offset);
        out.EndObject();
      } else if (const auto* sketch = std::get_if<PartSketch>(&e.data)) {
        out.Key("sketch").BeginObject();
        out.Key("angle").Number(sketch->angle);
        out.Key("curves").List(sketch->curves, [](JsonWriter& o, const SketchCurve& c) {
          o.BeginObject();
          o.Key("closed").Bool(c.closed);
          o.Key("points").List(c.points, [](JsonWriter& p, const Pt& pt) { p.Point(pt.x, pt.y); });
          o.EndObject();
        });
        out.Key("plane").Int(sketch->plane);
        out.EndObject();
      } else if (const auto* loft = std::get_if<PartLoft>(&e.data)) {
        out.Key("loft").BeginObject();
        out.Key("profiles").List(loft->profiles,
                                 [](JsonWriter& o, const std::vector<Vec3>& profile) { o.List(profile, WriteVec); });
        out.Key("sketches").List(loft->sketches, [](JsonWriter& o, int id) { o.Int(id); });
        out.EndObject();
      } else if (const auto* feature = std::get_if<PartSketchFeature>(&e.data)) {
        out.Key("feature").BeginObject();
        out.Key("flag").Bool(feature->flag);
        out.Key("sketch").Int(feature->sketch);
        out.EndObject();
      } else if (const auto* section = std::get_if<PartSection>(&e.data)) {
        out.Key("section").BeginObject();
        // SectionOf gets the whole part, not just this entity, hence the capture of part. An
        // entity that is not created gets an empty list, so the key is there either way.
        out.Key("curves").List(e.created ? part_geometry::SectionOf(part, *section) : std::vector<SpaceCurve>{},
                               WriteSpaceCurve);
        out.Key("direction").Bool(section->direction);
        out.Key("plane").Int(section->plane);
        out.EndObject();
      }
    };
    // The three calls exclude one another, so a definition is written once: "feature" sorts
    // between "created" and "id", "loft" between "id" and "name", and "plane", "section" and
    // "sketch" between "name" and "type". A new kind has to be called where its key sorts.
    if (std::holds_alternative<PartSketchFeature>(e.data)) definition();
    out.Key("id").Int(e.id);
    if (std::holds_alternative<PartLoft>(e.data)) definition();
    out.Key("name").String(e.name);
    if (!std::holds_alternative<PartSketchFeature>(e.data) && !std::holds_alternative<PartLoft>(e.data))
      definition();
    out.Key("type").Int(e.type);
    out.EndObject();
  });
  w.EndObject();
}

Part3D PartFromJson(const Reader& r) {
  Part3D part;
  part.author = r["author"].Text();
  part.comment = r["comment"].Text();
  const Reader entities = r["entities"];
  for (std::size_t i = 0, n = entities.ArraySize(); i < n; ++i) {
    const Reader er = entities.At(i);
    PartEntity e;
    e.id = er["id"].Int();
    // The first id is compared with 0, so ids start at 1 or above and rise strictly: 1, 4, 7
    // passes, while in 1, 4, 4 the third fails. WritePart neither sorts nor checks, so a part must
    // hold its entities in this order to be read back.
    if (e.id <= (part.entities.empty() ? 0 : part.entities.back().id)) er["id"].Fail("entity ids must ascend");
    e.type = er["type"].Int();
    e.name = er["name"].Text();
    e.colour = er["colour"].Int();
    e.created = er["created"].Bool();
    if (er.Has("plane")) {
      const Reader p = er["plane"];
      // The values go in by position, in the struct's field order and not the order of the keys in
      // the file. Two swapped ints or bools would still compile.
      e.data = PartPlane{p["base"].Int(), p["from"].Int(), p["offset"].Number(), p["direction"].Bool(),
                         p["flag"].Bool()};
    } else if (er.Has("sketch")) {
      const Reader s = er["sketch"];
      PartSketch sketch;
      sketch.plane = s["plane"].Int();
      sketch.angle = s["angle"].Number();
      const Reader curves = s["curves"];
      for (std::size_t k = 0, m = curves.ArraySize(); k < m; ++k) {
        SketchCurve c;
        c.closed = curves.At(k)["closed"].Bool();
        const Reader pts = curves.At(k)["points"];
        for (std::size_t q = 0, np = pts.ArraySize(); q < np; ++q) c.points.push_back(pts.At(q).Point());
        sketch.curves.push_back(std::move(c));
      }
      e.data = std::move(sketch);
    } else if (er.Has("loft")) {
      const Reader l = er["loft"];
      PartLoft loft;
      loft.sketches = IdsFromJson(l["sketches"]);
      const Reader profiles = l["profiles"];
      for (std::size_t k = 0, m = profiles.ArraySize(); k < m; ++k) {
        // The reference stays valid because the outer vector does not grow while this profile is
        // filled. An empty profile keeps its place in the list.
        std::vector<Vec3>& profile = loft.profiles.emplace_back();
        const Reader pts = profiles.At(k);
        for (std::size_t q = 0, np = pts.ArraySize(); q < np; ++q) profile.push_back(VecFromJson(pts.At(q)));
      }
      e.data = std::move(loft);
    } else if (er.Has("feature")) {
      const Reader f = er["feature"];
      e.data = PartSketchFeature{f["sketch"].Int(), f["flag"].Bool()};
    } else if (er.Has("section")) {
      const Reader s = er["section"];
      e.data = PartSection{s["plane"].Int(), s["direction"].Bool()};
    } else {
      // Also reached by an entity whose data matched no branch when written, since WritePart then
      // puts out no definition key.
      er.Fail("an entity without a definition");
    }
    // Comes last because the id check of the next round looks at the back of this vector.
    part.entities.push_back(std::move(e));
  }
  return part;
}

}  // namespace host::persist
