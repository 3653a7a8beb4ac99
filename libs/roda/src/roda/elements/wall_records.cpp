/*
 * Gives the wall, column, window and door records their starting values and their ordered field
 * tables. The block and the archive have separate tables because their orders or contents differ;
 * an entry's position is its place in storage, so reordering one changes how stored data is read.
 */
#include "roda/elements/wall_records.h"

namespace roda {

using T = ItemType;

CWallData::CWallData() {
  // These two members are inherited, so they are set in the body and not by a member initialiser.
  value = 5000.0;
  inputType = 2;
}

std::vector<FieldRef> CWallData::BlockItems() {
  // `styleName` comes fourth here but first in the archive.
  return {{T::kDouble, &baseOffset}, {T::kInteger, &baseLineMode}, {T::kInteger, &drawMode},
          {T::kText, &styleName},    {T::kInteger, &thickOutline}};
}

std::vector<FieldRef> CWallData::ArchiveItems() {
  return {{T::kText, &styleName}, {T::kDouble, &baseOffset}, {T::kInteger, &baseLineMode},
          {T::kInteger, &drawMode}, {T::kInteger, &thickOutline}};
}

std::vector<FieldRef> CPoleData::BlockItems() {
  return {{T::kText, &styleName}, {T::kText, &mark}, {T::kInteger, &anchor}, {T::kInteger, &hatched},
          {T::kInteger, &thickOutline}};
}

CSlotData::CSlotData() { value = 1.0; }

std::vector<FieldRef> CSlotData::BlockItems() {
  return {{T::kText, &mark},        {T::kInteger, &anchor},   {T::kDouble, &depth},         {T::kDouble, &width},
          {T::kDouble, &quarter1},  {T::kDouble, &quarter2},  {T::kDouble, &quarterDepth}, {T::kInteger, &flipped},
          {T::kInteger, &thickOutline}, {T::kInteger, &glazing}};
}

std::vector<FieldRef> CSlotData::ArchiveItems() {
  // Without `thickOutline`, `glazing` is the ninth item here and the tenth in the block.
  return {{T::kText, &mark},       {T::kInteger, &anchor},  {T::kDouble, &depth},         {T::kDouble, &width},
          {T::kDouble, &quarter1}, {T::kDouble, &quarter2}, {T::kDouble, &quarterDepth}, {T::kInteger, &flipped},
          {T::kInteger, &glazing}};
}

CDoorData::CDoorData() { value = 1.0; }

std::vector<FieldRef> CDoorData::BlockItems() {
  // The block is the archive's thirteen items with `thickOutline` as the fourteenth, so a field
  // added to the archive table also moves the outline in the block.
  std::vector<FieldRef> items = ArchiveItems();
  items.push_back({T::kInteger, &thickOutline});
  return items;
}

std::vector<FieldRef> CDoorData::ArchiveItems() {
  return {{T::kText, &mark},          {T::kInteger, &anchor},     {T::kDouble, &depth},
          {T::kDouble, &width},       {T::kDouble, &quarter1},    {T::kDouble, &quarter2},
          {T::kDouble, &quarterDepth}, {T::kInteger, &orientation}, {T::kInteger, &doorType},
          {T::kInteger, &doorHand},   {T::kInteger, &threshold},  {T::kDouble, &sidePanel1},
          {T::kDouble, &sidePanel2}};
}

}  // namespace roda
