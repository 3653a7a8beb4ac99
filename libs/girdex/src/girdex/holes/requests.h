#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// The hole, cut-out and end requests joints write on the marking lines of their members: one
// attribute each, keys (1000, 1, kind), a row of the kind's size that starts with the joint's id.
namespace girdex {

inline constexpr int kRequestKey1 = 1000;
inline constexpr int kRequestKey2 = 1;
inline constexpr int kRequestRowMax = 48;
inline constexpr int kRequestKindFirst = 1;
inline constexpr int kRequestKindLast = 16;
// The most holes any joint dialog offers in one request.
inline constexpr int kRequestHolesMax = 20;

// A request as a member holds it: its kind, the offset of the line it came from (0: the marking line)
// and the row as read.
struct AttrMark {
  std::int16_t kind = 0;
  float lineOffset = 0;
  std::uint8_t row[kRequestRowMax] = {};

  float F(int at) const { return Read<float>(at); }
  std::int32_t I(int at) const { return Read<std::int32_t>(at); }
  double JointId() const { return Read<double>(0); }

  template <typename T>
  T Read(int at) const {
    T v{};
    std::memcpy(&v, row + at, sizeof v);
    return v;
  }
};

// The row size of a kind; 0 for a kind outside 1..16.
int RequestRowSize(int kind);
// Whether a kind is taken only in the pass of the member end its row names (row 8).
bool RequestEndFiltered(int kind);
// Whether a request can be laid out: every number it carries is finite and its hole count lies in
// 0..kRequestHolesMax. Rows are outside input; a request that fails is skipped.
bool RequestIsSound(const AttrMark& mark);
// A request from its raw row (at most the kind's size is taken, the rest stays 0).
AttrMark MakeMark(int kind, float lineOffset, const void* row, int size);

}  // namespace girdex
