#pragma once

#include <memory>
#include <string>

#include "roda/forms/dialog_support.h"
#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

struct LibrarySettings;

// What the window and door dialogs share: the mark, the six anchor boxes, the five sizes in editable
// combos (their values change only when a field is left), the quarter flag, the input choice, the
// rebuild flag and the preview in picture 1036.
class COpeningDialog : public ui::mfc::CDialog {
 public:
  ~COpeningDialog() override;

  std::string mark;
  int anchor = 4;
  double width = 0, depth = 0, quarter1 = 0, quarter2 = 0, quarterDepth = 0;
  int quarter = 0;
  int rebuildAfterPlacing = 0;
  int inputType = -1;  // list index

  // Handlers of the size fields.
  void OnWidthLeft();
  void OnDepthLeft();
  void OnQuarter1Left();
  void OnQuarter2Left();
  void OnQuarterDepthLeft();
  // Draws the preview from the dialog's present values.
  void Redraw();
  // The layout both dialogs start from; `markLabel` names the mark.
  static ui::mfc::DialogTemplate OpeningLayout(int id, const std::string& caption, const std::string& markLabel);

 protected:
  // The help is that of `settings`.
  COpeningDialog(const ui::mfc::DialogTemplate& layout, const LibrarySettings& settings, bool redefine,
                 int helpContext);

  // The values a window's and a door's record both hold: taken in (the input choice and the rebuild
  // flag are the caller's), and given back with the input choice, whose list line `redefineLine` is
  // the redefining.
  template <class OpeningRecord>
  void SeedOpening(const OpeningRecord& r) {
    mark = r.mark;
    anchor = r.anchor;
    depth = r.depth;
    width = r.width;
    quarter1 = r.quarter1;
    quarter2 = r.quarter2;
    quarterDepth = r.quarterDepth;
    quarter = static_cast<int>(r.value);
  }
  template <class OpeningRecord>
  void RecordOpening(OpeningRecord& r, int redefineLine) const {
    r.mark = mark;
    r.anchor = anchor;
    r.depth = depth;
    r.width = width;
    r.quarter1 = quarter1;
    r.quarter2 = quarter2;
    r.quarterDepth = quarterDepth;
    r.inputType = InputTypeOfLine(inputType, redefineLine);
    r.value = quarter ? 1.0 : 0.0;
  }

  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;
  // The element draws the record the dialog's values make into the picture's window.
  virtual void Preview(std::int32_t window) = 0;
  std::int32_t PreviewWindow() const;

  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
  const LibrarySettings& settings_;

 private:
  void TickAnchor();
  void EnableQuarter();
  // Reads a size field, held to at least `low`, and shows it as a whole number.
  double LeaveSize(int id, double low);
  bool redefine_;
  int helpContext_;
  bool drawing_ = false;
};

// A text as a number: one that is no number reads as 0.
double ParseSize(const std::string& text);

}  // namespace roda
