#pragma once

#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The notification interfaces of the host's application object: a library implements them and
// advises them with a 20-byte record; the host calls them when the person works with its own tools
// (moving, turning, scaling, mirroring, copying, deleting a selection), presses a key while a process runs,
// rebuilds a 2D document or closes a document.

namespace dt {

#pragma pack(push, 1)
// What a sink is advised for (20 bytes): its interface, the document (0: every one) and the object
// type (0: every one).
struct NotifyAdviseRecord {
  std::int32_t sinkKind;
  std::int32_t document;
  std::int32_t objectType;
  std::int32_t reserved[2];
};
#pragma pack(pop)
static_assert(sizeof(NotifyAdviseRecord) == 20);

inline constexpr std::int32_t kNotifyApplication = 1;  // IDraftonObjectNotify
inline constexpr std::int32_t kNotifyDocumentFile = 2;  // IDocumentFileNotify
inline constexpr std::int32_t kNotifyObject2D = 4;      // IObject2DNotify
inline constexpr std::int32_t kNotifyDocument2D = 11;   // IDocument2DNotify

// Application notifications 1..11: 1 a document was opened and 3 one was made (the value is the
// document), 5 the host's session ends, 9 a key pressed while a process runs (its virtual key code).
inline constexpr int kAppNotifyDocumentOpened = 1;
inline constexpr int kAppNotifyDocumentCreated = 3;
inline constexpr int kAppNotifyClosing = 5;
inline constexpr int kAppNotifyKey = 9;
inline constexpr int kKeyF6 = 0x75;
// Document file notification 2: the document is being closed.
inline constexpr int kFileNotifyClose = 2;
// 2D document notifications 1..5: 1 before the document is rebuilt (refreshed), 2 after it.
inline constexpr int kDocument2DBeforeRebuild = 1, kDocument2DRebuilt = 2;

// 2D object notification types 1..19: an even type comes before the change, the odd one after it.
inline constexpr int kObjectBeforeDelete = 2, kObjectDeleted = 3;
inline constexpr int kObjectBeforeMove = 4, kObjectMoved = 5;
inline constexpr int kObjectBeforeRotate = 6, kObjectRotated = 7;
inline constexpr int kObjectBeforeScale = 8, kObjectScaled = 9;
inline constexpr int kObjectBeforeMirror = 14, kObjectMirrored = 15;

// The 2D notification result a sink reads: the change's angle (radians), the group of new objects of
// a copy, the pair (a scaling's factors) and two points (the move's from and to, a turn's or
// scaling's centre in point1, a mirror line's ends).
struct Object2DNotifyResult {
  int type = 0;
  double angle = 0;
  reference newObjects = 0;
  double pairX = 1, pairY = 1;
  double x1 = 0, y1 = 0;  // point 1
  double x0 = 0, y0 = 0;  // point 0
  bool copy = false;
};

class IDraftonObjectNotify {
 public:
  virtual ~IDraftonObjectNotify() = default;
  virtual bool Notify(int type, int value) = 0;
};
class IDocumentFileNotify {
 public:
  virtual ~IDocumentFileNotify() = default;
  virtual bool Notify(int type, reference document) = 0;
};
class IDocument2DNotify {
 public:
  virtual ~IDocument2DNotify() = default;
  virtual bool Notify(int type, reference document) = 0;
};
class IObject2DNotify {
 public:
  virtual ~IObject2DNotify() = default;
  // `object` is the changed object (a macro with its parts, or a group of them).
  virtual bool Notify(reference object, const Object2DNotifyResult& result) = 0;
};

// Advises a sink of the record's kind (the pointer must be of that interface); a cookie, 0 when the
// kind is unknown or the sink null. The sink stays the library's: the host only calls it.
DT_API std::uint32_t AdviseNotify(const NotifyAdviseRecord& record, void* sink);
DT_API bool UnadviseNotify(std::uint32_t cookie);

}  // namespace dt
