/*
 * Lists the fields of stair and room records in storage order, as pairs of item type and member
 * pointer, so that shared code can walk a record without knowing its members. The pointers lead
 * into the object that was asked, so a list must not outlive it. Rooms also read a shorter block,
 * through a copy that is assigned back only once its items have all been read.
 */
#include "roda/elements/stair_room_records.h"

#include <cstdio>

namespace roda {

using T = ItemType;

std::vector<FieldRef> CLadderData::BlockItems() {
  return {{T::kText, &styleName}, {T::kInteger, &view}, {T::kInteger, &anchor}, {T::kInteger, &mirrored},
          {T::kInteger, &thickOutline}};
}

std::vector<FieldRef> CLadderData::ArchiveItems() {
  return {{T::kText, &styleName}, {T::kInteger, &anchor}, {T::kInteger, &view}, {T::kInteger, &mirrored},
          {T::kInteger, &thickOutline}};
}

std::vector<FieldRef> CRoomData::BlockItems() {
  return {{T::kInteger, &roomKey},    {T::kText, &roomName},     {T::kText, &fireCategory},
          {T::kLong, &fillColor},     {T::kInteger, &roomOption1}, {T::kInteger, &roomOption2},
          {T::kDouble, &area},        {T::kDouble, &nameX},      {T::kDouble, &nameY},
          {T::kDouble, &categoryX},   {T::kDouble, &categoryY},  {T::kText, &number},
          {T::kInteger, &showArea},   {T::kInteger, &showName},  {T::kInteger, &showCategory},
          {T::kInteger, &labelStyle}, {T::kDouble, &height},     {T::kText, &fireZone},
          {T::kText, &explosionZone}, {T::kText, &mixtureCategory}, {T::kText, &mixtureGroup}};
}

// Room archives follow the block's order, so a field added to the block table enters the archive
// too.
std::vector<FieldRef> CRoomData::ArchiveItems() { return BlockItems(); }

bool CRoomData::ReadOwn(const ParamBlock& block, int blockSize) {
  if (blockSize != kOlderBlockSize) return CElementData::ReadOwn(block, blockSize);
  // Read the items the older block has through a copy whose table stops before `height`.
  CRoomData older = *this;
  // Counts the table entries from `roomKey` to `labelStyle`; a field inserted among them would
  // shift the older layout.
  constexpr std::size_t kOlderItems = 16;
  // These pointers lead into `older`, so a failure halfway leaves this record as it was.
  std::vector<FieldRef> items = older.BlockItems();
  items.resize(kOlderItems);
  int k = 0;
  for (const FieldRef& f : items) {
    const int index = ParamIndex(k++);
    bool ok = true;
    if (auto* const* t = std::get_if<std::string*>(&f.field)) ok = block.GetText(index, **t);
    if (auto* const* i = std::get_if<std::int32_t*>(&f.field)) ok = block.GetInt(index, **i, f.type);
    // A real that IsSaneReal rejects fails the whole read, just as a missing item does.
    if (auto* const* d = std::get_if<double*>(&f.field)) ok = block.GetDouble(index, **d) && IsSaneReal(**d);
    if (!ok) return false;
  }
  const double keptHeight = height;
  const std::string z = fireZone, e = explosionZone, m = mixtureCategory, g = mixtureGroup;
  *this = older;
  height = keptHeight;
  fireZone = z, explosionZone = e, mixtureCategory = m, mixtureGroup = g;
  return true;
}

std::string CRoomData::AreaText() const {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", area);
  return text;
}

std::string CRoomData::HeightText() const {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", height);
  return text;
}

}  // namespace roda
