#pragma once

#include <memory>
#include <string>

#include "zavizadu/forms/command_frame.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/base/element_records.h"

namespace zavizadu {

class CDlgChPrmFormDlgForm;
class CDlgChShowSld;
class CDlgChSldToCad;

// Command 103: the formwork drawing dialog (the preview, the insertion mode and the formwork page).
class CDlgForm : public CDlgBaseLib {
 public:
  static constexpr int kTemplateId = 8042;
  static constexpr int kExit = kCommandExit, kHelp = kCommandHelp;
  static constexpr int kCommand = 103;

  CDlgForm();
  ~CDlgForm() override;

  void StoreParams(dt::reference object) override;
  void LoadEditedParams() override;
  // The formwork drawing makes no specification objects.
  void CreateSpecification(const appbase::DocumentDriver& /*document*/, dt::reference /*object*/, bool /*takeMacro*/) override {}
  bool NeedsRebuild() override;
  void EnableChildren(bool enable, int mode) override;

  CDlgChPrmFormDlgForm* FormworkPage() const { return formwork_.get(); }
  CDlgChShowSld* Preview() const { return preview_.get(); }
  const CFormParam& Record() const { return record_; }

  std::string designation;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;

 private:
  // The page's current formwork copied into the record.
  void TakeFormworkFromPage();
  std::unique_ptr<CDlgChShowSld> preview_;
  std::unique_ptr<CDlgChSldToCad> modes_;
  std::unique_ptr<CDlgChPrmFormDlgForm> formwork_;
  CFormParam record_;
  CFormParam initial_;
};

// The module's formwork drawing dialog while it is open.
CDlgForm*& CurrentFormworkDialog();

// Runs the dialog as the library's modeless window; the host's task access is on again afterwards.
bool RunFormworkCommand();

}  // namespace zavizadu
