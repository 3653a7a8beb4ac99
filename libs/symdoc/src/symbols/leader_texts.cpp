/*
 * Draws leader texts through the host, finds and counts them inside a macro, and works out which
 * way a leader's shelf points. Without a bound host or document the calls answer with 0, or -1 for
 * the count, instead of failing. ShelfDirectionOf and ShelfAngleInFrame share the direction codes
 * 1 right, 2 up, 3 down and -1 left.
 */
#include "symbols/leader_texts.h"

#include <cmath>

#include "binding/host_binding.h"
#include "hostapi/automation.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;

}  // namespace

dt::reference DrawLeaderText(Vec2 start, Vec2 end, int tip, int shelfDirection, const std::string& above,
                             const std::string& below, int extraFlags) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto leader = host ? host->NewParamStruct(param::kLeaderText) : nullptr;
  if (!doc || !leader) return 0;
  leader->Init();
  leader->SetProperty(7, std::int32_t{above.empty() ? 0 : 1});
  leader->SetProperty(8, std::int32_t{below.empty() ? 0 : 1});
  // A negative value leaves properties 9 and 10 as Init set them.
  if (extraFlags >= 0) {
    leader->SetProperty(9, std::int32_t{extraFlags});
    leader->SetProperty(10, std::int32_t{extraFlags});
  }
  leader->SetProperty(1, start.x);
  leader->SetProperty(2, start.y);
  leader->SetProperty(11, end.x);
  leader->SetProperty(12, end.y);
  leader->SetProperty(13, above);
  leader->SetProperty(14, below);
  leader->SetProperty(3, std::int32_t{tip});
  leader->SetProperty(4, std::int32_t{shelfDirection});
  return doc->DrawLeaderText(*leader);
}

int CountLeaderTexts(dt::reference macro) {
  auto& host = appbase::GetDraftonObject();
  const auto it = host ? host->NewIterator() : nullptr;
  // -1 means that the count could not be made, which a caller can tell from a macro with no leader
  // texts.
  if (!it || !it->Prepare(dt::automation::kLeaderTextObjectType, macro)) return -1;
  int count = 0;
  for (dt::reference r = it->Step("F"); r != 0; r = it->Step("N")) ++count;
  return count;
}

dt::reference FirstLeaderText(dt::reference macro) {
  auto& host = appbase::GetDraftonObject();
  const auto it = host ? host->NewIterator() : nullptr;
  if (!it || !it->Prepare(dt::automation::kLeaderTextObjectType, macro)) return 0;
  return it->Step("F");
}

double ShelfLength(dt::reference leader) {
  auto& doc = appbase::GetDocument2D();
  double a = 0, b = 0;
  return doc && leader != 0 ? doc->LeaderShelfLength(leader, a, b) : 0;
}

// The larger of sine and cosine decides the axis and its sign the direction. For (1, 2) the sine
// 0.89 exceeds the cosine 0.45, so the answer is 2; for (-1, -2) it is 3.
int ShelfDirectionOf(Vec2 v) {
  const double a = AngleOf(v), s = std::sin(a), c = std::cos(a);
  if (s >= 0 && c >= 0) return s > c ? 2 : 1;
  if (s >= 0) return s > -c ? 2 : -1;
  if (c <= 0) return -s > -c ? 3 : -1;
  return c < -s ? 3 : 1;
}

// The frame's own angle is taken off the direction's angle: up in a frame turned by a quarter is
// 0.
double ShelfAngleInFrame(int shelfDirection, double angle) {
  switch (shelfDirection) {
    case 1: return -angle;
    case 2: return M_PI / 2 - angle;
    case 3: return -M_PI / 2 - angle;
    case -1: return M_PI - angle;
    default: return 0;
  }
}

}  // namespace symdoc
