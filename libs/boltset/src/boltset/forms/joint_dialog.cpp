/*
 * Runs the joint dialog directly on the joint it is given: each action changes joint_, usually
 * refits it with FitAll, and then refreshes the controls from it. Toolbar buttons and the set
 * list's menu meet in ToolClick, while the diameter, thickness and view controls have handlers of
 * their own. FillListItem and FillCombo rebuild the lists, CheckControl sets states and enabling,
 * and Repaint redraws the assembly and the thickness. The updating guard separates these refreshes
 * from user input. Changes are already in the joint before OK is pressed, and cancelling does not
 * undo them here.
 */
#include "boltset/forms/joint_dialog.h"

#include <map>

#include "boltset/core/config.h"
#include "boltset/forms/dialog_parts.h"
#include "boltset/forms/message_dialog.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "boltset/core/nut.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/stored_thing.h"
#include "hostapi/dialogs.h"
#include "hostapi/objects.h"
#include "libkit/dialogs/dialog_keys.h"
#include "ui/form_kit.h"
#include "ui/inputbox.h"
#include "ui/label.h"

namespace boltset {
namespace {

// Images of the list rows: above the base, the base, below it.
constexpr int kRowAbove = 0;
constexpr int kRowBase = 1;
constexpr int kRowBelow = 2;
constexpr int kBaseState = 1;  // the tree's state index of a base element

// The map is built once, on the first call, and the returned pointers are string literals that
// stay valid. An unknown command gives an empty caption rather than null, so its row is still
// added and the row numbers keep matching the element numbers.
const char* RowCaption(std::int32_t command) {
  static const std::map<std::int32_t, const char*> kCaptions = {
      {cmd::kBolt, "Болты ОСТ 26-2037-96"},          {cmd::kNut2038, "Гайки ОСТ 26-2038-96"},
      {cmd::kNut2041, "Гайки ОСТ 26-2041-96"},       {cmd::kStud2039, "Шпильки ОСТ 26-2039-96"},
      {cmd::kStud2040, "Шпильки ОСТ 26-2040-96 Тип I"}, {cmd::kWasher2042, "Шайбы ОСТ 26-2042-96"},
      {cmd::kHole, "Отверстие"}};
  const auto it = kCaptions.find(command);
  return it != kCaptions.end() ? it->second : "";
}

}  // namespace

TfrmAssem::TfrmAssem(ui::TComponent* owner, TAssmFix& joint) : ui::TForm(owner), joint_(joint) {
  // Held to the end of the constructor, so the handlers that test updating ignore the values set
  // while the form is being prepared.
  const auto quiet = updating.Hold();
  SetName("frmAssem");
  SetCaption("Крепежный элемент");
  SetBorderStyle(ui::bsSingle);
  SetKeyPreview(true);
  SetClientWidth(581);
  SetClientHeight(396);
  ui::NewControl<ui::TLabel>(this, this, "Label1", "Диаметр, мм", {8, 8, 90, 13});
  cmbDm = ui::NewControl<ui::TComboBox>(this, this, "cmbDm", {8, 24, 90, 21});
  cmbDm->SetStyle(ui::csDropDownList);
  ui::NewControl<ui::TLabel>(this, this, "Label2", "Толщина пакета, мм", {106, 8, 120, 13});
  edtThick = ui::NewControl<ui::TEdit>(this, this, "edtThick", {106, 24, 90, 21});
  edtThick->SetEnabled(false);
  chbFixLen = ui::NewControl<ui::TCheckBox>(this, this, "chbFixLen", "Зафиксировать толщину", {204, 26, 160, 17});
  pgcChoiceItem = ui::NewControl<ui::TPageControl>(this, this, "pgcChoiceItem", {8, 52, 220, 250});
  TabSheet1 = ui::NewTabSheet(this, pgcChoiceItem, "TabSheet1", "Наборы элементов");
  TabSheet1->SetHint("Позволяет выбрать готовый набор из списка");
  lsvSetItems = ui::NewControl<ui::TListView>(this, TabSheet1, "lsvSetItems", {0, 0, 212, 222});
  lsvSetItems->SetViewStyle(ui::vsList);
  lsvSetItems->SetReadOnly(true);
  lsvSetItems->SetHint("Нажмите Delete, чтобы удалить набор\nлибо кнопку\n\"Сохранить набор\" для добавления набора");
  TabSheet2 = ui::NewTabSheet(this, pgcChoiceItem, "TabSheet2", "Все элементы");
  TabSheet2->SetHint("Позволяет создать набор вручную");
  trvAllItem = ui::NewControl<ui::TTreeView>(this, TabSheet2, "trvAllItem", {0, 0, 212, 222});
  trvAllItem->SetReadOnly(true);
  ToolBar1 = ui::NewControl<ui::TToolBar>(this, this, "ToolBar1", {232, 52, 26, 250});
  // The order must match enum Tool, because OnButtonClick passes the button's index to ToolClick
  // as a tool: the third hint is index 2, kAddAbove. The buttons start disabled and CheckControl
  // enables them.
  for (const char* hint : {"Сохранить набор", "Перевернуть объект", "Добавить сверху", "Добавить снизу",
                           "Удалить объект", "Удалить все объекты", "Переместить вверх", "Переместить вниз"}) {
    const int i = ToolBar1->AddButton(ui::tbsButton, hint, ToolBar1->ButtonCount());
    ToolBar1->Buttons(i).enabled = false;
  }
  lsvListItem = ui::NewControl<ui::TListView>(this, this, "lsvListItem", {262, 52, 150, 250});
  lsvListItem->SetViewStyle(ui::vsReport);
  lsvListItem->SetReadOnly(true);
  lsvListItem->AddColumn("", 146);
  auto* panel1 = ui::NewControl<ui::TPanel>(this, this, "Panel1", {416, 8, 160, 200});
  Panel2 = ui::NewControl<ui::TPanel>(this, panel1, "Panel2", {2, 2, 156, 196});
  Panel2->SetColor(ui::clWhite);
  pnbDrawAssem = ui::NewControl<ui::TPaintBox>(this, Panel2, "pnbDrawAssem", {0, 0, 156, 196});
  Panel3 = ui::NewControl<ui::TPanel>(this, this, "Panel3", {416, 212, 160, 90});
  Panel3->SetColor(ui::clWhite);
  Panel4 = ui::NewControl<ui::TPanel>(this, Panel3, "Panel4", {2, 2, 156, 86});
  pnbDrawPart = ui::NewControl<ui::TPaintBox>(this, Panel4, "pnbDrawPart", {0, 0, 156, 86});
  rdgDrawType = ui::NewRadioGroup(this, this, "rdgDrawType", nullptr, {"Главный вид", "Вид слева", "Вид сверху"},
                                  {8, 306, 130, 84});
  rdgWhatDraw = ui::NewControl<ui::TGroupBox>(this, this, "rdgWhatDraw", "Рисовать участок", {144, 306, 120, 84});
  rdgWhatDraw->SetEnabled(false);
  chbDrawUp = ui::NewControl<ui::TCheckBox>(this, rdgWhatDraw, "chbDrawUp", "Верхний", {8, 18, 100, 17});
  chbDrawMiddle = ui::NewControl<ui::TCheckBox>(this, rdgWhatDraw, "chbDrawMiddle", "Средний", {8, 38, 100, 17});
  chbDrawDown = ui::NewControl<ui::TCheckBox>(this, rdgWhatDraw, "chbDrawDown", "Нижний", {8, 58, 100, 17});
  chbDrawAxis = ui::NewControl<ui::TCheckBox>(this, this, "chbDrawAxis", "Ось рисовать", {272, 310, 120, 17});
  chbSpcObj = ui::NewControl<ui::TCheckBox>(this, this, "chbSpcObj", "", {272, 334, 17, 17});
  auto* label3 =
      ui::NewControl<ui::TLabel>(this, this, "Label3", "Создавать объект\r\nспецификации", {292, 334, 120, 26});
  auto* ok = ui::NewButton(this, this, "btbOk", "OK", {416, 362, 50, 25});
  auto* cancel = ui::NewButton(this, this, "btbcancel", "Отмена", {470, 362, 52, 25}, ui::mrCancel);
  auto* help = ui::NewButton(this, this, "btbHelp", "Справка", {526, 362, 50, 25});
  cancel->SetCancel(true);
  BuildTree();
  // The set list's context menu: saving the joint as a set and deleting the selected one.
  RxPopupMenu1 = ui::NewComponent<ui::TPopupMenu>(this, "RxPopupMenu1");
  ui::TMenuItem* saveItem = ui::NewMenuItem(this, RxPopupMenu1->Items(), "N1", "Сохранить");
  ui::NewMenuItem(this, RxPopupMenu1->Items(), "N2", "-");
  ui::TMenuItem* deleteItem = ui::NewMenuItem(this, RxPopupMenu1->Items(), "N3", "Удалить");
  lsvSetItems->SetPopupMenu(RxPopupMenu1);
  // The items are checked as the menu opens, so they follow the current joint and selection
  // without help from CheckControl.
  RxPopupMenu1->OnPopup = [this, saveItem, deleteItem](ui::TObject*) {
    saveItem->SetEnabled(joint_.GetCount() > 0);
    deleteItem->SetEnabled(lsvSetItems->ItemIndex() >= 0);
  };
  saveItem->OnClick = [this](ui::TObject*) { ToolClick(kSaveSet); };
  deleteItem->OnClick = [this](ui::TObject*) { DeleteSelectedSet(); };

  // The OK button has no modal result of its own, because the result depends on the joint: with no
  // elements even OK ends as cancel, and RunJointDialog returns false.
  ok->OnClick = [this](ui::TObject*) { SetModalResult(joint_.GetCount() > 0 ? ui::mrOk : ui::mrCancel); };
  help->OnClick = [](ui::TObject*) { OpenLibraryHelp(); };
  CloseAsOkOrCancel(*this);
  ToolBar1->OnButtonClick = [this](ui::TObject*, int index) { ToolClick(index); };
  lsvSetItems->OnDblClick = [this](ui::TObject*) {
    LoadSelectedSet();
    Repaint();
  };
  lsvListItem->OnDblClick = [this](ui::TObject*) { EditSelected(); };
  lsvListItem->OnChange = [this](ui::TObject*) { CheckControl(); };
  lsvSetItems->OnChange = [this](ui::TObject*) { CheckControl(); };
  trvAllItem->OnChange = [this](ui::TObject*, ui::TTreeNode*) {
    pnbDrawPart->Invalidate();
    CheckControl();
  };
  pgcChoiceItem->OnChange = [this](ui::TObject*) {
    pnbDrawPart->Invalidate();
    CheckControl();
  };
  cmbDm->OnChange = [this](ui::TObject*) { DiameterChange(); };
  // Ticking the box fixes the packet at the thickness in the field, or at 0 if the text is not a
  // number. Clearing it sets the packet to 0 before FitAll. CheckControl then shows the resulting
  // packet and enables the field only while the box is ticked.
  chbFixLen->OnClick = [this](ui::TObject*) {
    if (updating) return;
    joint_.Fields().fixedPacket = chbFixLen->Checked() ? 1 : 0;
    double value = 0;
    joint_.Fields().packet = chbFixLen->Checked() && StrToFloatDot(edtThick->Text(), value) ? value : 0.0;
    joint_.FitAll();
    CheckControl();
  };
  edtThick->OnChange = [this](ui::TObject*) {
    if (updating) return;
    double value = 0;
    // Text that does not parse leaves the packet as it was; the Repaint below writes the joint's
    // packet back into the field.
    if (StrToFloatDot(edtThick->Text(), value)) joint_.Fields().packet = value;
    joint_.FitAll();
    Repaint();
  };
  chbDrawUp->OnClick = [this](ui::TObject*) { DrawFlag(kDrawAbove, chbDrawUp->Checked()); };
  chbDrawMiddle->OnClick = [this](ui::TObject*) { DrawFlag(kDrawInside, chbDrawMiddle->Checked()); };
  chbDrawDown->OnClick = [this](ui::TObject*) { DrawFlag(kDrawBelow, chbDrawDown->Checked()); };
  rdgDrawType->OnClick = [this](ui::TObject*) {
    if (updating) return;
    // Indexed by the radio item, so the order must follow the captions: item 2 sets kViewAlong.
    // The range check on the next lines keeps -1, no selection, out of the array.
    static constexpr std::int16_t kViews[] = {kViewMain, kViewSide, kViewAlong};
    const int item = rdgDrawType->ItemIndex();
    if (item >= 0 && item < 3) joint_.SetView(kViews[item]);
    Repaint();
  };
  chbDrawAxis->OnClick = [this](ui::TObject*) {
    if (updating) return;
    joint_.SetDrawAxisAll(chbDrawAxis->Checked());
    Repaint();
  };
  chbSpcObj->OnClick = [this](ui::TObject*) {
    if (!updating) joint_.Common().makeSpc = chbSpcObj->Checked() ? 1 : 0;
  };
  // The check box has an empty caption and this separate label stands beside it, so a click on the
  // text has to toggle the box explicitly.
  label3->OnClick = [this](ui::TObject*) { chbSpcObj->SetChecked(!chbSpcObj->Checked()); };
  pnbDrawAssem->OnPaint = [this](ui::TObject*) {
    dt::reference group = 0;
    joint_.Draw(group);
    // No group means there is nothing to draw. A group that was made serves this one paint and is
    // deleted after it, or each repaint would leave another one behind.
    if (group == 0) return;
    dt::DrawGroupInWindow(group, Panel2->Handle(), Panel2->Width(), Panel2->Height());
    dt::DeleteGroup(group);
  };
  pnbDrawPart->OnPaint = [this](ui::TObject*) {
    // The slide belongs to the element selected in the tree. On the sets page, or on a heading of
    // the tree, the id is 0 and the panel is hidden.
    const std::int32_t id = OnSetsPage() ? 0 : SelectedId();
    Panel3->SetVisible(id != 0);
    if (id != 0) dt::DrawSlide(Panel4->Handle(), LibraryFile(), id);
  };
  OnShow = [this](ui::TObject*) { FillListItem(); };
  OnKeyDown = [this, ok, cancel](ui::TObject*, ui::WORD& key, ui::TShiftState) {
    // Delete acts only while the set list has the focus and a row is selected. The key is zeroed
    // to mark it as handled.
    if (key == ui::VK_DELETE && ActiveControl() == lsvSetItems && lsvSetItems->ItemIndex() >= 0) {
      key = 0;
      DeleteSelectedSet();
      return;
    }
    // Enter closes the dialog only with an element in the joint; F1 is not the dialog's key.
    if (key == ui::VK_RETURN && joint_.GetCount() == 0) return;
    libkit::DialogKeyDown(key, ok, cancel, nullptr, {.enter = libkit::DialogEnter::kPressOk});
  };

  // FormCreate
  GetSetNames();
  // A joint opened for editing with a packet above 0.1 starts with its thickness fixed: a packet
  // of 40 fills the field and ticks the box, while 0 leaves both alone. The field fixedPacket is
  // set directly because the box's handler does nothing while updating is held.
  if (joint_.EditMode != 0 && joint_.Packet() > 0.1) {
    edtThick->SetText(NumberText(joint_.Packet()));
    joint_.Fields().fixedPacket = 1;
    chbFixLen->SetChecked(true);
  }
  pgcChoiceItem->SetActivePage(TabSheet2);
  CheckControl();
  FillCombo();
}

// Each node carries its command id as data, with 0 for headings, and its state index tells whether
// it is a base element. Add and CheckControl decide by these two values, so a new element needs
// both set correctly.
void TfrmAssem::BuildTree() {
  auto node = [this](ui::TTreeNode* parent, const char* text, std::int32_t id, bool base) {
    ui::TTreeNode* n = trvAllItem->Add(parent, "", text);
    n->SetImageIndex(id);
    n->SetData(id);
    n->SetStateIndex(base ? kBaseState : -1);
    n->SetExpanded(true);
    return n;
  };
  ui::TTreeNode* bases = node(nullptr, "Базовые элементы", 0, false);
  node(bases, "Болт", cmd::kBolt, true);
  ui::TTreeNode* studs = node(bases, "Шпильки", 0, false);
  node(studs, "Шпильки ОСТ 26-2039-96", cmd::kStud2039, true);
  node(studs, "Шпильки ОСТ 26-2040-96", cmd::kStud2040, true);
  ui::TTreeNode* fasteners = node(nullptr, "Элементы крепления", 0, false);
  ui::TTreeNode* nuts = node(fasteners, "Гайки", 0, false);
  node(nuts, "Гайки ОСТ 26-2038-96", cmd::kNut2038, false);
  node(nuts, "Гайки ОСТ 26-2041-96", cmd::kNut2041, false);
  ui::TTreeNode* washers = node(fasteners, "Шайбы", 0, false);
  node(washers, "Шайбы ОСТ 26-2042-96", cmd::kWasher2042, false);
  node(nullptr, "Отверстие", cmd::kHole, false);
}

// Returns 0 both when nothing is selected and when a heading is, so callers can treat 0 as no
// element.
std::int32_t TfrmAssem::SelectedId() const {
  const ui::TTreeNode* n = trvAllItem->Selected();
  return n != nullptr ? static_cast<std::int32_t>(n->Data()) : 0;
}

// The thickness is refreshed together with the drawing, since the changes that call for a redraw
// can also alter the packet.
void TfrmAssem::Repaint() {
  pnbDrawAssem->Invalidate();
  ShowThickness();
}

void TfrmAssem::ShowThickness() {
  // Without the hold, writing the text could enter the field's OnChange, which refits the joint
  // and calls Repaint, and so come back here.
  const auto quiet = updating.Hold();
  edtThick->SetText(NumberText(joint_.Packet()));
}

void TfrmAssem::GetSetNames() {
  lsvSetItems->ClearItems();
  for (const std::string& name : TAssmFix::GetSetNames()) lsvSetItems->AddItem(name);
}

// Rows are added in element order, so a row's index is also the element's index in the joint;
// ToolClick and EditSelected rely on that. With three elements and a base index of 1, rows 0, 1
// and 2 get the images above, base and below.
void TfrmAssem::FillListItem() {
  lsvListItem->ClearItems();
  for (std::int32_t i = 0; i < joint_.GetCount(); ++i) {
    ui::TListItem& row = lsvListItem->AddItem(RowCaption(joint_.GetThing(i)->Common().command));
    row.imageIndex = i < joint_.BaseIndex() ? kRowAbove : (i == joint_.BaseIndex() ? kRowBase : kRowBelow);
  }
  CheckControl();
}

// The sizes come from the base element, so without one the combo stays empty. Call this after the
// base or its diameter changes. The hold keeps the new selection from being taken for the user's
// choice in DiameterChange.
void TfrmAssem::FillCombo() {
  const auto quiet = updating.Hold();
  cmbDm->Items().Clear();
  TBasePart* base = joint_.GetBaseElement();
  if (base == nullptr) return;
  std::vector<std::string> list;
  base->GetDiameterList(list);
  for (const std::string& d : list) cmbDm->Items().Add(d);
  // The nominal diameter is matched as text, so NumberText has to write it exactly as the list
  // does. A match in third place selects index 2, no match selects the first size, and an empty
  // list selects nothing.
  const auto at = std::find(list.begin(), list.end(), NumberText(base->GetNominalDiameter()));
  cmbDm->SetItemIndex(list.empty() ? -1 : (at == list.end() ? 0 : static_cast<int>(at - list.begin())));
}

// Copies the joint's state into the controls and works out what is enabled. It changes nothing in
// the joint, and the hold stops the values it sets from being written back through the handlers.
void TfrmAssem::CheckControl() {
  const auto quiet = updating.Hold();
  switch (joint_.View()) {
    case kViewMain: rdgDrawType->SetItemIndex(0); break;
    case kViewSide: rdgDrawType->SetItemIndex(1); break;
    // Two views share the third radio item. Choosing that item sets kViewAlong, so kViewTop is
    // shown here but is not set from this dialog.
    case kViewTop:
    case kViewAlong: rdgDrawType->SetItemIndex(2); break;
    default: break;
  }
  const std::int32_t flags = joint_.Fields().drawParts;
  chbDrawUp->SetChecked((flags & kDrawAbove) != 0);
  chbDrawMiddle->SetChecked((flags & kDrawInside) != 0);
  chbDrawDown->SetChecked((flags & kDrawBelow) != 0);
  const TConfig* config = CurrentConfig();
  // Shown ticked only if the current configuration also has CSPC; the joint's own makeSpc is left
  // unchanged when it does not.
  chbSpcObj->SetChecked(joint_.Common().makeSpc != 0 && config != nullptr && config->Has(CSPC));
  chbDrawAxis->SetChecked(joint_.Common().drawAxis != 0);
  const bool hasBase = joint_.GetBaseElement() != nullptr;
  cmbDm->SetEnabled(hasBase);
  edtThick->SetEnabled(chbFixLen->Checked());
  edtThick->SetText(NumberText(joint_.Packet()));
  const bool row = lsvListItem->ItemIndex() >= 0;
  // These tools act on a selected row of the joint, while saving and removing all need only an
  // element in it.
  for (int tool : {kFlip, kRemove, kMoveUp, kMoveDown}) ToolBar1->Buttons(tool).enabled = row;
  for (int tool : {kSaveSet, kRemoveAll}) ToolBar1->Buttons(tool).enabled = joint_.GetCount() > 0;
  bool add = false;
  if (OnSetsPage()) {
    add = lsvSetItems->ItemIndex() >= 0;
  } else if (const ui::TTreeNode* n = trvAllItem->Selected()) {
    // The first element must be a base one, so without a base only bolts and studs can be added.
    // Once a base exists any node with an id will do, and headings, with id 0, stay excluded.
    add = hasBase ? n->Data() != 0 : n->StateIndex() == kBaseState;
  }
  ToolBar1->Buttons(kAddAbove).enabled = add;
  ToolBar1->Buttons(kAddBelow).enabled = add;
  ToolBar1->Invalidate();
}

// The base is set first, because FitAll fits the joint with it and FillCombo reads the list of
// sizes from it.
void TfrmAssem::AddBasePart() {
  joint_.SetBaseElement(SelectedId());
  joint_.FitAll();
  FillCombo();
}

// The side matters only for an element that is not a base. On the sets page both add buttons load
// the selected set, and a base element goes through AddBasePart whichever button was pressed.
void TfrmAssem::Add(bool above) {
  if (OnSetsPage()) {
    LoadSelectedSet();
  } else if (const ui::TTreeNode* n = trvAllItem->Selected()) {
    if (n->StateIndex() == kBaseState) {
      AddBasePart();
    } else if (n->Data() != 0) {
      if (above) {
        joint_.AddAbove(SelectedId());
      } else {
        joint_.AddBelow(SelectedId());
      }
    }
    joint_.FitAll();
    FillListItem();
  }
  Repaint();
}

void TfrmAssem::LoadSelectedSet() {
  const int row = lsvSetItems->ItemIndex();
  if (row < 0) return;
  const std::string name = lsvSetItems->Items()[static_cast<std::size_t>(row)].caption;
  // The joint is emptied before the set is read, so a set replaces the current elements and is not
  // added to them. If LoadSet returns nothing, the elements are gone all the same.
  joint_.ClearThings();
  if (const auto block = TAssmFix::LoadSet(name)) joint_.UnpackJointBlock(*block);
  FillListItem();
  FillCombo();
  Repaint();
}

void TfrmAssem::DeleteSelectedSet() {
  const int row = lsvSetItems->ItemIndex();
  // With no row selected the question is not asked.
  if (row < 0 || !AskYesNo("Вы уверены, что хотите удалить набор?", nullptr, 20, 2)) return;
  const std::string name = lsvSetItems->Items()[static_cast<std::size_t>(row)].caption;
  if (!TAssmFix::DeleteSet(name)) ShowErrorMessage("Файл не существует", nullptr, 20, 2);
  // The names are read again after a failed deletion too, so the list shows the sets as they now
  // stand.
  GetSetNames();
  CheckControl();
}

void TfrmAssem::RemoveAll() {
  joint_.ClearThings();
  // An index of -1 stands for no base element; it and the hole state are reset along with the
  // elements they describe.
  joint_.Fields().baseIndex = -1;
  joint_.Fields().holeState = 0;
  lsvListItem->ClearItems();
  Repaint();
}

void TfrmAssem::ToolClick(int index) {
  // Taken before the switch, because the actions below may rebuild the list and so change its
  // selection.
  const int row = lsvListItem->ItemIndex();
  switch (index) {
    case kAddAbove: Add(true); break;
    case kAddBelow: Add(false); break;
    case kFlip:
      // The base element is left unflipped; for its row the tool only repaints.
      if (row >= 0 && row != joint_.BaseIndex()) {
        joint_.FlipElement(row);
        joint_.SetView(joint_.View());
      }
      Repaint();
      break;
    case kRemove:
      if (row < 0) break;
      // The other elements are stacked around the base and sized from it, so removing the base
      // empties the joint.
      if (row == joint_.BaseIndex()) {
        RemoveAll();
      } else {
        joint_.RemoveElement(row);
        // A single remaining element clamps nothing, so its packet becomes 0. With two or more
        // left, the joint is fitted again.
        if (joint_.GetCount() < 2) {
          joint_.Fields().packet = 0;
        } else {
          joint_.FitAll();
        }
      }
      Repaint();
      FillListItem();
      break;
    case kRemoveAll: RemoveAll(); break;
    case kMoveUp:
    case kMoveDown:
      if (row < 0) break;
      if (index == kMoveUp) {
        joint_.MoveUp(row);
      } else {
        joint_.MoveDown(row);
      }
      FillListItem();
      Repaint();
      break;
    case kSaveSet: {
      // The menu item and the button both arrive here, so the empty joint is checked again.
      // Cancelling the name query saves nothing, and the list of sets is read again only after a
      // successful save.
      if (joint_.GetCount() == 0) break;
      std::string name;
      if (!ui::InputQuery("Введите значение:", "Наименование набора", name)) break;
      if (TAssmFix::SaveSet(joint_.PackJointBlock(), name)) GetSetNames();
      break;
    }
    default: break;
  }
  // Runs after each tool, including those that broke out early, so the buttons follow the new
  // selection and element count.
  CheckControl();
}

// Tries the new size on the joint itself and goes back if it does not suit. The old diameter is
// therefore remembered before SetAllDiameters overwrites it.
void TfrmAssem::DiameterChange() {
  if (updating || cmbDm->ItemIndex() < 0) return;
  const double d = ListValue(cmbDm->Items()[cmbDm->ItemIndex()]);
  const double before = joint_.Common().jointDiameter;
  joint_.SetAllDiameters(d);
  joint_.Update();
  // An element that does not come in the size (or on the base's thread), or a stack no length of the
  // size can carry, keeps the joint at the size it had: a stud is never left without the nut the
  // user stacked on it, nor at a length that does not fit.
  std::string refused;
  // The sizes are checked before the length is fitted: FitNewSize is tried only if
  // CheckElementSizes succeeds, and the message names whichever step failed.
  if (!joint_.CheckElementSizes(false)) {
    refused = "Не для всех элементов удалось подобрать\n\rдиаметр Dm=" + NumberText(d) + ".";
  } else if (!joint_.FitNewSize()) {
    refused = "Не удалось подобрать длину базового элемента!";
  }
  if (!refused.empty()) {
    ShowErrorMessage(refused + "\n\r" + "Диаметр соединения не изменен.", nullptr, 20, 2);
    // Going back repeats the same steps with the old diameter and refits the joint. FillCombo then
    // returns the combo's selection from the refused size to the base's own.
    joint_.SetAllDiameters(before);
    joint_.Update();
    joint_.FitAll();
    FillCombo();
  }
  FillListItem();
  Repaint();
}

// Edit runs the element's own dialog, and only an accepted edit leads to the diameter and thread
// being matched across the joint. Without a base there is nothing to match them to, and the joint
// is only refitted.
void TfrmAssem::EditSelected() {
  const int row = lsvListItem->ItemIndex();
  TabstractThing* thing = joint_.GetThing(row);
  if (thing != nullptr && thing->Edit()) {
    if (TBasePart* base = joint_.GetBaseElement()) {
      // The thread the user gave the edited stud or nut leads: the others take it where they have
      // it; where one has not, the form says so and the joint goes back to a thread all share.
      double d = 0, wanted = 0;
      if (row == joint_.BaseIndex()) {
        // Only the pitch is wanted here; d just receives the other output.
        base->GetThreadSize(d, wanted);
      } else if (const std::int32_t c = thing->Common().command; c >= cmd::kNut2038 && c <= cmd::kNut9064) {
        wanted = static_cast<TGayka*>(thing)->Pitch();
      }
      // The base's diameter is spread first, which also overrides a different one given to the
      // edited element; the pitch is then agreed for that diameter.
      joint_.SetAllDiameters(base->GetNominalDiameter());
      if (wanted > 0 && !joint_.AgreeThreads(wanted)) {
        ShowErrorMessage("Гайки и базовый элемент не имеют общего шага резьбы " + NumberText(wanted) +
                             "\n\rдля диаметра Dm=" + NumberText(base->GetNominalDiameter()) + ".",
                         nullptr, 20, 2);
        joint_.AgreeThreads();
      }
      FillCombo();
      FillListItem();
    }
    joint_.FitAll();
  }
  Repaint();
}

// Changes one bit and keeps the others: with flags at 7, switching off a flag of value 2 gives 7 &
// ~2 = 5, and switching it on again gives 7.
void TfrmAssem::DrawFlag(std::int32_t flag, bool on) {
  if (updating) return;
  std::int32_t& flags = joint_.Fields().drawParts;
  flags = on ? (flags | flag) : (flags & ~flag);
  Repaint();
}

// The form edits the caller's joint in place, so on false the caller must discard it if the
// changes are not wanted.
bool RunJointDialog(TAssmFix& working) {
  TfrmAssem form(nullptr, working);
  return RunModal(form);
}

}  // namespace boltset
