/*
 * Shows a cage record in a grid and writes edits back to it, keeping the piece lengths in step
 * with the formwork length, the covers and the outlets. Init ties the grid to the page, the
 * piece-count box and the caller's record, then Fill writes the rows; until that is done the edit
 * callbacks do nothing. Typed outlets and piece lengths go through OnEndEdit, which checks their
 * range, while other edits reach the record through OnCellChanged. The available length is
 * computed from the outlet cells and not from the record, so those cells must be written before
 * any layout.
 */
#include "zavizadu/forms/cage_page.h"

#include <cstdio>
#include <cstdlib>

#include "platform/codepage.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/cage_pieces.h"
#include "zavizadu/forms/cover_page.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/lib_strings.h"
#include "zavizadu/forms/commands/formwork/formwork_page.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;
using G = CCageGrid;

constexpr int kCagePieceChoices = 5;
constexpr int kCageHeaderFirst = kStrCageHeader0;
constexpr ui::TColor kCageTitleBack = 0x00F0E0D0;
constexpr ui::TColor kCageLengthBack = 0x00C0FFC0;
const std::vector<double> kCageColumnShares = {0.01, 0.67, 0.3};

ui::mfc::DialogTemplate CagePageLayout() {
  return {CDlgChPrmScelet::kTemplateId,
          "",
          330,
          300,
          {
              {CDlgChPrmScelet::kPiecesLabel, Kind::Static, ui::Rect(8, 8, 200, 28), "Количество участков", 0},
              {CDlgChPrmScelet::kPieces, Kind::ComboDropList, ui::Rect(210, 6, 320, 30), "", 0},
              {CDlgChPrmScelet::kGroupBox, Kind::GroupBox, ui::Rect(2, 34, 328, 298), "Параметры армирования", 0},
              {CCageGrid::kControl, Kind::Grid, ui::Rect(8, 52, 322, 292), "", 0},
          }};
}

std::string CageLabel(int textId) { return appbase::LoadLibString(textId); }

// Text without leading digits gives 0, which the range check in OnEndEdit refuses; "12x" gives 12.
int CageNumber(const std::string& text) { return std::atoi(text.c_str()); }

// Null when no class has exactly this name. SetClassChoices then falls back to the first class,
// and SetDiameterChoices leaves the list empty and keeps the diameter it was given.
const CBarClass* CageClass(const std::string& name) {
  for (const CBarClass& c : EnsureCfg().BarCatalogue().Classes()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace

// Returned by reference because the page's constructor and destructor assign it; null while no
// page is registered.
CDlgChPrmScelet*& CurrentCagePage() {
  static CDlgChPrmScelet* page = nullptr;
  return page;
}

CCageGrid::CCageGrid(ui::TComponent* owner) : CGridWndLib(owner) {}

// The edit handlers choose what to do from this kind, so it must follow the row order that Fill
// and WritePieceRows write. Piece rows are found by offset: row 21 lies in the second block, which
// starts at 17, and its offset 4 makes it the side-bar class.
int CCageGrid::CellKindOf(int row, int col) const {
  if (col != kValueCol) return 0;
  if (row == kRowClassA || row == kRowClassB) return kKindClass;
  if (row == kRowDiameterA || row == kRowStepA || row == kRowDiameterB || row == kRowStepB) return kKindValue;
  if (row == kRowOutletLeft || row == kRowOutletRight) return kKindOutlet;
  if (row <= kRowTransTitle) return 0;
  // The box can hold one entry more than the standard choices, because Init inserts an unusual
  // count; the fallback without a box allows for the same extra one.
  const int limit = pieces_ ? pieces_->Items().Count() : kCagePieceChoices + 1;
  for (int i = 0; i < limit; ++i) {
    if (row >= kRowFirstPiece + kRowsPerPiece * (i + 1)) continue;
    const int at = row - (kRowFirstPiece + kRowsPerPiece * i);
    if (at == 0) return kKindPieceLength;
    if (at == 1 || at == 4) return kKindPieceClass;
    return kKindPieceValue;
  }
  return 0;
}

// Rows 11 to 16 give 0 and row 17 gives 1. The rows above give -1, an index that ReadPiece
// refuses.
int CCageGrid::PieceOfRow(int row) const { return row < kRowFirstPiece ? -1 : (row - kRowFirstPiece) / kRowsPerPiece; }

// Keeps pointers to the page, the box and the record, so all three must outlive the grid's use of
// them. If Attach fails, ready_ stays false and both edit callbacks remain idle.
void CCageGrid::Init(CDlgChPrmScelet& page, ui::TComboBox* pieces, CSkeletonParam& record, bool valuesGiven) {
  ready_ = rangePending_ = false;
  page_ = &page;
  pieces_ = pieces;
  record_ = &record;
  rememberedCover_ = record.dProtectDist;
  if (pieces_) {
    pieces_->Items().Clear();
    for (int i = 1; i <= kCagePieceChoices; ++i) pieces_->Items().Add(std::to_string(i));
    const std::string wanted = std::to_string(record.nCountPiece);
    // A stored count outside 1 to 5 is put at the head of the list, so the box can still select
    // and show it.
    if (pieces_->Items().IndexOf(wanted) < 0) pieces_->Items().Insert(0, wanted);
    pieces_->SetItemIndex(pieces_->Items().IndexOf(wanted));
  }
  if (!Attach(kControl, &page, kRowTransTitle, 3, 0)) return;
  SetHeader(0, kCageHeaderFirst, kCageColumnShares);
  ui::mfc::CGridCtrl::SetColumnsEditable(0, kLabelCol, false);
  OnEndEditing = [this](int row, int col, const std::string& text) { return OnEndEdit(row, col, text); };
  OnModifyCell = [this](int row, int col) { OnCellChanged(row, col); };
  Fill(true, valuesGiven);
  ready_ = true;
}

void CCageGrid::SetClassChoices(int row, const std::string& current) {
  const CBarCatalogue& catalogue = EnsureCfg().BarCatalogue();
  ui::mfc::GridCellStyle style;
  style.kind = ui::mfc::CellKind::DropList;
  style.choices = catalogue.ClassNames();
  SetStyle(row, kValueCol, style);
  // A class the catalogue has not falls back to its first.
  const bool known = CageClass(current) != nullptr || catalogue.Classes().empty();
  // With an empty catalogue there is no first class to take, so the record's own name is shown.
  SetCellText(row, kValueCol, known ? current : catalogue.Classes()[0].name);
}

// Rebuilds the list for a class and keeps the current diameter only if the class has it. With
// diameters 6, 8 and 10, a current 8 stays, while 12 becomes 6. For an unknown class the list is
// empty and the number is kept.
void CCageGrid::SetDiameterChoices(int row, const std::string& className, int current) {
  ui::mfc::GridCellStyle style;
  style.kind = ui::mfc::CellKind::DropList;
  const CBarClass* c = CageClass(className);
  int chosen = current;
  if (c) {
    for (const std::int32_t d : c->diameters) style.choices += std::to_string(d) + "\n";
    bool has = false;
    for (const std::int32_t d : c->diameters) has = has || d == current;
    if (!has && !c->diameters.empty()) chosen = c->diameters.front();
  }
  SetStyle(row, kValueCol, style);
  SetCellText(row, kValueCol, std::to_string(chosen));
}

// Fills consecutive rows from the given one: class, diameter and, if asked, step. The text in kind
// is appended to each label to tell the bars apart.
void CCageGrid::WriteBarRows(int row, const CArmItem& bar, const std::string& kind, int step, bool withStep) {
  SetCellText(row, kLabelCol, CageLabel(kStrCageClass) + kind);
  SetCellText(row + 1, kLabelCol, CageLabel(kStrCageDiameter) + kind);
  SetClassChoices(row, bar.strClass);
  // The class is taken from the cell and not from the bar, since SetClassChoices may just have
  // replaced it; the diameters must belong to the class that is shown.
  SetDiameterChoices(row + 1, GetValue(row, kValueCol), bar.nDiameter);
  if (!withStep) return;
  SetCellText(row + 2, kLabelCol, CageLabel(kStrCageStep) + kind);
  ui::mfc::GridCellStyle steps;
  steps.kind = ui::mfc::CellKind::Combo;
  for (const std::int32_t s : EnsureCfg().GetArmLists().lstStepArm.values) steps.choices += std::to_string(s) + "\n";
  SetStyle(row + 2, kValueCol, steps);
  // The step is written as it is, even when the settings' list does not contain it.
  SetCellText(row + 2, kValueCol, std::to_string(step));
}

// With full unset, the titles, longitudinal bars and outlets keep their cells, and only the piece
// rows are fitted to the count. The valuesGiven flag marks a record whose stored values should be
// shown rather than laid out anew, provided its lengths still add up.
void CCageGrid::Fill(bool full, bool valuesGiven) {
  if (!record_) return;
  const std::string work = " " + appbase::LoadLibString(kStrCageWork);
  const std::string side = " " + appbase::LoadLibString(kStrCageSide);
  if (full) {
    SetCellTextId(kRowLongTitle, kLabelCol, kStrCageLongitudinal);
    SetCellBackColor(kRowLongTitle, kLabelCol, kCageTitleBack);
    SetCellTextId(kRowTransTitle, kLabelCol, kStrCageTransverse);
    SetCellBackColor(kRowTransTitle, kLabelCol, kCageTitleBack);
    WriteBarRows(kRowClassA, record_->armA, work, record_->armA.nStep, true);
    WriteBarRows(kRowClassB, record_->armB, side, record_->armB.nStep, true);
    SetCellTextId(kRowOutletLeft, kLabelCol, kStrCageOutletLeft);
    SetCellTextId(kRowOutletRight, kLabelCol, kStrCageOutletRight);
    // The outlets have to be in their cells before the pieces are handled below, because
    // AvailableLength reads them from there.
    SetCellInt(kRowOutletLeft, kValueCol, record_->nOutPutLeft, false);
    SetCellInt(kRowOutletRight, kValueCol, record_->nOutPutRight, false);
  }
  // A count of zero or less becomes one piece, and the record is corrected to match the rows.
  const int n = std::max(1, static_cast<int>(record_->nCountPiece));
  record_->nCountPiece = n;
  // Ten general rows plus six per piece: three pieces need 28 rows.
  const int rows = kRowTransTitle + kRowsPerPiece * n;
  if (GetRowCount() > rows) {
    RemoveRows(rows + 1, GetRowCount());
  } else if (GetRowCount() < rows) {
    InsertRows(GetRowCount() + 1, rows - GetRowCount());
  }
  if (valuesGiven && StoredPiecesFit(*record_, AvailableLength())) {
    // An element opened for editing shows its pieces as stored: laying them out evenly would be a change.
    for (CSkeletonPiece& piece : record_->pieces) {
      piece.nNext = piece.nStored;
      piece.bFlag1 = piece.bFlag2 = 0;
    }
    for (int i = 0; i < n; ++i) WritePieceRows(i);
  } else {
    LayoutPieces(valuesGiven);
  }
  // For a new element the cells may hold a fallback class or diameter, so the record takes over
  // what is shown.
  if (full && !valuesGiven) ReadGeneralRows();
}

void CCageGrid::WritePieceRows(int index) {
  if (!record_ || index < 0 || index >= static_cast<int>(record_->pieces.size())) return;
  const CSkeletonPiece& piece = record_->pieces[static_cast<std::size_t>(index)];
  const int row = kRowFirstPiece + kRowsPerPiece * index;
  char label[96];
  std::snprintf(label, sizeof label, "%s %i", appbase::LoadLibString(kStrCagePieceLength).c_str(), index + 1);
  SetCellText(row, kLabelCol, label);
  SetCellBackColor(row, kLabelCol, kCageLengthBack);
  SetCellInt(row, kValueCol, piece.nStored, false);
  // The base's flag says editable: one piece takes the whole length.
  SetCellReadOnly(row, kValueCol, record_->pieces.size() != 1);
  // The transverse bars take three rows and the side bars two, as the latter have no step; with
  // the length row that makes the six rows of a piece.
  WriteBarRows(row + 1, piece.arm1, " " + appbase::LoadLibString(kStrCageTransverseBar), piece.arm1.nStep, true);
  WriteBarRows(row + 4, piece.arm2, " " + appbase::LoadLibString(kStrCageSide), 0, false);
}

// Rewrites just the length, so a redistribution leaves the bar cells and their lists alone.
void CCageGrid::ShowPiece(int index) {
  if (!record_ || index < 0 || index >= static_cast<int>(record_->pieces.size())) return;
  const int row = kRowFirstPiece + kRowsPerPiece * index;
  SetCellInt(row, kValueCol, record_->pieces[static_cast<std::size_t>(index)].nStored, false);
}

// Spreads the available length evenly and rewrites the piece rows, so lengths typed earlier are
// lost. The pieces already in the record survive either way; keep only decides whether their bars
// are first read back from the grid.
void CCageGrid::LayoutPieces(bool keep) {
  if (!record_) return;
  // A new piece takes the bars of the piece before it (the side bars' defaults for the first).
  CSkeletonPiece fresh;
  if (!record_->pieces.empty()) {
    fresh = record_->pieces.back();
  } else {
    const CArmParam& other = EnsureCfg().GetArmOther();
    fresh.arm1.strClass = fresh.arm2.strClass = other.strClass;
    fresh.arm1.nDiameter = fresh.arm2.nDiameter = other.nDiameter;
    fresh.arm1.nStep = other.nStep;
  }
  // Without keep the grid's rows give the pieces their bars again (they show the pieces' bars).
  zavizadu::LayoutPieces(*record_, AvailableLength(), true, fresh);
  if (!keep) {
    for (int i = 0; i < static_cast<int>(record_->pieces.size()) && kRowFirstPiece + kRowsPerPiece * i + 5 <= GetRowCount(); ++i) {
      // An empty class cell belongs to rows that were just inserted. Going from one piece to
      // three, rows 17 to 28 are still blank, and reading them would wipe the bars copied from the
      // previous piece.
      if (!GetValue(kRowFirstPiece + kRowsPerPiece * i + 1, kValueCol).empty()) ReadPiece(i);
    }
  }
  for (int i = 0; i < static_cast<int>(record_->pieces.size()); ++i) WritePieceRows(i);
}

int CCageGrid::AvailableLength() const {
  const CDlgChPrmForm* formwork = CurrentFormworkParamsPage();
  const CDlgChProtect* cover = CurrentCoverPage();
  if (!formwork || !cover) return 0;
  return CagePiecesLength(formwork->GetLength(), cover->GetFirstValue(), GetCellInt(kRowOutletLeft, kValueCol),
                          GetCellInt(kRowOutletRight, kValueCol));
}

// The outlets are left out here; OnEndEdit stores them after their range check.
void CCageGrid::ReadGeneralRows() {
  if (!record_) return;
  record_->armA.strClass = GetCellText(kRowClassA, kValueCol);
  record_->armA.nDiameter = GetCellInt(kRowDiameterA, kValueCol);
  record_->armA.nStep = GetCellInt(kRowStepA, kValueCol);
  record_->armB.strClass = GetCellText(kRowClassB, kValueCol);
  record_->armB.nDiameter = GetCellInt(kRowDiameterB, kValueCol);
  record_->armB.nStep = GetCellInt(kRowStepB, kValueCol);
}

// Takes the bars but not the length, which changes through the layout and SetPieceLength alone.
// The side bars' step has no row and stays as it is.
void CCageGrid::ReadPiece(int index) {
  if (!record_ || index < 0 || index >= static_cast<int>(record_->pieces.size())) return;
  CSkeletonPiece& piece = record_->pieces[static_cast<std::size_t>(index)];
  const int row = kRowFirstPiece + kRowsPerPiece * index;
  piece.arm1.strClass = GetCellText(row + 1, kValueCol);
  piece.arm1.nDiameter = GetCellInt(row + 2, kValueCol);
  piece.arm1.nStep = GetCellInt(row + 3, kValueCol);
  piece.arm2.strClass = GetCellText(row + 4, kValueCol);
  piece.arm2.nDiameter = GetCellInt(row + 5, kValueCol);
}

void CCageGrid::RangeError(int maximum) {
  char text[160];
  std::snprintf(text, sizeof text, "%s 1 ... %i", appbase::LoadLibString(kStrOutOfRange).c_str(), maximum);
  if (const appbase::HostDriver& host = appbase::GetDraftonObject()) host->ErrorMessage(text);
}

// Returns true for the cells it leaves to the grid, and false for outlets and piece lengths, whose
// text it writes itself.
bool CCageGrid::OnEndEdit(int row, int col, const std::string& typed) {
  if (!ready_ || !record_ || row == 0) return true;
  const int kind = CellKindOf(row, col);
  if (kind != kKindOutlet && kind != kKindPieceLength) return true;
  // A ninth character is dropped.
  const std::string text(platform::Utf8FirstCharacters(typed, kMaxCellText));
  const int value = CageNumber(text);
  const std::string old = GetValue(row, col);
  bool error = value < 1;
  int maximum = 0;
  if (kind == kKindOutlet) {
    const CDlgChPrmForm* formwork = CurrentFormworkParamsPage();
    const CDlgChProtect* cover = CurrentCoverPage();
    const int otherRow = row == kRowOutletLeft ? kRowOutletRight : kRowOutletLeft;
    // An outlet may take what the covers and the other outlet leave: length 1000, cover 30 and
    // other outlet 100 give 840. Without the formwork or cover page the maximum is 0, so every
    // value is refused.
    maximum = formwork && cover ? formwork->GetLength() - 2 * cover->GetFirstValue() - GetCellInt(otherRow, kValueCol) : 0;
    if (value > maximum) error = true;
    if (!error) {
      (row == kRowOutletLeft ? record_->nOutPutLeft : record_->nOutPutRight) = value;
      SetCellInt(row, col, value, false);
      // The record already holds the pieces' bars, so nothing is read back; only the lengths
      // change.
      LayoutPieces(true);
    }
  } else {
    const int index = PieceOfRow(row);
    // A single piece always has the whole available length, so there is nothing to edit.
    if (record_->pieces.size() <= 1) return false;
    const PieceEdit edit = SetPieceLength(*record_, index, value, AvailableLength());
    // With two pieces the other one is bound to change, so the notice is given only for more.
    if (edit.othersFreed && record_->pieces.size() != 2) appbase::ShowInfo(appbase::LoadLibString(kStrCageOthersChanged), kStrMessageCaption);
    if (edit.accepted && !error) {
      // Changing one length shifts others too, so all the length cells are rewritten.
      for (int i = 0; i < static_cast<int>(record_->pieces.size()); ++i) ShowPiece(i);
    } else {
      error = true;
      maximum = edit.maximum;
    }
  }
  if (error) {
    RangeError(maximum);
    SetValue(row, col, old);
    SetCurrentCell(row, col);
  } else if (IPreviewPage* preview = CurrentPreviewPage()) {
    preview->RefreshWithSections();
  }
  return false;
}

void CCageGrid::OnCellChanged(int row, int col) {
  if (!ready_ || !record_ || row == 0) return;
  const int kind = CellKindOf(row, col);
  if (kind == kKindClass || kind == kKindPieceClass) {
    const std::string name = GetValue(row, col);
    // The diameter list must follow the new class before the rows are read below; otherwise the
    // record would take a diameter the class may not have.
    SetDiameterChoices(row + 1, name, GetCellInt(row + 1, col));
  }
  // The transverse title row also comes this way, but its index is -1 and ReadPiece ignores it.
  if (row > kRowOutletRight)
    ReadPiece(PieceOfRow(row));
  else
    ReadGeneralRows();
  if (IPreviewPage* preview = CurrentPreviewPage()) preview->RefreshWithSections();
}

void CCageGrid::SetPieceCount(int n) {
  if (!record_) return;
  // The count goes in first, as Fill sizes both the rows and the pieces by it.
  record_->nCountPiece = n;
  Fill(false, false);
  if (IPreviewPage* preview = CurrentPreviewPage()) preview->RefreshWithSections();
}

void CCageGrid::OnFormworkChanged(int axis, bool redraw) {
  if (!record_) return;
  const CDlgChPrmForm* formwork = CurrentFormworkParamsPage();
  if (axis == CDlgChPrmForm::kAxisLength && formwork) {
    const int length = formwork->GetLength();
    // The outlets are shrunk when less than 3 per piece would remain beside them. With length 300,
    // outlets of 150 each and two pieces, 300 is below 306, so each outlet cell becomes 30.
    if (length > 0 && length < GetCellInt(kRowOutletLeft, kValueCol) + GetCellInt(kRowOutletRight, kValueCol) +
                                   3 * record_->nCountPiece) {
      SetCellInt(kRowOutletLeft, kValueCol, length / 10, false);
      SetCellInt(kRowOutletRight, kValueCol, length / 10, false);
    }
  }
  // Runs for every axis, since a cover change alters the available length as well. The bars are
  // read back from the rows before these are rewritten.
  LayoutPieces(false);
  if (redraw) {
    if (IPreviewPage* preview = CurrentPreviewPage()) preview->RefreshWithSections();
  }
}

CDlgChPrmScelet::CDlgChPrmScelet() : CDlgBase2(CagePageLayout()) {
  CurrentCagePage() = this;
  grid_ = new CCageGrid(this);
  if (auto* box = Item<ui::TComboBox>(kPieces)) box->OnSelect = [this](ui::TObject*) { OnPiecesChanged(); };
}

CDlgChPrmScelet::~CDlgChPrmScelet() {
  // Another page may have registered itself since, and its pointer must not be cleared.
  if (CurrentCagePage() == this) CurrentCagePage() = nullptr;
  owner_ = nullptr;
}

void CDlgChPrmScelet::Create(CDlgBaseLib& owner) {
  owner_ = &owner;
  owner.AddChildPage(*this, 0, 0, true);
}

void CDlgChPrmScelet::Enable(bool on) {
  EnableItem(kPieces, on);
  if (grid_) grid_->SetEnabled(on);
}

void CDlgChPrmScelet::OnPiecesChanged() {
  ui::TComboBox* box = PiecesBox();
  // No selection means no count to apply, and an index of -1 must not reach the list.
  if (!box || !grid_ || box->ItemIndex() < 0) return;
  box->SetText(box->Items()[box->ItemIndex()]);
  grid_->SetPieceCount(std::atoi(box->Text().c_str()));
}

}  // namespace zavizadu
