#pragma once

#include "roda/forms/opening_dialog.h"
#include "roda/elements/wall_records.h"
#include "ui/toolbar.h"

namespace roda {

class CDoor;

// "Дверь": a door's mark, type, sizes, quarter, side panels, hand, threshold, orientation, anchor and
// input.
class CDialogDoor final : public COpeningDialog {
 public:
  // The door types offered are those of `settings`.
  CDialogDoor(const LibrarySettings& settings, CDoor& element, bool redefine);

  int doorType = 0;
  int doorHand = 0;
  int threshold = 0;
  int orientation = 0;
  double sidePanel1 = 0, sidePanel2 = 0;

  // Takes the record's values (the input choice and the rebuild flag are the caller's).
  void Seed(const CDoorData& r);
  // The record of the dialog's values, as the door takes them after OK (the mark trimmed there).
  void Record(CDoorData& r) const;
  void OnPanelLeft();
  void OnTypeChosen();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;
  void Preview(std::int32_t window) override;

 private:
  void TickBoxes();
  CDoor& element_;
  // The stand-in of the application's door-type image list: the pictures of the library's folder.
};

}  // namespace roda
