#include "girdex/forms/detail_dialogs.h"

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/cfg_file.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex1/services.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

constexpr int kDlgDetail = 400;
constexpr int kDlgCnc = 405;
constexpr int kHelpDetail = 1800;
constexpr int kHelpCnc = 2100;
constexpr int kDetIdFolder = 401, kDetIdChoose = 402, kDetIdAll = 403, kDetIdOpen = 404, kDetIdLabel = 405;
constexpr int kDetFolderLimit = 255;

}  // namespace

DialogDet::DialogDet(ui::owl::TWindow* parent) : LBaseDialog(parent, kDlgDetail) {
  SetCaption("Деталировка");
  SetClientWidth(400);
  SetClientHeight(150);
  kit::Label(this, this, "Папка для размещения созданных документов", {8, 8, 0, 0});
  folder_ = kit::Edit(this, this, kDetIdFolder, {8, 26, 300, 21}, kDetFolderLimit);
  folder_->SetReadOnly(true);
  kit::Button(this, this, kDetIdChoose, "Выбрать", {316, 24, 75, 25})->Hide();
  all_ = kit::Check(this, this, kDetIdAll, "Детализировать всё", {8, 58, 250, 17});
  open_ = kit::Check(this, this, kDetIdOpen, "Открыть созданные документы", {8, 80, 250, 17});
  kit::Button(this, this, 1, "Выполнить", {8, 112, 75, 25})->SetDefault(true);
  kit::Button(this, this, 2, "Отмена", {88, 112, 75, 25});
  kit::Button(this, this, 9, "Справка", {168, 112, 75, 25});
}

int DialogDet::GetIdTopicHelp() { return kHelpDetail; }

void DialogDet::SetupWindow() {
  LBaseDialog::SetupWindow();
  std::string folder;
  girdex1::_CFG()->GetDirectoryName(folder);
  folder_->SetText(folder);
  all_->SetChecked(girdex1::_CFG()->processAll != 0);
  open_->SetChecked(girdex1::_CFG()->openCreated != 0);
  ConvertLangSource();
}

void DialogDet::CmOk() {
  girdex1::_CFG()->processAll = all_->Checked() ? 1 : 0;
  girdex1::_CFG()->openCreated = open_->Checked() ? 1 : 0;
  Destroy(IDOK_CODE);
}

DialogDXF::DialogDXF(ui::owl::TWindow* parent) : LBaseDialog(parent, kDlgCnc) {
  SetCaption(girdex::Text(ids::kStrCncCaption));
  SetClientWidth(400);
  SetClientHeight(130);
  kit::IdControl<ui::TLabel>(this, this, kDetIdLabel, nullptr, {8, 8, 300, 17})->SetCaption(girdex::Text(ids::kStrCncFolderLabel));
  folder_ = kit::Edit(this, this, kDetIdFolder, {8, 26, 300, 21}, kDetFolderLimit);
  folder_->SetReadOnly(true);
  kit::Button(this, this, kDetIdChoose, "Выбрать", {316, 24, 75, 25});
  all_ = kit::Check(this, this, kDetIdAll, girdex::Text(ids::kStrCncProcessAll).c_str(), {8, 58, 250, 17});
  kit::Button(this, this, 1, "Выполнить", {8, 92, 75, 25})->SetDefault(true);
  kit::Button(this, this, 2, "Отмена", {88, 92, 75, 25});
  kit::Button(this, this, 9, "Справка", {168, 92, 75, 25});
}

int DialogDXF::GetIdTopicHelp() { return kHelpCnc; }

void DialogDXF::SetupWindow() {
  LBaseDialog::SetupWindow();
  girdex1::_CFG()->GetDirectoryName(chosen_);
  folder_->SetText(chosen_);
  all_->SetChecked(girdex1::_CFG()->processAll != 0);
  ConvertLangSource();
}

void DialogDXF::ChooseFolder() {
  std::string folder;
  if (!girdex1::_GetDirectoryName(folder, 0) || folder.empty()) return;
  chosen_ = folder;
  folder_->SetText(folder);
}

void DialogDXF::CmOk() {
  girdex1::_CFG()->SetDirectoryName(chosen_);
  girdex1::_CFG()->processAll = all_->Checked() ? 1 : 0;
  Destroy(IDOK_CODE);
}

void DialogDXF::ConnectTable() {
  static const ui::TMessageMap<DialogDXF> table = {
      {kDetIdChoose, ui::TNotify::Clicked, &DialogDXF::ChooseFolder},
  };
  table.Connect(*this);
}

bool RunDetailDialog() {
  DialogDet dialog(nullptr);
  return dialog.Execute() == ui::owl::TDialog::IDOK_CODE;
}

bool RunCncDialog() {
  DialogDXF dialog(nullptr);
  return dialog.Execute() == ui::owl::TDialog::IDOK_CODE;
}

}  // namespace girdex
