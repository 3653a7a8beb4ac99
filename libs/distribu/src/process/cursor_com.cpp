#include "process/cursor_com.h"

#include "binding/lib_module.h"
#include "binding/lib_strings.h"

namespace distribu {
namespace {

namespace app7 = dt::app7;

std::u16string LibText(int id) { return id != 0 ? app7::ToWide(appbase::LoadLibString(id)) : std::u16string(); }

constexpr std::int32_t kAtTheEnd = -1;
constexpr std::int32_t kButtonNumber = 2;

}  // namespace

api7::ComPtr<app7::IButtonControl> CCursorCom::AddButtonGroup(int id, int tipId, int style, bool enabled) {
  if (!controls_) return {};
  dt::com::IUnknown* made = nullptr;
  api7::Call<app7::IControls>(controls_->Add(app7::kControlButtons, &made));
  const auto group = api7::ComPtr<app7::IButtonControl>::From(made);
  if (made) made->Release();
  if (!group) return group;
  api7::Call<app7::IButtonControl>(group->SetStyle(style));
  api7::Call<app7::IButtonControl>(group->SetModule(appbase::GetModuleInstance()));
  api7::Call<app7::IButtonControl>(group->SetCaption(LibText(id)));
  api7::Call<app7::IButtonControl>(group->SetId(id));
  api7::Call<app7::IButtonControl>(group->SetHint(LibText(tipId)));
  api7::Call<app7::IButtonControl>(group->SetTip(LibText(tipId)));
  api7::Call<app7::IButtonControl>(group->SetInput(1));
  api7::Call<app7::IButtonControl>(group->SetEnabled(enabled ? 1 : 0));
  api7::Call<app7::IButtonControl>(group->SetNumber(kButtonNumber));
  return group;
}

void CCursorCom::AddGroupButton(app7::IButtonControl& group, int id, int bitmapId, bool pressed, bool enabled) {
  api7::Call<app7::IButtonControl>(group.AddItem(id, std::int32_t{bitmapId}, kAtTheEnd));
  api7::Call<app7::IButtonControl>(group.SetItemChecked(id, pressed ? 1 : 0));
  api7::Call<app7::IButtonControl>(group.SetItemEnabled(id, enabled ? 1 : 0));
  api7::Call<app7::IButtonControl>(group.SetItemText(id, LibText(id)));
}

}  // namespace distribu
