/*
 * Keeps the boards of one kind in memory and works on the current one: missing cells are filled,
 * loads are summed from the consumer groups in the drawing, and breakers and RCDs are chosen from
 * the device lists. LoadKind replaces the boards and shows the first; until a board is shown, the
 * line operations find no line and do nothing. A new sum, demand factor or cooling factor goes
 * through RecalculateLine, which checks the breaker before it writes power and current. Line cells
 * reach the drawing through Store, while the links of consumer groups are written at once.
 */
#include "dadezuvo/boards/board_composition.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "appbase/binding/lib_strings.h"
#include "dadezuvo/boards/board_groups.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "appbase/text/number_text.h"
#include "appbase/text/pmn_reader.h"

namespace dadezuvo {

namespace {

constexpr int kTextBreakerUsed = 9215, kTextBreakerSetting = 9216, kTextCannotBe = 9217;
constexpr int kTextForGroup = 9218, kTextReplaceBreaker = 9211;

// An empty cell or one that is not a number reads as 0, so it counts as "has not"; "1" counts as
// "has".
bool CompHas(const std::string& cell) { return std::atoi(cell.c_str()) != 0; }
double CompReal(const std::string& cell) { return appbase::StrToReal(cell); }

// A text of one or two blanks is an empty default.
std::string CompDefault(const std::string& text) { return text == " " || text == "  " ? "" : text; }

// Each menu is registered under its number written as text, and AddMenuItem turns that text back
// into the number OnMenuItem switches on. The menus are held by reference and must outlive the
// reader.
class CBoardMenuFile final : public appbase::CPmnFile {
 public:
  explicit CBoardMenuFile(CBoardMenus& menus) : menus_(menus) {
    AddMenu(std::to_string(kMenuGroupNames), '/');
    for (const int menu : {kMenuPhases, kMenuBoardKinds, kMenuDemandFactors}) AddMenu(std::to_string(menu), '|');
  }

 protected:
  void AddMenuItem(const std::string& caption, const std::string& hint, int) override {
    menus_.OnMenuItem(std::atoi(selector_.c_str()), caption, hint);
  }

 private:
  CBoardMenus& menus_;
};

}  // namespace

void CBoardMenus::OnMenuItem(int menu, const std::string& caption, const std::string& hint) {
  switch (menu) {
    case kMenuGroupNames:
      // Name and limit are pushed together, since LimitOf uses the position of a name as the index
      // of its limit. An item without a number in its hint gets the limit 0.
      names.push_back(caption);
      limits.push_back(std::atoi(hint.c_str()));
      break;
    case kMenuPhases:
      phases.push_back(caption);
      break;
    case kMenuBoardKinds:
      kindNames.push_back(caption);
      // An item without a hint uses its caption as the kind's text, which keeps kindTexts as long
      // as kindNames.
      kindTexts.push_back(hint.empty() ? caption : hint);
      break;
    case kMenuDemandFactors: {
      std::string factor = caption;
      // A decimal comma becomes a point, so "0,8" is kept as "0.8".
      std::replace(factor.begin(), factor.end(), ',', '.');
      factors.push_back(factor);
      break;
    }
    default:
      break;
  }
}

// The first of equal names wins; a name that is not in the menu keeps the caller's fallback.
int CBoardMenus::LimitOf(const std::string& name, int fallback) const {
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? fallback : limits[static_cast<std::size_t>(it - names.begin())];
}

bool ReadBoardMenus(const std::string& path, CBoardMenus& menus) {
  // Items are appended while reading, so without this reset a second load would add to the first.
  menus = {};
  CBoardMenuFile file(menus);
  return file.Load(path, true, true);
}

CBoardRecord* CBoardGroups::Board() {
  return current_ >= 0 && current_ < static_cast<int>(boards_.size()) ? &boards_[static_cast<std::size_t>(current_)]
                                                                       : nullptr;
}

std::vector<CBoardLine>& CBoardGroups::Lines() {
  CBoardRecord* board = Board();
  // Without a current board the caller gets an empty list, so its range check on the index refuses
  // every line.
  return board ? board->lines : none_;
}

void CBoardGroups::LoadKind(const std::string& kindText) {
  boards_ = LoadBoardsOfKind(kindText, read);
  // The old index belongs to the replaced list; if no board was loaded it stays -1 and Board()
  // gives null.
  current_ = -1;
  if (!boards_.empty()) ShowBoard(0, false);
}

// Fills only what is empty, so a stored line keeps its own values. The caller must have a current
// board and a valid index: neither is checked here.
void CBoardGroups::FillDefaults(int index) {
  CBoardRecord& board = *Board();
  CBoardLine& line = board.lines[static_cast<std::size_t>(index)];
  auto& c = line.cells;
  if (c[boardcell::kGroupName].empty() && !menus.names.empty()) {
    c[boardcell::kGroupName] = menus.names.front();
    // The limit is taken with the name because both come from the same menu item.
    line.consumerLimit = menus.limits.front();
  }
  if (c[boardcell::kPhase].empty() && !menus.phases.empty()) c[boardcell::kPhase] = menus.phases.front();
  for (const int flag : {boardcell::kHasBreaker, boardcell::kHasRcd})
    if (c[static_cast<std::size_t>(flag)].empty()) c[static_cast<std::size_t>(flag)] = "0";
  const CBreakerEntry& kind = board.DefaultFor(index);
  // Runs for a blank type or for keepType -1, which stands for undecided here. A type "B" with
  // keepType -1 stays "B" and gives keepType 1; a blank cell with a blank default gives an empty
  // type and keepType 0.
  if (CompDefault(c[boardcell::kBreakerType]).empty() || line.keepType == -1) {
    const std::string type = CompDefault(c[boardcell::kBreakerType]).empty() ? CompDefault(kind.type)
                                                                             : c[boardcell::kBreakerType];
    c[boardcell::kBreakerType] = type;
    line.keepType = type.empty() ? 0 : 1;
    line.defaultType = type;
  }
  if (c[boardcell::kTripCurrent].empty()) {
    c[boardcell::kTripCurrent] = kind.tripCurrent;
    line.defaultTrip = kind.tripCurrent;
  }
  if (c[boardcell::kDemandFactor].empty()) c[boardcell::kDemandFactor] = menus.DefaultFactor();
  if (c[boardcell::kLineNumber].empty()) {
    // The line's own empty cell is in the list too and counts as 0.
    std::vector<int> used;
    for (const CBoardLine& other : board.lines) used.push_back(std::atoi(other.cells[boardcell::kLineNumber].c_str()));
    c[boardcell::kLineNumber] = std::to_string(NextFreeNumber(used));
  }
  // Taken from the cell on every call, because FindConsumerGroup builds the group's label from
  // this number.
  line.groupNumber = std::atoi(c[boardcell::kLineNumber].c_str());
}

CGroupSums CBoardGroups::GroupSums(dt::reference group) const {
  std::vector<CConnectionElement> rows;
  if (group == 0 || !dt::ExistObj(group)) return {};
  for (const dt::reference object : dt::GroupObjects(group)) {
    std::vector<std::string> values;
    // An object whose values cannot be read is left out of the sums instead of failing the whole
    // group.
    if (!read(object, values)) continue;
    rows.push_back(ConnectionRow(values, object, lampTypeId));
  }
  return SumLoads(rows, voltage);
}

// A reference that still exists is kept. Otherwise the group is looked up by the board's label for
// the line's number, and taken only if it has a board link, so a group that merely has the same
// name is not adopted.
void CBoardGroups::FindConsumerGroup(CBoardLine& line) {
  if (line.consumerGroup != 0 && dt::ExistObj(line.consumerGroup)) return;
  line.consumerGroup = 0;
  const dt::reference named = dt::NamedGroup(Board()->Label(line.groupNumber));
  if (named != 0 && HasBoardLink(named)) line.consumerGroup = named;
}

void CBoardGroups::ShowBoard(int index, bool storeFirst) {
  // Store works on the current board, so it has to run before current_ changes.
  if (storeFirst) Store();
  if (index < 0 || index >= static_cast<int>(boards_.size())) return;
  current_ = index;
  CBoardRecord& board = *Board();
  if (board.lines.empty())
    board.lines = NewBoardLines(board.firstCount, board.firstDefault, board.secondCount, board.secondDefault);
  // The board's own counts may give no lines; one empty line is then made, so a shown board has a
  // line to work on.
  if (board.lines.empty()) board.lines = NewBoardLines(1, {}, 0, {});
  // A factor below -0.1 means it has not been read yet; 0 or more is not read again.
  if (board.coolingFactor < -0.1) ReadBoardCooling(board);
  // All lines get their numbers first, since the search for consumer groups below depends on them.
  for (int i = 0; i < static_cast<int>(board.lines.size()); ++i) FillDefaults(i);
  // Every line's load from its consumers and its devices, as the rows are gone through once.
  for (int i = static_cast<int>(board.lines.size()) - 1; i >= 0; --i) {
    // Going down from the last line matters for the defaults: SelectDevices writes each chosen
    // trip current into the default of the line's kind, so the lowest line of a kind that makes a
    // choice has the last word.
    CBoardLine& line = board.lines[static_cast<std::size_t>(i)];
    FindConsumerGroup(line);
    line.consumerLimit = menus.LimitOf(line.cells[boardcell::kGroupName], line.consumerLimit);
    const CGroupSums sums = GroupSums(line.consumerGroup);
    // The sums must be in the line before RecalculateLine, which works out the load from them.
    line.powerSum = sums.power;
    line.currentSum = sums.current;
    // Mode 0 and no refusal: showing a board asks the person nothing and writes every line's load.
    RecalculateLine(i, CompReal(line.cells[boardcell::kDemandFactor]), 0, false);
    SelectDevices(i, -1);
  }
}

void CBoardGroups::Store() {
  if (CBoardRecord* board = Board()) StoreBoardLines(*board);
}

int CBoardGroups::AddGroup() {
  CBoardRecord* board = Board();
  if (!board) return -1;
  std::vector<int> used;
  // The number is chosen before the new line is added, so only the existing lines count as used.
  for (const CBoardLine& line : board->lines) used.push_back(std::atoi(line.cells[boardcell::kLineNumber].c_str()));
  CBoardLine line;
  line.groupNumber = NextFreeNumber(used);
  line.cells[boardcell::kLineNumber] = std::to_string(line.groupNumber);
  board->lines.push_back(std::move(line));
  const int index = static_cast<int>(board->lines.size()) - 1;
  FillDefaults(index);
  SelectDevices(index, -1);
  return index;
}

void CBoardGroups::DeleteGroup(int index) {
  CBoardRecord* board = Board();
  if (!board || index < 0 || index >= static_cast<int>(board->lines.size())) return;
  CBoardLine& line = board->lines[static_cast<std::size_t>(index)];
  // The consumers stay in the drawing; only the link and the group's membership go.
  if (line.consumerGroup != 0 && dt::ExistObj(line.consumerGroup)) {
    DeleteBoardLink(line.consumerGroup);
    dt::ClearGroup(line.consumerGroup);
  }
  if (board->lines.size() == 1) {
    // The last line: the board starts again with one empty line.
    board->firstDefault.type.clear();
    board->secondDefault.type.clear();
    // A kind in use goes back to one line and an unused one stays at 0: counts 3 and 0 become 1
    // and 0.
    if (board->firstCount != 0) board->firstCount = 1;
    if (board->secondCount != 0) board->secondCount = 1;
    board->lines = NewBoardLines(1, {}, 0, {});
    board->lines[0].keepType = 0;
    FillDefaults(0);
  } else {
    board->lines.erase(board->lines.begin() + index);
  }
  // Lines after the deleted one move up, so their links need new positions: of four lines with the
  // second deleted, the old third and fourth become 2 and 3.
  Relink();
}

bool CBoardGroups::MoveGroup(int index, int step) {
  std::vector<CBoardLine>& lines = Lines();
  const int other = index + step;
  if (index < 0 || other < 0 || index >= static_cast<int>(lines.size()) || other >= static_cast<int>(lines.size()))
    return false;
  // The whole line moves with its number and consumer group; only its position changes, which
  // Relink then writes.
  std::swap(lines[static_cast<std::size_t>(index)], lines[static_cast<std::size_t>(other)]);
  Relink();
  return true;
}

std::string CBoardGroups::BreakerQuestion(const CBoardLine& line) const {
  return appbase::LoadLibString(kTextBreakerUsed) + "\n" + appbase::LoadLibString(kTextBreakerSetting) + " " +
         line.cells[boardcell::kTripCurrent] + "A " + appbase::LoadLibString(kTextCannotBe) + "\n" +
         appbase::LoadLibString(kTextForGroup) + "\n" + appbase::LoadLibString(kTextReplaceBreaker);
}

bool CBoardGroups::RecalculateLine(int index, double demandFactor, int mode, bool mayRefuse) {
  std::vector<CBoardLine>& lines = Lines();
  if (index < 0 || index >= static_cast<int>(lines.size())) return false;
  CBoardLine& line = lines[static_cast<std::size_t>(index)];
  const CBoardRecord* board = Board();
  // The cooling factor counts only when the board has cooling switched on and the factor is
  // positive; otherwise 1.0 leaves it without effect.
  const double cooling = board && board->cooling && board->coolingFactor > 0 ? board->coolingFactor : 1.0;
  const CLineLoad load = LineLoad(line, demandFactor, cooling);
  std::function<bool()> question;
  // Only mode 1 lets the person be asked, and with no ask handler the answer is no. In other modes
  // the check gets an empty question.
  if (mode == 1) question = [&] { return ask ? ask(BreakerQuestion(line)) : false; };
  const int verdict = CheckBreakerForCurrent(line, load.current, question);
  // Refusal comes before the cells are written, so they keep the old load. A line with keepType
  // other than 0 is not refused: it goes on and has its devices chosen again.
  if (mayRefuse && verdict == kBreakerDeclined && line.keepType == 0) return false;
  line.cells[boardcell::kPower] = FormatLoad(load.power);
  line.cells[boardcell::kCurrent] = FormatLoad(load.current);
  if (verdict == kBreakerDeclined || verdict == kBreakerReplace) SelectDevices(index, -1);
  return true;
}

// The new sums are put in first because the recalculation reads them from the line; a refusal puts
// the old pair back, so sums and cells still agree.
bool CBoardGroups::SetLineLoad(int index, double power, double current, int mode) {
  std::vector<CBoardLine>& lines = Lines();
  if (index < 0 || index >= static_cast<int>(lines.size())) return false;
  CBoardLine& line = lines[static_cast<std::size_t>(index)];
  const double oldPower = line.powerSum, oldCurrent = line.currentSum;
  line.powerSum = power;
  line.currentSum = current;
  if (RecalculateLine(index, CompReal(line.cells[boardcell::kDemandFactor]), mode, true)) return true;
  line.powerSum = oldPower;
  line.currentSum = oldCurrent;
  return false;
}

int CBoardGroups::CheckCurrentSum(int index, double currentSum, int mode) {
  std::vector<CBoardLine>& lines = Lines();
  if (index < 0 || index >= static_cast<int>(lines.size())) return kBreakerFits;
  CBoardLine& line = lines[static_cast<std::size_t>(index)];
  const CBoardRecord* board = Board();
  const double cooling = board && board->cooling && board->coolingFactor > 0 ? board->coolingFactor : 1.0;
  // The sum is tried on a copy, so the line keeps its sums and shown load whatever the verdict.
  CBoardLine probe = line;
  probe.currentSum = currentSum;
  const double current = LineLoad(probe, CompReal(line.cells[boardcell::kDemandFactor]), cooling).current;
  std::function<bool()> question;
  if (mode == 1) question = [&] { return ask ? ask(BreakerQuestion(line)) : false; };
  return CheckBreakerForCurrent(line, current, question);
}

bool CBoardGroups::SetDemandFactor(int index, const std::string& text) {
  std::vector<CBoardLine>& lines = Lines();
  if (index < 0 || index >= static_cast<int>(lines.size())) return false;
  // The factor is passed as a number while the cell still holds the old text; the cell changes
  // only after the load is accepted.
  if (!RecalculateLine(index, CompReal(text), 1, true)) return false;
  lines[static_cast<std::size_t>(index)].cells[boardcell::kDemandFactor] = text;
  return true;
}

bool CBoardGroups::ApplyCooling(double factor) {
  CBoardRecord* board = Board();
  if (!board) return false;
  board->coolingFactor = factor;
  for (int i = 0; i < static_cast<int>(board->lines.size()); ++i) {
    const CBoardLine& line = board->lines[static_cast<std::size_t>(i)];
    // A line without a living consumer group keeps the load it shows.
    if (line.consumerGroup != 0 && dt::ExistObj(line.consumerGroup))
      RecalculateLine(i, CompReal(line.cells[boardcell::kDemandFactor]), 0, false);
  }
  return true;
}

// Kind -1 chooses both breaker and RCD, 1 the breaker alone, and any other value the RCD alone.
void CBoardGroups::SelectDevices(int index, int kind) {
  CBoardRecord* board = Board();
  if (!board || index < 0 || index >= static_cast<int>(board->lines.size())) return;
  CBoardLine& line = board->lines[static_cast<std::size_t>(index)];
  if ((kind == -1 || kind == 1) && CompHas(line.cells[boardcell::kHasBreaker])) {
    const CBreakerChoice choice = SelectBreaker(line, devices.breakers);
    if (choice.chosen) {
      // Lines below firstCount belong to the first kind and the rest to the second; the trip
      // current chosen here becomes what FillDefaults offers later lines of that kind.
      CBreakerEntry& kindDefault = index < board->firstCount ? board->firstDefault : board->secondDefault;
      kindDefault.tripCurrent = choice.choice.tripCurrent;
    }
  }
  if (kind == 1) return;
  // Leakage currents: the first device's, or the line's own when a device has it.
  std::string leakage;
  // With devices of 30, 100 and 30 a line at 100 keeps 100, while a line at 300 gets 30, the
  // first. An empty device list clears the cell.
  for (const CRcdEntry& rcd : devices.rcds) {
    if (leakage.empty() ||
        std::fabs(CompReal(rcd.leakage) - CompReal(line.cells[boardcell::kLeakage])) < 0.0001)
      leakage = rcd.leakage;
  }
  line.cells[boardcell::kLeakage] = leakage;
  // Read after the breaker step, so the RCD is matched to the trip current the line has now.
  const double trip = CompReal(line.cells[boardcell::kTripCurrent]);
  std::string chosen;
  bool first = true;
  for (const CRcdEntry& rcd : devices.rcds) {
    // The rated current must be above the trip current, not equal to it: at 16, a device of 16 is
    // passed over and one of 25 fits.
    if (rcd.ratedCurrent <= trip || std::fabs(CompReal(rcd.leakage) - CompReal(leakage)) >= 0.00001) continue;
    // The first fitting device is taken, and a later one replaces it only if it is the type the
    // line already has. If none fits, the type cell is cleared.
    if (first || rcd.type == line.cells[boardcell::kRcdType]) chosen = rcd.type;
    first = false;
  }
  line.cells[boardcell::kRcdType] = chosen;
}

std::array<std::string, 3> CBoardGroups::PhaseLoads() const {
  std::array<double, 3> sums{0, 0, 0};
  if (current_ >= 0 && current_ < static_cast<int>(boards_.size())) {
    for (const CBoardLine& line : boards_[static_cast<std::size_t>(current_)].lines) {
      const auto it = std::find(menus.phases.begin(), menus.phases.end(), line.cells[boardcell::kPhase]);
      // A phase that is not in the menu counts towards the first sum; one beyond the third menu
      // item is left out.
      const std::size_t at = it == menus.phases.end() ? 0 : static_cast<std::size_t>(it - menus.phases.begin());
      if (at < 3) sums[at] += CompReal(line.cells[boardcell::kPower]);
    }
  }
  return {FormatLoad(sums[0]), FormatLoad(sums[1]), FormatLoad(sums[2])};
}

int CBoardGroups::FreeModules() const {
  if (current_ < 0 || current_ >= static_cast<int>(boards_.size())) return 0;
  const CBoardRecord& board = boards_[static_cast<std::size_t>(current_)];
  // Each line takes one module: 12 modules with 9 lines leave 3, and with 14 lines the result is 0
  // instead of -2.
  return std::max(0, board.modules - static_cast<int>(board.lines.size()));
}

// Writes the line number and the position counted from 1 into each living consumer group's link;
// it has to follow every change in the order of lines.
void CBoardGroups::Relink() {
  CBoardRecord* board = Board();
  if (!board) return;
  for (std::size_t i = 0; i < board->lines.size(); ++i) {
    const CBoardLine& line = board->lines[i];
    if (line.consumerGroup != 0 && dt::ExistObj(line.consumerGroup))
      WriteBoardLink(line.consumerGroup, *board, std::atoi(line.cells[boardcell::kLineNumber].c_str()),
                     static_cast<int>(i) + 1);
  }
}

}  // namespace dadezuvo
