/*
 * Maps the slab layout's numeric ids to their Russian display texts through a table built once, on
 * the first call, and shared by later ones.
 */
#include "zavizadu/slabs/slab_strings.h"

#include <map>

namespace zavizadu {

std::string SlabString(int id) {
  static const std::map<int, std::string> table{
      {kStrNone, "Нет"},
      {kStrSlabGroup, "Плита"},
      {kStrInfillStrip, "МУ, мм"},
      {kStrSlabWidths, "Ширина плит, мм"},
      {kStrSlabCounts, "Количество, шт   "},
      {kStrSlabDialog, "Раскладка плит"},
  };
  const auto it = table.find(id);
  return it == table.end() ? std::string() : it->second;
}

}  // namespace zavizadu
