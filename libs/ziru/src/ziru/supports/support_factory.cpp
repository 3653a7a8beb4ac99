#include "ziru/supports/support_factory.h"

#include "ziru/base/resource_ids.h"
#include "ziru/supports/opr26_2091.h"
#include "ziru/supports/opr3283.h"
#include "ziru/supports/opr3400.h"
#include "ziru/supports/support_ids.h"

namespace ziru {

// In no menu: the host calls it for placed supports and by number.
inline constexpr int kOst2091Command = 42;

std::unique_ptr<CElement> CreateSupport(int command) {
  switch (command) {
    case cmd::kHorizontalSupport: return std::make_unique<Opr3283>(kVariantPlain);
    case cmd::kHorizontalSupportPad: return std::make_unique<Opr3283>(kVariantPad);
    case kOst2091Command: return std::make_unique<Opr26_2091>();
    case cmd::kVerticalSupport: return std::make_unique<Opr3400>(kVariantSupport);
    case cmd::kSuspendedLug: return std::make_unique<Opr3400>(kVariantLug);
    default: return nullptr;
  }
}

std::vector<dt::RequestMenuItem> SupportContextMenu(int menu) {
  // The vertical supports' and lugs' menus: views of "Вид", then the base points of "Привязка".
  const bool support = menu == ids::kSupportViewMenu || menu == ids::kSupportTurnedMenu;
  const bool lug = menu == ids::kLugViewMenu || menu == ids::kLugTurnedMenu;
  if (support || lug) {
    std::vector<dt::RequestMenuItem> items{{30, "Параметры элемента..."}, {1, "Главный вид"}, {5, "Вид слева"}};
    if (lug) items.push_back({3, "Вид сверху"});
    items.insert(items.end(), {{7, "Вид под углом 300 гр"}, {9, "Вид под углом 120 гр"}, {2, "Вид под углом 30 гр"}});
    if (support) items.insert(items.end(), {{4, "Расположение опор"}, {10, "Расположение опор / размеры"}});
    items.push_back({21, "Точка 1"});
    if (menu == ids::kSupportViewMenu || menu == ids::kLugViewMenu) items.push_back({22, "Точка 2"});
    return items;
  }
  if (menu != ids::kSupportContextMenu) return {};
  // "Вид" and "Привязка" are popups of the menu; the host's request menu is flat, so their items
  // follow in order. "pазрез" begins with a Latin p.
  return {{30, "Параметры элемента..."}, {1, "Главный вид"},  {5, "Вид слева"}, {3, "Расположение отверстий"},
          {2, "Вид слева / pазрез"},     {21, "Точка 1"}, {22, "Точка 2"}};
}

}  // namespace ziru
