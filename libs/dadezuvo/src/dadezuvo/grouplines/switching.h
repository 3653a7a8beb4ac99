#pragma once

#include <string>
#include <vector>

#include "dadezuvo/grouplines/group_state.h"

namespace dadezuvo {

// The prompt for picking the consumers of switching group g ("первой" .. "четвертой", then "следующей").
std::string SwitchingPrompt(int group);

// The switching record of a consumer (180877092317): the switch's identifier and the group number.
struct CSwitchingRecord {
  double switchId = 0;
  double group = 0;
};
bool ReadSwitchingRecord(dt::reference consumer, CSwitchingRecord& record);
// A switch's record (159770683056): the number of groups and the current one.
struct CSwitchRecord {
  double groups = 0;
  double current = 0;
};
bool ReadSwitchRecord(dt::reference sw, CSwitchRecord& record);

// The interactive definition of switching groups: the switch whose groups are set, its current group
// and the consumers it may switch, sorted by their switching records.
class CSwitching {
 public:
  explicit CSwitching(CGroupState& state) : state_(state) {}
  ~CSwitching();
  CSwitching(const CSwitching&) = delete;
  CSwitching& operator=(const CSwitching&) = delete;

  // False (message 9294) when the switch is fed by no box.
  bool PickSwitch(dt::reference sw, int group);
  // A click on a consumer or a switch while a switch is current.
  void PickInGroup(dt::reference object, LineKind kind);
  // Lights off and forgets the sorted sets.
  void Release();

  dt::reference Switch() const { return switch_; }
  int Group() const { return group_; }
  const std::string& Prompt() const { return prompt_; }
  const std::vector<dt::reference>& FedByBox() const { return fed_; }
  const std::vector<dt::reference>& InGroup() const { return inGroup_; }
  const std::vector<dt::reference>& OtherGroups() const { return other_; }
  const std::vector<dt::reference>& Free() const { return free_; }

 private:
  void SortConsumers();
  void Light(const std::vector<dt::reference>& objects, int on);

  CGroupState& state_;
  dt::reference switch_ = 0;
  double switchId_ = 0, box_ = 0;
  int group_ = 1;
  std::string prompt_;
  std::vector<dt::reference> fed_, inGroup_, other_, free_;
};

}  // namespace dadezuvo
