#pragma once

#include <vector>

#include "ziru/forms/heads/head_dlg.h"
#include "ziru/shells/obech_con.h"
#include "validedit/validedit.h"

namespace ziru {

// The tilt edit: ±90° and ±270° have no offset, so they are refused like a value out of range.
class TTiltEdit : public valvia::TValidEdit {
 public:
  using valvia::TValidEdit::TValidEdit;
  bool IsValid(bool report) override;
};

// The conical shell's dialog, on a working copy. Its development button stays hidden; its sizes and
// hatch are taken as they change.
class TObech_conDlg : public TTypedSizeDlg {
 public:
  TObech_conDlg(ui::TComponent* owner, Obech_con& element);

  ui::TLabel* diamDLabel;
  valvia::TValidEdit* diamDValidEdit;
  ui::TLabel* diam_dLabel;
  valvia::TValidEdit* diam_dValidEdit;
  ui::TLabel* heightLabel;
  valvia::TValidEdit* heightValidEdit;
  ui::TLabel* thicknLabel;
  valvia::TValidEdit* thicknValidEdit;
  ui::TRadioButton* ERadioButton;
  valvia::TValidEdit* EValidEdit;
  ui::TRadioButton* AngleRadioButton;
  TTiltEdit* AngleValidEdit;
  ui::TButton* pYesButton;

  void SetRanges();

 private:
  bool CancelFocused() const { return ActiveControl() == pButtonCancel; }
  // Focuses the first of the edits out of its range; true when one was.
  bool FocusFirstOutOfRange(const std::vector<valvia::TValidEdit*>& edits);
  void TiltMode(bool byAngle);

  Obech_con& element_;
};

}  // namespace ziru
