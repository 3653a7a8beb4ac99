/*
 * Builds a part's context menu: parameters first, then four views, whose view constants serve
 * directly as item ids.
 */
#include "base/context_menus.h"

#include "core/abstract_thing.h"

namespace manway {

std::vector<dt::RequestMenuItem> PartContextMenu() {
  return {{boltset::kMenuParameters, "Параметры"},
          {boltset::kViewMain, "Главный вид"},
          {boltset::kViewSide, "Вид слева"},
          {boltset::kViewSection, "Разрез"},
          {boltset::kViewTop, "Вид сверху"}};
}

}  // namespace manway
