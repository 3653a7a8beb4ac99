#include "roda/forms/style_list_buttons.h"

#include <algorithm>

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/base/style_ids.h"
#include "roda/browser/browser.h"
#include "roda/forms/organizer_dialog.h"
#include "ui/listbox.h"

namespace roda {

void StyleListButtons::AddLayout(std::vector<ui::mfc::LayoutItem>& items, int previewRight) {
  using ui::mfc::Kind;
  items.push_back({kLstStyles, Kind::ListBox, {10, 10, 200, 200}, "", ui::mfc::kSort});
  items.push_back({kPicPreview, Kind::Picture, {210, 10, previewRight, 160}, "", 0});
  items.push_back({kBtnCreateStyle, Kind::Button, {10, 205, 100, 228}, "Создать...", 0});
  items.push_back({kBtnEditStyle, Kind::Button, {110, 205, 200, 228}, "Изменить...", 0});
  items.push_back({kBtnDeleteStyle, Kind::Button, {10, 232, 100, 255}, "Удалить", 0});
  items.push_back({kBtnOrganizer, Kind::Button, {110, 232, 200, 255}, "Организатор...", 0});
}
namespace {

ui::TListBox* StyleList(ui::mfc::CDialog& dialog) {
  return dynamic_cast<ui::TListBox*>(dialog.GetDlgItem(kLstStyles));
}

}  // namespace

bool StyleListButtons::OnCommand(CBrowser& controller, int id) {
  switch (id) {
    case kBtnCreateStyle: Create(controller); return true;
    case kBtnEditStyle: Edit(controller); return true;
    case kBtnDeleteStyle: Delete(controller); return true;
    case kBtnOrganizer: Organize(controller); return true;
    default: return false;
  }
}

void StyleListButtons::EnableDelete() {
  if (auto* list = StyleList(dialog_)) dialog_.GetDlgItem(kBtnDeleteStyle)->SetEnabled(list->Items().Count() > 1);
}

void StyleListButtons::FillList(CBrowser& controller, const std::string& select) {
  auto* list = StyleList(dialog_);
  if (!list) return;
  controller.FillStyleNames(documentNames_, true, kind_);
  controller.FillStyleNames(commonNames_, false, kind_);
  list->Clear();
  list->Items().AddStrings(documentNames_);
  const int found = list->Items().IndexOf(select);
  list->SetItemIndex(found >= 0 ? found : (list->Items().Count() > 0 ? 0 : -1));
  EnableDelete();
}

bool StyleListButtons::ShowChosen(CBrowser& controller, std::int32_t preview, std::string& styleName, int kindText) {
  dialog_.UpdateData(true);
  auto* list = StyleList(dialog_);
  const int index = list ? list->ItemIndex() : -1;
  if (index < 0 || !dialog_.GetDlgItem(kPicPreview)) return false;
  styleName = list->Items()[index];
  controller.DrawStylePreview(preview, styleName, true, kind_);
  dialog_.SetCaption(LibText(kindText) + " - " + styleName);
  return true;
}

void StyleListButtons::Create(CBrowser& controller) {
  auto* list = StyleList(dialog_);
  if (!list) return;
  const int index = list->ItemIndex();
  std::string name = index >= 0 ? list->Items()[index] : kUnknownStyleName;
  if (!controller.CreateStyle(name, kind_)) return;
  list->SetItemIndex(list->Items().Add(name));
  chosen_();
  EnableDelete();
}

void StyleListButtons::Edit(CBrowser& controller) {
  auto* list = StyleList(dialog_);
  const int index = list ? list->ItemIndex() : -1;
  if (index < 0) return;
  std::string name = list->Items()[index];
  if (!controller.EditStyle(name, kind_)) return;
  list->Items().Delete(index);
  list->SetItemIndex(list->Items().Add(name));
  chosen_();
  if (edited_) edited_();
}

void StyleListButtons::Delete(CBrowser& controller) {
  auto* list = StyleList(dialog_);
  const int index = list ? list->ItemIndex() : -1;
  if (index < 0) return;
  if (controller.DeleteStyle(list->Items()[index], true, kind_)) {
    list->Items().Delete(index);
    const int next = std::min(index, list->Items().Count() - 1);
    list->SetItemIndex(next);
    if (next >= 0) chosen_();
  }
  EnableDelete();
}

void StyleListButtons::Organize(CBrowser& controller) {
  auto* list = StyleList(dialog_);
  if (!list) return;
  CDialogOrganizer organizer(settings_);
  // The organizer works on the controller's current kind: this list's, while it runs.
  const int kindBefore = controller.currentKind;
  if (kind_ != kCurrentKind) controller.currentKind = kind_;
  controller.FillStyleNames(documentNames_, true, kind_);
  controller.FillStyleNames(commonNames_, false, kind_);
  organizer.controller = &controller;
  organizer.documentNames = &documentNames_;
  organizer.commonNames = &commonNames_;
  organizer.DoModal();
  controller.currentKind = kindBefore;
  controller.FillStyleNames(documentNames_, true, kind_);
  controller.FillStyleNames(commonNames_, false, kind_);
  const int selected = list->ItemIndex();
  list->Clear();
  list->Items().AddStrings(documentNames_);
  const int count = list->Items().Count();
  list->SetItemIndex(selected >= 0 && selected < count ? selected : count > 0 ? 0 : -1);
  EnableDelete();
  // The preview follows at the next paint, which this toolkit has not: it is drawn now.
  chosen_();
}

}  // namespace roda
