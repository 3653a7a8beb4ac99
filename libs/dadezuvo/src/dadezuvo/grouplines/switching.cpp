/*
 * Assigns consumers to the switching groups of one picked switch. PickSwitch selects the switch
 * and its box, SortConsumers splits the consumers fed by that box according to their stored
 * records, and PickInGroup then changes those records click by click. The object attributes hold
 * the lasting assignment, while the lists mirror it for the current switch and group. Whatever is
 * in the group list is lit, so that list and the highlighting must change together.
 */
#include "dadezuvo/grouplines/switching.h"

#include <algorithm>
#include <cmath>

#include "appbase/binding/lib_strings.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "hostapi/objects.h"

namespace dadezuvo {

namespace {
constexpr int kTextPickLamp = 9284;
constexpr int kTextFirst = 9285;  // .. 9288 the fourth
constexpr int kTextNext = 9289;
constexpr int kTextOfSwitchingGroup = 9290;
constexpr int kTextSwitchNotOnBox = 9294;
constexpr double kSwitchSameId = 0.01;
}  // namespace

// Groups 1 to 4 have their own ordinal text, so group 3 uses 9287; any other number uses the
// common "next" text.
std::string SwitchingPrompt(int group) {
  const int ordinal = group >= 1 && group <= 4 ? kTextFirst + group - 1 : kTextNext;
  return LibraryString(kTextPickLamp) + " " + LibraryString(ordinal) + " " + LibraryString(kTextOfSwitchingGroup);
}

bool ReadSwitchingRecord(dt::reference consumer, CSwitchingRecord& record) {
  const auto rows = ReadAttrRows(consumer, attrtype::kSwitchingGroup, 2);
  if (rows.empty()) return false;
  record = {rows[0][0], rows[0][1]};
  return true;
}

bool ReadSwitchRecord(dt::reference sw, CSwitchRecord& record) {
  const auto rows = ReadAttrRows(sw, attrtype::kSwitch, 2);
  if (rows.empty()) return false;
  record = {rows[0][0], rows[0][1]};
  return true;
}

CSwitching::~CSwitching() { Release(); }

void CSwitching::Light(const std::vector<dt::reference>& objects, int on) {
  for (const dt::reference object : objects)
    if (dt::ExistObj(object)) dt::LightObj(object, on);
}

// Only the group list is ever lit, so it must be darkened before it is cleared, or its objects
// would stay highlighted.
void CSwitching::Release() {
  Light(inGroup_, 0);
  fed_.clear();
  inGroup_.clear();
  other_.clear();
  free_.clear();
}

// A switch whose first box identifier is missing or below 1 is refused before anything changes, so
// the earlier selection stays in force.
bool CSwitching::PickSwitch(dt::reference sw, int group) {
  const std::vector<double> boxes = BoxListOf(sw);
  const double box = boxes.empty() ? 0 : boxes.front();
  if (box < 1) {
    appbase::ShowHostMessage(kTextSwitchNotOnBox);
    return false;
  }
  ObjectRecord record{};
  ReadObjectRecord(sw, record);
  switch_ = sw;
  switchId_ = record[0];
  box_ = box;
  group_ = group;
  if (CSwitchRecord own; ReadSwitchRecord(sw, own)) WriteAttrRow(sw, attrtype::kSwitch, {own.groups, 1.0}, false);
  // Sorting reads the box, switch identifier and group set just above, and fills the fed list that
  // the candidates below are built from.
  SortConsumers();
  state_.Clear(groupcat::kCandidates);
  for (const dt::reference s : state_.Category(groupcat::kSwitchReached)) state_.Add(groupcat::kCandidates, s);
  for (const dt::reference c : fed_) state_.Add(groupcat::kCandidates, c);
  // Added only after sorting, which empties the group list first.
  inGroup_.push_back(sw);
  Light(inGroup_, 1);
  prompt_ = SwitchingPrompt(group_);
  return true;
}

void CSwitching::SortConsumers() {
  Release();
  // The consumers the switch's box feeds: those whose box list names it.
  for (const dt::reference consumer : state_.Category(groupcat::kConsumerReached)) {
    const std::vector<double> boxes = BoxListOf(consumer);
    if (std::none_of(boxes.begin(), boxes.end(), [&](double id) { return std::fabs(id - box_) < kSwitchSameId; }))
      continue;
    fed_.push_back(consumer);
    CSwitchingRecord record;
    // Free also covers consumers assigned to another switch. For switch 40 and group 2, a record
    // of {40, 2} is in the group, {40, 1} is in another group and {41, 2} counts as free.
    if (!ReadSwitchingRecord(consumer, record) || std::fabs(record.switchId - switchId_) > kSwitchSameId)
      free_.push_back(consumer);
    else if (std::lround(record.group) == group_)
      inGroup_.push_back(consumer);
    else
      other_.push_back(consumer);
  }
}

void CSwitching::PickInGroup(dt::reference object, LineKind kind) {
  if (switch_ == 0 || object == 0) return;
  if (kind == LineKind::Consumer) {
    CSwitchingRecord record;
    // Picking a consumer already in the current group takes it out again; any other consumer is
    // moved in, its former assignment overwritten.
    if (ReadSwitchingRecord(object, record) && std::fabs(record.switchId - switchId_) < kSwitchSameId &&
        std::fabs(record.group - group_) < kSwitchSameId) {
      DeleteAttr(object, attrtype::kSwitchingGroup);
      std::erase(inGroup_, object);
      dt::LightObj(object, 0);
      return;
    }
    WriteAttrRow(object, attrtype::kSwitchingGroup, {switchId_, double(group_)}, false);
    std::erase(other_, object);
    std::erase(free_, object);
    if (std::find(inGroup_.begin(), inGroup_.end(), object) == inGroup_.end()) inGroup_.push_back(object);
    dt::LightObj(object, 1);
    return;
  }
  if (kind != LineKind::Switch) return;
  if (object != switch_) {
    PickSwitch(object, 1);
    return;
  }
  CSwitchRecord own;
  if (!ReadSwitchRecord(object, own)) own = {1, 1};
  int next = static_cast<int>(std::lround(own.current)) + 1;
  // Repeated picks of the current switch cycle through its groups: with 3 groups, 2 leads to 3 and
  // 3 back to 1. A switch without a record counts as having one group, so its group does not
  // change.
  if (next > static_cast<int>(std::lround(own.groups))) next = 1;
  if (next != static_cast<int>(std::lround(own.current))) {
    WriteAttrRow(object, attrtype::kSwitch, {own.groups, double(next)}, false);
    // The new group must be set before sorting, which compares against it. The candidates need no
    // rebuilding, as the box decides which consumers are fed, not the group.
    group_ = next;
    SortConsumers();
    inGroup_.push_back(switch_);
    Light(inGroup_, 1);
  }
  prompt_ = SwitchingPrompt(group_);
}

}  // namespace dadezuvo
