#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/forms/build_dlgs.h"

namespace ui {
class TPageControl;
class TTabSheet;
class TTreeView;
class TTreeNode;
class TSplitter;
class TCheckListBox;
class TColorDialog;
}  // namespace ui

namespace vent {

inline constexpr int kNoteName = 128;

// A floor view of the drawing (texts UTF-8, zero-terminated).
#pragma pack(push, 1)
struct CLevelNote {
  char name[kNoteName];
  std::uint8_t expanded;
  std::int32_t view;
  std::uint8_t selected;  // chosen for output
  std::uint8_t reserved;
  float level;
};
// A system view of the drawing and the floor view it stands on.
struct CSystemNote {
  std::int32_t floorView;
  std::uint8_t reserved;
  char name[kNoteName];
  std::int32_t view;
  std::int32_t colour;
  float level;
  std::uint8_t colourChanged;
  std::uint8_t checked;
};
// A system of the floor shown in the check list.
struct CListNote1 {
  char name[kNoteName];
  std::int32_t view;
  std::int32_t colour;
  float level;
  std::uint8_t colourChanged;
  std::uint8_t checked;
};
#pragma pack(pop)
static_assert(sizeof(CLevelNote) == 139);
static_assert(sizeof(CSystemNote) == 147);
static_assert(sizeof(CListNote1) == 142);

// "Создать чертеж": one system as the building dialog chooses it, or on the second page several
// systems floor by floor, each with a colour that is written into its host view.
class TBuilCadDlg : public TNBuilDlg0 {
 public:
  TBuilCadDlg(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic,
              ConfigRecord& config);

  // After OK: the chosen floors and systems of the second page (emptied first), new colours written
  // to the host views; true on the first page or with a floor chosen on the second.
  bool Result(std::vector<CLevelNote>& floors, std::vector<CSystemNote>& systems);

  void FillTree();
  void ListSystems(int floorView);
  void TreeChange(ui::TTreeNode* node);
  // Expanding or collapsing a floor: its flag follows; collapsing is refused.
  void TreeExpanding(ui::TTreeNode* node, bool expand, bool& allow);
  void CheckClicked();
  void ItemDblClick();
  void DrawItem(int index, const ui::TRect& rect);

  ui::TPageControl* pPageControl;
  ui::TTabSheet *pTabSheet1, *pTabSheet2;
  ui::TTreeView* pTreeLev;
  ui::TSplitter* pSplitter;
  ui::TCheckListBox* pCheckListBoxVent;
  ui::TColorDialog* pColorDialogTree;

  std::vector<CLevelNote> aLevels;
  std::vector<CSystemNote> aSystems;
  std::vector<CListNote1> aLevelSystems;
  bool bFilling = true;
  int nCurLevel = -1;

 private:
  void ReadViews();
  CListNote1* NoteOfItem(int index);
};

// Command 108 with the choice of several systems; false when cancelled or nothing was chosen.
bool ShowDrawingDialog(std::string& database, std::vector<CLevelNote>& floors, std::vector<CSystemNote>& systems);

}  // namespace vent
