#pragma once

#include <memory>
#include <vector>

#include "utilnet/commands/specification_command.h"
#include "utilnet/host/panel_object.h"
#include "hostapi/processes.h"
#include "utilnet/items/segment.h"

// Commands 21 (positions) and 22 (annotations): a panel on which the user chooses how library
// objects are selected (a pick, a frame, all of them) and the cursor processes that collect them and
// the leader points; each item makes its own leader.

namespace utilnet {

inline constexpr int kAnnotateByPick = 0;
inline constexpr int kAnnotateByFrame = 1;
inline constexpr int kAnnotateAll = 2;

class CAnndPanel : public PropertyManagerObject {
 public:
  CAnndPanel();
  ~CAnndPanel() override;

  void Init() override;
  bool OnControlClick(int controlId) override;
  bool OnControlChange(int controlId, const dt::app7::Variant& value) override;
  void ShowHelp() override;
  bool CreatePanel() override;
  void RefreshPhantom() override {}
  void FillPanel() override;

  void Run(bool forAnnotations);
  // The two cursor processes' steps: 1 goes on, 0 ends the process.
  int OnFirstProcess(int command, double x, double y, int dynamic);
  int OnSecondProcess(int command, double x, double y, int dynamic);

  void UpdatePrompt();
  void UpdateFieldStates();
  void ShowCoordinates();
  void ClearPointState();
  void ClearItems();
  void SelectInFrame(const coord& first, const coord& second);
  void SelectAll();
  // A leader for every selected item (step 9 of a pass), the view and layer kept; the count shown
  // for frames and all.
  void MakeLeaders();

  libkit::ComPtr<dt::app7::IEditControl> xFirst, yFirst, xSecond, ySecond;
  libkit::ComPtr<dt::app7::IButtonControl> methodGroup;
  int captionId = 0;
  int promptId = 0;
  bool repeat = false;
  std::vector<std::unique_ptr<CBaseItem>> items;
  CInputState points;
  int method = kAnnotateByFrame;
  dt::RequestInfo request;
  dt::PhantomRecord phantom{};
  bool annotation = false;
  ItemMaker make;  // the dispatcher's factory; tests give their own

 private:
  void ReleasePanelControls();
  void RunPasses();
};

// The dispatcher's command 21 (false) or 22 (true).
void RunAnnotationCommand(bool annotation);
void RunAnnotationCommand(bool annotation, const ItemMaker& make);

// The exported callbacks of the two processes; they act on the running panel.
int AnndCallBackP(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);
int AnndCallBackP1(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);

}  // namespace utilnet
