/*
 * Lists the records' fields as pairs of an item type and a member's address, and formats two room
 * values as text. The lists point into the record itself, so they must not outlive it.
 */
#include "elements/stair_room_records.h"

#include <cstdio>

namespace roda {

using T = ItemType;

std::vector<FieldRef> CLadderData::BlockItems() {
  return {{T::kText, &styleName}, {T::kInteger, &view}, {T::kInteger, &anchor}, {T::kInteger, &mirrored},
          {T::kInteger, &thickOutline}};
}

// Holds the same five fields as BlockItems, but anchor comes before view, so the two orders are
// not interchangeable.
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

// One list serves both, so a field added or moved in BlockItems changes this order too.
std::vector<FieldRef> CRoomData::ArchiveItems() { return BlockItems(); }

std::string CRoomData::AreaText() const {
  char text[64];
  // Rounds to two decimals, 12.346 giving 12.35; snprintf cuts a text too long for the buffer.
  std::snprintf(text, sizeof text, "%.2f", area);
  return text;
}

std::string CRoomData::HeightText() const {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", height);
  return text;
}

}  // namespace roda
