#pragma once

#include "roda/forms/opening_dialog.h"
#include "roda/elements/wall_records.h"

namespace roda {

class CSlot;

// "Окно": a window's mark, sizes, quarter, anchor, orientation, glazing and input.
class CDialogSlot final : public COpeningDialog {
 public:
  CDialogSlot(const LibrarySettings& settings, CSlot& element, bool redefine);

  int flipped = 0;
  int glazing = 0;  // list index: the record's glazing - 1

  // Takes the record's values (the input choice and the rebuild flag are the caller's).
  void Seed(const CSlotData& r);
  // The record of the dialog's values, as the window takes them after OK (the mark trimmed there).
  void Record(CSlotData& r) const;
  void OnGlazingChosen();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;
  void Preview(std::int32_t window) override;

 private:
  CSlot& element_;
};

}  // namespace roda
