#pragma once

#include "boltset/core/config.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/speedbutton.h"
#include "ui/updating.h"

// The library's settings (command 4001): the specification style library and style, the section
// numbers, the attribute types of its macro objects and the flags. It edits the settings object in
// place; OK writes libs.cfg, anything else reads it back.

namespace boltset {

class TfrmConfig : public ui::TForm {
 public:
  TfrmConfig(ui::TComponent* owner, TConfig& config);

  ui::TPageControl* PageControl1 = nullptr;
  ui::TCheckBox* chbUserSpc = nullptr;
  ui::TGroupBox* grpStyleLibrary = nullptr;
  ui::TButton* btnChoiceStyle = nullptr;
  ui::TEdit* edtFileName = nullptr;
  ui::TComboBox* cmbNameStyle = nullptr;
  ui::TEdit* edtPartSect = nullptr;
  ui::TEdit* edtStdSect = nullptr;
  ui::TComboBox* cmbMacro = nullptr;
  ui::TEdit* edtNumTypeObj = nullptr;
  ui::TSpeedButton* SpeedButton1 = nullptr;
  ui::TPanel* pnlSlide = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;
  ui::TCheckBox* chbSpcObj = nullptr;
  ui::TCheckBox* chbShowSpc = nullptr;
  ui::TLabel* Label3 = nullptr;
  ui::TCheckBox* chbCreatePos = nullptr;
  ui::TCheckBox* chbNewPlace = nullptr;

 private:
  void UserSpcClick();
  void FillStyleCombo();
  void MacroChange();
  void SetFlag(std::uint16_t flag, bool on);

  TConfig& config_;
  ui::TUpdating updating;
};

// Shows the dialog on the current settings; its modal result.
int ShowConfigDialog();

}  // namespace boltset
