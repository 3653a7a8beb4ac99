#pragma once

#include "zavizadu/forms/frame_pages.h"
#include "appbase/forms/dlg_base.h"

namespace zavizadu {

class CDlgBaseLib;

// "Способ вставки": the small page under the preview that chooses how the finished drawing goes into
// the document, by a point or by a point and an angle.
class CDlgChSldToCad : public appbase::CDlgBase2, public IInsertModePage {
 public:
  static constexpr int kTemplateId = 8044;
  static constexpr int kIconControl = 8065;
  static constexpr int kModeCombo = 8038;

  CDlgChSldToCad();
  ~CDlgChSldToCad() override;

  // Creates the page in the owner at its top left, fills the choice and shifts the icon right and the
  // list sideways by the given pixels (the formwork dialog's 10 and -1).
  void Place(CDlgBaseLib& owner, int iconShift, int comboShift);
  // Never enabled while the owner edits an existing object.
  void EnableModeChoice(bool enable);

  int SelectedMode() const override;
  void SetInsertionRunning(bool running) override { insertionRunning_ = running; }
  bool InsertionRunning() const { return insertionRunning_; }

 private:
  CDlgBaseLib* owner_ = nullptr;
  bool insertionRunning_ = false;
};

}  // namespace zavizadu
