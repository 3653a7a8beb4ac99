#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/export.h"
#include "ui/file_dialogs.h"
#include "ui/filelistbox.h"
#include "ui/form_kit.h"
#include "ui/frt/form.h"
#include "ui/grid.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/memo.h"
#include "ui/pagecontrol.h"
#include "ui/progressbar.h"
#include "ui/toolbar.h"
#include "ui/treeview.h"

// The controls of the forms-runtime flavour (see ui/frt/form.h). Each is a core control with the
// runtime's event rules and the properties its forms use; events keep the core's names (Change is
// OnChange, Click OnClick) except the runtime's own (GotFocus, LostFocus, NodeClick, ...).
namespace ui::frt {

using Label = TLabel;
using Frame = TGroupBox;
using ProgressBar = TProgressBar;
using ImageList = TImageList;

// The runtime's pictures on buttons and check boxes: a graphical control shows the picture file.
struct Graphical {
  bool graphical = false;
  std::string picture;
};

// Text box: Change on every change of its text, typed or set. A multi-line box takes Enter as a line
// break; Locked is read-only.
class UI_API TextBox : public TMemo, public FocusEvents {
 public:
  explicit TextBox(TComponent* owner);
  bool MultiLine() const { return WantReturns(); }
  void SetMultiLine(bool value) { SetWantReturns(value); }
  bool Locked() const { return ReadOnly(); }
  void SetLocked(bool value) { SetReadOnly(value); }
};

// Combo box: setting ListIndex from code clicks it; setting the text of an editable one fires Change;
// a person's choice from the list clicks it (no Change).
class UI_API ComboBox : public TComboBox, public FocusEvents {
 public:
  explicit ComboBox(TComponent* owner);
  int ListIndex() const { return ItemIndex(); }
  void SetListIndex(int index);
  int ListCount() const { return Items().Count(); }
  // Appends an item and answers its index (NewIndex).
  int AddItem(const std::string& text);
  std::intptr_t ItemData(int index) const { return Items().Objects(index); }
  void SetItemData(int index, std::intptr_t data) { Items().SetObjects(index, data); }
  void SetText(const std::string& text) override;
};

// List box: setting ListIndex from code clicks it.
class UI_API ListBox : public TListBox, public FocusEvents {
 public:
  explicit ListBox(TComponent* owner);
  int ListIndex() const { return ItemIndex(); }
  void SetListIndex(int index);
  int ListCount() const { return Items().Count(); }
  int AddItem(const std::string& text);
  std::intptr_t ItemData(int index) const { return Items().Objects(index); }
  void SetItemData(int index, std::intptr_t data) { Items().SetObjects(index, data); }
};

// File list box: the files of Path matching Pattern; setting ListIndex from code clicks it.
class UI_API FileListBox : public TFileListBox, public FocusEvents {
 public:
  explicit FileListBox(TComponent* owner);
  const std::string& Path() const { return Directory(); }
  void SetPath(const std::string& path) { SetDirectory(path); }
  const std::string& Pattern() const { return Mask(); }
  void SetPattern(const std::string& pattern) { SetMask(pattern); }
  int ListIndex() const { return ItemIndex(); }
  void SetListIndex(int index);
  int ListCount() const { return Items().Count(); }
};

// Check box: Value 0, 1 or 2 (grayed); a value set from code clicks it. A graphical one is a
// push-style box showing its picture.
class UI_API CheckBox : public TCheckBox, public FocusEvents, public Graphical {
 public:
  explicit CheckBox(TComponent* owner);
  int Value() const { return static_cast<int>(State()); }
  void SetValue(int value) { SetState(value == 1 ? cbChecked : value == 2 ? cbGrayed : cbUnchecked); }
};

class UI_API CommandButton : public TButton, public FocusEvents, public Graphical {
 public:
  explicit CommandButton(TComponent* owner);
};

// Picture box: shows a picture file (recorded, never read) and may hold controls.
class UI_API PictureBox : public TWinControl, public FocusEvents {
 public:
  explicit PictureBox(TComponent* owner);
  void DrawWireframe(const WirePaint& paint) override;
  const std::string& Picture() const { return picture_; }
  // LoadPicture: "" clears the picture.
  void LoadPicture(const std::string& file);
  std::string DisplayValue() const override { return picture_; }

 private:
  std::string picture_;
};

// Tree view with the runtime's node keys: adding under a key no node has, or with a key taken,
// raises ETreeViewError. NodeClick fires on every click on a node; AfterLabelEdit after an in-place
// edit, NewString empty when the person cancelled (Cancel = 1 keeps the old label).
class UI_API TreeView : public TTreeView, public FocusEvents {
 public:
  explicit TreeView(TComponent* owner);
  // Nodes.Add: a child of the node with `relativeKey` ("": at the root).
  TTreeNode* AddNode(const std::string& relativeKey, const std::string& key, const std::string& text) {
    return AddUnder(relativeKey, key, text);
  }
  std::function<void(TTreeNode* Node)> NodeClick;
  std::function<void(int& Cancel, const std::optional<std::string>& NewString)> AfterLabelEdit;
};

// Flex grid: rows and columns with fixed ones, widths in twips, TextMatrix(row, col), the current
// cell's colour and font, AddItem (a tab-separated row), Clear (the texts). RowColChange fires when
// the current cell moves, by code or by a person.
class UI_API FlexGrid : public TStringGrid, public FocusEvents {
 public:
  explicit FlexGrid(TComponent* owner);
  int Rows() const { return RowCount(); }
  void SetRows(int rows) { SetRowCount(rows); }
  int Cols() const { return ColCount(); }
  void SetCols(int cols) { SetColCount(cols); }
  std::string TextMatrix(int row, int col) const { return Cell(col, row); }
  void SetTextMatrix(int row, int col, const std::string& text) { SetCell(col, row, text); }
  int ColWidthTwips(int col) const { return Twips(ColWidth(col)); }
  void SetColWidthTwips(int col, int twips) { SetColWidth(col, Pixels(twips)); }
  // The current cell's text and looks.
  std::string CellText() const { return Cell(Col(), Row()); }
  void SetCellText(const std::string& text) { SetCell(Col(), Row(), text); }
  void SetCellBackColor(TColor color);
  void SetCellFontBold(bool bold);
  void SetCellFontItalic(bool italic);
  // Appends a row whose cells are the tab-separated parts of the text.
  void AddItem(const std::string& text);
  void Clear() { ClearCells(); }
  bool AllowUserResizing() const { return ColSizing(); }
  void SetAllowUserResizing(bool value) { SetColSizing(value); }

  TNotifyEvent RowColChange;

 protected:
  void CurrentCellMoved() override;
};

// Toolbar whose places count from 1; ButtonClick gets the place's number.
class UI_API Toolbar : public TToolBar {
 public:
  explicit Toolbar(TComponent* owner);
  int IndexBase() const override { return 1; }
  TToolButton& Button(int number) { return Buttons(number - 1); }
  std::function<void(int Index)> ButtonClick;
};

// Tabbed pages: Tab is the current page; choosing a page (a person, or Tab set from code) fires
// TabClick with the page left. A disabled tab cannot be chosen.
class UI_API TabStrip : public TPageControl, public FocusEvents {
 public:
  explicit TabStrip(TComponent* owner);
  int Tab() const { return ActivePageIndex(); }
  void SetTab(int tab);
  void SetTabEnabled(int tab, bool enabled) { Pages(tab)->SetTabEnabled(enabled); }
  bool TabEnabled(int tab) const { return Pages(tab)->TabEnabled(); }
  std::function<void(int PreviousTab)> TabClick;

 private:
  int previous_ = 0;
};

// The common file dialog: ShowOpen and ShowSave ask through the toolkit's file dialogs; false when
// the person cancelled.
class UI_API CommonDialog : public TComponent {
 public:
  using TComponent::TComponent;
  std::string filter, fileName, defaultExt, initDir, dialogTitle;
  unsigned options = 0;  // TOpenOption bits
  bool ShowOpen();
  bool ShowSave();
};

// A control array: members named Name(Index) that share their handlers, which get the index.
template <class T>
class ControlArray {
 public:
  explicit ControlArray(std::string name) : name_(std::move(name)) {}
  T* Add(TComponent* owner, TWinControl* parent, int index, TPlace place) {
    T* member = NewControl<T>(owner, parent, name_ + "(" + std::to_string(index) + ")", place);
    if (static_cast<int>(members_.size()) <= index) members_.resize(static_cast<std::size_t>(index) + 1, nullptr);
    members_[static_cast<std::size_t>(index)] = member;
    return member;
  }
  T& operator()(int index) const { return *members_.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(members_.size()); }
  const std::string& Name() const { return name_; }
  // Binds one handler to every member: bind(member, index).
  void ForEach(const std::function<void(T& member, int index)>& bind) {
    for (std::size_t i = 0; i < members_.size(); ++i)
      if (members_[i] != nullptr) bind(*members_[i], static_cast<int>(i));
  }

 private:
  std::string name_;
  std::vector<T*> members_;
};

// A menu item with its shortcut ("Ctrl+N", "F3", "" none).
UI_API TMenuItem* NewMenu(TComponent* owner, TMenuItem& parent, std::string_view name, const char* caption,
                          const char* shortCut = "");

}  // namespace ui::frt
