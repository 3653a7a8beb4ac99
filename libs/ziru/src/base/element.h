#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/element_block.h"
#include "draw/canvas.h"
#include "hostapi/types.h"

namespace ziru {

class LibraryConfig;

// A base (insertion) point in element coordinates with its direction.
struct BasePos {
  double x = 0, y = 0, angle = 0;
};

// What a specification object of an element is given: its name column and mass text.
struct SpcTexts {
  std::string name;
  std::string mass;
};

// The abstract vessel element: the command that made it, its block header and what turns it into a
// host object. A class adds its own packed parameters after the header (ExtraData).
class CElement {
 public:
  CElement();
  virtual ~CElement();

  int Command() const { return command_; }
  void SetCommand(int command) { command_ = command; }
  // The element's name: its item of menu 3005.
  std::string GetName() const;

  // --- The block: header + the class's parameters ---
  int GetBlockSize() const { return static_cast<int>(sizeof(BlockHeader)) + GetExtraSize(); }
  std::vector<std::uint8_t> GetBlock() const;
  // A shorter block is copied over the start (the rest keeps its values); a longer one is cut.
  void SetBlock(std::span<const std::uint8_t> block);
  const BlockHeader& Header() const { return header_; }

  // Last-used block of the command in the configuration (taken only at exactly the block's size).
  void LoadDefaults(const LibraryConfig& config);
  void SaveDefaults(LibraryConfig& config) const;

  int GetView() const { return header_.view; }
  void SetView(int view) { header_.view = static_cast<std::uint8_t>(view); }
  int GetBasePoint() const { return header_.basePoint; }
  void SetBase(int base) { header_.basePoint = static_cast<std::uint8_t>(base); }
  bool GetAxis() const { return (header_.flags & kFlagAxis) != 0; }
  void SetAxis(bool on) { SetFlag(kFlagAxis, on); }
  bool GetSpc() const { return (header_.flags & kFlagSpc) != 0; }
  void SetSpc(bool on) { SetFlag(kFlagSpc, on); }

  // --- What a class answers ---
  virtual int GetExtraSize() const = 0;
  virtual bool CanView(int view) const = 0;
  virtual bool CanBase(int base) const = 0;
  // False for a base the current view does not offer.
  virtual bool GetBasePos(int base, BasePos& pos) const = 0;
  virtual bool CanAxis() const { return true; }
  virtual bool CanSpc() const { return false; }
  virtual int GetSpcSection() const { return 0; }
  virtual int GetMenuId() const { return 0; }
  // The sizes can be drawn (positive, finite); a block that fails is refused with a message.
  virtual bool SizesDrawable() const = 0;
  virtual void Draw(Canvas& canvas, int view) const = 0;
  virtual void DrawPreview(Canvas& canvas, int view) = 0;
  virtual bool FillSpc(SpcTexts& out) const { (void)out; return false; }
  // The standards tables the dialog reads; false when they cannot be had (the dialog still runs).
  virtual bool OpenTables() { return true; }
  virtual void CloseTables() {}
  // The parameters dialog on a working copy; true on OK.
  virtual bool Edit() = 0;
  virtual std::unique_ptr<CElement> Clone() const = 0;

  // --- Turning it into a host object ---
  // Draws the element as a macro object holding its block, in a new group moved so that the current
  // base point lies at the origin; 0 when the sizes cannot be drawn (message given) or the host refused.
  dt::reference MakeGroup();
  // MakeGroup, then the group moved to (x, y) and turned by angle; its objects stored in the document.
  dt::reference Place(double x, double y, double angle);
  // The element drawn into a new temporary group for the phantom (the caller deletes it); 0 when
  // the sizes cannot be drawn.
  dt::reference MakePhantomGroup();
  dt::reference Group() const { return group_; }
  // True while the element draws into the document (not the dialog preview).
  bool DrawingElement() const { return drawingElement_; }

 protected:
  virtual std::uint8_t* ExtraData() = 0;
  const std::uint8_t* ExtraData() const { return const_cast<CElement*>(this)->ExtraData(); }
  void CopyFrom(const CElement& other);

 private:
  void SetFlag(std::uint16_t flag, bool on) {
    header_.flags = static_cast<std::uint16_t>(on ? header_.flags | flag : header_.flags & ~flag);
  }
  void ReleaseGroup();

  int command_ = 0;
  BlockHeader header_{};
  dt::reference group_ = 0;
  dt::reference macro_ = 0;
  bool drawingElement_ = false;
};

}  // namespace ziru
