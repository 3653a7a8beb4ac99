#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor_editor/frames/field_frames.h"
#include "vediruvavor_editor/data/field_list.h"
#include "ui/application.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/panel.h"
#include "ui/speedbutton.h"
#include "ui/timer.h"
#include "ui/treeview.h"
#include "ui/types.h"

namespace vedit {

class TFraEdtAer;

// The table form of one element type: it shows one record of the type's table at a time in field
// editors (one per column), steps through the records, adds and deletes them, checks that a record is
// complete before it leaves it, and writes the comment header of the list file. The table itself
// belongs to the main form. The form is created hidden; it stores its record and hides itself when
// another form becomes active.
class TFormBase : public ui::TForm {
 public:
  static constexpr int kMaxFrames = 50;

  TFormBase(ui::TComponent* owner, int type, TFieldListV& table);

  // Operations of the main form.
  virtual void InitForm(ui::TComponent* root);
  void ClearAll(bool clearTable);
  TFieldListV::SaveResult SaveTable(const std::string& path);
  bool LoadTable(const std::string& path, int index);
  void StoreFixedFlags();
  std::string BuildHeader();

  // The record shown and the navigation.
  virtual void ShowRecord(int index);
  void RefreshPosition();
  void FillPositionList(int index);
  void UpdateNavigation();
  bool StoreRecord(bool showMessage, bool strict, int index);
  bool StoreAndShow(bool showMessage, bool strict);
  void GoToRecord(int index);
  void AddRecord();
  void DeleteRecord();
  void TimerTick();
  void DrawPictures();

  TFraBase* Frame(int column) const {
    return column >= 1 && column <= kMaxFrames ? Frames[static_cast<std::size_t>(column - 1)] : nullptr;
  }
  TFieldListV& Table() { return table_; }

  ui::TPanel* pPanelMain;
  ui::TLabel* pLblPos;
  ui::TComboBox* pCmbPos;
  ui::TPageControl* pPages = nullptr;
  ui::TPanel* pPanelImage;
  ui::TImage* pImageBack;
  ui::TImage* pImage;
  ui::TPanel* pPanelBtn;
  ui::TSpeedButton *pButtonStart, *pButtonBack, *pButtonForv, *pButtonEnd, *pButtonAdd, *pButtonDel;
  ui::TTimer* pTimer;

  std::uint8_t PicturePanelPlaced = 0;
  std::uint8_t PictureSized = 0;
  std::array<TFraBase*, kMaxFrames> Frames{};
  std::int32_t CurrentIndex = 0;
  std::int32_t RepeatCount = 0;
  std::int16_t RepeatDirection = 0;
  std::uint8_t LargeFonts = 0;
  std::uint8_t Initialized = 0;
  std::int32_t FieldCount = 0;
  std::int32_t TypeNumber = 0;
  std::uint8_t Changed = 0;
  // Created off-screen: the first showing brings the form where it belongs (the screen's centre).
  static constexpr int kOffScreen = 2003;
  void PlaceOnScreen();
  bool placedOnScreen = false;

 protected:
  virtual void SetupFields() {}
  void CollectFrames(ui::TComponent* root, std::vector<std::string>& kinds);
  void SetFieldLabel(int id, int column);
  void ShowIncompleteMessage();
  int SelectedPosition() const { return pCmbPos->ItemIndex(); }

 private:
  void BuildFrames();
  TFieldListV& table_;
};

// The comment header of a type's list file: the version, the type's title, the legend of its columns
// and the line of column names.
std::string ListFileHeader(int type);
// Gives an empty table the columns and kinds of its type's form.
void PrepareTable(int type, TFieldListV& table);

// Element type of a component name: the number in the three characters after its first "_"; 0 when
// there is none.
int NumberAfterUnderscore(const std::string& name);

}  // namespace vedit
