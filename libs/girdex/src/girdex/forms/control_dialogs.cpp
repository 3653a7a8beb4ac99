#include "girdex/forms/control_dialogs.h"

#include "girdex1/cfg_file.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex1/services.h"
#include "hostapi/objects.h"
#include "ui/button.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

constexpr int kDlgControl = 405;
constexpr int kDlgControlErrors = 1022;
constexpr int kHelpControl = 1600;
constexpr int kCtlIdPath = 401, kCtlIdChoose = 402, kCtlIdAll = 403, kCtlIdLabel = 405;
constexpr int kCtlIdEdit = 2211, kCtlIdLines = 2212, kCtlIdLog = 2213, kCtlIdScale = 2220;
constexpr int kCtlPathLimit = 255;

}  // namespace

DialogB::DialogB(ui::owl::TWindow* parent) : LBaseDialog(parent, kDlgControl) {
  SetCaption("Контроль конструкции");
  SetClientWidth(400);
  SetClientHeight(130);
  kit::IdControl<ui::TLabel>(this, this, kCtlIdLabel, nullptr, {8, 8, 380, 17})
      ->SetCaption("Путь к файлу, содержащему информацию об ошибках");
  path_ = kit::Edit(this, this, kCtlIdPath, {8, 26, 300, 21}, kCtlPathLimit);
  path_->SetReadOnly(true);
  // The log path comes from girdex.cfg only.
  kit::Button(this, this, kCtlIdChoose, "Выбрать", {316, 24, 75, 25})->Hide();
  all_ = kit::Check(this, this, kCtlIdAll, "Проверять все", {8, 58, 250, 17});
  kit::Button(this, this, 1, "Выполнить", {8, 92, 75, 25})->SetDefault(true);
  kit::Button(this, this, 2, "Отмена", {88, 92, 75, 25});
  kit::Button(this, this, 9, "Справка", {168, 92, 75, 25});
}

int DialogB::GetIdTopicHelp() { return kHelpControl; }

void DialogB::SetupWindow() {
  LBaseDialog::SetupWindow();
  path_->SetText(girdex1::_CFG()->controlLogPath);
  all_->SetChecked(girdex1::_CFG()->processAll != 0);
  ConvertLangSource();
}

void DialogB::CmOk() {
  girdex1::_CFG()->processAll = all_->Checked() ? 1 : 0;
  Destroy(IDOK_CODE);
}

bool RunControlDialog() {
  DialogB dialog(nullptr);
  return dialog.Execute() == ui::owl::TDialog::IDOK_CODE;
}

TCheckErrorDialog::TCheckErrorDialog(ui::owl::TWindow* parent, ErrorList& list, int& result)
    : LBaseDialog(parent, kDlgControlErrors), list_(list), result_(result) {
  SetCaption("Перечень элементов с ошибками");
  SetClientWidth(460);
  SetClientHeight(260);
  lines_ = kit::IdControl<ui::TListBox>(this, this, kCtlIdLines, nullptr, {8, 8, 444, 210});
  kit::Button(this, this, 1, "ОК", {8, 226, 80, 25})->SetDefault(true);
  kit::Button(this, this, kCtlIdEdit, "Редактировать", {96, 226, 110, 25});
  kit::Button(this, this, kCtlIdLog, "Вывод в файл", {214, 226, 110, 25});
  kit::Button(this, this, kCtlIdScale, "Масштаб", {332, 226, 80, 25});
}

void TCheckErrorDialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  sorted_ = list_.Sorted();
  for (std::size_t i : sorted_) lines_->Items().Add(list_.Lines()[i].text);
  ConvertLangSource();
  if (sorted_.empty()) {
    Destroy(IDCANCEL_CODE);
    return;
  }
  lines_->SetItemIndex(0);
  SelectionChanged();
}

void TCheckErrorDialog::Light(dt::reference object) {
  if (lit_ != 0 && dt::ExistObj(lit_)) dt::LightObj(lit_, 0);
  lit_ = object;
  if (lit_ != 0) dt::LightObj(lit_, 1);
}

void TCheckErrorDialog::SelectionChanged() {
  const int at = lines_->ItemIndex();
  Light(at >= 0 && static_cast<std::size_t>(at) < sorted_.size() ? list_.Lines()[sorted_[static_cast<std::size_t>(at)]].object : 0);
}

void TCheckErrorDialog::CmEdit() {
  const int at = lines_->ItemIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= sorted_.size()) return;
  Light(0);
  result_ = static_cast<int>(sorted_[static_cast<std::size_t>(at)]);
  Destroy(IDOK_CODE);
}

void TCheckErrorDialog::CmOk() {
  if (lines_->Focused()) {
    CmEdit();
    return;
  }
  Light(0);
  Destroy(IDOK_CODE);
}

void TCheckErrorDialog::CmCancel() {
  Light(0);
  LBaseDialog::CmCancel();
}

void TCheckErrorDialog::CmWriteLog() { list_.WriteLog(girdex1::_CFG()->controlLogPath); }

void TCheckErrorDialog::ConnectTable() {
  static const ui::TMessageMap<TCheckErrorDialog> table = {
      {kCtlIdEdit, ui::TNotify::Clicked, &TCheckErrorDialog::CmEdit},
      {kCtlIdLog, ui::TNotify::Clicked, &TCheckErrorDialog::CmWriteLog},
      {kCtlIdLines, ui::TNotify::SelChange, &TCheckErrorDialog::SelectionChanged},
      {kCtlIdLines, ui::TNotify::DoubleClicked, &TCheckErrorDialog::CmEdit},
  };
  table.Connect(*this);
}

}  // namespace girdex
