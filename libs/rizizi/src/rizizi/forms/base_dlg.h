#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "rizizi/base/draft.h"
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
#include "ui/groupbox.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/types.h"
#include "ui/updating.h"
#include "validedit/validedit.h"

namespace rizizi {

// A form of the library. While `updating` is held every change handler returns at once; a form holds
// it while it fills its controls (its constructor included).
class TDlg : public ui::TForm {
 public:
  explicit TDlg(ui::TComponent* owner) : ui::TForm(owner) {}
  ui::TUpdating updating;
};

// Base of the parameter forms: OK, Apply, Cancel and Help, the Material page, the Оформление page,
// the designation preview with its popup menu, keys, and the translation of captions.
class TBaseDlg : public TDlg {
 public:
  TBaseDlg(ui::TComponent* owner, CDraft* copy);
  ~TBaseDlg() override;

  CDraft* Copy() const { return copy_; }
  dt::reference PreviewGroup() const { return previewGroup_; }

  // Handlers.
  void OnClickApply(ui::TObject* sender);
  void OnClickCancel(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void FormActivate(ui::TObject* sender);
  void pButton_gClick(ui::TObject* sender);
  virtual void pEdit_gDblClick(ui::TObject* sender);
  virtual void pEdit_gChange(ui::TObject* sender);
  virtual void pEdit_kxChange(ui::TObject* sender);
  virtual void pRadioButton_k05Click(ui::TObject* sender);
  virtual void pMaterialChange(ui::TObject* sender);
  virtual void pPreviewBoxClick(ui::TObject* sender);
  void N2Click(ui::TObject* sender);
  virtual void N11Click(ui::TObject* sender);
  virtual void N1Click(ui::TObject* sender);
  virtual void pPreviewBoxPaint(ui::TObject* sender);
  void pButFormatClick(ui::TObject* sender);
  virtual void HiddenLinesCheckBoxClick(ui::TObject*) {}
  virtual void CutCheckBoxClick(ui::TObject*) {}
  virtual void pButtonHelpClick(ui::TObject*) {}

  // The checks a derived form makes before Apply and OK; false keeps the form open.
  virtual bool CheckParams() { return true; }
  // Apply's drawing and OK's closing work for a form that has made its checks itself: a check asks its
  // questions once, and the answer given is the one obeyed.
  void DrawChecked();
  void CloseChecked();
  // The material the form edits: the working copy's material (the settings form edits the default).
  virtual MaterialPart& EditedMaterial();
  // The designation the preview shows.
  virtual std::string PreviewText();
  // The material server's answer, as the lookup puts it into the form.
  virtual void MaterialChosen() {}

  // The host's material-and-sortament dialog (the tee forms' N21Click).
  void PickHostMaterial();
  // The comma-separated category numbers of the switched-on sortament switches.
  std::string SortamentFilter() const;

  ui::TButton* pButtonOk;
  ui::TButton* pButtonApply;
  ui::TButton* pButtonCancel;
  ui::TButton* pButtonHelp;
  ui::TPageControl* pPageControl;
  ui::TTabSheet* pTabSheet1;
  ui::TImage* GeomImage;
  ui::TTabSheet* pTabSheet2;
  ui::TLabel* pLabel_mat;
  ui::TPanel* pPreviewPanel;
  ui::TPaintBox* pPreviewBox;
  ui::TEdit* pMaterial;
  ui::TButton* pButton_g;
  ui::TLabel* pLabel_g;
  valvia::TValidEdit* pEdit_g;
  ui::TLabel* pLabel_S;
  valvia::TValidEdit* pEdit_S;
  ui::TGroupBox* pGroupBoxMaterial_k;
  ui::TRadioButton* pRadioButton_k05;
  ui::TRadioButton* pRadioButton_k1020;
  ui::TRadioButton* pRadioButton_kx;
  valvia::TValidEdit* pEdit_kx;
  ui::TCheckBox* pMaterialAllDet;
  ui::TTabSheet* pTabSheet3;
  ui::TImage* SettingImage;
  ui::TButton* pButFormat;
  ui::TCheckBox* HiddenLinesCheckBox;
  ui::TCheckBox* CutCheckBox;
  ui::TPopupMenu* PopupMenuSelectMaterial;
  ui::TMenuItem* N2;
  ui::TMenuItem* N11;
  ui::TMenuItem* N1;
  ui::TBitmap bitmap1;
  ui::TBitmap bitmap2;

 protected:
  // Fills the material controls from a material part (under the updating flag).
  void ShowMaterial(const MaterialPart& m);
  void Repaint() { pPreviewBox->Repaint(); }
  // Help topic of the active page (derived forms give the three numbers).
  void ShowHelpTopic(int geometry, int material, int other);

 private:
  CDraft* copy_;
  dt::reference previewGroup_ = 0;
};

// Enables an edit (window colour, editable) or disables it (button face, read-only).
void EnableEditControl(bool enable, ui::TControl* control);
void EnableEditControls(bool enable, ui::TControl* first, ui::TControl* second);
// The material controls of a form, for the tee forms.
void MaterialControlsEnable(TBaseDlg& form, bool enable);

// A numeric edit as the forms lay them out.
valvia::TValidEdit* NewValidEdit(ui::TComponent* owner, ui::TWinControl* parent, const char* name, int left, int top,
                                 double min, double max, double increment, bool integer = false);
ui::TLabel* NewLabel(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption, int left,
                     int top);

// A size row of a page: its caption's label at the left and the edit beside it.
struct SizeRow {
  valvia::TValidEdit** edit;
  const char* editName;
  const char* caption;
  double min, max;
  ui::TLabel** label = nullptr;     // where the form keeps the label, if it does
  const char* labelName = nullptr;  // else "pLabel" and the edit's name after "pEdit"
  double increment = 0.1;
  bool integer = false;
};
// Lays the rows out from `top` down, `step` apart: the labels at 8, 4 px below their edits' tops, the
// edits at `editLeft`. Answers the top of the row after the last.
int PlaceSizeRows(TBaseDlg& form, ui::TWinControl* page, std::initializer_list<SizeRow> rows, int top, int step = 24,
                  int editLeft = 110);

// Where a form keeps the controls of a curve's dimension chain.
struct ChainControls {
  ui::TGroupBox** group;
  ui::TLabel** countLabel;
  valvia::TValidEdit** count;
  ui::TLabel** stepLabel;
  valvia::TValidEdit** step;
};
// A chain's group as the cone forms lay it out: `caption` at `top` on the page, `height` high, with
// the step count ("Количество шагов", 2 to 1000) and the step ("Шаг, мм", 0.001 to 10000) 16 px
// below it; the rows' names end in `suffix` (pEdit_Sn, pEdit_Sn_Bot).
void PlaceChainGroup(TBaseDlg& form, ui::TWinControl* page, const char* groupName, const char* caption,
                     const char* suffix, int top, int height, const ChainControls& controls);

}  // namespace rizizi
