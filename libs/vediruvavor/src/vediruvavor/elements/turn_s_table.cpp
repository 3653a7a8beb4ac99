/*
 * Reads S-bend rows from a list file and fits a block to them, either by section, execution and
 * offset or by an offset and length measured with the cursor. FitTurnSRow filters the loaded table
 * into fit.candidates, and MeasureTurnS works on such a list without going back to the table. When
 * either applies a row, SetRow copies the row's code and catalogue values into the block.
 */
#include "vediruvavor/elements/turn_s_table.h"
#include "vediruvavor/elements/text_rows.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "hostapi/tables.h"

namespace vent {
namespace {

constexpr double kRangeMargin = 0.1;
constexpr double kSquare = 0.1;
constexpr double kMassPresent = 0.0001;
constexpr int kSecondExecutionFrom = 180;

// Isp may fill its ten characters without a terminating zero, so strnlen bounds the copy; text
// that is not a number counts as execution 0.
int Execution(const CSHturnS& row) { return std::atoi(std::string(row.Isp, strnlen(row.Isp, sizeof row.Isp)).c_str()); }

// The range is widened by 0.1 at both ends: 100..200 holds 200.05 but not 200.2.
bool Holds(const CSHturnS& row, double s) { return row.dR < s + kRangeMargin && s < row.dR2 + kRangeMargin; }

void SetRow(CElemData& block, const CSHturnS& row) {
  block.rowCode = static_cast<std::int16_t>(std::atoi(std::string(row.Mk, strnlen(row.Mk, sizeof row.Mk)).c_str()));
  block.rowT = static_cast<float>(row.t);
  block.rowM = static_cast<float>(row.m);
  block.rowP = static_cast<float>(row.p);
  block.hasRowMass = row.m > kMassPresent ? 1 : 0;
}

// The nearest value among the candidates by `value` of each: a later one within 0.1 of the best wins.
template <class Value>
const CSHturnS* Nearest(const std::vector<const CSHturnS*>& rows, double wanted, Value value) {
  const CSHturnS* chosen = nullptr;
  double best = -1;
  for (const CSHturnS* r : rows) {
    if (best < kRangeMargin) best = std::fabs(wanted - value(*r));
    if (std::fabs(wanted - value(*r)) < best + kRangeMargin) {
      chosen = r;
      best = std::fabs(wanted - value(*r));
    }
  }
  return chosen;
}

}  // namespace

bool LoadTurnSTable(const std::string& listFile, std::vector<CSHturnS>& rows) {
  // Cleared before the file is opened, so a failed read leaves the caller with no rows rather than
  // the old ones.
  rows.clear();
  return ReadTextRows<CSHturnS>(
      listFile, "2 3 4 5 6 7 8 9 10 11",
      [] {
        // The declarations must follow CSHturnS field by field, because each record is read as raw
        // bytes: five doubles, two texts of 10 and three doubles make its 84 bytes.
        for (const char* n : {"s", "h", "dR", "dR2", "dL"}) dt::RDouble(n);
        dt::RChar("Isp", 10);
        dt::RChar("Mk", 10);
        for (const char* n : {"t", "m", "p"}) dt::RDouble(n);
      },
      [&rows](const CSHturnS& r) { rows.push_back(r); });
}

const CSHturnS* ChooseNearestOffsetRow(const std::vector<CSHturnS>& candidates, double& s, bool writeBack) {
  const CSHturnS* chosen = nullptr;
  double best = -1, offset = s;
  for (const CSHturnS& c : candidates) {
    for (const double bound : {c.dR, c.dR2}) {
      if (best < kRangeMargin) best = std::fabs(s - bound);
      if (std::fabs(s - bound) < best + kRangeMargin) {
        chosen = &c;
        best = std::fabs(s - bound);
        offset = bound;
      }
    }
  }
  if (writeBack && chosen) s = offset;
  return chosen;
}

int FitTurnSRow(const std::vector<CSHturnS>& table, CElemData& block, float tolerance, int mode, TurnSFit& fit) {
  if (table.empty()) return 0;
  NormalizeSection(block, block.conn1);
  NormalizeSection(block, block.conn2);
  const bool turned = block.orientation == 1;
  const double a1 = turned ? block.conn1.height : block.conn1.width;
  const double b1 = turned ? block.conn1.width : block.conn1.height;
  // Variant 180 still asks for execution 0, 181 for execution 1.
  const int wanted = block.variant > kSecondExecutionFrom ? 1 : 0;
  const bool collecting = mode == TurnSFit::kCollect;
  fit.candidates.clear();
  bool otherExists = false;
  // An index and not a pointer, since a later push_back may move the candidates.
  int exact = -1;
  for (const CSHturnS& row : table) {
    const bool size = std::fabs(row.s - a1) < tolerance && std::fabs(row.h - b1) < tolerance;
    if (size && Execution(row) != wanted) otherExists = true;
    if (!collecting) {
      // Stopping at the first candidate once the other execution showed up would hide this
      // execution's later offset ranges and move an offset that one of them holds.
      if (exact >= 0 && otherExists) break;
      // With a holding row found, the scan goes on only to learn whether the other execution
      // exists.
      if (exact >= 0) continue;
    }
    // For a square section (s and h less than 0.1 apart) the rows of both executions are
    // candidates; otherwise the execution has to match.
    if (!size || (Execution(row) != wanted && std::fabs(row.s - row.h) >= kSquare)) continue;
    fit.candidates.push_back(row);
    if (exact < 0 && Holds(row, block.dimension2)) {
      exact = static_cast<int>(fit.candidates.size()) - 1;
      if (!collecting) fit.listComplete = false;
    }
  }
  fit.bothExecutions = !fit.candidates.empty() && otherExists;
  // Collecting changes no offset, length or catalogue value and answers 1 even when no row
  // matched, so the caller has to look at the candidates.
  if (collecting) {
    fit.listComplete = true;
    return 1;
  }
  if (fit.candidates.empty()) return 0;
  double offset = block.dimension2;  // a packed field: moved through a copy
  const CSHturnS* row = exact >= 0 ? &fit.candidates[static_cast<std::size_t>(exact)]
                                   : ChooseNearestOffsetRow(fit.candidates, offset, true);
  block.dimension2 = offset;
  block.length = row->dL;
  // The row's sides go back in the block's orientation: a turned 200 x 400 block matches a row
  // with s 400, h 200 and is written as 200 x 400 again.
  const double width = turned ? row->h : row->s, height = turned ? row->s : row->h;
  block.conn1.width = block.conn2.width = width;
  block.conn1.height = block.conn2.height = height;
  SetRow(block, *row);
  return 1;
}

bool MeasureTurnS(const std::vector<CSHturnS>& candidates, double offset, double length, CElemData& block) {
  if (candidates.empty()) return false;
  bool held = false;
  for (const CSHturnS& c : candidates) held = held || Holds(c, offset);
  // An offset in a gap moves to a bound first: with ranges 100..200 and 300..400, 230 becomes 200,
  // and the first row then holds it.
  if (!held) ChooseNearestOffsetRow(candidates, offset, true);
  std::vector<const CSHturnS*> holding;
  for (const CSHturnS& c : candidates)
    if (Holds(c, offset)) holding.push_back(&c);
  const CSHturnS* row = Nearest(holding, length, [](const CSHturnS& r) { return r.dL; });
  // The block is written only below this point, so a false result leaves it unchanged.
  if (!row) return false;
  SetRow(block, *row);
  block.length = row->dL;
  block.dimension2 = offset;
  return true;
}

}  // namespace vent
