#include "supports/support_factory.h"

#include "base/resource_ids.h"
#include "supports/opr26_2091.h"
#include "supports/opr3283.h"
#include "supports/support_ids.h"

namespace ziru {

// In no menu: the host calls it for placed supports and by number.
inline constexpr int kOst2091Command = 42;

std::unique_ptr<CElement> CreateSupport(int command) {
  switch (command) {
    case cmd::kHorizontalSupport: return std::make_unique<Opr3283>(kVariantPlain);
    case cmd::kHorizontalSupportPad: return std::make_unique<Opr3283>(kVariantPad);
    case kOst2091Command: return std::make_unique<Opr26_2091>();
    default: return nullptr;
  }
}

std::vector<dt::RequestMenuItem> SupportContextMenu(int menu) {
  if (menu != ids::kSupportContextMenu) return {};
  // "Вид" and "Привязка" are popups of the menu; the host's request menu is flat, so their items
  // follow in order. "pазрез" begins with a Latin p.
  return {{30, "Параметры элемента..."}, {1, "Главный вид"},  {5, "Вид слева"}, {3, "Расположение отверстий"},
          {2, "Вид слева / pазрез"},     {21, "Точка 1"}, {22, "Точка 2"}};
}

}  // namespace ziru
