#pragma once

#include "rizizi/forms/base_dlg.h"
#include "rizizi/cylinder/cut_cyl.h"
#include "rizizi/base/library_config.h"

namespace rizizi {

// The settings form of command 200: the default material and the sheet format of new documents.
class TConfigDlg : public TBaseDlg {
 public:
  TConfigDlg(ui::TComponent* owner, LibraryConfig& config, CCutCyl& holder);

  MaterialPart& EditedMaterial() override { return config_.material; }
  std::string PreviewText() override { return Designation(config_.material); }
  void pEdit_gChange(ui::TObject* sender) override;
  void pEdit_kxChange(ui::TObject* sender) override;
  void pRadioButton_k05Click(ui::TObject* sender) override;
  void pMaterialChange(ui::TObject* sender) override;
  void pPreviewBoxClick(ui::TObject* sender) override;
  void N11Click(ui::TObject* sender) override;
  void N1Click(ui::TObject* sender) override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void pEdit_SChange(ui::TObject* sender);
  void pSelectFormatClick(ui::TObject* sender);
  void pFormatDefaultClick(ui::TObject* sender);
  void pMaterialDefaultClick(ui::TObject* sender);
  void ConfigOkClick(ui::TObject* sender);
  void SwitchClick(ui::TObject* sender);
  void ShowAllClick(ui::TObject* sender);

  ui::TCheckBox* pMaterialDefault;
  ui::TTabSheet* pTabSheetFormat;
  ui::TEdit* EditFormatInfo;
  ui::TButton* pSelectFormat;
  ui::TCheckBox* pFormatDefault;
  ui::TTabSheet* pTabSheetSortament;
  ui::TCheckBox* pShowAll;
  ui::TCheckBox* switches[16];

 private:
  // The holder's configured-default part follows the configuration's material.
  void Mirror();
  void ShowFormatText();
  void ShowSwitches();
  LibraryConfig& config_;
  CCutCyl& holder_;
};

// The text the form shows for a sheet format ("A3x1 ... Горизонтальный", "500x300 Пользовательский").
std::string FormatInfoText(const dt::DocumentRecord& format);

}  // namespace rizizi
