#pragma once

#include <cstdint>
#include <string>

#include "vediruvavor/base/records.h"
#include "vediruvavor/dialogs/dlg.h"
#include "vediruvavor/elements/elem_records.h"
#include "libkit/dialogs/param_grid.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/grid.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/speedbutton.h"
#include "ui/strings.h"
#include "ui/types.h"
#include "ui/updown.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::equip {

// The base of the equipment selection dialogs: the parameter block under edit, the one-row data
// grid, the preview, the view and anchor radios and the exchange of option boxes with the block.
// It lays out no form: the descendants make the controls it names. While it lives a hidden
// fragment takes the previews and the running command accepts a fragment sheet silently.
class TCommonDlg : public dialogs::TDlg {
 public:
  explicit TCommonDlg(ui::TComponent* owner);
  ~TCommonDlg() override;

  // Runs the form; after OK on valid data the block becomes the defaults of the element type.
  bool Execute() override;

  virtual void ShowNotFound();
  virtual void UpdatePreview() = 0;
  virtual void InitViewButtons(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2,
                               ui::TRadioButton* rot3, ui::TRadioButton* top);
  virtual void CheckViewButton(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2,
                               ui::TRadioButton* rot3);
  virtual void SetGridHeader();
  virtual void ExchangeRotate(bool toControls, ui::TCheckBox* rotateBox, ui::TCheckBox* axisBox,
                              ui::TCheckBox* turnBox, ui::TCheckBox* cutBox, ui::TEdit* heightEdit);
  virtual void ExchangeTurn(bool toControls, ui::TCheckBox* turnBox, ui::TCheckBox* axisBox, ui::TCheckBox* cutBox,
                            ui::TEdit* heightEdit);
  virtual void ExchangeCut(bool toControls, ui::TCheckBox* cutBox, ui::TEdit* heightEdit);
  virtual void ExchangeAnchor(bool toControls);
  virtual void ExchangeAxis(bool toControls, ui::TCheckBox* axisBox, ui::TCheckBox* turnBox, ui::TCheckBox* cutBox,
                            ui::TEdit* heightEdit);
  virtual void ExchangeRotateFlag(bool toControls, ui::TCheckBox* box);
  virtual void ExchangeTurnFlag(bool toControls, ui::TCheckBox* box);
  // The anchor radios from the block (the form's show step).
  virtual void OnShowForm() { ExchangeAnchor(true); }

  void SetHeaderCell(int col, const std::string& text);
  void SetDataCell(int col, const std::string& text);
  void SetRangeCell(int col, const std::string& a, const std::string& b) { SetPairCell(col, a, " - ", b); }
  void SetPairCell(int col, const std::string& a, const std::string& separator, const std::string& b);
  void ToggleColumnWidths();
  void ReadViewButtons(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2,
                       ui::TRadioButton* rot3, ui::TRadioButton* top);
  static void FillPurposeList(ui::TStrings& list);
  double ViewBaseLevel() const;
  static double ViewLevel(const ViewRecord& record);
  // The flexible-insert box: available outside an edit of a placed object when the database has
  // the insert list files asked for; otherwise disabled, unchecked and the no-insert flag set.
  void ExchangeInsertBox(ui::TCheckBox* box, bool needRect, bool needRound);
  // Draws a group into the preview panel; a group the host no longer knows is not shown.
  void ShowGroup(std::int32_t group);

  ui::TStringGrid* pGrid = nullptr;
  ui::TRadioButton* pRadioButtonPoint1 = nullptr;
  ui::TRadioButton* pRadioButtonPoint2 = nullptr;
  ui::TPanel* pShowPanel = nullptr;
  ui::TPaintBox* pShow = nullptr;

  CElemData Params{};
  bool FromDefaults = false;
  std::int32_t ElemType = types::kNone;
  ViewRecord ViewRec{};
  bool Updating = true;
  std::int32_t PreviewDoc = 0;
  // The grid service of pGrid: every grid event goes through it once bound (AttachGrid).
  libkit::ParamGrid Grid;

  // Binds every event of pGrid to the grid service (drawing, hints, the column toggle).
  void AttachGrid();
  // The grid handlers, as the descendants' forms name them.
  void pGridDblClick(ui::TObject* sender);
  void pGridKeyPress(ui::TObject* sender, ui::TChar& key);
  void pGridMouseDown(ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y);
  void pGridMouseMove(ui::TObject* sender, ui::TShiftState shift, int x, int y);

 private:
  // The grid service on pGrid, taken for its column operations when no form bound it.
  libkit::ParamGrid& ColumnGrid();

  std::int32_t previousDoc_ = 0;
  std::int32_t lastPreview_ = 0;
};

// The 13 purpose texts (strings 1850-1862), index = purpose number.
inline constexpr int kFirstPurposeText = 1850;
inline constexpr int kPurposeCount = 13;
inline constexpr int kNotFoundText = 6056;  // "Элемент не найден!"

}  // namespace vent::equip
