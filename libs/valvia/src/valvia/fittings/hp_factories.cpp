/*
 * Builds the context menus of the high-pressure fittings and passes element creation on to their
 * New functions. A menu is a flat vector: popups and top-level commands carry 0 in the first
 * field, the entries under a popup carry 1 and follow it directly, so the order of the entries is
 * the structure of the menu. AddHpFittingMenus stores the finished vectors in the caller's map
 * under the ids of hp_ids.h.
 */
#include "valvia/fittings/hp_factories.h"

#include "valvia/fittings/angles.h"
#include "valvia/fittings/bends.h"
#include "valvia/fittings/hp_ids.h"
#include "valvia/fittings/o22793.h"
#include "valvia/fittings/transition.h"

namespace valvia {
namespace {

constexpr int kHpEdit = 30;

MenuItem HpEdit() { return {0, kHpEdit, "Параметры элемента..."}; }
MenuItem HpPopup(const char* caption) { return {0, 0, caption}; }
MenuItem HpItem(int command, const char* caption) { return {1, command, caption}; }

// The base-point group goes last and is left out for the side views, so commands 21 and 22 cannot
// be chosen there.
std::vector<MenuItem> TrasitionMenu(bool bases) {
  std::vector<MenuItem> items{HpEdit(),
                              HpPopup("Вид"),
                              HpItem(1, "Главный вид"),
                              HpItem(5, "Вид слева"),
                              HpItem(7, "Вид справа"),
                              HpItem(2, "Главный вид / разрез")};
  if (bases) items.insert(items.end(), {HpPopup("Привязка"), HpItem(21, "Точка 1"), HpItem(22, "Точка 2")});
  return items;
}

std::vector<MenuItem> BendsMenu() {
  return {HpEdit(),
          {0, 44, "Изменить направление"},
          HpPopup("Вид"),
          HpItem(1, "Главный вид"),
          HpItem(5, "Вид сбоку"),
          HpItem(3, "Вид свеху"),
          HpItem(2, "Главный вид / разрез"),
          HpPopup("Привязка"),
          HpItem(21, "Точка 1"),
          HpItem(22, "Точка 2")};
}

std::vector<MenuItem> AnglesMenu() {
  return {HpEdit(),
          {0, 44, "Изменить направление"},
          HpPopup("Вид"),
          HpItem(1, "Главный вид"),
          HpItem(5, "Вид слева"),
          HpItem(2, "Главный вид / разрез"),
          HpPopup("Привязка"),
          HpItem(21, "Точка 1"),
          HpItem(22, "Точка 2")};
}

}  // namespace

std::unique_ptr<CElement> MakeTrasition() { return NewTrasition(); }
std::unique_ptr<CElement> MakeBends() { return NewBends(); }
std::unique_ptr<CElement> MakeO22793() { return NewO22793(); }
std::unique_ptr<CElement> MakeAngles() { return NewAngles(); }

// Assignment through operator[] replaces a menu already stored under the same id, so a second call
// leaves the map as it was.
void AddHpFittingMenus(std::map<int, std::vector<MenuItem>>& menus) {
  menus[ids::kTrasitionMenu] = TrasitionMenu(true);
  menus[ids::kTrasitionMenuSide] = TrasitionMenu(false);
  menus[ids::kBendsMenu] = BendsMenu();
  menus[ids::kAnglesMenu] = AnglesMenu();
}

}  // namespace valvia
