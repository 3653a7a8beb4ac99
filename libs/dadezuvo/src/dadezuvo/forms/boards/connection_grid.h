#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dadezuvo/boards/board_composition.h"
#include "dadezuvo/boards/connection_loads.h"
#include "dadezuvo/app/lit_object.h"
#include "appbase/forms/grid_wnd_base.h"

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

// The picker's record test of a connected object: its class among the accepted ones and its phases
// those of the network. The code of the first failure (the message it names), or kFilterPassed.
inline constexpr int kFilterBadStructure = -2;
inline constexpr int kFilterNoData = -1;
inline constexpr int kFilterWrongClass = 0;
inline constexpr int kFilterWrongPhases = 1;
inline constexpr int kFilterPassed = 2;
struct CConsumerFilter {
  std::vector<std::string> classes;  // empty accepts none
  std::string phases;
  int Test(const std::vector<std::string>& values) const;
};
// The host message of a filter code; 0 for none.
int FilterMessage(int code);

// "Элементы присоединения" (control 8002): the objects of the current line's consumer group, their
// sums handed to the line, objects added by picking and deleted by button 8010.
class CConnectionGrid final : public appbase::CGridWndBase {
 public:
  static constexpr int kControl = 8002;
  using Ask = std::function<bool(const std::string& text)>;

  CConnectionGrid(ui::TComponent* owner, CBoardGroups& groups);
  ~CConnectionGrid() override;
  bool Init(ui::mfc::CDialog* dialog);

  // Shows line `line`'s consumers and hands their sums to it; -1 empties the grid.
  void LoadLine(int line);
  // Adds a picked object to the current line's group (the host's message for a refusal).
  int AddObject(dt::reference object);
  // Button 8010: the current row's object leaves the group.
  void DeleteElement();
  // Consumers (class "003") in the group.
  int ConsumerCount() const;
  // Lights the object up, the one lit before going back; 0 lights none.
  void Highlight(dt::reference object);
  dt::reference Lit() const { return lit_.Object(); }
  // The accepted classes and the phases of the network, as the line's consumers must have them.
  void ResetFilter();
  const CConsumerFilter& Filter() const { return filter_; }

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
  CLitObject lit_;
  CConsumerFilter filter_;
};

// Picks consumers in the drawing until the person ends it or the limit question says no.
void PickConsumers(CConnectionGrid& grid, const std::string& prompt);

}  // namespace dadezuvo
