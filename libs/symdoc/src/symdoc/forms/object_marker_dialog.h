#pragma once

#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

class cMarker;
class CTimerEdit;

// "Маркер ДРАФТОН-Объекта": the marker's form (leader or text line), texts and options.
class cMarkerDlg final : public CSymdocDialog {
 public:
  cMarkerDlg(cMarker& marker, bool isNew);

  int formMode = 1;
  int tipKind = 2;
  int parallel = 0, fixedSize = 0, useId = 0;

  void ShowForm(int mode);
  void SetTip(int kind);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  cMarker& marker_;
  bool isNew_;
};

// "Символ маркера ДРАФТОН-Объекта": the fixed shape's angle, height and shelf direction.
class cMarkerOptionsDlg final : public CSymdocDialog {
 public:
  cMarkerOptionsDlg();
  ~cMarkerOptionsDlg() override;

  int direction = 1;
  void SetDirection(int code);
  CTimerEdit* AngleEdit() const { return angle_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;

 private:
  CTimerEdit* angle_ = nullptr;
};

}  // namespace symdoc
