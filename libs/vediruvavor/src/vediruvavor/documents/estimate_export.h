#pragma once

#include <cstdint>
#include <string>

#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/estimate/estimate_list.h"
#include "vediruvavor/estimate/estimate_rows.h"

namespace vent {

class Dictionary;
struct ViewRecord;

// The command object of command 116: the equipment and ductwork of a system as the '#'-separated
// file an outside estimate program imports.
class CSmetaVent : public CDocVent {
 public:
  explicit CSmetaVent(Frame& frame) : CDocVent(frame) {}
  ~CSmetaVent() override;

  void ExportEstimate() override { Run(); }
  void EndCommand() override;

  // The body of command 116; 1 when it ran to its end.
  int Run();
  // One file for one system; true when it was written.
  bool ExportSystem(std::int32_t kind, std::int32_t number, bool allSystems);
  // The rows of every library element in the system's views; the number of elements counted.
  int CollectRows(std::int32_t kind, std::int32_t number);
  std::string EstimatePath(std::int32_t kind, std::int32_t number) const;

  const estimate::EstimateList& List() const { return list_; }

 private:
  void AddElementRows(std::int32_t object, int type, const ViewRecord& view, double floorLevel);
  estimate::RowContext ContextFor(const std::string& database, double floorLevel);

  estimate::EstimateList list_;
};

// The floor a view's heights count from: the level of its underlay view (a section's through its
// base view's underlay).
double FloorLevelOfView(const ViewRecord& record, Dictionary& dic);

}  // namespace vent
