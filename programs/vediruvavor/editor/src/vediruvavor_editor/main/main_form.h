#pragma once

#include <array>
#include <memory>
#include <string>

#include "vediruvavor_editor/main/editor_services.h"
#include "vediruvavor_editor/data/field_list.h"
#include "vediruvavor_editor/data/program_config.h"
#include "vediruvavor_editor/data/project_file.h"
#include "ui/application.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/messagebox.h"
#include "ui/panel.h"
#include "ui/treeview.h"
#include "ui/types.h"

namespace vedit {

class TFormBase;

inline constexpr int kGroupNodeData = 31;
inline constexpr int kMainHelpContext = 2031;
inline constexpr int kNormalWidth = 590;
inline constexpr int kNormalHeight = 512;

// The main window: the tree of element types, the type's picture and record count, and the
// database commands (New, Open, Save, Save as, the maker's particulars, Exit, the characteristic
// point entry and Help). It owns the thirty tables and the table forms opened so far.
class TFrmMainBD : public ui::TForm, public EditorServices {
 public:
  explicit TFrmMainBD(ui::TComponent* owner);
  ~TFrmMainBD() override;

  // Commands; each answers whether it went through.
  bool NewDatabase(bool byCommand);
  bool OpenDatabase();
  bool SaveDatabase(bool saveAs);
  bool ConfirmClose();
  void ShowInformDialog();
  void ShowAeroPointForm(int kind);
  void ShowHelpTopic(int context);
  void ExitProgram();

  // Database files.
  void ClearDatabase();
  void ReadDatabase();
  bool WriteDatabase();
  // Loads (or saves) the list files of all types; a save answers false when a file failed.
  bool SaveLoadListFiles(bool load);
  void SetProjectName(const std::string& file);
  std::string ListFilePath(int type) const;

  // Tree and table forms.
  void FillTypeTree();
  void SelectType(int type);
  void OpenSelectedType();
  TFormBase* CreateElementForm(int type);
  void ShowElementForm(int type);
  void UpdateCaption();
  void ShowTypePicture();
  void ShowRecordCount();
  void SetModified(bool value, int formIndex);
  void MarkInformModified() { Modified = 1; }

  // Settings.
  void LoadProgramSettings();
  void SaveProgramSettings();
  // A second start asked this one to come to the front.
  void RestoreAndRaise();

  // What the table forms and field editors ask.
  void MarkModified() override { Modified = 1; }
  void RefreshRecordCount(bool markModified) override;
  bool ResolveAeroPicture(std::string& path) override;
  int TableRowCount(int type) override;
  bool LargeFonts() override { return largeFonts_; }
  CCfgVentBD& Config() { return config_; }
  TFieldListV& Table(int type) { return Tables[static_cast<std::size_t>(type - 1)]; }
  TFormBase* ElementForm(int type) const { return ElementForms[static_cast<std::size_t>(type - 1)]; }

  ui::TMainMenu* pMainMenu;
  ui::TMenuItem *pNewProj, *pOpenProj, *pSaveProj, *pSaveAsProj, *pInfo, *pExit, *pPoint4, *pHelpAboutItem;
  ui::TToolBar* pToolBar;
  ui::TPanel* pPanelRight;
  ui::TPanel* pPanelPicture;
  ui::TImage* pImage;
  ui::TLabel* pLblRec;
  ui::TTreeView* pTreeView;
  ui::TOpenDialog* pOpdBD;
  ui::TSaveDialog* pSvdBD;

  std::uint8_t FirstActivated = 0;
  std::uint8_t Modified = 0;
  std::array<TFormBase*, kElementTypes> ElementForms{};
  std::array<TFieldListV, kElementTypes> Tables;
  std::uint8_t NormalPlacement = 0;
  std::int32_t NormalLeft = 0;
  std::int32_t NormalTop = 0;
  std::int32_t SelectedType = 0;
  std::int32_t ShownType = -1;
  std::string ProjectName;
  std::string ProjectPath;
  CInform Inform;

 private:
  void FirstActivation();
  void ToolButtonClick(int index);
  bool closing_ = false;
  bool largeFonts_ = false;  // the picture panel came out higher than designed
};

// Tool-bar places of the main form.
enum MainToolButton { kToolNew = 0, kToolOpen = 1, kToolSave = 2, kToolInfo = 4, kToolPoints = 6 };

}  // namespace vedit
