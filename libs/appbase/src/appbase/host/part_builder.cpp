/*
 * Builds a 3D part in the host step by step, and holds the document and its part for all steps. A
 * step usually asks Part() for a new entity, casts the entity's definition to the expected kind,
 * fills that in and only then calls Create. Sketch contents are changed between BeginEdit and
 * EndEdit, through the 2D document that BeginEdit returns. A pending name and colour wait in the
 * builder until ApplyPendingLook puts them on an entity.
 */
#include "appbase/host/part_builder.h"

#include <cmath>

#include "appbase/host/obj_walkers.h"

namespace appbase {

namespace part3d = dt::automation::part3d;
using dt::automation::ISketchDefinition;
using dt::automation::IOffsetPlaneDefinition;

namespace {

// Empty for an empty handle and for an entity whose definition is not a sketch, so callers need
// just one test.
std::shared_ptr<ISketchDefinition> SketchOf(const EntityDriver& sketch) {
  return sketch ? std::dynamic_pointer_cast<ISketchDefinition>(sketch->Definition()) : nullptr;
}

}  // namespace

CSketchDrawer::~CSketchDrawer() = default;

// The answer of Create3DDocument is dropped here. Without a host document_ stays empty, and the
// steps that need the part then answer false or 0.
CPartBuilder::CPartBuilder(const std::string& author, const std::string& comment, const std::string& file,
                           bool hidden, bool second, bool save, bool close) {
  Reset();
  Create3DDocument(document_, author, comment, file, hidden, second, save, close);
}

// The part is released before the document it came from. Close is not called, so a caller who
// wants the document closed or saved does that first.
CPartBuilder::~CPartBuilder() {
  part_.reset();
  document_.reset();
}

void CPartBuilder::Reset() {
  part_.reset();
  document_.reset();
  pendingName_.clear();
  pendingLook_ = kNoPendingLook;
  value_ = 0;
}

// Fills the caller's handle, which need not be the builder's own document. True means that the
// document was created; the answers of Save and Close are not passed on.
bool CPartBuilder::Create3DDocument(Document3DDriver& document, const std::string& author, const std::string& comment,
                                    const std::string& file, bool hidden, bool second, bool save, bool close) {
  const HostDriver& host = GetDraftonObject();
  if (!host) return false;
  document = host->NewDocument3D();
  if (!document || !document->Create(!hidden, second)) return false;
  document->SetAuthor(author);
  document->SetComment(comment);
  document->SetFileName(file);
  document->Apply();
  document->SetFileName(file);
  if (save) document->Save();
  if (close) document->Close();
  return true;
}

// Only a part that was obtained is remembered, so after an empty answer the next call asks the
// document again.
const PartDriver& CPartBuilder::Part() {
  if (!part_ && document_) part_ = document_->Part(part3d::kTopPart);
  return part_;
}

bool CPartBuilder::GetDefaultEntity(EntityDriver& entity, int number) {
  if (!Part()) return false;
  entity = part_->DefaultEntity(number);
  return entity != nullptr;
}

// An empty plane is accepted and simply not set; NewDrawnSketch is the stricter way in. When a
// later step fails, the handle may already hold the new entity.
bool CPartBuilder::NewSketch(EntityDriver& sketch, const EntityDriver& plane, double angle) {
  if (!Part()) return false;
  sketch = part_->NewEntity(part3d::kSketch);
  const auto definition = SketchOf(sketch);
  if (!definition) return false;
  if (plane) definition->SetPlane(*plane);
  definition->SetAngle(angle);
  return sketch->Create();
}

// An existing sketch is reused unless recreate is set or the handle holds no sketch. An answer of
// 0 does not prove that nothing happened: without a face the plane and angle have still been set.
std::int32_t CPartBuilder::NewSketchApplying(EntityDriver& sketch, const EntityDriver& plane, const FaceDriver& face,
                                             bool recreate, double angle) {
  if (recreate || !SketchOf(sketch)) {
    if (!Part()) return 0;
    sketch = part_->NewEntity(part3d::kSketch);
  }
  const auto definition = SketchOf(sketch);
  if (!definition || !plane) return 0;
  definition->SetPlane(*plane);
  definition->SetAngle(angle);
  if (recreate) sketch->Create();
  if (!face) return 0;
  const DocumentDriver edited = definition->BeginEdit();
  const std::int32_t result = edited ? definition->ProjectEdges(*face) : 0;
  definition->EndEdit();
  sketch->Update();
  return result;
}

// A null drawer leaves the sketch empty. EndEdit is called even when BeginEdit gave no document,
// and its answer is the result.
bool CPartBuilder::DrawSketch(CSketchDrawer* drawer, const std::shared_ptr<ISketchDefinition>& sketch) {
  if (!sketch) return false;
  const DocumentDriver edited = sketch->BeginEdit();
  if (edited) {
    DeleteAllObjects(edited);
    if (drawer) drawer->Draw(edited);
  }
  return sketch->EndEdit();
}

bool CPartBuilder::NewDrawnSketch(EntityDriver& sketch, CSketchDrawer* drawer, const EntityDriver& plane,
                                  double angle) {
  // The plane is tested first, so that an empty one does not leave a sketch entity behind in the
  // part.
  if (!plane || !NewSketch(sketch, plane, angle)) return false;
  return DrawSketch(drawer, SketchOf(sketch));
}

bool CPartBuilder::RedrawSketchWithGroup(const EntityDriver& sketch, bool keep) {
  const auto definition = SketchOf(sketch);
  if (!definition) return false;
  const DocumentDriver edited = definition->BeginEdit();
  if (edited) {
    SketchGroup record{CollectToNewGroup(edited), keep};
    // The hook gets the record by reference and may put another group in it; the group passed to
    // the buffer is read after the hook returns.
    DrawGroupHook(edited, record);
    edited->CopyToBuffer(record.group, keep ? kBufferMove : kBufferCopy);
  }
  return definition->EndEdit();
}

// The host takes a distance and a side, so the sign is split off: -12.5 becomes offset 12.5 with
// direction false, 5 becomes 5 with true, and 0 goes with false. The caller must still call Create
// for a new plane or Update for an existing one.
bool CPartBuilder::SetOffset(const EntityDriver& plane, double offset, const EntityDriver& base) {
  const auto definition =
      plane ? std::dynamic_pointer_cast<IOffsetPlaneDefinition>(plane->Definition()) : nullptr;
  if (!definition || !base) return false;
  definition->SetOffset(std::fabs(offset));
  definition->SetDirection(offset > 0);
  definition->SetBasePlane(*base);
  plane->SetFlag(true);
  return true;
}

bool CPartBuilder::NewOffsetPlane(EntityDriver& plane, double offset, const EntityDriver& base) {
  if (!Part()) return false;
  plane = part_->NewEntity(part3d::kOffsetPlane);
  return SetOffset(plane, offset, base) && plane->Create();
}

bool CPartBuilder::NewOffsetPlaneFrom(EntityDriver& plane, double offset, int defaultEntity) {
  EntityDriver base;
  return GetDefaultEntity(base, defaultEntity) && NewOffsetPlane(plane, offset, base);
}

bool CPartBuilder::SetOffsetPlane(const EntityDriver& plane, double offset, const EntityDriver& base) {
  return SetOffset(plane, offset, base) && plane->Update();
}

bool CPartBuilder::SetOffsetPlaneFrom(const EntityDriver& plane, double offset, int defaultEntity) {
  EntityDriver base;
  return GetDefaultEntity(base, defaultEntity) && SetOffsetPlane(plane, offset, base);
}

// The plane's handle is local, but the plane has been created in the part by then. Drawing is not
// tried when the plane fails.
bool CPartBuilder::NewDrawnSketchOnOffset(EntityDriver& sketch, CSketchDrawer* drawer, double offset,
                                          int defaultEntity, double angle) {
  EntityDriver plane;
  return NewOffsetPlaneFrom(plane, offset, defaultEntity) && NewDrawnSketch(sketch, drawer, plane, angle);
}

// Name and colour are independent, so a false answer can come after the name was already set.
// Colour 0 counts as a real colour and any negative value as none. With consume off, both stay
// pending for another entity.
bool CPartBuilder::ApplyPendingLook(const EntityDriver& entity, bool consume, bool apply) {
  if (!entity) return false;
  if (!pendingName_.empty()) {
    entity->SetName(pendingName_);
    if (consume) pendingName_.clear();
  }
  if (pendingLook_ >= 0 && apply) {
    if (!Part()) return false;
    const auto appearance = entity->Appearance();
    if (!appearance) return false;
    appearance->SetColour(pendingLook_);
    if (consume) pendingLook_ = kNoPendingLook;
  }
  return true;
}

// Count and sketches are all checked before an entity is made, so a bad list leaves no half-built
// loft: count 3 with two sketches gives 0. An existing loft only gets the sketches added; it is
// not created again and takes no pending look.
int CPartBuilder::NewFeatureFromSketches(EntityDriver& entity, const std::vector<EntityDriver>& sketches, int count) {
  if (count <= 0 || static_cast<std::size_t>(count) > sketches.size()) return 0;
  for (int i = 0; i < count; ++i) {
    if (!sketches[static_cast<std::size_t>(i)]) return 0;
  }
  const bool made = !entity;
  if (made) {
    if (!Part()) return 0;
    entity = part_->NewEntity(part3d::kLoft);
  }
  const auto definition = entity ? std::dynamic_pointer_cast<dt::automation::ILoftDefinition>(entity->Definition())
                                 : nullptr;
  if (!definition) return 0;
  const auto collection = definition->Sketches();
  if (!collection) return 0;
  for (int i = 0; i < count; ++i) collection->Add(*sketches[static_cast<std::size_t>(i)]);
  if (!made) return 1;
  // Done before Create and without testing the answer, so a look that cannot be set does not stop
  // the loft. Of the builder's own steps, this is the one that uses up the pending name and
  // colour.
  ApplyPendingLook(entity, true, true);
  return entity->Create() ? 1 : 0;
}

bool CPartBuilder::NewFeatureFromSketch(EntityDriver& entity, const EntityDriver& sketch, bool flag) {
  if (!Part()) return false;
  entity = part_->NewEntity(part3d::kSketchFeature);
  const auto definition =
      entity ? std::dynamic_pointer_cast<dt::automation::ISketchFeatureDefinition>(entity->Definition()) : nullptr;
  if (!definition) return false;
  if (sketch) definition->SetSketch(*sketch);
  definition->SetFlag(flag);
  return entity->Create();
}

bool CPartBuilder::PasteIntoSketch(const EntityDriver& sketch, bool clearFirst, bool group) {
  const auto definition = SketchOf(sketch);
  if (!definition) return false;
  const DocumentDriver edited = definition->BeginEdit();
  if (edited) {
    // Has to come before the paste, or the pasted objects would be deleted too.
    if (clearFirst) DeleteAllObjects(edited);
    edited->FixGroup(edited->PasteBuffer());
    // Gathers everything in the sketch, including objects that were there before the paste when
    // clearFirst is off.
    if (group) edited->CopyToBuffer(CollectToNewGroup(edited), kBufferMove);
  }
  return definition->EndEdit();
}

bool CPartBuilder::NewSection(EntityDriver& section, const EntityDriver& plane, bool direction) {
  if (!Part() || !plane) return false;
  section = part_->NewEntity(part3d::kSection);
  const auto definition =
      section ? std::dynamic_pointer_cast<dt::automation::ISectionDefinition>(section->Definition()) : nullptr;
  // A plane the host refuses ends the step before Create, so no section is created without its
  // plane.
  if (!definition || !definition->SetPlane(*plane)) return false;
  definition->SetDirection(direction);
  return section->Create();
}

std::vector<FaceDriver> CPartBuilder::Faces() { return Part() ? part_->Faces() : std::vector<FaceDriver>{}; }

bool CPartBuilder::Save() { return document_ && document_->Save(); }

// The part is dropped only after the host has closed the document, so a refused close leaves the
// builder as it was.
bool CPartBuilder::Close() {
  if (!document_ || !document_->Close()) return false;
  part_.reset();
  return true;
}

void DeleteAllObjects(const DocumentDriver& document) {
  const HostDriver& host = GetDraftonObject();
  if (!host || !document) return;
  const auto iterator = host->NewIterator();
  if (!iterator || !iterator->Prepare(kAnyObject, 0)) return;
  for (dt::reference ref = iterator->Step("F"); ref != 0; ref = iterator->Step("N")) {
    // The test passes over a reference that an earlier deletion in this loop has already removed.
    if (document->Exists(ref)) document->DeleteObject(ref);
  }
  iterator->Delete();
}

int FindOpen3DDocument(const std::string& file, bool saveAndClose) {
  const HostDriver& host = GetDraftonObject();
  if (!host) return 0;
  const auto iterator = host->NewIterator();
  if (!iterator || !iterator->Prepare(dt::automation::kOpen3DDocumentType, 0)) return 0;
  int found = 0;
  for (dt::reference ref = iterator->Step("F"); ref != 0 && found == 0; ref = iterator->Step("N")) {
    const auto document = host->Document3DOf(ref);
    // References that give no 3D document are skipped, and the name must match character for
    // character.
    if (!document || document->FileName() != file) continue;
    if (!saveAndClose) {
      found = ref;
    } else {
      document->Save();
      document->Close();
      found = 2;
    }
  }
  iterator->Delete();
  return found;
}

}  // namespace appbase
