/*
 * Adapts the base controls to a second style of events and setters. Constructors hook the base
 * events and pass them on to callbacks such as NodeClick or TabClick, which may be empty and are
 * tested before each call. Setters used by code raise the event that a person's action would,
 * after the new state is in place. The dialogs copy their fields into a base dialog, run it and
 * take the file name back.
 */
#include "ui/frt/controls.h"

#include "ui/menu.h"

namespace ui::frt {

TextBox::TextBox(TComponent* owner) : TMemo(owner) {
  SetWantReturns(false);
  SetAutoSelect(true);
  SetBounds(0, 0, 121, 21);
}

ComboBox::ComboBox(TComponent* owner) : TComboBox(owner) {
  // A person's choice clicks the box and changes nothing else.
  OnSelect = [](TObject*) {};
}

// The index is set before Click(), so a click handler reads the new choice; setting the same index
// again still clicks.
void ComboBox::SetListIndex(int index) {
  SetItemIndex(index);
  Click();
}

int ComboBox::AddItem(const std::string& text) { return Items().Add(text); }

void ComboBox::SetText(const std::string& text) {
  // Compared before the base call, while Text() is still the old value; equal text raises no
  // Change().
  const bool changed = text != Text();
  TComboBox::SetText(text);
  if (changed && Style() != csDropDownList) Change();
}

ListBox::ListBox(TComponent* owner) : TListBox(owner) {}

void ListBox::SetListIndex(int index) {
  SetItemIndex(index);
  Click();
}

int ListBox::AddItem(const std::string& text) { return Items().Add(text); }

FileListBox::FileListBox(TComponent* owner) : TFileListBox(owner) {}

void FileListBox::SetListIndex(int index) {
  SetItemIndex(index);
  Click();
}

CheckBox::CheckBox(TComponent* owner) : TCheckBox(owner) {}

CommandButton::CommandButton(TComponent* owner) : TButton(owner) {}

PictureBox::PictureBox(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 100, 100); }

void PictureBox::LoadPicture(const std::string& file) {
  picture_ = file;
  Invalidate();
}

TreeView::TreeView(TComponent* owner) : TTreeView(owner) {
  OnNodeClick = [this](TObject*, TTreeNode* node) {
    if (NodeClick) NodeClick(node);
  };
  OnEdited = [this](TObject*, TTreeNode* node, std::string& s) {
    int cancel = 0;
    if (AfterLabelEdit) AfterLabelEdit(cancel, s);
    // A nonzero cancel discards what was typed by handing back the node's own text; otherwise the
    // handler's changes to s stand.
    if (cancel != 0) s = node->Text();
  };
  OnCancelEdit = [this](TObject*, TTreeNode*) {
    int cancel = 0;
    // An abandoned edit is told by the absent text; cancel is not read afterwards.
    if (AfterLabelEdit) AfterLabelEdit(cancel, std::nullopt);
  };
}

FlexGrid::FlexGrid(TComponent* owner) : TStringGrid(owner) {
  SetColCount(2);
  SetRowCount(2);
}

void FlexGrid::SetCellBackColor(TColor color) {
  // The whole style is read, altered in one field and written back, so that bold and italic
  // survive a colour change.
  TGridCellStyle style = CellStyle(Col(), Row());
  style.color = color;
  SetCellStyle(Col(), Row(), style);
}

void FlexGrid::SetCellFontBold(bool bold) {
  TGridCellStyle style = CellStyle(Col(), Row());
  style.bold = bold;
  SetCellStyle(Col(), Row(), style);
}

void FlexGrid::SetCellFontItalic(bool italic) {
  TGridCellStyle style = CellStyle(Col(), Row());
  style.italic = italic;
  SetCellStyle(Col(), Row(), style);
}

// Appends a row and fills it from tab-separated text. With 2 columns, "a\tb\tc" stores "a" and "b"
// and drops "c"; missing fields stay empty.
void FlexGrid::AddItem(const std::string& text) {
  const int row = RowCount();
  SetRowCount(row + 1);
  std::size_t start = 0;
  for (int col = 0; col < ColCount(); ++col) {
    const std::size_t tab = text.find('\t', start);
    SetCell(col, row, text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
}

void FlexGrid::CurrentCellMoved() {
  if (RowColChange) RowColChange(this);
}

Toolbar::Toolbar(TComponent* owner) : TToolBar(owner) {
  OnButtonClick = [this](TObject*, int index) {
    // Handlers count buttons from 1, so index 0 arrives as 1.
    if (ButtonClick) ButtonClick(index + 1);
  };
}

TabStrip::TabStrip(TComponent* owner) : TPageControl(owner) {
  OnChange = [this](TObject*) {
    // Tab() is already the new page here, so the page left has to come from previous_.
    const int left = previous_;
    previous_ = Tab();
    if (TabClick) TabClick(left);
  };
}

void TabStrip::SetTab(int tab) {
  if (tab == Tab()) return;
  const int left = Tab();
  SetActivePageIndex(tab);
  // Kept in step with the page, or the next OnChange would report the wrong page as left.
  previous_ = Tab();
  if (TabClick) TabClick(left);
}

namespace {

bool Run(TOpenDialog& dialog, CommonDialog& common) {
  dialog.SetFilter(common.filter);
  dialog.SetFileName(common.fileName);
  dialog.SetDefaultExt(common.defaultExt);
  dialog.SetInitialDir(common.initDir);
  dialog.SetTitle(common.dialogTitle);
  dialog.SetOptions(common.options);
  if (!dialog.Execute()) return false;
  // Written back only on acceptance; a cancelled dialog leaves fileName as it was.
  common.fileName = dialog.FileName();
  return true;
}

}  // namespace

bool CommonDialog::ShowOpen() {
  TOpenDialog dialog(nullptr);
  return Run(dialog, *this);
}

bool CommonDialog::ShowSave() {
  TSaveDialog dialog(nullptr);
  return Run(dialog, *this);
}

TMenuItem* NewMenu(TComponent* owner, TMenuItem& parent, std::string_view name, const char* caption,
                   const char* shortCut) {
  TMenuItem* item = NewMenuItem(owner, parent, name, caption);
  if (shortCut != nullptr && *shortCut != '\0') item->SetShortCut(TextToShortCut(shortCut));
  return item;
}

}  // namespace ui::frt
