#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/records.h"
#include "vediruvavor/elements/conn_array.h"

namespace vent {

class CElement;

// The command object: one exists while a command runs. It checks the active document, keeps the
// project settings in step with the document and answers the element and document code's
// questions about the running command.
class CMainVent : public RunningCommand {
 public:
  explicit CMainVent(Frame& frame);
  ~CMainVent() override;
  CMainVent(const CMainVent&) = delete;
  CMainVent& operator=(const CMainVent&) = delete;

  // The operations the dispatcher calls; the base ones do nothing or answer true.
  virtual void MakeUnwrap() {}
  virtual bool ChangeLevels(int command) { return (void)command, true; }
  virtual void StartEditorSplash() {}
  virtual bool MarkScheme(int command) { return (void)command, true; }
  virtual void StartEditor() {}
  virtual bool MakeDocument(int command) { return (void)command, true; }
  virtual bool MakeStoreyPlan() { return true; }
  virtual bool ChangeViewPlane() { return true; }
  virtual void ExportEstimate() {}
  virtual void EndCommand() {}

  // True when the document is of `kind` (a fragment passes unless sheets only). No document, or a
  // fragment while sheets only, shows 689 once until the dispatcher clears the flag.
  bool CheckDocKind(int kind, bool report);
  // 0 refused, 1 ready, 3 ready and the project settings were just created.
  int CheckLibrary();
  bool ProjectSettings();
  bool CreateProjectAttr();
  // Row 0 of the project-settings attribute; 0 without a document or attribute.
  int ProjectAttrIO(vent::ProjectSettings& block, bool read);
  void SaveProjectSettings();
  bool BaseExists() const;

  // `viewSystemKind` is the system kind of the current view's record (a grille's name tells it).
  std::string GetTypeName(int type, int viewSystemKind = kSystemExhaust) const;
  bool GetListFile(int n, std::string& path) const override;
  bool HasListFile(int n) const override;
  void AddPair(std::int32_t a, std::int32_t b, bool clear);

  // The system's connection array.
  int ElementCount() const override;
  // The free connection within 5 of the point; false while the command uses no connections.
  bool FindConnection(ParamTest& out, double x, double y);
  void RebuildConnections();
  int AddConnections(int type, const CElemData& data);
  int RefreshConnections();
  void ShowConnections();
  bool HasRectDucts() const override { return connections.hasRectDucts; }
  bool HasRoundDucts() const override { return connections.hasRoundDucts; }
  bool HasElements() const override { return connections.hasElements; }
  // An element command: the element of the type placed, or edited where it stands.
  int RunElement(int type);
  // An element command on an axonometric scheme: the element takes the block stored with the object
  // under edit and opens its dialog.
  void EditOnScheme(CElement& element);
  // Commands 103 (kind 0, new) and 104 (1, continue): the system's dialogs, then the picture menu
  // offering one element type after the other.
  int BuildSystem(int kind);
  int PrepareSystem(int kind);
  bool CreateDatabaseTable();

  std::uint8_t sheetsOnly = 1;
  std::uint8_t messageShown = 0;
  std::int32_t settingsLock = 0;
  std::pair<std::int32_t, std::int32_t> lastPair{-2, -2};
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  std::uint8_t usesConnections = 1;
  std::uint8_t insulated = 0;  // the system's elements carry insulation of elementValue mm, kind elementNumber
  float elementValue = 20.0f;
  std::int32_t elementNumber = 1;
  CArrVent connections;

 protected:
  Frame& frame_;
};

// The document commands' base; until their objects are built they run on it.
class CMainVent2 : public CMainVent {
 public:
  using CMainVent::CMainVent;
  // Command 117 routes ducts between pairs of picks (CAutoDraw); the level change is not built yet.
  bool ChangeLevels(int command) override;
};

// The frame's running command object whole; null between commands.
CMainVent* CurrentCommand(const Frame& frame);

}  // namespace vent
