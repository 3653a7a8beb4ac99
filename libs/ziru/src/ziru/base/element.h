#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ziru/base/element_block.h"
#include "ziru/draw/canvas.h"
#include "hostapi/types.h"

namespace ziru {

class LibraryConfig;

// A base (insertion) point in element coordinates with its direction.
struct BasePos {
  double x = 0, y = 0, angle = 0;
};

// What a specification object of an element is given: its name column and mass text.
struct SpcTexts {
  std::string designation;  // column 4; none when empty
  std::string name;
  std::string mass;
  // Items of the name column set one by one (value kinds 4 integer, 6 real, 8 text; kind 0 only
  // switches the item on; an item not visible is switched off); when there are any, `name` is not
  // used.
  static constexpr int kSwitchOnly = 0;
  static constexpr int kInteger = 4;
  static constexpr int kReal = 6;
  static constexpr int kText = 8;
  struct Item {
    int item = 0;
    std::string value;
    int kind = kText;
    bool visible = true;
  };
  std::vector<Item> items;
};

inline constexpr int kModeNew = 0;
inline constexpr int kModeEdit = 1;
inline constexpr int kMaxSpcObjects = 4;
// What the dialog shows as the element's preview.
inline constexpr int kPreviewGroup = 0;
inline constexpr int kPreviewSlide = 1;
inline constexpr int kPreviewNone = 2;

// The abstract vessel element: the command that made it, its block header and what turns it into a
// host object. A class adds its own packed parameters after the header (ExtraData).
class CElement {
 public:
  CElement();
  virtual ~CElement();

  int Command() const { return command_; }
  void SetCommand(int command) { command_ = command; }
  // The element's name: its item of menu 3005.
  virtual std::string GetName() const;

  // --- The block: header + the class's parameters ---
  int GetBlockSize() const { return static_cast<int>(sizeof(BlockHeader)) + GetExtraSize(); }
  std::vector<std::uint8_t> GetBlock() const;
  // A shorter block is copied over the start (the rest keeps its values); a longer one is cut.
  void SetBlock(std::span<const std::uint8_t> block);
  const BlockHeader& Header() const { return header_; }

  // Last-used block of the command in the configuration (taken only at exactly the block's size).
  void LoadDefaults(const LibraryConfig& config);
  void SaveDefaults(LibraryConfig& config) const;

  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }

  int GetView() const { return header_.view; }
  // Stores a view the class offers (true); otherwise any view but 0 and 1 falls back to 0.
  bool SetView(int view);
  // The simplified (true) or full view of the current pair.
  void SetSimple(bool simple);
  // Classes that draw a sectioned or dimensioned variant of a view keep the flag.
  virtual void SetSection(bool section) { (void)section; }
  int GetBasePoint() const { return header_.basePoint; }
  // Stores a base the class offers (true); otherwise base 0.
  bool SetBase(int base);
  // The next base the class offers, cyclically after the current one; false when none is.
  bool NextBase();
  bool GetTrend() const { return (header_.flags & kFlagMirror) != 0; }
  bool SetTrend(bool on) { return SetFlagIf(kFlagMirror, on, CanTrend()); }
  void FlipTrend() { SetTrend(!GetTrend()); }
  bool GetAxis() const { return (header_.flags & kFlagAxis) != 0; }
  bool SetAxis(bool on) { return SetFlagIf(kFlagAxis, on, CanAxis()); }
  bool GetSpc() const { return (header_.flags & kFlagSpc) != 0; }
  bool SetSpc(bool on) { return SetFlagIf(kFlagSpc, on, CanSpc()); }

  // --- What a class answers ---
  virtual int GetExtraSize() const = 0;
  virtual bool CanView(int view) const = 0;
  virtual bool CanBase(int base) const = 0;
  // False for a base the current view does not offer.
  virtual bool GetBasePos(int base, BasePos& pos) const = 0;
  // No element is mirrored: the host has no mirror of a macro's placement.
  virtual bool CanTrend() const { return false; }
  virtual bool CanAxis() const { return true; }
  virtual bool CanSpc() const { return false; }
  virtual int GetSpcSection() const { return 1; }
  virtual int GetSpcCount() const { return 1; }
  // After a block was read from an object or taken from the defaults.
  virtual void AfterLoad() {}
  virtual int GetMenuId() const { return 0; }
  // The sizes can be drawn (positive, finite); a block that fails is refused with a message.
  virtual bool SizesDrawable() const = 0;
  virtual void Draw(Canvas& canvas, int view) const = 0;
  virtual void DrawPreview(Canvas& canvas, int view) = 0;
  virtual int GetPreviewKind() const { return kPreviewNone; }
  virtual int GetSlideId() const { return 0; }
  // DrawPreview into a new temporary group (the dialog deletes it).
  dt::reference MakePreviewGroup();
  bool DrawingPreview() const { return drawingPreview_; }
  // The name and mass of the specification object being made (number SpcNumber()); true when the
  // element's geometry is to be linked to it.
  virtual bool FillSpc(SpcTexts& out) const { (void)out; return false; }
  // The standards tables the dialog reads; false when they cannot be had (the dialog still runs).
  virtual bool OpenTables() { return true; }
  virtual void CloseTables() {}
  // The parameters dialog on a working copy; true on OK.
  virtual bool Edit() = 0;
  virtual std::unique_ptr<CElement> Clone() const = 0;

  // --- Turning it into a host object ---
  // Draws the element as a macro object in a new temporary group moved so that the current base point
  // lies at the origin, where the macro's placement is recorded; 0 when the sizes cannot be drawn
  // (message given) or the host refused.
  dt::reference MakeGroup(dt::reference& macro);
  // A new group and macro placed at (x, y) turned by angle, its objects kept in the document; the
  // macro, or 0. The element's previous group is let go first.
  dt::reference Place(double x, double y, double angle);
  // The block written into the placed macro with the library's path and the command.
  void StoreInObject();
  // The block read back from a macro (0: the one under edit while editing); a shorter stored block
  // keeps the tail's values, a longer one is cut. False when nothing was read.
  bool ReadFromObject(dt::reference object);
  // The element drawn into a new temporary group for the phantom (the caller deletes it); 0 when
  // the sizes cannot be drawn.
  dt::reference MakePhantomGroup();
  // Forgets the group of the last placement: a placed element stays in the drawing.
  void DeleteGroup();
  dt::reference Group() const { return group_; }
  dt::reference MacroObject() const { return macro_; }
  bool Placed() const { return placed_; }
  // True while the element draws into the document (not the dialog preview).
  bool DrawingElement() const { return drawingElement_; }

  // --- Specification objects and position leaders ---
  // Makes (or, editing, finds and refills) the specification objects of the placed group; true when
  // the first exists. Editing with create-spc off removes the ones found.
  bool CreateSpcObjects();
  void DropLeftSpcObjects(int count);
  // Offers a position leader to each object made, then forgets them.
  void AttachPosLeaders();
  // One specification object into the slot; 0 when none was made.
  dt::reference MakeSpc(dt::reference* slot, dt::reference group);
  int SpcNumber() const { return spcNumber_; }

 protected:
  virtual std::uint8_t* ExtraData() = 0;
  const std::uint8_t* ExtraData() const { return const_cast<CElement*>(this)->ExtraData(); }
  void CopyFrom(const CElement& other);

 private:
  bool SetFlagIf(std::uint16_t flag, bool on, bool allowed) {
    const bool set = on && allowed;
    header_.flags = static_cast<std::uint16_t>(set ? header_.flags | flag : header_.flags & ~flag);
    return allowed;
  }

  int command_ = 0;
  BlockHeader header_{};
  dt::reference group_ = 0;
  dt::reference macro_ = 0;
  bool drawingElement_ = false;
  bool drawingPreview_ = false;
  bool placed_ = false;
  int mode_ = kModeNew;
  int spcNumber_ = 0;
};

// The specification objects of the placement being made (library-wide, as the host sees them).
dt::reference* SpcTable();

}  // namespace ziru
