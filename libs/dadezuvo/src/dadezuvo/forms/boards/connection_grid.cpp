#include "dadezuvo/forms/boards/connection_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_strings.h"
#include "dadezuvo/boards/board_groups.h"
#include "appbase/host/cursor_process.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

constexpr int kConnFirstHeader = 9189;
constexpr int kConnVisibleRows = 6;
constexpr int kConnColumns = 7;
constexpr int kConnClassColumn = 6;
constexpr double kConnPickTolerance = 0.5;
constexpr int kTextGroupMismatch = 9205, kTextLimitFor = 9206, kTextLimitAllowed = 9207, kTextLimitConsumers = 9208;
constexpr int kTextConnectAnyway = 9209;
const std::vector<double> kConnWidths = {0.0348, 0.2826, 0.2391, 0.2304, 0.1087, 0.1013};

dt::reference ConnObjectAt(double x, double y) {
  appbase::CFilterWalker finder;
  return finder.FindInRect(appbase::GetDocument2D(), x, y, kConnPickTolerance, dt::MACRO_OBJ, false);
}

// Picks drawing objects: no phantom follows the cursor, the object under it is lit instead (through
// the grid, which lights its current row's object otherwise), and a pick leaves nothing in the drawing.
class CConsumerPicker final : public appbase::CCursorProcess {
 public:
  explicit CConsumerPicker(CConnectionGrid& grid) : grid_(grid) {}
  int OnStep(appbase::IParamStruct&, appbase::IParamStruct&, double px, double py, double) override {
    grid_.Highlight(ConnObjectAt(px, py));
    return 1;
  }
  int OnFinish(appbase::IParamStruct&, appbase::IParamStruct&, double, double, double) override {
    grid_.Highlight(0);
    return 1;
  }

 private:
  CConnectionGrid& grid_;
};

}  // namespace

int CConsumerFilter::Test(const std::vector<std::string>& values) const {
  if (values.empty()) return kFilterNoData;
  if (values.size() <= kConnLoadGroupField) return kFilterBadStructure;
  const std::string code = ClassCode(values[kConnClassField]);
  if (std::find(classes.begin(), classes.end(), code) == classes.end()) return kFilterWrongClass;
  if (values[kConnPhasesField] != phases) return kFilterWrongPhases;
  return kFilterPassed;
}

int FilterMessage(int code) {
  switch (code) {
    case kFilterBadStructure: return kTextBadStructure;
    case kFilterNoData: return kTextNoObjectData;
    case kFilterWrongClass: return kTextNoConsumer;
    case kFilterWrongPhases: return kTextWrongPhases;
    default: return 0;
  }
}

CConnectionGrid::CConnectionGrid(ui::TComponent* owner, CBoardGroups& groups) : CGridWndBase(owner), groups_(groups) {
  ResetFilter();
}

CConnectionGrid::~CConnectionGrid() { Highlight(0); }

void CConnectionGrid::Highlight(dt::reference object) { lit_.Light(object); }

void CConnectionGrid::ResetFilter() {
  filter_.classes = {kConsumerClass, kWiringClass};
  filter_.phases = singlePhase ? "1" : "3";
}

bool CConnectionGrid::Init(ui::mfc::CDialog* dialog) {
  if (!Attach(kControl, dialog, 0, kConnColumns, kConnVisibleRows)) return false;
  SetHeader(0, kConnFirstHeader, kConnWidths);
  ui::mfc::CGridCtrl::SetColumnsEditable(1, 3, false);
  HideCols(kConnClassColumn, kConnClassColumn);
  // The row clicked is current, its object lit.
  OnMovedCurrentCell = [this](int row, int) {
    if (row < 1 || row > static_cast<int>(elements_.size())) return;
    SelectRow(row, true);
    Highlight(elements_[static_cast<std::size_t>(row - 1)].object);
  };
  // An edited power or cos phi counts at once, before it is committed.
  OnModifyCell = [this](int row, int col) {
    if (row < 1 || row > static_cast<int>(elements_.size()) || (col != 4 && col != 5)) return;
    CConnectionElement& element = elements_[static_cast<std::size_t>(row - 1)];
    if (element.classCode != kConsumerClass) return;
    (col == 4 ? element.power : element.cosPhi) = GetValue(row, col);
    const CGroupSums sums = SumLoads(elements_, groups_.voltage);
    groups_.SetLineLoad(line_, sums.power, sums.current, 0);
    if (onChanged) onChanged();
  };
  return true;
}

void CConnectionGrid::ShowRows() {
  RemoveAllRows();
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const CConnectionElement& e = elements_[i];
    AddRow(false);
    const int row = static_cast<int>(i) + 1;
    SetCellInt(row, 0, row, false);
    SetCellText(row, 1, e.name);
    SetCellText(row, 2, e.type);
    SetCellText(row, 3, e.consumerKind);
    SetCellText(row, 4, e.classCode == kConsumerClass ? e.power : "-");
    SetCellText(row, 5, e.cosPhi);
    SetCellText(row, kConnClassColumn, e.classCode);
  }
  if (elements_.empty()) {
    Highlight(0);
    return;
  }
  // The first row is current and its object shown in the drawing.
  SelectRow(1, false);
  Highlight(elements_.front().object);
}

void CConnectionGrid::LoadLine(int line) {
  line_ = line;
  elements_.clear();
  ResetFilter();
  std::vector<CBoardLine>& lines = groups_.Lines();
  if (line >= 0 && line < static_cast<int>(lines.size())) {
    CBoardLine& l = lines[static_cast<std::size_t>(line)];
    if (l.consumerGroup != 0 && dt::ExistObj(l.consumerGroup)) {
      for (const dt::reference object : dt::GroupObjects(l.consumerGroup)) {
        std::vector<std::string> values;
        if (!groups_.read(object, values) || filter_.Test(values) != kFilterPassed) continue;
        elements_.push_back(ConnectionRow(values, object, groups_.lampTypeId));
      }
    }
    const CGroupSums sums = SumLoads(elements_, groups_.voltage);
    groups_.SetLineLoad(line, sums.power, sums.current, 0);
  }
  ShowRows();
}

int CConnectionGrid::ConsumerCount() const {
  return static_cast<int>(std::count_if(elements_.begin(), elements_.end(),
                                        [](const CConnectionElement& e) { return e.classCode == kConsumerClass; }));
}

bool CConnectionGrid::InAnyGroup(dt::reference object) const {
  for (const CConnectionElement& e : elements_)
    if (e.object == object) return true;
  // A group of another line, or of any board, carries the board link.
  for (CBoardRecord& board : const_cast<CBoardGroups&>(groups_).Boards())
    for (const CBoardLine& line : board.lines) {
      if (line.consumerGroup == 0 || !dt::ExistObj(line.consumerGroup)) continue;
      const auto members = dt::GroupObjects(line.consumerGroup);
      if (std::find(members.begin(), members.end(), object) != members.end()) return true;
    }
  return HasBoardLink(object);
}

void CConnectionGrid::Report(int textId) const {
  if (message) message(textId);
}

std::string CConnectionGrid::LimitText(const CBoardLine& line, bool question) const {
  std::string text = appbase::LoadLibString(kTextLimitFor) + " " + line.cells[boardcell::kGroupName] + " " +
                     appbase::LoadLibString(kTextLimitAllowed) + " " + std::to_string(line.consumerLimit) + "\n" +
                     appbase::LoadLibString(kTextLimitConsumers);
  if (question) text += "\n" + appbase::LoadLibString(kTextConnectAnyway);
  return text;
}

int CConnectionGrid::AddObject(dt::reference object) {
  std::vector<CBoardLine>& lines = groups_.Lines();
  if (object == 0 || line_ < 0 || line_ >= static_cast<int>(lines.size())) return kPickSkipped;
  CBoardLine& line = lines[static_cast<std::size_t>(line_)];
  if (InAnyGroup(object)) {
    Report(kTextAlreadyInGroup);
    return kPickSkipped;
  }
  Highlight(0);
  std::vector<std::string> values;
  if (!groups_.read(object, values)) values.clear();
  ResetFilter();
  if (const int verdict = filter_.Test(values); verdict != kFilterPassed) {
    Report(FilterMessage(verdict));
    return kPickSkipped;
  }
  const std::string code = ClassCode(values[kConnClassField]);
  const CConnectionElement element = ConnectionRow(values, object, groups_.lampTypeId);
  int verdict = kBreakerFits;
  if (code == kConsumerClass) {
    if (values[kConnLoadGroupField] != line.cells[boardcell::kGroupName]) {
      const std::string text =
          appbase::LoadLibString(kTextGroupMismatch) + "\n" + appbase::LoadLibString(kTextConnectAnyway);
      if (!ask || !ask(text)) return kPickSkipped;
    }
    if (ConsumerCount() >= line.consumerLimit && line.consumerLimit > 0) {
      if (!ask || !ask(LimitText(line, true))) return kPickEnds;
    }
    // The group's current with the consumer added, as the line will have it: the breaker asked first.
    std::vector<CConnectionElement> after = elements_;
    after.push_back(element);
    verdict = groups_.CheckCurrentSum(line_, SumLoads(after, groups_.voltage).current, 1);
    if (verdict == kBreakerDeclined) return kPickSkipped;
  }
  if (line.consumerGroup == 0 || !dt::ExistObj(line.consumerGroup)) {
    dt::ClearSelection();
    dt::SelectObject(object, true);
    line.consumerGroup = dt::StoreSelection(groups_.Board()->Label(line.groupNumber));
    dt::ClearSelection();
  } else {
    dt::AddObjGroup(line.consumerGroup, object);
  }
  WriteBoardLink(line.consumerGroup, *groups_.Board(), line.groupNumber, line_ + 1);
  LoadLine(line_);
  if (verdict == kBreakerReplace) groups_.SelectDevices(line_, -1);
  if (onChanged) onChanged();
  return kPickAdded;
}

void CConnectionGrid::DeleteElement() {
  const int row = GetCurrentRow();
  if (row < 1 || row > static_cast<int>(elements_.size())) return;
  const dt::reference object = elements_[static_cast<std::size_t>(row - 1)].object;
  std::vector<CBoardLine>& lines = groups_.Lines();
  if (line_ >= 0 && line_ < static_cast<int>(lines.size())) {
    CBoardLine& line = lines[static_cast<std::size_t>(line_)];
    if (line.consumerGroup != 0 && dt::ExistObj(line.consumerGroup)) {
      dt::RemoveObjGroup(line.consumerGroup, object);
      // A group left empty keeps no link to the board.
      if (dt::GroupObjects(line.consumerGroup).empty()) DeleteBoardLink(line.consumerGroup);
    }
  }
  if (lit_.Object() == object) Highlight(0);
  LoadLine(line_);
  // The row that took the deleted one's place is current and lit.
  if (!elements_.empty()) {
    const int current = std::min(row, static_cast<int>(elements_.size()));
    SelectRow(current, false);
    Highlight(elements_[static_cast<std::size_t>(current - 1)].object);
  }
  if (onChanged) onChanged();
}

void PickConsumers(CConnectionGrid& grid, const std::string& prompt) {
  CConsumerPicker picker(grid);
  while (picker.RunWithPrompt(prompt, "")) {
    const dt::reference object = ConnObjectAt(picker.x, picker.y);
    if (object == 0) continue;
    if (grid.AddObject(object) == kPickEnds) break;
  }
  // Back to the current row's object.
  const int row = grid.GetCurrentRow();
  const auto& elements = grid.Elements();
  grid.Highlight(row >= 1 && row <= static_cast<int>(elements.size()) ? elements[static_cast<std::size_t>(row - 1)].object
                                                                       : 0);
}

}  // namespace dadezuvo
