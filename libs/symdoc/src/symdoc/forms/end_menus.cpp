#include "symdoc/forms/end_menus.h"

#include "ui/control.h"

namespace symdoc {

const std::vector<EndMenuItem> kChainTerminatorItems{
    {"  Изнутри", 1}, {"  Снаружи", 2}, {"  Засечка", 3}, {"  Точка", 4}, {"  Без стрелки", 0}};

ui::TPopupMenu* MakeEndMenu(ui::TControl* button, const std::vector<EndMenuItem>& items, int firstCommand,
                            std::function<void(int)> chosen) {
  if (!button) return nullptr;
  auto* menu = new ui::TPopupMenu(button);
  int command = firstCommand;
  for (const EndMenuItem& entry : items) {
    // A plain copy: a lambda may not capture a structured binding before C++20 compilers caught up.
    const int code = entry.second;
    auto* item = new ui::TMenuItem(menu);
    item->SetCaption(entry.first);
    item->SetCommand(command++);
    item->OnClick = [chosen, code](ui::TObject*) { chosen(code); };
    menu->Items().Add(item);
  }
  button->SetPopupMenu(menu);
  return menu;
}

}  // namespace symdoc
