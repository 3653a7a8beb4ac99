#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/documents/doc_vent.h"
#include "hostapi/records.h"

namespace vent {

// The extent of what goes on a plan, in the model's sheet millimetres.
struct PlanExtent {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Command 108: floor plans from the model sheet, one drawing per chosen building level (all systems
// chosen for it over the level's underlay) or one per system view. Before a plan is made the user
// switches the air-flow marks of straight ducts by selection, by pointing and by a frame. The model
// keeps its objects; only the marks the user switched change in it.
class FloorPlans {
 public:
  explicit FloorPlans(CDocVent& command);

  // 1 when the command ran, 0 when a check or Cancel stopped it.
  int Run();
  bool ShowDocumentDialog();
  // The plan of a chosen level; the new document, 0 when none was made.
  std::int32_t PlanOfLevel(std::size_t level, const dt::DocumentRecord& model);
  // 1 when the plan of the system view was made.
  int PlanOfSystemView(int view, const dt::DocumentRecord& model);
  // Makes, fills, saves and (unless documents are made visible) closes the plan document holding the
  // handed-over group; the model is made active again.
  std::int32_t CreatePlanDocument(const PlanExtent& extent, const dt::DocumentRecord& model, const std::string& path,
                                  const std::string& title, TitleKind kind, double height,
                                  const std::vector<int>& views = {});
  // Draws the callouts of the view's marked ducts; false (607 shown) when it holds no library element.
  bool PrepareLevelSystemView(int view);
  // Draws the view's bends, tees and round ducts over again where their plan form asks for it; true
  // when the view holds library objects.
  static bool RefreshPlanFittings(int view);
  // Deletes the callouts drawn into the model for the plan once the plan has its copies.
  void DeleteDrawnCallouts();
  // Deletes the open-connection marks of the view: they are the model's, not the plan's.
  static void DeleteType20Objects(int view);

  void AskMarksForSelection();
  bool AirFlowMarksForView();
  bool AirFlowMarksForViews(const std::vector<int>& views, bool skip);
  bool AirFlowMarksProcess(bool skip);

 private:
  // The callout of an element whose air-flow mark is set; 0 when it takes none.
  std::int32_t MarkedCallout(int type, const CElemData& record);
  void UnlightDucts(int view);

  CDocVent& c_;
  std::vector<std::int32_t> drawnCallouts_;
};

}  // namespace vent
