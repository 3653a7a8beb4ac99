#pragma once

#include "dlg.h"
#include "elements/elem_records.h"

namespace vent {

// The transitions' dialogs as they stand until the fitting dialogs come: both sections, the length
// and the form ("Исполнение" 1-4; the round transition offers 2 and 4).
class TTransitionDlg : public dialogs::TDlg {
 public:
  enum Kind { kRectRect, kCirRect, kCirCir };
  TTransitionDlg(ui::TComponent* owner, CElemData& data, Kind kind);

  ui::TEdit* pEditA1 = nullptr;
  ui::TEdit* pEditB1 = nullptr;
  ui::TEdit* pEditA2 = nullptr;
  ui::TEdit* pEditB2 = nullptr;
  ui::TEdit* pEditL;
  ui::TEdit* pEditVariant;

 private:
  void FormShow(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  CElemData& data_;
};

class TRectRectDlg : public TTransitionDlg {
 public:
  TRectRectDlg(ui::TComponent* owner, CElemData& data);
};
class TCirRectDlg : public TTransitionDlg {
 public:
  TCirRectDlg(ui::TComponent* owner, CElemData& data);
};
class TCirCirDlg : public TTransitionDlg {
 public:
  TCirCirDlg(ui::TComponent* owner, CElemData& data);
};

bool ShowRectRectDlg(int mode, CElemData& data);
bool ShowCirRectDlg(int mode, CElemData& data);
bool ShowCirCirDlg(int mode, CElemData& data);

}  // namespace vent
