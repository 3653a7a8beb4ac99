/*
 * Keeps a vessel element's state as one flat byte block and turns the element into host objects.
 * The block is the common header followed by the bytes a derived class exposes through ExtraData,
 * and it serves both the configuration's last-used values and the macro object in the document.
 * Place builds on MakeGroup, which draws at the origin, and then moves and turns the result.
 * MakePhantomGroup draws the same picture without a macro and leaves the element's own group
 * alone.
 */
#include "base/element.h"

#include <algorithm>
#include <cstring>

#include "base/command_table.h"
#include "base/lib_strings.h"
#include "base/resource_ids.h"
#include "config/library_config.h"
#include "draw/host_canvas.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"

namespace ziru {
namespace {

// The library's name as the macro object keeps it, so the host finds the element's library again.
constexpr const char* kLibraryFile = "Ziru\\Ziru.dtw";

// Sets a flag for as long as the scope lasts.
class FlagScope {
 public:
  // Clears the flag on scope exit, also when drawing throws. It sets false instead of restoring
  // the former value, so scopes on one flag must not be nested.
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

CElement::CElement() {
  header_.reserved = 0;
  const LibraryConfig* config = CurrentConfig();
  header_.flags = static_cast<std::uint16_t>(kFlagAxis | (config && config->createSpc ? kFlagSpc : 0));
  header_.view = 0;
  header_.basePoint = 0;
  header_.version = kBlockVersion;
}

CElement::~CElement() { ReleaseGroup(); }

void CElement::ReleaseGroup() {
  if (group_ != 0) dt::ClearGroup(group_);
  group_ = 0;
}

std::string CElement::GetName() const { return GetMenuItemText(ids::kElementMenu, command_); }

// The version is stamped on a copy of the header, so a block read with another version is written
// out with the current one.
std::vector<std::uint8_t> CElement::GetBlock() const {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(GetBlockSize()));
  BlockHeader header = header_;
  header.version = kBlockVersion;
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + sizeof header, ExtraData(), static_cast<std::size_t>(GetExtraSize()));
  return block;
}

// The incoming bytes overlay a copy of the current block, which is then split back into header and
// parameters. That way a short block needs no special case.
void CElement::SetBlock(std::span<const std::uint8_t> block) {
  std::vector<std::uint8_t> whole = GetBlock();
  std::memcpy(whole.data(), block.data(), std::min(block.size(), whole.size()));
  std::memcpy(&header_, whole.data(), sizeof header_);
  std::memcpy(ExtraData(), whole.data() + sizeof header_, static_cast<std::size_t>(GetExtraSize()));
}

void CElement::LoadDefaults(const LibraryConfig& config) {
  std::vector<std::uint8_t> block = GetBlock();
  if (config.GetBlock(block, command_)) SetBlock(block);
}

void CElement::SaveDefaults(LibraryConfig& config) const { config.SetBlock(GetBlock(), command_); }

// The group and macro references are left out on purpose: ReleaseGroup clears the group, so two
// elements holding the same one would both clear it.
void CElement::CopyFrom(const CElement& other) {
  command_ = other.command_;
  header_ = other.header_;
}

dt::reference CElement::MakeGroup() {
  ReleaseGroup();
  if (!SizesDrawable()) {
    MessageById(ids::kBadSizes, kIconError);
    return 0;
  }
  BasePos base;
  if (!GetBasePos(GetBasePoint(), base)) base = {};
  FlagScope drawing(drawingElement_);
  group_ = dt::NewGroup(1);
  dt::Macro(0);
  HostCanvas canvas;
  Draw(canvas, GetView());
  macro_ = dt::EndObj();
  dt::EndGroup();
  if (group_ == 0 || macro_ == 0) {
    ReleaseGroup();
    return 0;
  }
  const std::vector<std::uint8_t> block = GetBlock();
  dt::SetMacroParam(macro_, block.data(), static_cast<int>(block.size()), kLibraryFile, GetName(), command_);
  // Shifts the drawing by the negated base point: a base at (100, 50) moves it by (-100, -50).
  // Place relies on this when it moves the group by x and y.
  dt::MoveGroup(group_, -base.x, -base.y);
  return group_;
}

dt::reference CElement::MakePhantomGroup() {
  if (!SizesDrawable()) return 0;
  BasePos base;
  if (!GetBasePos(GetBasePoint(), base)) base = {};
  FlagScope drawing(drawingElement_);
  const dt::reference group = dt::NewGroup(1);
  HostCanvas canvas;
  Draw(canvas, GetView());
  dt::EndGroup();
  if (group != 0) dt::MoveGroup(group, -base.x, -base.y);
  return group;
}

dt::reference CElement::Place(double x, double y, double angle) {
  if (MakeGroup() == 0) return 0;
  dt::MoveGroup(group_, x, y);
  // The turn comes after the move because the base point then lies at (x, y), the centre of
  // rotation, and stays there.
  if (angle != 0) dt::RotateObj(group_, x, y, angle);
  dt::StoreTmpGroup(group_);
  dt::SetMacroPlacement(macro_, x, y, angle);
  return macro_;
}

}  // namespace ziru
