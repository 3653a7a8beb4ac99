/*
 * Runs the window that composes a board: the kind list loads the boards of a kind, the board list
 * picks one, and the two grids show its groups and the consumers of the current group. Both grids
 * are given the same groups_, and the dialog ties them together with callbacks. Changes of kind,
 * board or line go through ShowLine, which reloads the consumers and redraws, while RefreshEdits
 * brings the remaining fields in step. Edits are stored when another board or kind is chosen and
 * on OK. The flags opened_, busy_ and alive_ guard the first load, repeated picking and a window
 * closed during a pick.
 */
#include "dadezuvo/forms/boards/set_board_dlg.h"

#include <cstdio>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "dadezuvo/forms/dialog_layout.h"
#include "dadezuvo/forms/boards/board_groups_grid.h"
#include "dadezuvo/forms/boards/breaker_choice.h"
#include "dadezuvo/forms/boards/connection_grid.h"
#include "dadezuvo/forms/boards/edit_pmn_dlg.h"
#include "dadezuvo/boards/library_objects.h"
#include "appbase/files/host_paths.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "appbase/text/number_text.h"
#include "ui/combobox.h"
#include "appbase/forms/number_edit.h"
#include "libkit/flag_scope.h"

namespace dadezuvo {

namespace {

constexpr int kBoardHelp = 2009;
constexpr int kBoardIcon = 9062;
constexpr int kIconAdd = 9018, kIconDelete = 9020, kIconDown = 9021, kIconUp = 9022, kIconPick = 9097;
constexpr int kTipAdd = 9329, kTipDelete = 9312, kTipDown = 9174, kTipUp = 9175, kTipPick = 9196, kTipDelElem = 9313;
constexpr int kTextCoolingBelowOne = 9220;
constexpr int kTextPickPrompt = 9196;
constexpr int kTextCaption = 9095;

using ui::mfc::Kind;

ui::mfc::DialogTemplate SetBoardLayout() {
  using D = CDlgSetBoard;
  DialogLayout layout(D::kDialogId, "Компоновка щита", 800, 600, "2009");
  layout.Add(0, Kind::Static, 10, 10, 120, 26, "Вид щита:");
  layout.Add(D::kKinds, Kind::ComboDropList, 120, 8, 400, 30, "");
  layout.Add(0, Kind::Static, 10, 40, 120, 56, "Номер щита:");
  layout.Add(D::kBoards, Kind::ComboDropList, 120, 38, 400, 60, "");
  layout.Add(0, Kind::GroupBox, 420, 4, 790, 64, "Условных модулей");
  layout.Add(0, Kind::Static, 430, 24, 480, 40, "Всего:");
  layout.Add(D::kModules, Kind::Edit, 480, 22, 560, 44, "", ui::mfc::kReadOnly);
  layout.Add(0, Kind::Static, 580, 24, 660, 40, "Свободно:");
  layout.Add(D::kFree, Kind::Edit, 660, 22, 740, 44, "", ui::mfc::kReadOnly);
  layout.Add(D::kCooling, Kind::CheckBox, 10, 70, 300, 90, "Учитывать условия охлаждения");
  layout.Add(D::kCoolingFactor, Kind::Edit, 310, 68, 400, 90, "");
  layout.Add(0, Kind::Static, 10, 98, 300, 114, "Характеристики групп");
  layout.Add(D::kAddGroup, Kind::Button, 560, 94, 600, 116, "");
  layout.Add(D::kDeleteGroup, Kind::Button, 605, 94, 645, 116, "");
  layout.Add(D::kDown, Kind::Button, 650, 94, 690, 116, "");
  layout.Add(D::kUp, Kind::Button, 695, 94, 735, 116, "");
  // A push-like check box stays pressed while picking runs; Pick releases it at the end.
  layout.Add(D::kPick, Kind::CheckBox, 740, 94, 780, 116, "", ui::mfc::kPushLike);
  layout.Add(CBoardGroupsGrid::kControl, Kind::Grid, 10, 120, 790, 300, "");
  layout.Add(D::kNameMenu, Kind::Button, 10, 306, 130, 328, "Наименование");
  layout.Add(0, Kind::Static, 150, 308, 250, 324, "Рр:  L1, кВт");
  layout.Add(D::kLoadL1, Kind::Edit, 250, 306, 330, 328, "", ui::mfc::kReadOnly);
  layout.Add(0, Kind::Static, 340, 308, 410, 324, "L2, кВт");
  layout.Add(D::kLoadL2, Kind::Edit, 410, 306, 490, 328, "", ui::mfc::kReadOnly);
  layout.Add(0, Kind::Static, 500, 308, 570, 324, "L3, кВт");
  layout.Add(D::kLoadL3, Kind::Edit, 570, 306, 650, 328, "", ui::mfc::kReadOnly);
  layout.Add(0, Kind::Static, 10, 338, 300, 354, "Элементы присоединения");
  layout.Add(D::kDeleteElement, Kind::Button, 740, 334, 780, 356, "");
  layout.Add(CConnectionGrid::kControl, Kind::Grid, 10, 360, 790, 520, "");
  layout.Add(0, Kind::Static, 10, 530, 230, 546, "Количество присоединений:");
  layout.Add(D::kCount, Kind::Edit, 230, 528, 300, 550, "", ui::mfc::kReadOnly);
  layout.Add(0, Kind::Static, 320, 530, 640, 546, "Max допустимое количество присоединений:");
  layout.Add(D::kLimit, Kind::Edit, 640, 528, 710, 550, "", ui::mfc::kReadOnly);
  layout.Add(ui::mfc::IDOK, Kind::Button, 530, 565, 610, 590, "OK");
  layout.Add(ui::mfc::IDCANCEL, Kind::Button, 620, 565, 700, 590, "Отмена");
  layout.Add(ui::mfc::IDHELP, Kind::Button, 710, 565, 790, 590, "Справка");
  return layout.Take();
}

// The cooling edit: a typed value goes to the dialog when it is taken.
class CCoolingEdit final : public appbase::CNumberEdit {
 public:
  CCoolingEdit(ui::TComponent* owner, CDlgSetBoard& dialog) : CNumberEdit(owner), dialog_(dialog) {}
  void OnValue(const std::string& value) override { dialog_.ApplyCoolingText(value); }

 private:
  CDlgSetBoard& dialog_;
};

}  // namespace

CDlgSetBoard::CDlgSetBoard(const std::string& menuFile) : CDlgBase2(SetBoardLayout()), menuFile_(menuFile) {
  groupsGrid_ = new CBoardGroupsGrid(this, groups_);
  connections_ = new CConnectionGrid(this, groups_);
}

CDlgSetBoard::~CDlgSetBoard() = default;

bool CDlgSetBoard::OnInitDialog() {
  CDlgBase2::OnInitDialog();
  // Task access stays at 0 while the window is in use. Pick raises it to 1 for its duration and
  // CanClose sets it back to 1, so a new way out of the dialog has to do the same.
  dt::EnableTaskAccess(0);
  SetDlgIcon(kBoardIcon, false);
  const int icons[][3] = {{kAddGroup, kIconAdd, kTipAdd},   {kDeleteGroup, kIconDelete, kTipDelete},
                          {kDown, kIconDown, kTipDown},     {kUp, kIconUp, kTipUp},
                          {kPick, kIconPick, kTipPick},     {kDeleteElement, kIconDelete, kTipDelElem}};
  for (const auto& [id, icon, tip] : icons) {
    SetButtonIcon(id, icon);
    SetButtonTip(tip, icon, id);
  }
  CCfgDovozoze& settings = App().settings;
  ReadBoardMenus(menuFile_, groups_.menus);
  // A voltage of zero or less in the settings becomes 220.
  groups_.voltage = settings.voltage > 0 ? settings.voltage : 220;
  groups_.lampTypeId = settings.typeIdLamp;
  groups_.ask = [](const std::string& text) { return appbase::AskYesNoText(text, kTextCaption); };
  // The devices are loaded only when the breaker catalogue is available; otherwise groups_.devices
  // stays as it was.
  if (EnsureBreakerCatalog(settings))
    LoadBreakerCatalog(settings.breakerDatabase, settings.singlePhase != 0, groups_.devices);
  if (auto* kinds = Item<ui::TComboBox>(kKinds)) {
    for (const std::string& name : groups_.menus.kindNames) kinds->Items().Add(name);
    if (kinds->Items().Count() > 0) kinds->SetItemIndex(0);
    // Attached after the list is filled and its first item chosen, so this handler is not yet in
    // place during the filling. The OnKindChanged call at the end of this method does the first
    // load.
    kinds->OnChange = [this](ui::TObject*) { OnKindChanged(); };
  }
  if (auto* boards = Item<ui::TComboBox>(kBoards)) boards->OnChange = [this](ui::TObject*) { OnBoardChanged(); };
  // RefreshEdits later looks this control up as a CNumberEdit, so the replacement has to be in
  // place before the first refresh.
  Subclass(kCoolingFactor, new CCoolingEdit(this, *this));
  groupsGrid_->Init(this);
  groupsGrid_->onChanged = [this] { RefreshEdits(); };
  groupsGrid_->onLineSelected = [this](int line) { ShowLine(line); };
  connections_->Init(this);
  connections_->singlePhase = settings.singlePhase != 0;
  connections_->ask = groups_.ask;
  connections_->message = [](int id) { appbase::ShowHostMessage(id); };
  // Adding or deleting a consumer changes the sums of its line, so the group grid is redrawn as
  // well as the edits.
  connections_->onChanged = [this] {
    groupsGrid_->Fill();
    RefreshEdits();
  };
  OnKindChanged();
  // Set after the first OnKindChanged, which therefore loads without storing anything.
  opened_ = true;
  return true;
}

void CDlgSetBoard::OnKindChanged() {
  // Must come before LoadKind, which replaces the boards; the edits of the board being left would
  // otherwise be lost.
  if (opened_ && groups_.Board()) groups_.Store();
  auto* kinds = Item<ui::TComboBox>(kKinds);
  const int k = kinds ? kinds->ItemIndex() : -1;
  // The list shows kindNames but the boards are loaded by the kindTexts entry at the same index,
  // so both vectors must keep the same order. No selection gives an empty kind.
  const std::string kind = k >= 0 && k < static_cast<int>(groups_.menus.kindTexts.size())
                               ? groups_.menus.kindTexts[static_cast<std::size_t>(k)]
                               : "";
  groups_.LoadKind(kind);
  if (auto* boards = Item<ui::TComboBox>(kBoards)) {
    boards->Clear();
    for (const CBoardRecord& board : groups_.Boards()) boards->Items().Add(board.name);
    if (boards->Items().Count() > 0) boards->SetItemIndex(0);
  }
  // Without boards there is nothing to add to or pick for, so these controls are disabled.
  const bool any = !groups_.Boards().empty();
  EnableItem(kPick, any);
  EnableItem(kAddGroup, any);
  EnableItem(kBoards, any);
  ShowLine(0);
}

void CDlgSetBoard::OnBoardChanged() {
  auto* boards = Item<ui::TComboBox>(kBoards);
  const int index = boards ? boards->ItemIndex() : -1;
  // The lines of the board left are stored at once: Cancel does not take them back.
  groups_.ShowBoard(index, true);
  ShowLine(0);
}

void CDlgSetBoard::HighlightBoard() {
  const CBoardRecord* board = groups_.Board();
  const dt::reference object = board ? board->object : 0;
  // Redrawing the same board leaves its light alone. Otherwise the old object goes dark first,
  // after a check that it still exists in the drawing, and 0 means that no board is lit.
  if (object == litBoard_) return;
  if (litBoard_ != 0 && dt::ExistObj(litBoard_)) dt::LightObj(litBoard_, 0);
  litBoard_ = object;
  if (litBoard_ != 0) dt::LightObj(litBoard_, 1);
}

// An empty board turns any requested line into -1, which empties the consumer grid.
void CDlgSetBoard::ShowLine(int line) {
  HighlightBoard();
  groupsGrid_->Fill();
  connections_->LoadLine(groups_.Lines().empty() ? -1 : line);
  // The second Fill is needed because LoadLine hands the consumers' sums to the line, and the
  // first one ran before those sums were known.
  groupsGrid_->Fill();
  RefreshEdits();
}

// Works without a board too: the module fields go blank, the cooling controls are disabled and the
// factor reads 1.00.
void CDlgSetBoard::RefreshEdits() {
  const CBoardRecord* board = groups_.Board();
  SetDlgItemText(kModules, board ? std::to_string(board->modules) : "");
  SetDlgItemText(kFree, board ? std::to_string(groups_.FreeModules()) : "");
  const auto loads = groups_.PhaseLoads();
  SetDlgItemText(kLoadL1, loads[0]);
  SetDlgItemText(kLoadL2, loads[1]);
  SetDlgItemText(kLoadL3, loads[2]);
  CheckDlgButton(kCooling, board && board->cooling ? 1 : 0);
  EnableItem(kCooling, board != nullptr);
  EnableItem(kCoolingFactor, board && board->cooling);
  char factor[32];
  std::snprintf(factor, sizeof factor, "%.2f", board && board->cooling ? board->coolingFactor : 1.0);
  // This can run from inside the edit's own OnValue, by way of ApplyCoolingText, so the text is
  // set only if it differs.
  if (auto* edit = Item<appbase::CNumberEdit>(kCoolingFactor)) edit->SetTextIfChanged(factor);
  const int line = connections_->Line();
  const auto& lines = groups_.Lines();
  SetDlgItemText(kCount, std::to_string(connections_->ConsumerCount()));
  SetDlgItemText(kLimit, line >= 0 && line < static_cast<int>(lines.size())
                             ? std::to_string(lines[static_cast<std::size_t>(line)].consumerLimit)
                             : "");
  // The last remaining group cannot be deleted: the button needs at least two lines.
  EnableItem(kDeleteGroup, lines.size() > 1);
}

void CDlgSetBoard::ApplyCoolingText(const std::string& text) {
  const double value = appbase::StrToReal(text);
  // A refused value changes nothing and redraws nothing. After an accepted one, RefreshEdits
  // replaces the typed text with the factor the board holds.
  if (!groups_.ApplyCooling(value)) return;
  // The limit sits just under 1 to allow for rounding: 0.9 brings the warning, 0.9999995 does not.
  if (value < 0.999999) appbase::ShowHostMessage(kTextCoolingBelowOne);
  groupsGrid_->Fill();
  RefreshEdits();
}

void CDlgSetBoard::EditNameMenus() {
  if (!platform::FileExists(menuFile_)) return;
  std::vector<int> limits;
  std::vector<CPmnPage> pages(3);
  // These three arrays run in parallel: entry i gives the column tag, menu key and caption of page
  // i.
  const int tags[] = {groupcol::kName, groupcol::kPhase, groupcol::kFactor};
  const char* keys[] = {"57", "59", "65"};
  const int headers[] = {9177, 9178, 9185};
  for (std::size_t i = 0; i < 3; ++i) {
    pages[i].tag = tags[i];
    pages[i].gridId = CDlgEditPmn::kGrids[i];
    pages[i].buttonId = CDlgEditPmn::kButtons[i];
    pages[i].path = menuFile_;
    pages[i].caption = appbase::LoadLibString(headers[i]);
    pages[i].key = keys[i];
    pages[i].separator = i == 0 ? '/' : '|';
  }
  pages[0].twoColumns = true;
  // The dialog writes through this pointer on OK, so limits has to outlive the EditPmnMenus call.
  pages[0].values = &limits;
  pages[2].numeric = true;
  if (!EditPmnMenus(pages)) return;
  // The lists as the file now has them (the board kinds stay).
  CBoardMenus read;
  ReadBoardMenus(menuFile_, read);
  // The kind list on screen was filled from the old names, and OnKindChanged uses its index into
  // kindTexts; taking new kinds here could make the two disagree.
  read.kindNames = groups_.menus.kindNames;
  read.kindTexts = groups_.menus.kindTexts;
  groups_.menus = read;
  groupsGrid_->SetLists();
  groupsGrid_->Fill();
}

void CDlgSetBoard::Pick() {
  // The window is modeless, so the button can be pressed again while PickConsumers is still
  // running; busy_ turns that second call away.
  if (busy_) return;
  {
    const libkit::FlagScope picking(busy_);
    dt::EnableTaskAccess(1);
    ShowMinimized(true, true);
    PickConsumers(*connections_, appbase::LoadLibString(kTextPickPrompt));
    if (alive_) ShowMinimized(false, false);
  }
  // CanClose cleared alive_ during the pick, so the window is gone: its controls are left alone
  // and task access keeps the 1 that CanClose gave it.
  if (!alive_) return;
  dt::EnableTaskAccess(0);
  CheckDlgButton(kPick, 0);
  groupsGrid_->Fill();
  RefreshEdits();
}

bool CDlgSetBoard::OnCommand(int id) {
  const int line = groupsGrid_->CurrentLine();
  switch (id) {
    case kAddGroup:
      if (groups_.Board()) {
        const int added = groups_.AddGroup();
        groupsGrid_->Fill();
        // Grid row 0 is the header, so line n sits in row n + 1. Fill comes first so that the new
        // row exists when it is selected.
        groupsGrid_->SelectRow(added + 1, false);
        ShowLine(added);
      }
      return true;
    case kDeleteGroup:
      if (line >= 0) {
        groups_.DeleteGroup(line);
        ShowLine(0);
      }
      return true;
    case kDown:
    case kUp:
      if (line >= 0 && groups_.MoveGroup(line, id == kDown ? -1 : 1)) {
        groupsGrid_->Fill();
        groupsGrid_->SelectRow(line + (id == kDown ? 0 : 2), false);
      }
      return true;
    case kCooling:
      if (CBoardRecord* board = groups_.Board()) {
        board->cooling = IsDlgButtonChecked(kCooling) != 0;
        // Switching cooling off also resets the factor to 1.0; switching it on keeps the board's
        // present factor.
        if (!board->cooling) groups_.ApplyCooling(1.0);
        groupsGrid_->Fill();
        RefreshEdits();
      }
      return true;
    case kNameMenu:
      EditNameMenus();
      return true;
    case kDeleteElement:
      connections_->DeleteElement();
      return true;
    case kPick:
      // The command also arrives when the button is released, and that must not start a pick.
      if (IsDlgButtonChecked(kPick) != 0) Pick();
      return true;
    default:
      return false;
  }
}

bool CDlgSetBoard::CanClose(bool ok) {
  dt::EnableTaskAccess(1);
  // Tells a Pick still on the stack that it must not touch the window after PickConsumers returns.
  alive_ = false;
  // Cancel drops just the edits of the board now shown; boards left earlier were stored on the
  // switch.
  if (ok) groups_.Store();
  if (litBoard_ != 0 && dt::ExistObj(litBoard_)) dt::LightObj(litBoard_, 0);
  litBoard_ = 0;
  return CDlgBase2::CanClose(ok);
}

bool RunBoardComposition() {
  PrepareLibraryObjects();
  bool done = false;
  {
    // The inner block destroys the dialog before CompleteLibraryObjects runs, so the dialog never
    // outlives the gathered library objects.
    CDlgSetBoard dialog(CatalogueMenuPath());
    done = dialog.CreateModeless();
  }
  CompleteLibraryObjects();
  return done;
}

}  // namespace dadezuvo
