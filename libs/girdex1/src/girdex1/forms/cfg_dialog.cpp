// Dialog 1013 "Общие данные проекта".
#include "girdex1/forms/cfg_dialog.h"

#include <algorithm>
#include <cstring>

#include "girdex1/cfg_file.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex1/services.h"
#include "girdex1/module/resource_ids.h"
#include "platform/codepage.h"
#include "ui/message_map.h"

namespace girdex1 {
namespace {

// Both limits are handed to PutCut as field sizes, so they must not exceed the projectName and
// comment arrays of BaseData. The edit boxes get one less, which leaves room for the terminator.
constexpr int kNameLimit = 20;      // 19 characters and the terminator
constexpr int kCommentLimit = 255;  // 254 characters and the terminator

// The text in Windows-1251 (one byte a character), cut to size - 1 characters and the terminator.
void PutCut(char* field, std::size_t size, const std::string& text) {
  const std::string bytes = platform::ToCp1251(text);
  // Only text bytes are copied; the terminator is the zero already in the field, so callers must
  // clear the field first. With size 20 and 25 bytes of text, 19 bytes are copied and field[19]
  // stays zero.
  std::memcpy(field, bytes.data(), std::min(bytes.size(), size - 1));
}

}  // namespace

// data_ refers to the caller's object, which must outlive the dialog, while all edits go to copy_
// until CmOk. The folder is kept apart from both: it comes from the shared CfgFile object.
CfgDialog::CfgDialog(ui::owl::TWindow* parent, BaseData& data) : LBaseDialog(parent, ids::kDlgProject), data_(data), copy_(data) {
  SetCaption("Общие данные проекта");
  SetClientWidth(380);
  SetClientHeight(262);
  kit::Label(this, this, "Обозначение проекта :", {8, 12, 0, 0});
  name_ = kit::Edit(this, this, ids::kIdProjectName, {160, 8, 212, 21}, kNameLimit - 1);
  auto* bolts = kit::IdControl<ui::TGroupBox>(this, this, ids::kIdBoltsGroup, "Обозначение болтов", {8, 38, 364, 64});
  gost_ = kit::Radio(this, bolts, ids::kIdBoltsGost, "по ГОСТ 7798 - 70", {10, 18, 0, 0});
  ost_ = kit::Radio(this, bolts, ids::kIdBoltsOst, "по ОСТ 34 - 13 - 021 - 77", {10, 40, 0, 0});
  auto* group = kit::IdControl<ui::TGroupBox>(this, this, ids::kIdFolderGroup, "Рабочая папка", {8, 108, 364, 54});
  folder_ = kit::Edit(this, group, ids::kIdFolder, {10, 20, 250, 21});
  // The path can be changed only through ChooseFolder, which is why this box has no entry in the
  // response table.
  folder_->SetReadOnly(true);
  kit::Button(this, group, ids::kIdChooseFolder, "Выбрать", {268, 18, 86, 25});
  kit::Label(this, this, "Комментарий :", {8, 172, 0, 0});
  comment_ = kit::Edit(this, this, ids::kIdProjectComment, {8, 190, 364, 21}, kCommentLimit - 1);
  kit::OkCancelHelp(this, 8, 228);
  CfgFile::cfgFile.GetDirectoryName(folder);
}

int CfgDialog::GetIdTopicHelp() { return ids::kHelpProject; }

void CfgDialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  name_->SetText(platform::GetFixedCp1251(copy_.projectName, sizeof copy_.projectName));
  comment_->SetText(platform::GetFixedCp1251(copy_.comment, sizeof copy_.comment));
  folder_->SetText(folder);
  // 1 selects the first button and 0 the second. Another stored value leaves both unchecked and is
  // kept until one of them is clicked.
  ui::owl::SetCheck(*gost_, copy_.boltStandard == 1 ? 1 : 0);
  ui::owl::SetCheck(*ost_, copy_.boltStandard == 0 ? 1 : 0);
  ConvertLangSource();
}

void CfgDialog::NameChanged() {
  // The whole field is zeroed first, so a shorter name leaves no tail of the longer one: "ABCD"
  // changed to "AB" is stored as AB followed by zeros. PutCut also relies on this for the
  // terminator.
  std::memset(copy_.projectName, 0, sizeof copy_.projectName);
  PutCut(copy_.projectName, kNameLimit, name_->Text());
}

void CfgDialog::CommentChanged() {
  std::memset(copy_.comment, 0, sizeof copy_.comment);
  PutCut(copy_.comment, kCommentLimit, comment_->Text());
}

void CfgDialog::GostClicked() {
  if (gost_->Checked()) copy_.boltStandard = 1;
}

void CfgDialog::OstClicked() {
  if (ost_->Checked()) copy_.boltStandard = 0;
}

void CfgDialog::ChooseFolder() {
  std::string chosen;
  // A false result leaves both the folder and the box as they were.
  if (!_GetDirectoryName(chosen, 0)) return;
  folder = chosen;
  folder_->SetText(folder);
}

// The only place where the edits reach the caller's data and the shared configuration object;
// leaving the dialog another way drops copy_. Both are stored before the base class handles OK.
void CfgDialog::CmOk() {
  data_ = copy_;
  CfgFile::cfgFile.SetDirectoryName(folder);
  LBaseDialog::CmOk();
}

void CfgDialog::ConnectTable() {
  static const ui::TMessageMap<CfgDialog> table = {
      {ids::kIdProjectName, ui::TNotify::Change, &CfgDialog::NameChanged},
      {ids::kIdProjectComment, ui::TNotify::Change, &CfgDialog::CommentChanged},
      {ids::kIdBoltsGost, ui::TNotify::Clicked, &CfgDialog::GostClicked},
      {ids::kIdBoltsOst, ui::TNotify::Clicked, &CfgDialog::OstClicked},
      {ids::kIdChooseFolder, ui::TNotify::Clicked, &CfgDialog::ChooseFolder},
  };
  table.Connect(*this);
}

}  // namespace girdex1
