/*
 * Builds the placement menu as pairs of id and caption, where a view's entry has the view code
 * itself as its id, so the two must stay equal.
 */
#include "manway/base/context_menus.h"

#include "manway/base/resource_ids.h"
#include "boltset/core/abstract_thing.h"

namespace manway {

std::vector<dt::RequestMenuItem> PartContextMenu() {
  return {{boltset::kMenuParameters, "Параметры"},
          {boltset::kViewMain, "Главный вид"},
          {boltset::kViewSide, "Вид слева"},
          {boltset::kViewSection, "Разрез"},
          {boltset::kViewTop, "Вид сверху"}};
}

std::vector<dt::RequestMenuItem> ManwayMenu(int id) {
  if (id == ids::kPartMenu) return PartContextMenu();
  return {};
}

}  // namespace manway
