#include "roda/forms/style_dialog.h"

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/base/style_ids.h"
#include "roda/browser/browser.h"
#include "roda/forms/dialog_support.h"
#include "roda/forms/style_list_buttons.h"
#include "ui/combobox.h"
#include "ui/listbox.h"
#include "ui/message_map.h"

namespace roda {
namespace {

using ui::mfc::Kind;

ui::mfc::DialogTemplate StylesLayout() {
  constexpr int kStaKind = 1080, kStaName = 1081, kStaPreview = 1082;
  return {kDlgStyles,
          "Стили",
          440,
          420,
          {
              {kStaKind, Kind::Static, {10, 10, 90, 30}, "Элемент:", 0},
              {kCmbStyleKind, Kind::ComboDropList, {100, 10, 430, 32}, "", 0},
              {kStaName, Kind::Static, {10, 45, 200, 65}, "Название:", 0},
              {kLstStyles, Kind::ListBox, {10, 70, 200, 360}, "", ui::mfc::kSort},
              {kStaPreview, Kind::Static, {220, 45, 430, 65}, "Просмотр:", 0},
              {kPicPreview, Kind::Picture, {220, 70, 430, 230}, "", 0},
              {kBtnCreateStyle, Kind::Button, {220, 240, 430, 265}, "Создать...", 0},
              {kBtnEditStyle, Kind::Button, {220, 270, 430, 295}, "Изменить...", 0},
              {kBtnDeleteStyle, Kind::Button, {220, 300, 430, 325}, "Удалить", 0},
              {kBtnOrganizer, Kind::Button, {220, 330, 430, 355}, "Организатор...", 0},
              {ui::mfc::IDOK, Kind::Button, {10, 380, 200, 405}, "Перерисовать все", ui::mfc::kDefault},
              {kBtnHelp, Kind::Button, {220, 380, 430, 405}, "Справка", 0},
          }};
}

const ui::TMessageMap<CDialogStyle>& StylesMap() {
  static const ui::TMessageMap<CDialogStyle> map{
      {kLstStyles, ui::TNotify::SelChange, &CDialogStyle::OnStyleChosen},
      {kCmbStyleKind, ui::TNotify::SelChange, &CDialogStyle::OnKindChosen},
  };
  return map;
}

}  // namespace

CDialogStyle::CDialogStyle(const LibrarySettings& settings) : CDialog(StylesLayout()), settings_(settings) { StylesMap().Connect(*this); }

bool CDialogStyle::OnInitDialog() {
  SetIcon(kIconDialog, false);
  preview_ = PreviewWindow(*this, kPicPreview);
  auto* kinds = Item<ui::TComboBox>(kCmbStyleKind);
  if (controller) {
    for (const auto& k : controller->kindNames) kinds->Items().Add(k);
  }
  kinds->SetItemIndex(0);
  FillStyleList();
  OnStyleChosen();
  return true;
}

void CDialogStyle::FillStyleList() {
  auto* list = Item<ui::TListBox>(kLstStyles);
  list->Clear();
  if (!controller) return;
  controller->currentKind = Item<ui::TComboBox>(kCmbStyleKind)->ItemIndex();
  controller->FillStyleNames(documentNames, true, kCurrentKind);
  controller->FillStyleNames(commonNames, false, kCurrentKind);
  list->Items().AddStrings(documentNames);
  if (list->Items().Count() > 0) list->SetItemIndex(0);
  buttons_.EnableDelete();
}

void CDialogStyle::OnStyleChosen() {
  const auto* list = Item<ui::TListBox>(kLstStyles);
  const int index = list->ItemIndex();
  if (index < 0 || !controller || preview_ == 0) return;
  const std::string name = list->Items()[index];
  controller->DrawStylePreview(preview_, name, true, kCurrentKind);
  SetCaption(LibText(kStrStylesCaption) + " - " + name);
}

void CDialogStyle::OnKindChosen() {
  FillStyleList();
  OnStyleChosen();
}

bool CDialogStyle::OnCommand(int id) {
  if (!controller && id != kBtnHelp) return false;
  if (id == kBtnHelp) {
    OnHelpCommand();
    return true;
  }
  return buttons_.OnCommand(*controller, id);
}

void CDialogStyle::OnHelpCommand() { ShowRodaHelp(settings_, kHelpStyles); }

}  // namespace roda
