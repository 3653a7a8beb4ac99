/*
 * Creates the controls of a process's panel and passes cursor events on to the base process. Each
 * Add method takes a bare control from controls_, obtains the interface it needs and sets texts,
 * state, range and value through it. With no panel, or a control lacking that interface, the
 * caller gets an empty pointer or the label is left out. Captions and tips are read from the
 * library's string table by id.
 */
#include "distribu/process/cursor_com.h"

#include <cmath>

#include "zavizadu/api7/com_errors.h"
#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "platform/codepage.h"

namespace distribu {
namespace {

namespace app7 = dt::app7;

constexpr std::int32_t kAtTheEnd = -1;
constexpr std::int32_t kButtonNumber = 2;
constexpr std::int32_t kLabelStyle = 4;
constexpr double kRangeSpan = 0.001;

}  // namespace

// Only dt::com::ComError is caught here; any other exception passes on to the caller. After the
// message the answer is 0.
int CCursorCom::OnCallback(int command, double x, double y, api7::IParamStruct* request, api7::IParamStruct* phantom,
                           int dynamic) {
  try {
    return CCursorObj::OnCallback(command, x, y, request, phantom, dynamic);
  } catch (const dt::com::ComError& error) {
    api7::ShowComError(error);
    return 0;
  }
}

libkit::ComPtr<app7::IButtonControl> CCursorCom::AddButtonGroup(int id, int tipId, int style, bool enabled) {
  if (!controls_) return {};
  dt::com::IUnknown* made = nullptr;
  libkit::Call<app7::IControls>(controls_->Add(app7::kControlButtons, &made));
  const auto group = libkit::ComPtr<app7::IButtonControl>::From(made);
  // The typed pointer holds its own reference, so the one handed out by Add is given up here;
  // otherwise the control would be held once too often.
  if (made) made->Release();
  if (!group) return group;
  libkit::Call<app7::IButtonControl>(group->SetStyle(style));
  // The module is set before any button is added, because AddGroupButton passes bare bitmap ids
  // that mean something only within a module.
  libkit::Call<app7::IButtonControl>(group->SetModule(appbase::GetModuleInstance()));
  libkit::Call<app7::IButtonControl>(group->SetCaption(appbase::LoadLibWideString(id)));
  libkit::Call<app7::IButtonControl>(group->SetId(id));
  libkit::Call<app7::IButtonControl>(group->SetHint(appbase::LoadLibWideString(tipId)));
  libkit::Call<app7::IButtonControl>(group->SetTip(appbase::LoadLibWideString(tipId)));
  libkit::Call<app7::IButtonControl>(group->SetInput(1));
  libkit::Call<app7::IButtonControl>(group->SetEnabled(enabled ? 1 : 0));
  libkit::Call<app7::IButtonControl>(group->SetNumber(kButtonNumber));
  return group;
}

// The button is added first, since the calls after it find it by id. The same id picks its text
// from the string table. AddButtonGroup can answer an empty pointer, to be tested before it is
// dereferenced for this call.
void CCursorCom::AddGroupButton(app7::IButtonControl& group, int id, int bitmapId, bool pressed, bool enabled) {
  libkit::Call<app7::IButtonControl>(group.AddItem(id, std::int32_t{bitmapId}, kAtTheEnd));
  libkit::Call<app7::IButtonControl>(group.SetItemChecked(id, pressed ? 1 : 0));
  libkit::Call<app7::IButtonControl>(group.SetItemEnabled(id, enabled ? 1 : 0));
  libkit::Call<app7::IButtonControl>(group.SetItemText(id, appbase::LoadLibWideString(id)));
}

// The pointer comes back with a reference that the caller must release, or null when there is no
// panel.
dt::com::IUnknown* CCursorCom::NewControl(std::int32_t kind) {
  if (!controls_) return nullptr;
  dt::com::IUnknown* made = nullptr;
  libkit::Call<app7::IControls>(controls_->Add(kind, &made));
  return made;
}

void CCursorCom::SetTexts(app7::IControl& control, int id, int tipId, bool enabled) {
  libkit::Call<app7::IControl>(control.SetCaption(appbase::LoadLibWideString(id)));
  libkit::Call<app7::IControl>(control.SetId(id));
  libkit::Call<app7::IControl>(control.SetHint(appbase::LoadLibWideString(tipId)));
  libkit::Call<app7::IControl>(control.SetTip(appbase::LoadLibWideString(tipId)));
  libkit::Call<app7::IControl>(control.SetInput(1));
  libkit::Call<app7::IControl>(control.SetEnabled(enabled ? 1 : 0));
}

void CCursorCom::AddLabel(int textId) { AddLabelText(appbase::LoadLibString(textId)); }

void CCursorCom::AddLabelText(const std::string& text) {
  dt::com::IUnknown* made = NewControl(app7::kControlSeparator);
  const auto label = libkit::ComPtr<app7::ISeparatorControl>::From(made);
  if (made) made->Release();
  if (!label) return;
  libkit::Call<app7::ISeparatorControl>(label->SetStyle(kLabelStyle));
  libkit::Call<app7::ISeparatorControl>(label->SetCaption(platform::ToWide(text)));
}

libkit::ComPtr<app7::IControl> CCursorCom::AddCheckBox(int id, int tipId, bool ticked, bool enabled) {
  dt::com::IUnknown* made = NewControl(app7::kControlCheckBox);
  const auto box = libkit::ComPtr<app7::IControl>::From(made);
  if (made) made->Release();
  if (!box) return box;
  SetTexts(*box.get(), id, tipId, enabled);
  if (ticked) libkit::Call<app7::IControl>(box->SetValue(std::int32_t{1}));
  return box;
}

libkit::ComPtr<app7::IListControl> CCursorCom::AddRealEdit(int id, int tipId, double value, double minimum,
                                                        double maximum, int last) {
  dt::com::IUnknown* made = NewControl(app7::kControlRealEdit);
  const auto edit = libkit::ComPtr<app7::IListControl>::From(made);
  if (made) made->Release();
  if (!edit) return edit;
  SetTexts(*edit.get(), id, tipId, true);
  // Equal limits mean no limits: 0 and 0 differ by 0, so no range is set, while 0 and 5 are passed
  // on. The range goes in before the value.
  if (std::fabs(maximum - minimum) > kRangeSpan) libkit::Call<app7::IListControl>(edit->SetRange(minimum, maximum));
  libkit::Call<app7::IListControl>(edit->SetObject(last));
  libkit::Call<app7::IListControl>(edit->SetValue(value));
  return edit;
}

libkit::ComPtr<app7::IListControl> CCursorCom::AddIntEdit(int id, int tipId, int value, int minimum, int maximum,
                                                       int last, bool enabled) {
  dt::com::IUnknown* made = NewControl(app7::kControlIntEdit);
  const auto edit = libkit::ComPtr<app7::IListControl>::From(made);
  if (made) made->Release();
  if (!edit) return edit;
  SetTexts(*edit.get(), id, tipId, enabled);
  // Unlike in the real edit, the range is set even when both limits are equal, so 0 and 0 are
  // passed on here.
  libkit::Call<app7::IListControl>(edit->SetRange(std::int32_t{minimum}, std::int32_t{maximum}));
  libkit::Call<app7::IListControl>(edit->SetObject(last));
  libkit::Call<app7::IListControl>(edit->SetValue(std::int32_t{value}));
  return edit;
}

}  // namespace distribu
