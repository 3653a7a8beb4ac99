#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/base/records.h"
#include "vediruvavor/dialogs/dlg.h"
#include "vediruvavor/elements/elem_records.h"
#include "libkit/dialogs/param_grid.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/grid.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/speedbutton.h"
#include "ui/types.h"
#include "ui/updown.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::fit {

// The base form of every fitting dialog: it edits a copy of one element's parameter block and hands
// it back only after OK. It holds the material and sheet lists of Vediruvavor.mtr, the view boxes,
// the anchor radios, the mounting height, the one-row grid of mass and area, the preview drawn from a
// temporary element into its own hidden fragment (made when the dialog is, closed with it), and the
// mode word's enabling (10: view only).
class TBaseDlg : public dialogs::TDlg {
 public:
  TBaseDlg(ui::TComponent* owner, short mode, const CElemData* params);
  ~TBaseDlg() override;

  bool Execute() override;

  virtual void ShowCommon();
  virtual void ConvertFlow(ui::TEdit* edit);
  virtual void SelectThickness();
  virtual void UpdateSizes(int changed) = 0;
  virtual std::string MaterialName(int code, int valid);
  virtual void LoadMaterials();
  virtual void LoadMaterialNames();
  virtual void ShowHeight();
  virtual void ReadHeight();
  virtual void CheckRotateButton();
  virtual void EnableControls();
  virtual void ShowNotFound();
  virtual void UpdatePreview() {}
  virtual void UpdateGrid() {}
  virtual void OnPoint1();
  virtual void OnPoint2();
  virtual void ApplyAxisToControl(ui::TCheckBox* control);
  virtual void OnChangeAxis();
  virtual void OnRotate(bool redraw);
  virtual void OnChangeDirection();
  virtual void OnHeightExit() { ReadHeight(); }
  virtual void OnMaterialChange();

  // The block to hand back: the working one, or the initial one when the data are not valid.
  static void GetResultParams(const TBaseDlg& dialog, CElemData* out);

  void SetGridTitle(int col, const std::string& text);
  void SetGridText(int col, const std::string& text);
  void SetGridNumber(int col, const std::string& text);
  void ShowMassAndArea(int massCol, int areaCol);
  void ShowLengthAndMass();
  // Draws a group of the preview fragment into the preview panel; the group is deleted afterwards.
  void DrawPreview(std::int32_t group);
  void TakeLength(ui::TEdit* edit, bool read);
  void OnThicknessChange();
  void LockControl(ui::TControl* control);
  void UpdateRotateBox();
  void ShowRotateCaption();
  void OrderSection1();
  static int SelectComboNumber(ui::TComboBox& combo, int& value);
  static void SelectComboDouble(ui::TComboBox& combo, double& value);
  void InitCutBox(ui::TCheckBox* box);
  // The tees' cut-in box and the view boxes that follow the anchor, the axis and the cut-in.
  void InitTeeCutBox(ui::TCheckBox* box);
  void UpdateDirectionBox(bool allowEnable);
  void OnTeeAnchorChange(ui::TObject* sender, ui::TCheckBox* cutBox);
  void OnTeeAxisChange(ui::TCheckBox* cutBox);
  void EnableRotateAndGrid();
  void RotateSections();
  void ToggleGridFit();
  // Makes room for a descendant's controls: the grid and the buttons move down, the form grows.
  void GrowBy(int dy);
  // The rows right of the base's groups, under the preview: a label at the left, its field at the right.
  static constexpr int kRowLabelX = 290, kRowFieldX = 470, kRowFieldWidth = 90;
  static constexpr int RowY(int row) { return 214 + 26 * row; }

  int elementType = types::kNone;
  int modeWord = 0;
  CElemData params{};
  CElemData initial{};
  bool notFoundShown = false;
  float lastArea = 0, lastMass = 0;
  short previewAllowed = 0;
  std::vector<short> materialCodes;
  bool savedCutIn = false;
  bool cutInAllowed = true;
  ViewRecord view{};
  double heightScratch = 0;
  short highestRotation = 1;
  bool controlsEnabled = true;
  bool formCreated = false;
  std::int32_t previewDocument = 0;
  std::int32_t previousDocument = 0;
  // The drawing the dialog was opened over is a model (read before the preview fragment is active).
  bool openedOnModel = false;

  ui::TGroupBox* pGroupParam;
  ui::TLabel* pLabelMat;
  ui::TComboBox* pComboBoxMarka;
  ui::TLabel* pLabelS;
  ui::TComboBox* pComboBoxT;
  ui::TGroupBox* pGroupVid;
  ui::TCheckBox* pCheckBoxRotor;
  ui::TCheckBox* pCheckBoxTurn;
  ui::TCheckBox* pCheckBoxNos;
  ui::TButton* pButtonRotor;
  ui::TGroupBox* pGroupPriv;
  ui::TRadioButton* pRadioButtonPoint1;
  ui::TRadioButton* pRadioButtonPoint2;
  ui::TLabel* pLabelH;
  ui::TEdit* pEditH;
  ui::TPanel* pShowPanel;
  ui::TPaintBox* pShow;
  ui::TStringGrid* pGrid;
  ui::TCheckBox* pCheckBoxPkr;

  // Handlers the descendants' forms bind.
  void pEditEnter(ui::TObject* sender);
  void pEditKeyPress(ui::TObject* sender, ui::TChar& key);
  void pEditLExit(ui::TObject* sender);
  void pEditLKeyUp(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void pEditRashodExit(ui::TObject* sender);
  void pCheckBoxCutMouseUp(ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y);

 protected:
  // Each dialog's own reaction to a picked anchor (most fill the sizes again).
  virtual void AfterAnchorChange() { UpdateSizes(1); }

 private:
  void FormShow(ui::TObject* sender);
  void FormActivate(ui::TObject* sender);
  void FormHide(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void FormMouseMove(ui::TObject* sender, ui::TShiftState shift, int x, int y);
  void pButtonOkClick(ui::TObject* sender);
  void pButtonCancelMouseMove(ui::TObject* sender, ui::TShiftState shift, int x, int y);
  void ReadMaterials(bool ductsOnly, bool select);
  std::int32_t lastPreview_ = 0;
  // The grid's drawing, hints and column toggle: the libraries' one parameter grid.
  libkit::ParamGrid grid_;
};

// The catalogue values of a row: material code, sheet thickness, mass and price.
void SetCatalogRow(CElemData& block, const std::string& codeText, double thickness, double mass, double price);
// The fourth value of the chosen material (kept in a 32-bit field of the block).
void SetMaterialValue4(CElemData& block, float value);

// How a fitting's dialog is closed: `Validated` through Execute (OK again until the data are valid,
// then the command's insulation taken from the box), `Plain` on the first OK.
enum class DialogClose { Validated, Plain };

// Runs a fitting's dialog on `data` and hands the edited block back; `after` then reads what else
// the dialog answers. False on Cancel (the block untouched).
template <class Dialog, class After>
bool RunFittingDialog(int mode, CElemData& data, DialogClose close, After after) {
  Dialog dialog(&ui::Application(), static_cast<short>(mode), &data);
  const bool ok = close == DialogClose::Validated ? dialog.Execute() : dialog.ShowModal() == ui::mrOk;
  if (!ok) return false;
  TBaseDlg::GetResultParams(dialog, &data);
  after(dialog);
  return true;
}
template <class Dialog>
bool RunFittingDialog(int mode, CElemData& data, DialogClose close = DialogClose::Validated) {
  return RunFittingDialog<Dialog>(mode, data, close, [](const Dialog&) {});
}

}  // namespace vent::fit
