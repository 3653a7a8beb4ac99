#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dadezuvo/boards/board_records.h"
#include "dadezuvo/boards/breaker_catalog.h"
#include "dadezuvo/boards/connection_loads.h"

namespace dadezuvo {

// The menus of the host's menu file the board dialog lists from.
inline constexpr int kMenuGroupNames = 57;  // "name/limit"
inline constexpr int kMenuPhases = 59;
inline constexpr int kMenuBoardKinds = 60;  // "caption|kind text"
inline constexpr int kMenuDemandFactors = 65;

struct CBoardMenus {
  std::vector<std::string> names;
  std::vector<int> limits;
  std::vector<std::string> phases;
  std::vector<std::string> factors;
  std::vector<std::string> kindNames, kindTexts;

  void OnMenuItem(int menu, const std::string& caption, const std::string& hint);
  // The consumer limit of a load-group name; `fallback` for a name not listed.
  int LimitOf(const std::string& name, int fallback) const;
  std::string DefaultFactor() const { return factors.empty() ? "" : factors.back(); }
};

// Reads menus 57, 59, 60 and 65; false (menus empty) without the file.
bool ReadBoardMenus(const std::string& path, CBoardMenus& menus);

// The board composition's data: the boards of the chosen kind, the lines of the current board and what
// the groups grid does to them. Rows are lines: row n of the grid is line n - 1.
class CBoardGroups {
 public:
  // The breaker question of a design current over the trip current; yes replaces the breaker.
  using Ask = std::function<bool(const std::string& text)>;

  CBoardMenus menus;
  CProtectiveDevices devices;
  double voltage = 220;
  // The settings' luminaire type id: luminaire records give their power in W.
  std::string lampTypeId;
  Ask ask;
  // An object's catalogue values (the consumers of a group, the boards).
  BoardValuesReader read = ReadCatalogueValues;

  void LoadKind(const std::string& kindText);
  std::vector<CBoardRecord>& Boards() { return boards_; }
  int CurrentIndex() const { return current_; }
  CBoardRecord* Board();
  std::vector<CBoardLine>& Lines();

  // Shows a board: its empty cells get their defaults, each line its consumer group, load and devices.
  void ShowBoard(int index, bool storeFirst);
  // Writes the current board into its attributes.
  void Store();

  int AddGroup();
  void DeleteGroup(int line);
  bool MoveGroup(int line, int step);
  bool SetDemandFactor(int line, const std::string& text);
  // Mode 1 may ask the breaker question; may-refuse keeps a line whose automatic breaker the user kept.
  bool RecalculateLine(int line, double demandFactor, int mode, bool mayRefuse);
  bool SetLineLoad(int line, double power, double current, int mode);
  // The breaker's verdict on the line with another current sum (mode 1 may ask); the line keeps its load.
  int CheckCurrentSum(int line, double currentSum, int mode);
  bool ApplyCooling(double factor);
  // Kinds: -1 both devices, 1 the breaker, 2/3 the residual-current device.
  void SelectDevices(int line, int kind);
  // The sums of the objects in a line's consumer group.
  CGroupSums GroupSums(dt::reference group) const;
  void FindConsumerGroup(CBoardLine& line);

  std::array<std::string, 3> PhaseLoads() const;
  int FreeModules() const;
  void Relink();

 private:
  void FillDefaults(int line);
  std::string BreakerQuestion(const CBoardLine& line) const;

  std::vector<CBoardRecord> boards_;
  int current_ = -1;
  std::vector<CBoardLine> none_;
};

}  // namespace dadezuvo
