#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The automation object's 3D part documents (the root's 2 and 64): a document holds one part, and the
// part's entities are planes, sketches, lofts through sketches, features from one sketch and sections
// of the body by a plane. One named method per dispatch id, the id beside it.
//
// The default planes: 1 XY (axes X, Y; normal +Z), 2 XZ (axes X, -Z; normal +Y), 3 YZ (axes -Z, -Y;
// normal -X). A sketch's point (x, y) lies in its plane with the axes turned by the sketch's angle.

namespace dt::automation {

class IDocument2D;

namespace part3d {
// Entity types of the part's 17.
inline constexpr int kSketch = 5;
inline constexpr int kOffsetPlane = 14;
inline constexpr int kLoft = 30;           // a feature through several sketches, in their order
inline constexpr int kSketchFeature = 50;  // a feature from one sketch
inline constexpr int kSection = 60;        // the body cut by a plane (the host's own number)
// The default entities of the part's 16.
inline constexpr int kPlaneXY = 1;
inline constexpr int kPlaneXZ = 2;
inline constexpr int kPlaneYZ = 3;
// The argument of the 3D document's 7 that gives its part.
inline constexpr int kTopPart = -3;
// The most sketches a loft goes through.
inline constexpr int kMaxLoftSketches = 50;
}  // namespace part3d

// An entity's appearance (the entity's 11).
class DT_API IAppearance {
 public:
  virtual ~IAppearance();
  // Property 1: the colour (0x00BBGGRR).
  virtual void SetColour(std::int32_t colour) = 0;
  virtual std::int32_t Colour() const = 0;
};

// A face of the part's body (the part's 18): the lofted surface, in the colour of its loft, or the face
// a section exposes, in the section's colour (-1 none); its edges are curves in space.
class DT_API IFace {
 public:
  virtual ~IFace();
  // Property 1: its colour.
  virtual std::int32_t Colour() const = 0;
  // Property 2: the number of its edges (a section's curves; the lofted surface has none here).
  virtual int EdgeCount() const = 0;
};

class IEntity;

// An entity's definition (the entity's 5); its kind follows the entity's type.
class DT_API IEntityDefinition {
 public:
  virtual ~IEntityDefinition();
  virtual int EntityType() const = 0;
};

// A sketch's definition.
class DT_API ISketchDefinition : public IEntityDefinition {
 public:
  // Dispatch id 3: the plane it lies on; false for an entity that is no plane.
  virtual bool SetPlane(const IEntity& plane) = 0;
  // Property 1: the angle (degrees) its axes are turned by in the plane.
  virtual void SetAngle(double angle) = 0;
  virtual double Angle() const = 0;
  // Dispatch id 9: begins editing: its 2D document, made active and holding its curves (polylines);
  // empty when it is edited already or its entity is gone.
  virtual std::shared_ptr<IDocument2D> BeginEdit() = 0;
  // Dispatch id 2: ends editing: the segments and polylines of its 2D document (a macro's parts too)
  // become its curves and the document active before is active again; false when it was not edited.
  virtual bool EndEdit() = 0;
  // Dispatch id 10, during editing: the edges of a face projected into the sketch as polylines of its
  // 2D document; their number (0 for none, or when it is not edited).
  virtual std::int32_t ProjectEdges(const IFace& face) = 0;
};

// An offset plane's definition.
class DT_API IOffsetPlaneDefinition : public IEntityDefinition {
 public:
  // Property 1: the offset's magnitude; property 2: its direction, true along the base plane's normal.
  virtual void SetOffset(double magnitude) = 0;
  virtual void SetDirection(bool positive) = 0;
  // Dispatch id 3: the plane it is offset from; false for an entity that is no plane.
  virtual bool SetBasePlane(const IEntity& plane) = 0;
};

// A loft's sketch collection (the loft definition's 6).
class DT_API ISketchCollection {
 public:
  virtual ~ISketchCollection();
  // Dispatch id 10: adds a sketch; false for an entity that is no sketch or past kMaxLoftSketches.
  virtual bool Add(const IEntity& sketch) = 0;
  virtual int Count() const = 0;
};

// A loft's definition.
class DT_API ILoftDefinition : public IEntityDefinition {
 public:
  // Dispatch id 6: its sketches, in order.
  virtual std::shared_ptr<ISketchCollection> Sketches() = 0;
};

// A one-sketch feature's definition.
class DT_API ISketchFeatureDefinition : public IEntityDefinition {
 public:
  // Dispatch id 3: the sketch; property 1: the caller's flag (recorded).
  virtual bool SetSketch(const IEntity& sketch) = 0;
  virtual void SetFlag(bool flag) = 0;
};

// A section's definition: the body cut by a plane where the plane lies when the faces are read.
class DT_API ISectionDefinition : public IEntityDefinition {
 public:
  // Dispatch id 3: the cutting plane; property 1: the side kept (recorded).
  virtual bool SetPlane(const IEntity& plane) = 0;
  virtual void SetDirection(bool direction) = 0;
};

class DT_API IEntity {
 public:
  virtual ~IEntity();
  virtual int EntityType() const = 0;
  // Dispatch id 5: its definition (ISketchDefinition, IOffsetPlaneDefinition, ILoftDefinition,
  // ISketchFeatureDefinition or ISectionDefinition by its type); empty for a default plane.
  virtual std::shared_ptr<IEntityDefinition> Definition() = 0;
  // Dispatch id 9: creates it from its definition; false when the definition is incomplete (a loft
  // whose sketches make no profiles of one point count) or it exists already.
  virtual bool Create() = 0;
  // Dispatch id 10: takes its definition again after changes (a loft its profiles); false before Create.
  virtual bool Update() = 0;
  // Property 1: a flag the libraries set true for offset planes (recorded).
  virtual void SetFlag(bool flag) = 0;
  // Property 2: its name.
  virtual void SetName(const std::string& name) = 0;
  virtual std::string Name() const = 0;
  // Dispatch id 11: its appearance.
  virtual std::shared_ptr<IAppearance> Appearance() = 0;
};

// A 3D document's part.
class DT_API IPart {
 public:
  virtual ~IPart();
  // Dispatch id 16: a default entity (the planes 1-3); empty for another number.
  virtual std::shared_ptr<IEntity> DefaultEntity(int number) = 0;
  // Dispatch id 17: a new entity of a type (part3d::k...), made when created; empty for another type.
  virtual std::shared_ptr<IEntity> NewEntity(int type) = 0;
  // Dispatch id 18: the faces of the body: each created loft's surface, then each created section's
  // face where its plane crosses the lofts.
  virtual std::vector<std::shared_ptr<IFace>> Faces() = 0;
};

// A 3D part document (the root's 2 makes one that stands for none until its 5).
class DT_API IDocument3D {
 public:
  virtual ~IDocument3D();
  virtual reference Reference() const = 0;
  // Dispatch id 5: creates the document (shown or hidden) and makes it active; the second flag is
  // recorded. False when it stands for one already.
  virtual bool Create(bool shown, bool second) = 0;
  // Dispatch id 6: opens a saved part (.hpt), shown or hidden, and makes it active; false when it stands
  // for one already or the file holds no 3D part.
  virtual bool Open(const std::string& file, bool shown) = 0;
  // Properties 1, 2 and 3: file name, comment, author.
  virtual void SetFileName(const std::string& file) = 0;
  virtual std::string FileName() const = 0;
  virtual void SetComment(const std::string& comment) = 0;
  virtual void SetAuthor(const std::string& author) = 0;
  // Dispatch id 9: applies the properties (recorded).
  virtual bool Apply() = 0;
  // Dispatch id 19: saves it under its file name (.hpt); false without one.
  virtual bool Save() = 0;
  // Dispatch id 21: closes it (with the documents of sketches under edit).
  virtual bool Close() = 0;
  // Dispatch id 7 with part3d::kTopPart: its part; empty for another argument or no document.
  virtual std::shared_ptr<IPart> Part(int which) = 0;
};

}  // namespace dt::automation
