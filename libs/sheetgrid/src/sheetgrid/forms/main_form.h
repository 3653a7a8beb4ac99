#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sheetgrid/forms/num_edit.h"
#include "sheetgrid/plate/sheetgrid.h"
#include "ui/application.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/pagecontrol.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/speedbutton.h"
#include "ui/types.h"
#include "ui/updating.h"

namespace sheetgrid {

// The library's one dialog: every command of the library runs from its buttons.
class TMainForm : public ui::TForm {
 public:
  TMainForm(ui::TComponent* AOwner, std::string libraryFolder);
  ~TMainForm() override;

  // The plate the dialog works on (while the dialog is open).
  TSheetgrid* Plate() const { return plate_.get(); }
  bool DrawnFlag = false;

  ui::TSpeedButton *btnDrowTrubResh, *btnDelHole, *btnAddHole, *btnDrowElementTrubResh, *btnDrowRowAmountInf,
      *btnSaveInfToFile, *btnHelp, *btnClose;
  ui::TPageControl* PageControl1;
  ui::TTabSheet *TabSheet1, *TabSheet2;
  ui::TComboBox *cmbDy, *cmbPy, *cmbDt, *cmbFh;
  ui::TLabel* lblDo;
  ui::TRadioGroup *rdgTrubReshType, *rdgDivideType, *RadioGroup1, *RadioGroup2;
  TNumEdit *edtLenTrub, *edtStep, *edtAng, *NumEdit_Z;
  ui::TCheckBox *chbOffset, *chbDrowFaceSide, *chbPointNewPlace, *CheckBox1;
  ui::TRadioButton *RadioButton1, *RadioButton2;
  ui::TComboBox *ComboBox1, *ComboBox2, *ComboBox3;
  // The status bar: a panel holding its two panels.
  ui::TPanel *StatusBar1, *StatusPanel0, *StatusPanel1;
  ui::TSaveDialog* SaveDialog1;

  void ReadControls();
  void ShowValues();
  void UpdateButtons();

 private:
  void BuildControls();
  void BindEvents();

  void FormCreate(ui::TObject*);
  void FormActivate(ui::TObject*);
  void FormClose(ui::TObject*, ui::TCloseAction&);
  void cmbDyChange(ui::TObject*);
  void cmbDtChange(ui::TObject*);
  void cmbPyChange(ui::TObject*);
  void rdgTrubReshTypeClick(ui::TObject*);
  void rdgDivideTypeClick(ui::TObject*);
  void chbOffsetClick(ui::TObject*);
  void edtLenTrubChange(ui::TObject*);
  void edtStepChange(ui::TObject*);
  void edtAngChange(ui::TObject*);
  void RadioButton1Click(ui::TObject*);
  void RadioButton2Click(ui::TObject*);
  void CheckBox1Click(ui::TObject*);
  void btnDrowTrubReshClick(ui::TObject*);
  void btnDelHoleClick(ui::TObject*);
  void btnAddHoleClick(ui::TObject*);
  void btnDrowElementTrubReshClick(ui::TObject*);
  void btnDrowRowAmountInfClick(ui::TObject*);
  void btnSaveInfToFileClick(ui::TObject*);
  void btnHelpClick(ui::TObject*);
  void btnCloseClick(ui::TObject*);

  // The drawing and editing commands: the user works in the host's window meanwhile.
  void HostStep(const std::function<void()>& work);
  // The row labels and the report: the dialog waits.
  void WaitStep(const std::function<void()>& work);
  // While the dialog shows the plate's values its controls' events are not the user's.
  bool Quiet() const { return showing_ || !plate_; }

  std::string libraryFolder_;
  std::unique_ptr<TSheetgrid> plate_;
  bool listsLoaded_ = false;
  ui::TUpdating showing_;
};

}  // namespace sheetgrid
