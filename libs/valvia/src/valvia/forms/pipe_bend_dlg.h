#pragma once

#include <string>
#include <vector>

#include "valvia/forms/dlg.h"
#include "ui/pagecontrol.h"

namespace valvia {

class CPipeBend;

// What the dialogs of the two pipes with a bend share: the pages "Труба" and "Отвод", the presence
// boxes with their lengths, the blank length, the base point, hatching, the section, direction, axis
// and specification boxes, and the question on OK when pipe and bend do not agree.
class TPipeBendDlg : public TBaseDlg {
 public:
  // lengthLabel: the piece-1 length label's component name, which the two forms name apart.
  TPipeBendDlg(ui::TComponent* owner, CPipeBend* element, const char* name, const char* lengthLabel);

  ui::TPageControl* pPages;
  ui::TTabSheet* pipePage;
  ui::TTabSheet* otvodPage;
  ui::TLabel* gostLabel;
  ui::TComboBox* gostCombo;
  ui::TLabel* linLabel;
  TValidEdit* linEdit;
  ui::TCheckBox* pCheckBoxPart1;
  ui::TLabel* pLabelPart1;
  TValidEdit* pEditLength1;
  ui::TCheckBox* pCheckBoxPart2;
  TValidEdit* pEditLength2;
  ui::TLabel* otvodGostLabel;
  ui::TComboBox* otvodGostCombo;
  ui::TLabel* otvodDiamLabel;
  ui::TComboBox* otvodDiamCombo;
  ui::TLabel* otvodThicknessLabel;
  ui::TComboBox* otvodThicknessCombo;
  ui::TLabel* angleLabel;
  ui::TComboBox* pOtvodAngleCombo;
  ui::TCheckBox* pOtvodCheck;
  ui::TGroupBox* baseGroup;
  ui::TRadioButton* baseRadio1;
  ui::TRadioButton* baseRadio2;
  ui::TGroupBox* hatchGroup;
  ui::TLabel* hatchAngleLabel;
  TValidEdit* hatchAngleEdit;
  ui::TLabel* hatchStepLabel;
  TValidEdit* hatchStepEdit;
  ui::TCheckBox* cutCheck;
  ui::TCheckBox* pCheckBoxTrend;
  ui::TCheckBox* pCheckBoxAxis;
  ui::TCheckBox* pCheckBoxAttr;

  void pButtonHelpClick(ui::TObject* sender) override;

 protected:
  // A labelled list in a row of a page.
  ui::TComboBox* AddPageCombo(ui::TTabSheet* page, const char* name, const char* labelName, const char* caption,
                              int row, ui::TLabel*& label);
  // Boxes and edits from the element (the lists are the form's own).
  void FillCommon();
  void EnableLabelled(bool enable, ui::TLabel* label, ui::TControl* control) { EnableControls(enable, label, control); }
  // The pipe controls follow the presence of a piece.
  virtual void PipeControlsFollow() = 0;
  // The bend box's change: pieces, their boxes and the bend lists.
  virtual void BendControlsFollow() = 0;
  // Whether OK asks first, and the question.
  virtual bool Agrees() const = 0;
  virtual int DisagreementQuestion() const = 0;
  void ShowPageOf();
  // The end of opening: attached or fitted by points, the sizes are the pipeline's (the pipe's size
  // list and the bend's bore stay); fitted by points, the lengths, parts and angle too.
  void FinishOpening(ui::TLabel* sizeLabel, ui::TComboBox* size);

  CPipeBend* element_;

 private:
  void OkClick(ui::TObject*);
  void Part1Click(ui::TObject*);
  void Part2Click(ui::TObject*);
  void LabelPart1Click(ui::TObject*);
  void BendClick(ui::TObject*);
  void LengthChange(ui::TObject*);
  void HatchChange(ui::TObject*);
  void CutClick(ui::TObject*);
};

}  // namespace valvia
