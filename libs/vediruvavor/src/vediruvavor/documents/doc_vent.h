#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/forms/drawing_dlg.h"
#include "hostapi/processes.h"
#include "vediruvavor/elements/main_vent.h"
#include "vediruvavor/base/records.h"

namespace vent {

#pragma pack(push, 1)
// One material of Vediruvavor.mtr as the documents use it.
struct CParamMat {
  std::int32_t id;
  char name[255];
  char secondName[255];  // the material's standard or grade
  float value1;
  float value2;
  float value3;
};
#pragma pack(pop)
static_assert(sizeof(CParamMat) == 526);

// Sheet formats 0 (A0) to 4 (A4) and the orientations of ChooseSheetFormat.
inline constexpr int kFormatA0 = 0;
inline constexpr int kFormatA4 = 4;
inline constexpr int kUpright = 0;
inline constexpr int kHorizontal = 1;

// The sheet a drawing goes on and where its centre goes.
struct SheetChoice {
  int format = kFormatA0;
  int orientation = kUpright;
  double x = 0;
  double y = 0;
};

// ChooseSheetFormat for a drawing of dx by dy millimetres.
SheetChoice ChooseSheetFormatFor(double dx, double dy);

// The kinds of document a title block is filled for.
enum class TitleKind : int { kPlan = 1, kSpecification = 2, kScheme = 3, kOther = 4 };

// The command object of the document commands: it lives for one command and carries what the
// document builders share (materials, sheet choice, title block, open-document check, names).
class CDocVent : public CMainVent2 {
 public:
  explicit CDocVent(Frame& frame);
  ~CDocVent() override;

  // 105 changes element heights, 117 routes ducts.
  bool ChangeLevels(int command) override;
  // 111 designations, 112 height marks on an axonometric scheme.
  bool MarkScheme(int command) override;
  // 107 and 115 schemes, 109 and 114 specifications.
  bool MakeDocument(int command) override;
  // 108: floor plans by building level or by system view.
  bool MakeStoreyPlan() override;
  // 113: the development of the element the user points at, through the Rizizi library.
  void MakeUnwrap() override;
  void EndCommand() override;

  // Replaces the materials by those of Vediruvavor.mtr; false (nothing changed) without the file.
  bool LoadMaterials();
  // Reads the materials from a file's text.
  void LoadMaterialsText(const std::string& text);
  // The index of the first material with the id; -1 when none.
  int FindMaterial(std::int32_t id) const;
  // The sheet for the extent of a host group (or object).
  SheetChoice ChooseSheetFormat(std::int32_t group) const;
  // The configured style library is "ventilation.lyt" (its own styles and number formats).
  bool StyleLibraryIsVentilation() const;
  // 100 for the "ventilation.lyt" style library, else 103.
  int SheetStyleNumber() const;
  // Fills the active document's title block; false for a fragment or no sheet.
  bool FillTitleBlock(const std::string& systemText, TitleKind kind, double height);
  // One cell of the open title block, in the current text parameters' style.
  void WriteTitleCell(int cell, const std::string& text);
  // True when the document may be written: it is not open, or the user agreed to close it.
  bool ConfirmReplaceOpenDocument(const std::string& path);
  // Sets (1), clears (0) or keeps (-1) the air-flow mark of the straight ducts of a group and
  // highlights the marked ones when asked; true when the group holds a straight duct.
  bool SetAirFlowMarks(std::int32_t group, int state, bool highlight);
  // "Заднее присоединение" ... for an expansion chamber's connection kind 0..2.
  std::string ChamberKindText(int kind) const;
  // The manufacturer of a catalogue database (one blank when its project file is unreadable).
  std::string DatabaseMakerName(const std::string& database);
  // "В3", "П1"; a negative kind or number leaves the text as it is.
  void SystemName(std::string& text, std::int32_t kind, std::int32_t number) const;
  // A document's path in the project folder (a drive such as "C:\" is used as it stands).
  std::string ProjectFilePath(const std::string& fileName) const;

  // Command 105; 1 when heights changed.
  int ChangeElementHeights();

  // The cursor callback of the scheme's marking processes (111, 112): the command object is the
  // request's library object and its process state tells which marks are placed.
  static int CallBackForAkson(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                              int dynamic);

  Frame& GetFrame() { return frame_; }
  std::string Text(int id) const;

  // The state a scheme's marking process runs in: 1 height marks, 2 designations.
  std::int16_t processState = 0;
  // The system a document is being made of: kind 0 exhaust ("В"), 1 supply ("П").
  std::int32_t systemKind = kSystemExhaust;
  std::int32_t systemNumber = 0;
  std::int32_t currentDocument = 0;
  std::vector<CParamMat> materials;
  std::vector<std::string> databaseNames;
  std::vector<std::string> databaseMakers;
  std::int32_t graphicDocument = 0;
  // The levels and the system views on them chosen for floor plans.
  std::vector<CLevelNote> levels;
  std::vector<CSystemNote> levelSystems;
  double scale100 = 100;
  double scale = 1;

 private:
  bool DocumentsOfSystems(int command);
};

// The document file of a system or of the model in a project folder: the folder is used from two
// characters on, with "\" added from four on.
std::string JoinProjectFolder(const std::string& folder, const std::string& fileName);

}  // namespace vent
