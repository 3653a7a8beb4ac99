#pragma once

#include <cstdint>
#include <string_view>

namespace qvb::detail {

// Between over a text of whole characters (code points, or the bytes of a single-byte code
// page). Positions are 1-based. The token is a view into `t`.
template <typename Ch>
std::basic_string_view<Ch> BetweenUnits(std::basic_string_view<Ch> t, std::int32_t& start,
                                        std::basic_string_view<Ch> left,
                                        std::basic_string_view<Ch> right, std::int32_t& cursor) {
  using View = std::basic_string_view<Ch>;
  const auto n = static_cast<std::int64_t>(t.size());
  // First position of `what` at or after `from` (1-based), 0 when there is none.
  auto find = [&](View what, std::int64_t from) -> std::int32_t {
    if (from < 1 || from > n) return 0;
    const auto p = t.find(what, static_cast<std::size_t>(from - 1));
    return p == View::npos ? 0 : static_cast<std::int32_t>(p + 1);
  };
  auto beginsWith = [&](std::int64_t at, View what) {
    return at >= 1 && at <= n && t.substr(static_cast<std::size_t>(at - 1)).starts_with(what);
  };
  auto from = [&](std::int64_t s, std::int64_t count) -> View {
    if (s < 1 || s > n || count <= 0) return {};
    return t.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(count));
  };

  std::int64_t s = start;
  if (s == 0) {
    s = 1;
    while (s <= n && t[static_cast<std::size_t>(s - 1)] == Ch(' ')) ++s;
    const std::int32_t p = find(right, s);
    start = static_cast<std::int32_t>(s);
    cursor = p;
    return p == 0 ? View{} : from(s, p - s);
  }

  if (s < 0) s = 1;
  if (s > n) {
    start = static_cast<std::int32_t>(s);
    cursor = static_cast<std::int32_t>(s);
    return {};
  }
  if (left.empty() || right.empty()) {
    start = static_cast<std::int32_t>(s);
    return {};
  }
  for (int k = 0; !beginsWith(s, left);) {
    ++s;
    ++k;
    if (s >= n || k > 1000) {
      start = static_cast<std::int32_t>(s);
      return {};
    }
  }
  s += static_cast<std::int64_t>(left.size());
  while (beginsWith(s, left)) s += static_cast<std::int64_t>(left.size());
  const std::int32_t p = find(right, s);
  start = static_cast<std::int32_t>(s);
  cursor = p;
  if (p != 0) return from(s, p - s);
  return s > n ? View{} : t.substr(static_cast<std::size_t>(s - 1));
}

}  // namespace qvb::detail
