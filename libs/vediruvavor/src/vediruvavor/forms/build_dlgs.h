#pragma once

#include <string>

#include "vediruvavor/forms/system_dlgs.h"

namespace vent {

struct ConfigRecord;

// The dialogs that choose the system and its floor before a document is built, with the
// documentation options: all systems, visible documents, the unwrapped area.
class TNBuilDlg0 : public TContDlg {
 public:
  TNBuilDlg0(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic,
             ConfigRecord& config, std::int16_t command);

  virtual void SetupForCommand();
  virtual void StoreOptions();
  void Activate();

  ui::TCheckBox* pCheckBoxAllDoc;
  ui::TCheckBox* pCheckBoxRegim;
  ui::TCheckBox* pCheckBoxUnwrap;
  bool bAllDoc = false;
  bool bVisibleDocs = true;

 protected:
  ConfigRecord& config_;
};

// The plain building dialog of the scheme, specification and exchange commands.
class TNBuilDlg : public TNBuilDlg0 {
 public:
  using TNBuilDlg0::TNBuilDlg0;
};

// True when the user pressed OK; the options go into the configuration.
bool ShowBuildDialog(std::string& database, std::int16_t command);

}  // namespace vent
