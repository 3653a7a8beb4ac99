#pragma once

#include <functional>
#include <string>
#include <vector>

#include "boards/board_composition.h"
#include "boards/connection_loads.h"
#include "ui/grid_wnd_base.h"

namespace dadezuvo {

// What adding a picked object answered: added, skipped (the pick goes on) or the pick ends.
inline constexpr int kPickAdded = 1;
inline constexpr int kPickSkipped = 0;
inline constexpr int kPickEnds = -1;

// Picked-object messages.
inline constexpr int kTextBadStructure = 9260;
inline constexpr int kTextNoObjectData = 9302;
inline constexpr int kTextNoConsumer = 9261;
inline constexpr int kTextWrongPhases = 9262;
inline constexpr int kTextAlreadyInGroup = 9301;

// Catalogue fields of a connected object beyond its row's.
inline constexpr int kConnPhasesField = 16;
inline constexpr int kConnLoadGroupField = 19;
inline constexpr const char* kWiringClass = "002";

// "Элементы присоединения" (control 8002): the objects of the current line's consumer group, their
// sums handed to the line, objects added by picking and deleted by button 8010.
class CConnectionGrid final : public appbase::CGridWndBase {
 public:
  static constexpr int kControl = 8002;
  using Ask = std::function<bool(const std::string& text)>;

  CConnectionGrid(ui::TComponent* owner, CBoardGroups& groups);
  bool Init(ui::mfc::CDialog* dialog);

  // Shows line `line`'s consumers and hands their sums to it; -1 empties the grid.
  void LoadLine(int line);
  // Adds a picked object to the current line's group (the host's message for a refusal).
  int AddObject(dt::reference object);
  // Button 8010: the current row's object leaves the group.
  void DeleteElement();
  // Consumers (class "003") in the group.
  int ConsumerCount() const;

  const std::vector<CConnectionElement>& Elements() const { return elements_; }
  int Line() const { return line_; }

  bool singlePhase = true;
  Ask ask;
  std::function<void(int textId)> message;
  std::function<void()> onChanged;

 private:
  void ShowRows();
  bool InAnyGroup(dt::reference object) const;
  std::string LimitText(const CBoardLine& line, bool question) const;
  void Report(int textId) const;

  CBoardGroups& groups_;
  std::vector<CConnectionElement> elements_;
  int line_ = -1;
};

// Picks consumers in the drawing until the person ends it or the limit question says no.
void PickConsumers(CConnectionGrid& grid, const std::string& prompt);

}  // namespace dadezuvo
