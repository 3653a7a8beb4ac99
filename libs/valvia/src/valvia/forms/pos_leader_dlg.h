#pragma once

#include <string>

#include "valvia/forms/dlg.h"

namespace valvia {

// Whether and how to put a position leader to an element's specification object.
class TPosLeaderDlg : public TDlg {
 public:
  TPosLeaderDlg(ui::TComponent* owner, const std::string& elementName);
  ui::TLabel* pLabel;
  ui::TButton* pNewLeaderButton;
  ui::TButton* pExistLeaderButton;
  ui::TButton* pCancelButton;
};

// The question with the element's name as caption: kLeaderNew, kLeaderExisting or kLeaderNone.
int ShowPosLeaderDialog(const std::string& elementName);

}  // namespace valvia
