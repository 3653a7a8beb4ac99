/*
 * Puts the automation interfaces of a 3D part's entities over the host's part model. The objects
 * keep no entity data of their own: each holds a document and an entity id and looks the entity up
 * again on every call, so one whose entity is gone answers null, zero, -1 or false instead of
 * failing. An entity hands out the definition object for its type, the definition writes into the
 * same entity, and Create then checks that the data suffices and marks the entity created. A
 * sketch gets its curves through a temporary hidden 2D document that lives from BeginEdit to
 * EndEdit.
 */
#include "host/automation/part_entities.h"

#include <cmath>

#include "host/api_model.h"
#include "hostapi/documents.h"
#include "host/part3d/part_geometry.h"
#include "ui/driver.h"

namespace dt::automation {

IAppearance::~IAppearance() = default;
IFace::~IFace() = default;
IEntityDefinition::~IEntityDefinition() = default;
ISketchCollection::~ISketchCollection() = default;
IEntity::~IEntity() = default;

}  // namespace dt::automation

namespace host::part_objects {

// The pointer leads into the document itself, so it holds only while that document stays open;
// callers ask anew rather than keep it.
Part3D* PartOf(dt::reference document) {
  Document* doc = dt::api::Docs().Find(dt::api::DocumentRef(document));
  return doc && doc->type == dt::kDocPart3D && doc->part ? &*doc->part : nullptr;
}

void Trace(const std::string& text) { ui::TheDriver().Trace("3D part: " + text); }

namespace {

using namespace dt::automation;

class Entity;

// The entity another automation object names, when it is one of the same part.
const Entity* SamePart(const IEntity& other, dt::reference document);

class Appearance final : public IAppearance {
 public:
  explicit Appearance(EntityPlace place) : place_(place) {}
  void SetColour(std::int32_t colour) override {
    if (PartEntity* e = place_.Get()) e->colour = colour;
  }
  // -1 stands for an entity that is gone.
  std::int32_t Colour() const override {
    const PartEntity* e = place_.Get();
    return e ? e->colour : -1;
  }

 private:
  EntityPlace place_;
};

class Entity final : public IEntity {
 public:
  explicit Entity(EntityPlace place) : place_(place) {}
  const EntityPlace& Place() const { return place_; }
  // Goes by the kind of data the entity holds, not by its type number, so every entity with plane
  // data can serve as a plane.
  bool IsPlane() const { return place_.Data<PartPlane>() != nullptr; }
  bool IsSketch() const { return place_.Data<PartSketch>() != nullptr; }

  int EntityType() const override {
    const PartEntity* e = place_.Get();
    return e ? e->type : 0;
  }
  std::shared_ptr<IEntityDefinition> Definition() override;
  // Works once per entity: a second call answers false. The check comes before the mark, so a
  // refused entity stays uncreated and can be tried again when its definition has been filled in.
  bool Create() override {
    PartEntity* e = place_.Get();
    if (!e || e->created || !Complete(*e)) return false;
    e->created = true;
    if (const auto* loft = std::get_if<PartLoft>(&e->data)) {
      Trace("loft " + std::to_string(e->id) + " through " + std::to_string(loft->profiles.size()) + " profiles of " +
            std::to_string(loft->profiles.front().size()) + " points");
    }
    return true;
  }
  // Runs the same check as Create on an entity already created, which for a loft builds its
  // profiles again. A failure is only answered: the entity stays marked as created.
  bool Update() override {
    PartEntity* e = place_.Get();
    return e && e->created && Complete(*e);
  }
  // Only planes have this flag; on other entities the call does nothing.
  void SetFlag(bool flag) override {
    if (auto* plane = place_.Data<PartPlane>()) plane->flag = flag;
  }
  void SetName(const std::string& name) override {
    if (PartEntity* e = place_.Get()) e->name = name;
  }
  std::string Name() const override {
    const PartEntity* e = place_.Get();
    return e ? e->name : std::string();
  }
  std::shared_ptr<IAppearance> Appearance() override {
    // The word class is needed here: inside Entity the plain name means this method, not the type.
    return place_.Get() ? std::make_shared<class Appearance>(place_) : nullptr;
  }

 private:
  // Whether the definition makes an entity; a loft takes its profiles here.
  bool Complete(PartEntity& e) const {
    // Dereferenced without a test because both callers have just got the entity through the same
    // place, which needs the part to be there.
    const Part3D& part = *PartOf(place_.document);
    if (std::holds_alternative<PartPlane>(e.data)) return part_geometry::PlaneOf(part, e.id).has_value();
    // A sketch is complete once its plane can be worked out; it may still have no curves.
    if (auto* sketch = std::get_if<PartSketch>(&e.data)) return part_geometry::PlaneOf(part, sketch->plane).has_value();
    if (auto* loft = std::get_if<PartLoft>(&e.data)) {
      // Besides testing, this fills the loft's profiles, which is why the entity comes in as
      // non-const.
      if (part_geometry::BuildLoftProfiles(part, *loft)) return true;
      Trace("loft " + std::to_string(e.id) + " refused: its sketches make no profiles of one point count");
      return false;
    }
    if (auto* feature = std::get_if<PartSketchFeature>(&e.data)) {
      // The sketch was checked when it was set, but only its id was kept, so it is looked up again
      // here.
      const PartEntity* s = part.Find(feature->sketch);
      return s && std::holds_alternative<PartSketch>(s->data);
    }
    if (auto* section = std::get_if<PartSection>(&e.data)) return part_geometry::PlaneOf(part, section->plane).has_value();
    return false;
  }

  EntityPlace place_;
};

const Entity* SamePart(const IEntity& other, dt::reference document) {
  // The cast refuses objects of another implementation. Documents must match because definitions
  // store bare ids: id 7 of another document would be looked up in this part and mean a different
  // entity or none.
  const auto* e = dynamic_cast<const Entity*>(&other);
  return e && e->Place().document == document && e->Place().Get() ? e : nullptr;
}

// Edits one sketch. The entity's editing field is 0 outside an edit and otherwise names the
// temporary document, so the state is shared by all definition objects of the same sketch.
class SketchDefinition final : public ISketchDefinition {
 public:
  explicit SketchDefinition(EntityPlace place) : place_(place) {}
  int EntityType() const override { return part3d::kSketch; }
  bool SetPlane(const IEntity& plane) override {
    const Entity* e = SamePart(plane, place_.document);
    PartSketch* sketch = place_.Data<PartSketch>();
    if (!e || !e->IsPlane() || !sketch) return false;
    sketch->plane = e->Place().id;
    return true;
  }
  void SetAngle(double angle) override {
    if (PartSketch* sketch = place_.Data<PartSketch>()) sketch->angle = angle;
  }
  double Angle() const override {
    const PartSketch* sketch = place_.Data<PartSketch>();
    return sketch ? sketch->angle : 0;
  }
  // Starts an edit and answers its 2D document; null when one is already running or no document
  // could be made. Each successful call needs an EndEdit to bring the curves back.
  std::shared_ptr<IDocument2D> BeginEdit() override {
    PartSketch* sketch = place_.Data<PartSketch>();
    if (!sketch || sketch->editing != 0) return nullptr;
    // Read before the new document is created, so that EndEdit can return to the document that was
    // active until then.
    const dt::reference before = dt::api::Docs().ActiveRef().value();
    dt::DocumentRecord record;
    dt::ZeroRecord(record);
    record.type = dt::kDocFragment;
    record.hidden = 1;
    const dt::reference editing = dt::CreateDocument(record);
    if (editing == 0) return nullptr;
    sketch->editing = editing;
    sketch->returnTo = before;
    // The curves of the last edit are drawn again, so that EndEdit, which replaces the whole list,
    // keeps them. A segment kept as two points comes back as an open polyline.
    for (const SketchCurve& c : sketch->curves) AddPolyline(c.points, c.closed);
    return CreateDraftonObject()->DocumentOf(editing);
  }
  bool EndEdit() override {
    PartSketch* sketch = place_.Data<PartSketch>();
    if (!sketch || sketch->editing == 0) return false;
    const dt::reference editing = sketch->editing, back = sketch->returnTo;
    // Cleared before the document is looked up: if it has been closed in the meantime, the call
    // answers false, the sketch keeps its old curves and a new edit can begin.
    sketch->editing = sketch->returnTo = 0;
    const Document* doc = dt::api::Docs().Find(dt::api::DocumentRef(editing));
    if (!doc) return false;
    std::vector<SketchCurve> curves;
    // Only segments and curve objects are carried over, in drawing order. They are copied out here
    // because the document is closed next.
    for (const Object& o : doc->objects) {
      if (const auto* s = std::get_if<SegmentData>(&o.data)) curves.push_back({{s->a, s->b}, false});
      else if (const auto* c = std::get_if<CurveData>(&o.data)) curves.push_back({c->points, c->closed});
    }
    dt::CloseDocument(editing);
    // The earlier document may have been closed during the edit; then none is made active here.
    if (dt::api::Docs().Find(dt::api::DocumentRef(back))) dt::SetActiveDocument(back);
    // Looked up again after the document calls rather than through the pointer taken at the start.
    if (PartSketch* still = place_.Data<PartSketch>()) still->curves = std::move(curves);
    return true;
  }
  // Draws the face's edges into the running edit and answers their number. The sketch's own edit
  // document must be the active one, since AddPolyline draws into whichever is active; otherwise
  // nothing is drawn and the answer is 0.
  std::int32_t ProjectEdges(const IFace& face) override {
    const PartSketch* sketch = place_.Data<PartSketch>();
    const auto* f = dynamic_cast<const Face*>(&face);
    if (!sketch || !f || sketch->editing == 0 || dt::api::Docs().ActiveRef().value() != sketch->editing) return 0;
    const auto plane = part_geometry::PlaneOf(*PartOf(place_.document), sketch->plane);
    if (!plane) return 0;
    for (const SpaceCurve& c : f->Edges()) {
      std::vector<Pt> points;
      // Space points become sketch coordinates on the sketch's plane, with its angle taken into
      // account.
      for (const Vec3& p : c.points) points.push_back(part_geometry::ToSketch(*plane, sketch->angle, p));
      AddPolyline(points, c.closed);
    }
    Trace("sketch " + std::to_string(place_.id) + " takes " + std::to_string(f->Edges().size()) + " projected edges");
    return f->EdgeCount();
  }

 private:
  static void AddPolyline(const std::vector<Pt>& points, bool closed) {
    Object o;
    o.type = dt::POLYLINE_OBJ;
    o.data = CurveData{points, closed, false};
    dt::api::Docs().Add(std::move(o));
  }
  EntityPlace place_;
};

class OffsetPlaneDefinition final : public IOffsetPlaneDefinition {
 public:
  explicit OffsetPlaneDefinition(EntityPlace place) : place_(place) {}
  int EntityType() const override { return part3d::kOffsetPlane; }
  // Size and side are kept apart, so SetOffset and SetDirection may come in either order.
  void SetOffset(double magnitude) override {
    if (PartPlane* plane = place_.Data<PartPlane>()) plane->offset = magnitude;
  }
  void SetDirection(bool positive) override {
    if (PartPlane* plane = place_.Data<PartPlane>()) plane->direction = positive;
  }
  bool SetBasePlane(const IEntity& base) override {
    const Entity* e = SamePart(base, place_.document);
    PartPlane* plane = place_.Data<PartPlane>();
    // A plane is refused as its own base, since its position would then depend on itself.
    if (!e || !e->IsPlane() || !plane || e->Place().id == place_.id) return false;
    plane->from = e->Place().id;
    return true;
  }

 private:
  EntityPlace place_;
};

class SketchCollection final : public ISketchCollection {
 public:
  explicit SketchCollection(EntityPlace place) : place_(place) {}
  bool Add(const IEntity& sketch) override {
    const Entity* e = SamePart(sketch, place_.document);
    PartLoft* loft = place_.Data<PartLoft>();
    // Sketches keep the order in which they are added, and one added twice counts twice. A full
    // list refuses further ones.
    if (!e || !e->IsSketch() || !loft || loft->sketches.size() >= part_geometry::kMaxLoftProfiles) return false;
    loft->sketches.push_back(e->Place().id);
    return true;
  }
  int Count() const override {
    const PartLoft* loft = place_.Data<PartLoft>();
    return loft ? static_cast<int>(loft->sketches.size()) : 0;
  }

 private:
  EntityPlace place_;
};

class LoftDefinition final : public ILoftDefinition {
 public:
  explicit LoftDefinition(EntityPlace place) : place_(place) {}
  int EntityType() const override { return part3d::kLoft; }
  // Each call gives a new collection object, but all of them work on the one list in the loft.
  std::shared_ptr<ISketchCollection> Sketches() override { return std::make_shared<SketchCollection>(place_); }

 private:
  EntityPlace place_;
};

class SketchFeatureDefinition final : public ISketchFeatureDefinition {
 public:
  explicit SketchFeatureDefinition(EntityPlace place) : place_(place) {}
  int EntityType() const override { return part3d::kSketchFeature; }
  bool SetSketch(const IEntity& sketch) override {
    const Entity* e = SamePart(sketch, place_.document);
    PartSketchFeature* feature = place_.Data<PartSketchFeature>();
    if (!e || !e->IsSketch() || !feature) return false;
    feature->sketch = e->Place().id;
    return true;
  }
  void SetFlag(bool flag) override {
    if (PartSketchFeature* feature = place_.Data<PartSketchFeature>()) feature->flag = flag;
  }

 private:
  EntityPlace place_;
};

class SectionDefinition final : public ISectionDefinition {
 public:
  explicit SectionDefinition(EntityPlace place) : place_(place) {}
  int EntityType() const override { return part3d::kSection; }
  bool SetPlane(const IEntity& plane) override {
    const Entity* e = SamePart(plane, place_.document);
    PartSection* section = place_.Data<PartSection>();
    if (!e || !e->IsPlane() || !section) return false;
    section->plane = e->Place().id;
    return true;
  }
  void SetDirection(bool direction) override {
    if (PartSection* section = place_.Data<PartSection>()) section->direction = direction;
  }

 private:
  EntityPlace place_;
};

// Picks the definition by type number and makes a new object each time; since all share the place,
// a change made through one is seen through the others. Types without a definition answer null.
std::shared_ptr<IEntityDefinition> Entity::Definition() {
  const PartEntity* e = place_.Get();
  if (!e) return nullptr;
  switch (e->type) {
    case part3d::kSketch:
      return std::make_shared<SketchDefinition>(place_);
    case part3d::kOffsetPlane:
      return std::make_shared<OffsetPlaneDefinition>(place_);
    case part3d::kLoft:
      return std::make_shared<LoftDefinition>(place_);
    case part3d::kSketchFeature:
      return std::make_shared<SketchFeatureDefinition>(place_);
    case part3d::kSection:
      return std::make_shared<SectionDefinition>(place_);
    default:
      return nullptr;
  }
}

}  // namespace

// The place is not checked: for a missing entity this still gives an object, which answers as one
// whose entity is gone.
std::shared_ptr<IEntity> NewEntity(EntityPlace place) { return std::make_shared<Entity>(place); }

}  // namespace host::part_objects
