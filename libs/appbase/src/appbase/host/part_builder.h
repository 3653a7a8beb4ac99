#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "hostapi/automation_part3d.h"

namespace appbase {

using Document3DDriver = std::shared_ptr<dt::automation::IDocument3D>;
using PartDriver = std::shared_ptr<dt::automation::IPart>;
using EntityDriver = std::shared_ptr<dt::automation::IEntity>;
using FaceDriver = std::shared_ptr<dt::automation::IFace>;

// A caller's object that draws a sketch into the sketch's 2D document.
class CSketchDrawer {
 public:
  virtual ~CSketchDrawer();
  virtual void Draw(const DocumentDriver& sketch) = 0;
};

// What DrawGroupHook gets: the group of every object of the sketch, and whether they are kept there.
struct SketchGroup {
  dt::reference group = 0;
  bool keep = false;
};

// One new host 3D part document and its part, built step by step: default planes, planes offset from
// them, sketches drawn by a caller's drawer, lofts through sketches, features from one sketch and
// sections of the body by a plane. The next new feature takes a pending name and appearance value.
// Every step answers false or 0 when the host refuses it.
class CPartBuilder {
 public:
  CPartBuilder(const std::string& author, const std::string& comment, const std::string& file, bool hidden,
               bool second, bool save, bool close);
  virtual ~CPartBuilder();
  CPartBuilder(const CPartBuilder&) = delete;
  CPartBuilder& operator=(const CPartBuilder&) = delete;

  // Empties the sketch's 2D document and lets the drawer draw into it, between begin and end of editing.
  virtual bool DrawSketch(CSketchDrawer* drawer, const std::shared_ptr<dt::automation::ISketchDefinition>& sketch);
  virtual void OnTwoValues(std::int32_t /*first*/, std::int32_t /*second*/) {}
  // Subclasses draw with the sketch's objects here (a library macro that groups its curves).
  virtual void DrawGroupHook(const DocumentDriver& /*sketch*/, SketchGroup& /*group*/) {}

  void Reset();
  bool Create3DDocument(Document3DDriver& document, const std::string& author, const std::string& comment,
                        const std::string& file, bool hidden, bool second, bool save, bool close);
  bool GetDefaultEntity(EntityDriver& entity, int number);
  bool NewSketch(EntityDriver& sketch, const EntityDriver& plane, double angle);
  // A sketch on the plane with the face's edges projected into it; the projection's answer, 0 otherwise.
  std::int32_t NewSketchApplying(EntityDriver& sketch, const EntityDriver& plane, const FaceDriver& face, bool recreate,
                                 double angle);
  bool NewDrawnSketch(EntityDriver& sketch, CSketchDrawer* drawer, const EntityDriver& plane, double angle);
  // Finishes a sketch: its objects in a new group go through DrawGroupHook and then to the host's buffer
  // (copied when kept, else moved).
  bool RedrawSketchWithGroup(const EntityDriver& sketch, bool keep);
  bool NewOffsetPlane(EntityDriver& plane, double offset, const EntityDriver& base);
  bool NewOffsetPlaneFrom(EntityDriver& plane, double offset, int defaultEntity);
  bool SetOffsetPlane(const EntityDriver& plane, double offset, const EntityDriver& base);
  bool SetOffsetPlaneFrom(const EntityDriver& plane, double offset, int defaultEntity);
  bool NewDrawnSketchOnOffset(EntityDriver& sketch, CSketchDrawer* drawer, double offset, int defaultEntity,
                              double angle);
  bool ApplyPendingLook(const EntityDriver& entity, bool consume, bool apply);
  // A loft through the first `count` sketches (added to an existing one); 0 when any is empty.
  int NewFeatureFromSketches(EntityDriver& entity, const std::vector<EntityDriver>& sketches, int count);
  bool NewFeatureFromSketch(EntityDriver& entity, const EntityDriver& sketch, bool flag);
  bool PasteIntoSketch(const EntityDriver& sketch, bool clearFirst, bool group);
  // The body cut by the plane (a section by surface; the direction is the side kept).
  bool NewSection(EntityDriver& section, const EntityDriver& plane, bool direction);
  // The faces of the body: lofted surfaces in their colour, then the faces sections expose.
  std::vector<FaceDriver> Faces();
  bool Save();
  bool Close();

  void SetPendingName(const std::string& name) { pendingName_ = name; }
  void SetPendingLook(std::int32_t value) { pendingLook_ = value; }
  const std::string& PendingName() const { return pendingName_; }
  std::int32_t PendingLook() const { return pendingLook_; }
  const Document3DDriver& Document() const { return document_; }
  // The part, obtained on first need; empty when the document has none.
  const PartDriver& Part();

 private:
  bool SetOffset(const EntityDriver& plane, double offset, const EntityDriver& base);

  Document3DDriver document_;
  PartDriver part_;
  std::string pendingName_;
  std::int32_t pendingLook_ = -1;
  std::int32_t value_ = 0;
};

// Deletes every object of the (active) 2D document.
void DeleteAllObjects(const DocumentDriver& document);
// The open 3D document saved under the file name (exact case): its reference, or 2 once it has been
// saved and closed when asked; 0 when none is.
int FindOpen3DDocument(const std::string& file, bool saveAndClose);

inline constexpr int kNoPendingLook = -1;

}  // namespace appbase
