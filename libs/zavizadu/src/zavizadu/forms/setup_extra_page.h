#pragma once

#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/base/setup_records.h"
#include "appbase/forms/dlg_base.h"

namespace zavizadu {

// The five drawing options under the preview: specification object, dimensions, formwork, thick bars,
// simplified drawing. The page edits the bound record; the formwork, thick-bar and simplified boxes
// redraw the preview at once.
class CDlgChSetupExtra : public appbase::CDlgBase, public IOptionsPage {
 public:
  static constexpr int kTemplateId = 8040;
  static constexpr int kCreateSpc = 8027, kShowDim = 8024, kThickBars = 8026, kShowForm = 8025, kShowLight = 8028;

  CDlgChSetupExtra();
  ~CDlgChSetupExtra() override;

  // Creates the page in the parent at its top left and binds the record; nothing for a null record.
  bool Create(appbase::CDlgBase& parent, DlgSetupParam* record);
  void EnableFlags(bool on, bool formToo);
  // Disabled, the box shows unchecked and the record keeps its value; enabled, the remembered state.
  void EnableCreateSpc(bool on);
  void EnableFormAndLight();
  void ForceShowForm();
  void SetItemText(int control, int stringId);
  void SetShowFormText(int stringId) { SetItemText(kShowForm, stringId); }

  bool ShowDimensions() const { return IsDlgButtonChecked(kShowDim) != 0; }
  bool ShowFormwork() const { return IsDlgButtonChecked(kShowForm) != 0; }
  int CreateSpc() const override { return record_ ? record_->nCreateSpc : 0; }
  void SetCreateSpc(int on) override {
    if (record_) record_->nCreateSpc = on;
  }
  int ThickBars() const { return record_ ? record_->nLineStyle : 0; }
  int ShowLight() const { return record_ ? record_->nShowLight : 0; }

  bool CanClose(bool ok) override;

 protected:
  bool OnCommand(int id) override;

 private:
  int rememberedCreateSpc_ = 0;
  DlgSetupParam* record_ = nullptr;
};

}  // namespace zavizadu
