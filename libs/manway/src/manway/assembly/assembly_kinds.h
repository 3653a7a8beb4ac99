#pragma once

#include <cstddef>
#include <string>

// The assembly kinds: command, selection table, root part and title; and the part table of a kind
// and variant.

namespace manway {

struct AssemblyKind {
  int kind;
  int command;
  const char* table;
  int columns;
  int root;           // the root part of variant 1
  int rootOtherwise;  // the root part of the other variants (0: the same)
  int rootAttach;
  const char* title;
};

// What the lifting devices' part tables (kinds 10-12) hold. A row is keyed by pressure, diameter and
// the shell thickness, the same keys as the row of the bracket it carries; the places are measured
// along the bracket's arm from the axis of its bar.
namespace device_columns {
constexpr std::size_t kThickness = 2;
constexpr std::size_t kBar = 3;         // the bracket's bar, for checking the row (not read)
constexpr std::size_t kArmPlace = 4;    // the bracket's Length: where the bushes meet (less 5), or the clamp's axis
constexpr std::size_t kStack = 5;       // length of what is threaded on the arm (handed on, not read)
constexpr std::size_t kClampHalf = 6;   // kind 12: from the clamp's axis to the washer and to the bush
}  // namespace device_columns

// The kind 1-12; none for another.
const AssemblyKind* KindOf(int kind);
// The root part for the variant.
int RootOf(const AssemblyKind& kind, int variant);
// The part table of the kind and variant; false for none.
bool AssemblyPartTable(int kind, int variant, std::string& file, int& columns);

}  // namespace manway
