#pragma once

#include <cstdint>
#include <vector>

#include "valvia/base/library_config.h"
#include "valvia/forms/dlg.h"

namespace valvia {

// The library's settings (command 217) on a copy of the configuration: specification style and
// sections, the attribute type of each element kind, editing.
class TCfgDlg : public TDlg {
 public:
  TCfgDlg(ui::TComponent* owner, LibraryConfig& config);

  ui::TPageControl* pPageControl;
  ui::TTabSheet* pTabSheetSpc;
  ui::TCheckBox* pCheckBoxCustomSpc;
  ui::TLabel* pLabelStyleLib;
  ui::TEdit* pEditSpcStyleLib;
  ui::TButton* pButtonSelectSpcStyleLib;
  ui::TLabel* pLabelStyle;
  ui::TComboBox* pComboBoxSpcStyle;
  TValidEdit* pEditNumberDet;
  TValidEdit* pEditNumberStd;
  TValidEdit* pMatSpcSectionEdit;
  TValidEdit* pOtherSpcSectionEdit;
  ui::TCheckBox* pCheckBoxCreateSpc;
  ui::TTabSheet* pTabSheetAttr;
  ui::TComboBox* pComboBoxObject;
  TValidEdit* pEditObjectAttr;
  ui::TPanel* pPanelSlide;
  ui::TPaintBox* pPaintBoxSlide;
  ui::TTabSheet* pTabSheetOther;
  ui::TCheckBox* pCheckBoxRunPlace;
  ui::TButton* pButtonOk;
  ui::TButton* pButtonCancel;
  ui::TButton* pButtonHelp;

  // Fills the style list from the style library; false when the library cannot be opened.
  bool FillStyleList();

  void SetupWindow(ui::TObject* sender);
  void OnClickSelectSpcStyleLib(ui::TObject* sender);
  void pCheckBoxCustomSpcClick(ui::TObject* sender);
  void pComboBoxSpcStyleChange(ui::TObject* sender);
  void SectionChange(ui::TObject* sender);
  void pCheckBoxCreateSpcClick(ui::TObject* sender);
  void pCheckBoxRunPlaceClick(ui::TObject* sender);
  void pComboBoxObjectChange(ui::TObject* sender);
  void pEditObjectAttrChange(ui::TObject* sender);
  void pPaintBoxSlidePaint(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void pButtonHelpClick(ui::TObject* sender);

 private:
  void UpdateStyleControls();
  LibraryConfig& config_;
  std::vector<std::uint32_t> styleNumbers_;
};

}  // namespace valvia
