#pragma once

#include <string>
#include <vector>

#include "ziru/forms/dlg.h"
#include "ziru/plugs/plug_base.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/radiobutton.h"
#include "validedit/validedit.h"

namespace ziru {

class Plug261107;
class plug511383stp;

// The flange plugs' parameters dialog on a working copy: execution, pressure and bore from the table,
// view, base point, axis, specification and hatch. The two plugs differ in their executions, grid
// and help topic.
class TPlugDlg : public TBaseDlg {
 public:
  ~TPlugDlg() override;

  ui::TLabel* IspLabel;
  ui::TComboBox* IspCombo;
  ui::TComboBox* PuCombo;
  ui::TComboBox* DuCombo;
  ui::TRadioButton* BaseRadioButton;
  ui::TRadioButton* LeftRadioButton;
  ui::TRadioButton* RightRadioButton;
  ui::TRadioButton* HoleRadioButton;
  ui::TCheckBox* secCheck;
  ui::TCheckBox* sizeCheck;
  ui::TRadioButton* point1Radio;
  ui::TRadioButton* point2Radio;
  ui::TCheckBox* axisCheck;
  ui::TCheckBox* spcCheck;
  ui::TGroupBox* attrGroup;
  ui::TLabel* anglLabel;
  valvia::TValidEdit* anglEdit;
  ui::TLabel* stepLabel;
  valvia::TValidEdit* stepEdit;

  virtual void FillGrid() = 0;
  void EnableHatch();
  // The preview's double click: with "Размеры" checked it shows or hides the lettered sizes.
  void pPaintBoxPreviewDblClick(ui::TObject*);

 protected:
  TPlugDlg(ui::TComponent* owner, CPlug& plug);
  // Lays out the controls and sets them from the element; called by the derived form.
  void Open(const std::vector<std::string>& executions);
  virtual int IspOfIndex(int index) const = 0;
  virtual int IndexOfIsp(int isp) const = 0;
  virtual std::string IspHint(int isp) const = 0;
  virtual std::uint32_t HelpTopic() const = 0;
  template <class Params>
  static void AddFastening(ParamRows& rows, const Params& p);

 private:
  void IspComboChange(ui::TObject*);
  void PuComboChange(ui::TObject*);
  void DuComboChange(ui::TObject*);
  void BaseRadioButtonClick(ui::TObject*);
  void LeftRadioButtonClick(ui::TObject*);
  void RightRadioButtonClick(ui::TObject*);
  void HoleRadioButtonClick(ui::TObject*);
  void SideView(int view);
  void secCheckClick(ui::TObject*);
  void sizeCheckClick(ui::TObject*);
  void anglEditChange(ui::TObject*);
  void stepEditChange(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);
  void FillPu();
  void FillDu();
  int SectionView() const;

  CPlug& plug_;
};

class Tplug261107Dlg : public TPlugDlg {
 public:
  Tplug261107Dlg(ui::TComponent* owner, Plug261107& plug);
  void FillGrid() override;

 protected:
  int IspOfIndex(int index) const override;
  int IndexOfIsp(int isp) const override;
  std::string IspHint(int isp) const override;
  std::uint32_t HelpTopic() const override { return 12; }

 private:
  Plug261107& atk_;
};

class Tplug511383stpDlg : public TPlugDlg {
 public:
  Tplug511383stpDlg(ui::TComponent* owner, plug511383stp& plug);
  void FillGrid() override;

 protected:
  int IspOfIndex(int index) const override;
  int IndexOfIsp(int isp) const override;
  std::string IspHint(int isp) const override;
  std::uint32_t HelpTopic() const override { return 14; }

 private:
  plug511383stp& stp_;
};

}  // namespace ziru
