/*
 * Extends the building dialog with a second page on which several systems can be chosen floor by
 * floor. The constructor moves the inherited controls to the first page, reads the host views into
 * aLevels and aSystems and builds the tree of floors. Selecting a floor copies its systems into
 * aLevelSystems, which backs the check list. Ticks and colours go back to aSystems, the state that
 * lasts when the floor changes. After OK, Result takes the ticked systems with their floors and
 * writes new colours to the host views.
 */
#include "vediruvavor/forms/drawing_dlg.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/codepage.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_config.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checklistbox.h"
#include "ui/color_dialog.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/form_kit.h"
#include "ui/pagecontrol.h"
#include "ui/splitter.h"
#include "ui/treeview.h"
#include "ui/types.h"

namespace vent {
namespace {

constexpr std::int16_t kDrawingCommand = 108;
constexpr std::uint32_t kDrawingHelp = 2027;
constexpr int kSystemViewText = 6011;  // "Системный вид"
constexpr int kSystemViewNumber = 0;
constexpr int kRootImage = 0, kFloorImage = 1;
constexpr int kMarkLeft = 18, kTextGap = 4;
constexpr int kFormWidth = 392, kFormHeight = 265, kPagesHeight = 232, kTreeWidth = 150;

// The size comes from the array type itself, so it can't disagree with the field, and a plain
// pointer does not compile.
template <std::size_t N>
void PutName(char (&field)[N], const std::string& text) {
  platform::PutFixedUtf8(field, N, text);
}

template <std::size_t N>
std::string NameOf(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace

TBuilCadDlg::TBuilCadDlg(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic,
                         ConfigRecord& config)
    : TNBuilDlg0(owner, databases, base, dic, config, kDrawingCommand) {
  SetName("TBuilCadDlg");
  SetHelpTopic(kDrawingHelp);
  pListLayer->SetEnabled(true);
  SetClientWidth(kFormWidth);
  SetClientHeight(kFormHeight);
  pPageControl = ui::NewControl<ui::TPageControl>(this, this, "pPageControl", {0, 0, kFormWidth, kPagesHeight});
  pTabSheet1 = ui::NewTabSheet(this, pPageControl, "pTabSheet1", "Одна система");
  pTabSheet2 = ui::NewTabSheet(this, pPageControl, "pTabSheet2", "Выборка систем");
  // The first page holds the building dialog's own controls.
  std::vector<ui::TControl*> moved;
  for (int i = 0; i < ControlCount(); ++i) {
    ui::TControl* c = Controls(i);
    // The page control can't be moved into its own page, and the three buttons stay on the form so
    // that both pages share them. The controls are gathered before any is moved, because a change
    // of parent alters the list this loop runs over.
    if (c != pPageControl && c != pButtonOk && c != pButtonCancel && c != pButtonHelp) moved.push_back(c);
  }
  for (ui::TControl* c : moved) c->SetParent(pTabSheet1);
  // The list gives up 24 pixels and the check boxes below it move up by the same amount, so their
  // spacing is kept.
  pListLayer->SetHeight(pListLayer->Height() - 24);
  for (ui::TControl* c : {static_cast<ui::TControl*>(pCheckBoxAllDoc), static_cast<ui::TControl*>(pCheckBoxRegim),
                          static_cast<ui::TControl*>(pCheckBoxUnwrap)})
    c->SetTop(c->Top() - 24);
  const int pageHeight = kPagesHeight - 28;
  // The tree, the splitter and the list side by side across the page (a splitter keeps to the left).
  pTreeLev = ui::NewControl<ui::TTreeView>(this, pTabSheet2, "pTreeLev", {0, 0, kTreeWidth, pageHeight});
  pTreeLev->SetAlign(ui::alLeft);
  pTreeLev->SetReadOnly(true);
  pSplitter = ui::NewControl<ui::TSplitter>(this, pTabSheet2, "pSplitter", {kTreeWidth, 0, 3, pageHeight});
  pCheckListBoxVent = ui::NewControl<ui::TCheckListBox>(this, pTabSheet2, "pCheckListBoxVent",
                                                        {kTreeWidth + 3, 0, kFormWidth - kTreeWidth - 11, pageHeight});
  pCheckListBoxVent->SetAlign(ui::alClient);
  // Owner drawing hands each row to DrawItem, which adds the colour mark in front of the name.
  pCheckListBoxVent->SetStyle(ui::lbOwnerDrawFixed);
  pCheckListBoxVent->SetSorted(true);
  pColorDialogTree = new ui::TColorDialog(this);
  pColorDialogTree->SetName("pColorDialogTree");
  for (ui::TButton* b : {pButtonOk, pButtonCancel, pButtonHelp}) b->SetTop(kPagesHeight + 6);
  pPageControl->SetActivePageIndex(0);

  pTreeLev->OnChange = [this](ui::TObject*, ui::TTreeNode* node) { TreeChange(node); };
  pTreeLev->OnExpanding = [this](ui::TObject*, ui::TTreeNode* node, bool& allow) { TreeExpanding(node, true, allow); };
  pTreeLev->OnCollapsing = [this](ui::TObject*, ui::TTreeNode* node, bool& allow) { TreeExpanding(node, false, allow); };
  pCheckListBoxVent->OnClickCheck = [this](ui::TObject*) { CheckClicked(); };
  pCheckListBoxVent->OnDblClick = [this](ui::TObject*) { ItemDblClick(); };
  pCheckListBoxVent->OnDrawItem = [this](ui::TWinControl*, int index, ui::TRect rect, unsigned) {
    DrawItem(index, rect);
  };
  // The order matters: FillTree needs both lists to tell which floors have systems. bFilling is
  // true until both are done, so selecting the first node doesn't run TreeChange, and FillTree
  // lists that floor's systems itself.
  ReadViews();
  FillTree();
  bFilling = false;
}

// Sorts the host views by their stored record. One without a system and not a section is a floor,
// one with a system is a system view tied to its floor by baseView, and the rest are passed over,
// as are views whose parameters or record can't be read.
void TBuilCadDlg::ReadViews() {
  aLevels.clear();
  aSystems.clear();
  for (const int view : Host().ViewNumbers()) {
    ViewParams params{};
    if (!Host().ReadViewParams(view, params)) continue;
    ViewRecord record{};
    int state = kNoRow;
    if (ReadViewRecord(view, state, record, dic_) != 1) continue;
    if (state == kNoSystem && record.sectionFlag == 0) {
      CLevelNote level{};
      PutName(level.name, NameOf(params.name));
      level.expanded = 1;
      level.view = view;
      level.level = static_cast<float>(record.firstValue);
      aLevels.push_back(level);
    } else if (state == kWithSystem) {
      CSystemNote system{};
      system.floorView = record.baseView;
      PutName(system.name, SystemLabel(record.systemKind, record.systemNumber));
      system.view = view;
      // The colour lives in the extra field of the host view, the same field that Result writes.
      system.colour = params.extra;
      system.level = static_cast<float>(record.firstValue);
      aSystems.push_back(system);
    }
  }
}

void TBuilCadDlg::FillTree() {
  pTreeLev->Clear();
  ViewParams params{};
  // The root takes the name of view 0; if that can't be read, a text from the dialog host stands
  // in.
  const std::string rootName = Host().ReadViewParams(kSystemViewNumber, params)
                                   ? NameOf(params.name)
                                   : dialogs::TheDialogHost().Text(kSystemViewText);
  ui::TTreeNode* root = pTreeLev->Add(nullptr, "", rootName);
  // -1 marks the root, and TreeChange empties the check list when it meets this value.
  root->SetData(-1);
  root->SetImageIndex(kRootImage);
  ui::TTreeNode* first = nullptr;
  for (const CLevelNote& level : aLevels) {
    const bool hasSystems = std::any_of(aSystems.begin(), aSystems.end(),
                                        [&](const CSystemNote& s) { return s.floorView == level.view; });
    // A floor without systems offers nothing to tick, so it gets no node, though it stays in
    // aLevels.
    if (!hasSystems) continue;
    ui::TTreeNode* node = pTreeLev->Add(root, "", NameOf(level.name));
    node->SetData(level.view);
    node->SetImageIndex(kFloorImage);
    if (!first) first = node;
  }
  // The first floor is opened at once so the page doesn't start empty. With no such floor,
  // nCurLevel keeps -1 and the list has no items.
  if (first) {
    pTreeLev->SetSelected(first);
    nCurLevel = static_cast<int>(first->Data());
    ListSystems(nCurLevel);
  }
  root->SetExpanded(true);
}

// Rebuilds the check list from aSystems, so ticks and colours set earlier come back when the user
// returns to a floor. The notes are copies: a change made in one must also be made in aSystems or
// the next call loses it.
void TBuilCadDlg::ListSystems(int floorView) {
  aLevelSystems.clear();
  pCheckListBoxVent->Items().Clear();
  for (const CSystemNote& s : aSystems) {
    if (s.floorView != floorView) continue;
    CListNote1 note{};
    std::memcpy(note.name, s.name, sizeof note.name);
    note.view = s.view;
    note.colour = s.colour;
    note.level = s.level;
    note.colourChanged = s.colourChanged;
    note.checked = s.checked;
    aLevelSystems.push_back(note);
  }
  // The list is sorted: each item keeps the index of its note.
  for (std::size_t i = 0; i < aLevelSystems.size(); ++i) {
    // AddObject returns the place in the sorted list, which may differ from i: adding "B" and then
    // "A" returns 0 for the second, where i is 1. The tick is therefore set through the returned
    // index.
    const int item = pCheckListBoxVent->Items().AddObject(NameOf(aLevelSystems[i].name), static_cast<std::intptr_t>(i));
    pCheckListBoxVent->SetChecked(item, aLevelSystems[i].checked != 0);
  }
}

void TBuilCadDlg::TreeChange(ui::TTreeNode* node) {
  if (bFilling || !node) return;
  nCurLevel = static_cast<int>(node->Data());
  if (nCurLevel == -1) {
    aLevelSystems.clear();
    pCheckListBoxVent->Items().Clear();
  } else {
    ListSystems(nCurLevel);
  }
}

void TBuilCadDlg::TreeExpanding(ui::TTreeNode* node, bool expand, bool& allow) {
  if (!node) return;
  // The refusal comes before the loop, so a collapse leaves the expanded flag as it was, and an
  // allowed expansion sets it.
  if (!expand) allow = false;
  for (CLevelNote& level : aLevels)
    if (level.view == node->Data()) level.expanded = allow ? expand : level.expanded;
}

// Maps a row of the sorted list to its note, or gives null for index -1 and others out of range.
// The pointer is into aLevelSystems and dies with the next ListSystems call.
CListNote1* TBuilCadDlg::NoteOfItem(int index) {
  if (index < 0 || index >= pCheckListBoxVent->Items().Count()) return nullptr;
  const auto note = static_cast<std::size_t>(pCheckListBoxVent->Items().Objects(index));
  return note < aLevelSystems.size() ? &aLevelSystems[note] : nullptr;
}

void TBuilCadDlg::CheckClicked() {
  const int index = pCheckListBoxVent->ItemIndex();
  CListNote1* note = NoteOfItem(index);
  if (!note) return;
  note->checked = pCheckListBoxVent->Checked(index) ? 1 : 0;
  // The name is the key within a floor, so views of the same system on this floor are ticked
  // together.
  for (CSystemNote& s : aSystems)
    if (s.floorView == nCurLevel && std::strncmp(s.name, note->name, kNoteName) == 0) s.checked = note->checked;
}

void TBuilCadDlg::ItemDblClick() {
  const int index = pCheckListBoxVent->ItemIndex();
  CListNote1* note = NoteOfItem(index);
  if (!note) return;
  pColorDialogTree->SetColor(note->colour);
  if (!pColorDialogTree->Execute()) return;
  const std::int32_t colour = pColorDialogTree->Color();
  // The colour belongs to the system on every floor; the system is taken for the drawing.
  for (CSystemNote& s : aSystems) {
    // No floor test here, unlike in CheckClicked: the new colour goes to views of this name on all
    // floors, but the tick is limited to the current one.
    if (std::strncmp(s.name, note->name, kNoteName) != 0) continue;
    s.colour = colour;
    s.colourChanged = 1;
    if (s.floorView == nCurLevel) s.checked = 1;
  }
  // Rebuilding shows the new colour and tick; note is invalid from here on.
  ListSystems(nCurLevel);
}

void TBuilCadDlg::DrawItem(int index, const ui::TRect& rect) {
  CListNote1* note = NoteOfItem(index);
  if (!note) return;
  ui::TCanvas& canvas = pCheckListBoxVent->Canvas();
  canvas.FillRect(rect);
  // A row 16 pixels high gets a mark of 14, starting 18 from the left edge, with the text at 18 +
  // 14 + 4 = 36.
  const int side = rect.Height() - 2;
  const int left = rect.Left + kMarkLeft;
  const ui::TColor background = canvas.Brush().Color;
  canvas.Brush().Color = note->colour;
  canvas.FillRect({left, rect.Top + 1, left + side, rect.Top + 1 + side});
  // The brush must get its colour back, or the text and the background of the next row would be
  // painted with the system's colour.
  canvas.Brush().Color = background;
  canvas.TextOut(left + side + kTextGap, rect.Top + 1, NameOf(note->name));
}

bool TBuilCadDlg::Result(std::vector<CLevelNote>& floors, std::vector<CSystemNote>& systems) {
  floors.clear();
  systems.clear();
  const bool secondPage = pPageControl->ActivePageIndex() == 1;
  std::set<int> chosenFloors;
  for (const CSystemNote& s : aSystems) {
    if (secondPage && s.checked) {
      systems.push_back(s);
      // The structure is packed, so floorView may be unaligned; int{} makes an aligned copy that
      // insert can take by reference.
      chosenFloors.insert(int{s.floorView});
    }
    // New colours are written whichever page is active. The parameters are read first so that the
    // other fields go back unchanged, and a view that can't be read is passed over.
    if (s.colourChanged) {
      ViewParams params{};
      if (Host().ReadViewParams(s.view, params)) {
        params.extra = s.colour;
        Host().WriteViewParams(s.view, params);
      }
    }
  }
  if (!secondPage) return true;
  // The floors come out in the order of aLevels, not in the order of ticking, and a floor with
  // several ticked systems appears once.
  for (CLevelNote& level : aLevels) {
    if (!chosenFloors.count(int{level.view})) continue;
    level.selected = 1;
    floors.push_back(level);
  }
  return !floors.empty();
}

// Both lists are emptied before the first check, so the early exits leave the caller with empty
// lists and not with those of a previous run. Result runs only after OK, so a cancelled dialog
// writes no colour to the host.
bool ShowDrawingDialog(std::string& database, std::vector<CLevelNote>& floors, std::vector<CSystemNote>& systems) {
  floors.clear();
  systems.clear();
  Frame* frame = LoadedFrame();
  if (!frame || !frame->HasObjects()) return false;
  TBuilCadDlg dialog(&ui::Application(), frame->Config().databases, database, frame->Dic(), frame->Config().record);
  if (!dialog.bHasSystems) return false;
  if (dialog.ShowModal() != ui::mrOk) return false;
  return dialog.Result(floors, systems);
}

}  // namespace vent
