#pragma once

#include <string>

#include "zavizadu/forms/grid_wnd_lib.h"
#include "zavizadu/base/element_records.h"
#include "appbase/forms/dlg_base.h"

namespace zavizadu {

class CDlgBaseLib;
class CDlgChPrmScelet;

// The cage's bars in a grid: the longitudinal and side bars, both outlets, then six rows per piece
// (its length, its transverse and side bars). The piece lengths always sum to the length the formwork
// leaves between the covers and the outlets.
class CCageGrid : public CGridWndLib {
 public:
  static constexpr int kControl = 8046;
  static constexpr int kKindOutlet = 7003, kKindPieceLength = 7004, kKindClass = 7005, kKindPieceClass = 7006,
                       kKindValue = 7007, kKindPieceValue = 7008;
  static constexpr int kRowLongTitle = 1, kRowClassA = 2, kRowDiameterA = 3, kRowStepA = 4, kRowClassB = 5,
                       kRowDiameterB = 6, kRowStepB = 7, kRowOutletLeft = 8, kRowOutletRight = 9,
                       kRowTransTitle = 10, kRowFirstPiece = 11, kRowsPerPiece = 6;
  static constexpr int kLabelCol = 1, kValueCol = 2;
  static constexpr std::size_t kMaxCellText = 8;

  explicit CCageGrid(ui::TComponent* owner);

  void Init(CDlgChPrmScelet& page, ui::TComboBox* pieces, CSkeletonParam& record, bool valuesGiven);
  void Fill(bool full, bool valuesGiven);
  void LayoutPieces(bool keep);
  // The combo box's number of pieces: rows added or removed, the pieces laid out again.
  void SetPieceCount(int n);
  // The formwork's length (axis 1) or a cover changed: outlets shrunk when the cage is too short, the
  // pieces laid out again; the preview redrawn when asked.
  void OnFormworkChanged(int axis, bool redraw);
  // 0 without a formwork page or a cover page.
  int AvailableLength() const;
  // The cell kind of a row (column 2 only); 0 for none.
  int CellKindOf(int row, int col) const;
  bool Ready() const { return ready_; }

 private:
  bool OnEndEdit(int row, int col, const std::string& text);
  void OnCellChanged(int row, int col);
  void ReadGeneralRows();
  void ReadPiece(int index);
  void ShowPiece(int index);
  void WritePieceRows(int index);
  void WriteBarRows(int row, const CArmItem& bar, const std::string& kind, int step, bool withStep);
  void SetClassChoices(int row, const std::string& current);
  void SetDiameterChoices(int row, const std::string& className, int current);
  void RangeError(int maximum);
  int PieceOfRow(int row) const;

  ui::TComboBox* pieces_ = nullptr;
  CSkeletonParam* record_ = nullptr;
  std::string work_;
  std::int32_t rememberedCover_ = -99999;
  CDlgChPrmScelet* page_ = nullptr;
  bool ready_ = false;
  bool rangePending_ = false;

 public:
  // The first cover value last laid out with.
  std::int32_t& RememberedCover() { return rememberedCover_; }
};

// The cage parameters page (template 8047): the number of pieces (9039) and the grid.
class CDlgChPrmScelet : public appbase::CDlgBase2 {
 public:
  static constexpr int kTemplateId = 8047;
  static constexpr int kPieces = 9039, kPiecesLabel = 9040, kGroupBox = 9041;

  CDlgChPrmScelet();
  ~CDlgChPrmScelet() override;

  void Create(CDlgBaseLib& owner);
  void Enable(bool on);
  void OnPiecesChanged();
  CCageGrid* Grid() const { return grid_; }
  ui::TComboBox* PiecesBox() const { return Item<ui::TComboBox>(kPieces); }
  CDlgBaseLib* Owner() const { return owner_; }

 private:
  CCageGrid* grid_ = nullptr;  // a control of the page: the page frees it
  CDlgBaseLib* owner_ = nullptr;
};

CDlgChPrmScelet*& CurrentCagePage();

}  // namespace zavizadu
