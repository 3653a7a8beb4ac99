/*
 * Keeps one table of the row shapes of the request kinds and answers size, end-filter and
 * soundness questions from it. MakeMark copies a raw row into a zero-filled buffer, cut to the
 * table's size; RequestIsSound reads that buffer at the table's offsets.
 */
#include "girdex/holes/requests.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace girdex {
namespace {

struct RowLayout {
  int size;
  bool endFiltered;
  std::initializer_list<int> reals;   // f32 fields read
  std::initializer_list<int> counts;  // i32 hole counts read
};

// Entries are found by position, so their order is the kind's number: kind 3 takes kLayouts[2].
// Null for a kind outside the range.
const RowLayout* LayoutOf(int kind) {
  static const RowLayout kLayouts[] = {
      {16, false, {8, 12}, {}},                        // 1
      {20, true, {12, 16}, {}},                        // 2
      {48, true, {12, 20, 28, 32, 36, 40}, {16}},      // 3
      {36, true, {12, 20, 24, 28}, {16}},              // 4
      {24, false, {8, 12, 16}, {20}},                  // 5
      {20, true, {12, 16}, {}},                        // 6
      {16, false, {8, 12}, {}},                        // 7
      {24, false, {8, 12, 16, 20}, {}},                // 8
      {24, true, {12, 16}, {}},                        // 9
      {48, true, {12, 20, 28, 32, 36, 40}, {16}},      // 10
      {48, true, {12, 20, 28, 32, 36, 40}, {16}},      // 11
      {48, true, {12, 20, 28, 32, 36, 40}, {16}},      // 12
      {44, false, {8, 24, 28, 32, 36}, {12}},          // 13
      {20, false, {12, 16}, {}},                       // 14
      {20, false, {12, 16}, {}},                       // 15
      {28, false, {12, 16, 20, 24}, {}},               // 16
  };
  if (kind < kRequestKindFirst || kind > kRequestKindLast) return nullptr;
  return &kLayouts[kind - 1];
}

}  // namespace

int RequestRowSize(int kind) {
  const RowLayout* l = LayoutOf(kind);
  return l ? l->size : 0;
}

bool RequestEndFiltered(int kind) {
  const RowLayout* l = LayoutOf(kind);
  return l && l->endFiltered;
}

bool RequestIsSound(const AttrMark& mark) {
  const RowLayout* l = LayoutOf(mark.kind);
  if (!l || !std::isfinite(mark.lineOffset)) return false;
  for (int at : l->reals)
    if (!std::isfinite(mark.F(at))) return false;
  for (int at : l->counts) {
    const std::int32_t n = mark.I(at);
    // Both bounds pass: 0 and 20 are sound, -1 and 21 are not.
    if (n < 0 || n > kRequestHolesMax) return false;
  }
  return true;
}

AttrMark MakeMark(int kind, float lineOffset, const void* row, int size) {
  AttrMark m;
  m.kind = static_cast<std::int16_t>(kind);
  m.lineOffset = lineOffset;
  // For kind 1, 60 bytes given copy 16 and 10 copy 10; an unknown kind or negative size copies
  // none.
  const int n = std::clamp(std::min(size, RequestRowSize(kind)), 0, kRequestRowMax);
  if (row && n > 0) std::memcpy(m.row, row, static_cast<std::size_t>(n));
  return m;
}

}  // namespace girdex
