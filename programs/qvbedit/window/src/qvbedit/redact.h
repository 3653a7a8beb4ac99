#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qvbedit/analysis_window.h"
#include "qvbedit/editor_state.h"
#include "qvbedit/info_dialog.h"
#include "qvbedit/perpem.h"
#include "qvb/check_text.h"
#include "qvb/file_session.h"
#include "ui/frt/controls.h"
#include "ui/menu.h"

namespace qvbedit {

// The main window: the one document window of the program, owner of the catalogue database and its
// file session. Its frame (menus, toolbar, pages, keys, help), the file commands, the object tree
// with its row fields, and the dialogs it opens.
class Redact : public ui::frt::Form, private qvb::UiPort, private qvb::ViewsPort {
 public:
  explicit Redact(CalculatorHook& calculator, std::string tempFolder);
  ~Redact() override;

  qvb::FileSession& Session() { return session_; }
  qvb::Catalogue& Model() { return session_.model(); }
  qvb::DocumentState& Document() { return session_.state(); }
  EditorState& Editor() { return editor_; }
  // The current tree row: 0 while none is.
  int CurrentRow() const { return session_.state().selections.currentTreeRow; }

  // --- frame ---
  ui::TMainMenu* MainMenu1;
  ui::frt::Toolbar* Toolbar1;
  ui::frt::ImageList* ImageList1;
  ui::frt::ComboBox* CData;
  ui::frt::ComboBox* ComboID;
  ui::frt::ListBox* CTyp;
  ui::frt::Label* LabelTyp;
  ui::frt::CommandButton* AddTyp;
  ui::frt::CommandButton* DelTyp;
  ui::frt::CommandButton* CopyTyp;
  ui::frt::ComboBox* CTree2;
  ui::frt::Label* LabP;
  ui::frt::PictureBox* Pic;
  ui::frt::ProgressBar* PB;
  ui::frt::CommonDialog* CommonDialog1;
  ui::frt::TabStrip* TabS;
  std::map<std::string, ui::frt::CommandButton*> hidden;  // the hidden buttons by name
  // --- page "Структура " ---
  ui::frt::Label* Label1;
  ui::frt::TreeView* Tree;
  ui::frt::CommandButton* AddTree;
  ui::frt::CommandButton* CopyTree;
  ui::frt::CommandButton* DelTree;
  ui::frt::CommandButton* Command2;
  ui::frt::CommandButton* Command3;
  ui::frt::CommandButton* Analiz;
  ui::frt::CommandButton* Command5;
  ui::frt::TextBox* TT1;
  ui::frt::TextBox* TT2;
  ui::frt::ComboBox* CTree;
  ui::frt::ComboBox* TT3;
  ui::frt::Frame* FVid;
  ui::frt::ControlArray<ui::frt::CheckBox> V{"V"};
  ui::frt::ListBox* ListTyp;
  ui::frt::Label* LTypO;
  // --- page "Таблица данных " ---
  ui::frt::FlexGrid* MM;
  ui::frt::TextBox* TT4;
  ui::frt::TextBox* TT7;
  ui::frt::CommandButton* OpenSur;
  ui::frt::CommandButton* AddZn;
  ui::frt::CommandButton* CopyZn;
  ui::frt::CommandButton* DelZn;
  ui::frt::ComboBox* CRR2;
  ui::frt::Label* LTime;
  // --- page "Свойства " ---
  ui::frt::ListBox* CGr;
  ui::frt::FlexGrid* PP;
  ui::frt::CommandButton* AddGrup;
  ui::frt::CommandButton* Command6;
  ui::frt::CommandButton* DelGrup;
  ui::frt::CommandButton* Command11;
  ui::frt::CommandButton* Command12;
  ui::frt::CommandButton* Command13;
  ui::frt::TextBox* TT5;
  ui::frt::ComboBox* CSTyp;
  ui::frt::TextBox* Text1;
  ui::frt::ComboBox* CRR;
  ui::frt::CommandButton* ComboList;
  ui::frt::TextBox* TextCombo;
  // --- page "Спецификация " ---
  ui::frt::ListBox* CSp;
  ui::frt::FlexGrid* SSS;
  ui::frt::TextBox* LibName;
  ui::frt::TextBox* SP1;
  ui::frt::TextBox* SP2;
  ui::frt::TextBox* SP3;
  ui::frt::CommandButton* AddSpec;
  ui::frt::CommandButton* CopySpec;
  ui::frt::CommandButton* DelSpec;
  ui::frt::Frame* FrSp;
  ui::frt::CommandButton* OchYach;
  ui::frt::ComboBox* CStyp2;
  ui::frt::TextBox* Text2;
  ui::frt::CommandButton* Command21;

  // --- commands (what the menus, the toolbar and the buttons run) ---
  void StartUp();
  void NewFromTemplate();
  void OpenFile();
  void SaveFile();
  void SaveFileAs();
  void ExitProgram();
  void CloseProgram();
  void SendToNotepad();
  void ShowCatalogueInfo();
  void AnalyseStructure();
  void Refresh(bool full);
  void AddTreeRow();
  void CopyTreeRow();
  void DeleteTreeRow();
  void MoveTreeRowUp();
  void MoveTreeRowDown();
  void RenameTreeRow();
  void SelectTreeRow();
  // Internal databases and type sizes.
  void ShowDatabase();
  void AddDatabase();
  void DeleteDatabase();
  void SelectTypeSize();
  void EditTypeSizeLabel();
  void AddTypeSize();
  void CopyTypeSize();
  void DeleteTypeSize();
  void BindTypeSize();
  void OpenDatabaseProperties();
  void OpenDataTable();
  // Parameters of the current type size.
  void SelectParameterRow();
  void AddParameter();
  void CopyParameter();
  void DeleteParameter();
  void SetParameterFormat();
  void EditParameterName();
  void EditParameterValue();
  void NormaliseParameterValue();
  void RefuseUnstorableValue();
  void SpreadParameterValue();
  // Property groups.
  void SelectPropertyGroup();
  void RenamePropertyGroup();
  void AddPropertyGroup();
  void DeletePropertyGroup();
  void CopyPropertyGroup();
  void SelectProperty();
  void AddProperty();
  void DeleteProperty();
  void CopyProperty();
  void SetPropertyKind();
  void LinkPropertyToParameter();
  void EditPropertyName();
  void EditPropertyExtra();
  void ShowValueList();
  void ValueListChanged();
  // Specifications.
  void ShowSpecification();
  void AddSpecification();
  void CopySpecification();
  void DeleteSpecification();
  void SelectSpecificationCell();
  void ChooseCellParameter();
  void AddToCell();
  void ClearCell();
  void EditSpecificationCell();
  // Spreadsheet exchange.
  void ExportToSpreadsheet();
  void ImportFromSpreadsheet();
  void ConvertSpreadsheetToText();

  // The modeless dialogs while they are loaded.
  ui::frt::FormSlot<Info> info;
  ui::frt::FormSlot<L> analysis;
  ui::frt::FormSlot<Perpem> popup;

 private:
  void BuildFrame();
  void BuildMenus();
  void BuildToolbar();
  void BuildStructurePage(ui::TTabSheet* page);
  void BuildDataPage(ui::TTabSheet* page);
  void BuildPropertiesPage(ui::TTabSheet* page);
  void BuildSpecificationPage(ui::TTabSheet* page);
  void BindFrame();
  void BindTree();
  void BindFields();
  void BindDatabases();
  void BindParameters();
  void BindProperties();
  void BindSpecifications();
  void UpdateDatabaseButtons();
  std::optional<std::string> AskWorkbook();
  void StyleValueCell(qvb::ParamFormat format);
  void ValueBoxKeys(ui::WORD& key, ui::TShiftState shift);
  void ParameterGridKeys(ui::WORD& key, ui::TShiftState shift);
  void ParameterGridChar(ui::TChar& key);
  void OpenPopup(int kind, bool below, bool wider, ui::frt::TextBox* target);
  void MarkEditedRow(ui::frt::FlexGrid& grid, bool focused);
  void TypeInCell(ui::TChar& key);
  void CellClipboardKey(ui::WORD& key, ui::TShiftState shift);
  void StoreSpecificationField(ui::frt::TextBox& box);
  void SetCurrentCellText(const std::string& text);
  void PickSpecificationWord(ui::frt::TextBox& box, int kind);
  qvb::Database& CurrentDatabase();
  qvb::PropertyGroup& CurrentGroup();
  // The current property of the current group; nullptr when there is none.
  qvb::Property* CurrentProperty();
  // The cell of the current database, current specification and SSS row; nullptr when none.
  std::string* CurrentSpecCell();
  // The current type size when the current database has it, else -1.
  int CurrentTypeSizeRow() const;
  // Refuses a text a field may not hold (its delimiter), with a message; true when it may be stored.
  bool Storable(qvb::TextField field, const std::string& text);

  void ToolbarCommand(int button);
  void MainKeys(ui::WORD& key, ui::TShiftState shift);
  void ShowHint(int picture);
  void ShowHintUnlessRefreshing(int picture);
  void TabChanged();
  void ChooseIdentifier();
  void EnableRowButtons();
  void DisableRowButtons();
  void BuildParentList();
  void ReadLists();

  // Row fields.
  void ShowTreeRow();
  void RecordNumberChanged();
  void RenumberTreeRow();
  void ParentNumberChanged();
  bool CheckParentNumber();
  void ChooseParent();
  void DatabaseLinkChanged();
  void StoreDatabaseLink();
  void ChooseDatabaseLink();
  void StoreView(int index);
  void ShowObjectTypeSize(bool open);
  void TreeLabelEdited(int& cancel, const std::optional<std::string>& text);
  // Puts a number into a box (its change handler runs on it).
  void PutNumber(ui::frt::TextBox& box, int number);
  qvb::TreeRow* CurrentTreeRow();
  void SetCurrentRow(int slot);
  // Asks about unsaved changes before the program ends; false when it must go on.
  bool ConfirmExit();

  // --- qvb::UiPort ---
  std::optional<std::string> OpenDialog(const qvb::FileDialog& dialog) override;
  std::optional<std::string> SaveDialog(const qvb::FileDialog& dialog) override;
  qvb::Answer AskYesNoCancel(std::string_view text, std::string_view title) override;
  void ShowMessage(std::string_view text, std::string_view title) override;
  // --- qvb::ViewsPort ---
  void Reset() override;
  void Loaded(const qvb::LoadedViews& views) override;
  void Saved(std::string_view caption) override;

  qvb::FileSession session_;
  EditorState editor_;
  int rememberedNumber_ = 0;
  std::vector<int> parentList_;  // record number of each entry of CTree
  std::vector<int> typeSizeList_;  // type-size row of each entry of ListTyp
  bool closing_ = false;
  bool fillingGrid_ = false;
  int parameterRow_ = 0;
  int specRow_ = 0;           // the row of SSS whose cell is being composed      // the grid row of MM last selected
  bool valueTyped_ = false;   // the person typed in TT7 since it was last filled  // the parameter grid is being filled: its moves select nothing
};

}  // namespace qvbedit
