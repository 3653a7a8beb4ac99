#pragma once

#include <string>

#include "ziru/forms/dlg.h"

namespace ziru {

// How to put a position leader to a specification object: a new one, an existing one, or none. The
// caller gives the element's name as caption.
class TPosLeaderDlg : public TDlg {
 public:
  explicit TPosLeaderDlg(ui::TComponent* owner);

  ui::TLabel* pLabel;
  ui::TButton* pNewLeaderButton;
  ui::TButton* pExistLeaderButton;
  ui::TButton* pCancelButton;
};

// The question with the element's name as caption: kLeaderNew, kLeaderExisting or kLeaderNone.
int ShowPosLeaderDialog(const std::string& elementName);

}  // namespace ziru
