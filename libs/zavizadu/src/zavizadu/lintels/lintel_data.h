#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zavizadu {

// One lintel of a schedule group, as chosen from the object catalogue.
struct CLintel {
  std::int32_t position = 0;  // the schedule position it belongs to; 0 until assigned
  std::string code;           // the catalogue object's item 11: "КЖ#007#..."
  std::string mark;           // item 8
  std::string path;           // its library file, in key form
  std::int32_t width = 0;     // item 6, mm
  std::int32_t height = 0;    // item 7, mm
  double level = 0;           // the bottom's level the chooser gave
};

// A group of lintels over one kind of opening.
struct CLintelGroup {
  static constexpr std::int32_t kDefaultThickness = 510;

  std::string mark = "Пр-";
  std::int32_t thickness = kDefaultThickness;
  std::int32_t offsetFirst = 1;    // the first lintel stands lower, by half its height
  std::int32_t specification = 1;  // the drawn lintels get specification objects
  std::vector<CLintel> lintels;
};

// One specification row a position's catalogue file prescribes (its columns expanded).
struct CLintelSpecRow {
  std::string library;
  std::int32_t number = 0;
  std::int32_t firstPart = 0;
  std::int32_t secondPart = 0;
  std::vector<std::pair<std::int32_t, std::string>> columns;
};

// The lintels of one catalogue object share a position.
struct CLintelPosition {
  std::int32_t number = 0;
  std::string code, mark, path;
  std::string itemTexts;  // every catalogue item's text followed by "|"
  std::vector<CLintelSpecRow> rows;
};

// The gap between two neighbouring lintels, mm.
inline constexpr std::int32_t kLintelGap = 10;
// How much wider than the wall a group's lintels may stand together, mm.
inline constexpr std::int32_t kLintelWallAllowance = 100;
// The smallest wall thickness the thickness box offers.
inline constexpr std::int32_t kLintelMinThickness = 10;

// The widths of the lintels plus the gaps between them; 0 for none.
std::int32_t OccupiedWidth(const CLintelGroup& group);
// Whether a lintel of that width may join the group: its width and what the group occupies stay below
// the wall plus the allowance (the gap before the new one is not counted).
bool FitsWall(const CLintelGroup& group, std::int32_t width);
// The smallest thickness the group's lintels allow: what they occupy less the allowance, at least 10.
std::int32_t MinimumThickness(const CLintelGroup& group);
// Whether the group may take that thickness (what it occupies does not exceed it plus the allowance).
bool ThicknessAllowed(const CLintelGroup& group, std::int32_t thickness);
// "<prefix><n>" with the smallest n from 1 that no group's mark has.
std::string NextGroupMark(const std::vector<CLintelGroup>& groups, const std::string& prefix);
// Swaps lintel i with lintel i + step; false (nothing changed) when either lies outside the group.
bool SwapLintels(CLintelGroup& group, int index, int step);
// Whether a catalogue code names a lintel: its "#"-fields 0 and 1 are "КЖ" and "007".
bool IsLintelCode(const std::string& code);
// Field n of a text split at a separator; empty past the last one.
std::string LintelField(const std::string& text, int n, char separator);

// The groups and positions of one schedule while it is composed, drawn or stored.
struct CLintelSchedule {
  std::vector<CLintelGroup> groups;
  std::vector<CLintelPosition> positions;

  // The position with the lintel's code and path (path lower-cased in place first); without one and with
  // `add` a new one numbered after the highest. The lintel takes the number found or made; null when none.
  CLintelPosition* FindOrAddPosition(CLintel& lintel, bool add);
  // The position of the lintel's number; its number, code, mark and path are copied into the lintel.
  CLintelPosition* FindPositionByNumber(CLintel& lintel);
  // The groups that hold lintels; the empty ones are dropped.
  void RemoveEmptyGroups();
};

}  // namespace zavizadu
