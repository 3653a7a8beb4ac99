/*
 * Builds a host leader structure field by field, has the callback supply its text and hands the
 * result to the 2D document for drawing. All four structures must exist before the first one is
 * filled. The line and item structures serve only the callback, while the point carries the end of
 * the one branch into the leader's array.
 */
#include "symdoc/base/leader_block.h"

#include "appbase/binding/host_binding.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;

constexpr int kLeaderMark = 1, kLeaderOriginX = 2, kLeaderOriginY = 3, kLeaderMode = 4, kLeaderDirX = 5,
              kLeaderDirY = 6;
constexpr std::int32_t kLeaderMarkValue = 0xFFFF;
constexpr int kLineKind = 1;
constexpr std::int32_t kLineKindValue = 5;
constexpr int kPointX = 1, kPointY = 2;

}  // namespace

std::int32_t DrawLeaderBlock(IDrawLeader& callback, Vec2 origin, Vec2 branchEnd, std::int32_t value5,
                             std::int32_t value6, std::int16_t value4) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (!host || !doc) return 0;
  const auto leader = host->NewParamStruct(param::kLeaderBlock);
  const auto line = host->NewParamStruct(param::kLeaderLine);
  const auto item = host->NewParamStruct(param::kTextLineItem);
  const auto point = host->NewParamStruct(param::kPoint);
  if (!leader || !line || !item || !point) return 0;
  leader->Init();
  line->Init();
  line->SetProperty(kLineKind, kLineKindValue);
  leader->SetProperty(kLeaderMark, kLeaderMarkValue);
  callback.FillLeaderTexts(*leader, *line, *item);
  const auto branches = leader->Array(param::kLeaderBlockBranches);
  // The callback has already run when this exit is taken, but nothing has been drawn yet.
  if (!branches) return 0;
  point->SetProperty(kPointX, branchEnd.x);
  point->SetProperty(kPointY, branchEnd.y);
  branches->Add(-1, *point);
  leader->SetProperty(kLeaderOriginX, origin.x);
  leader->SetProperty(kLeaderOriginY, origin.y);
  leader->SetProperty(kLeaderDirX, value5);
  leader->SetProperty(kLeaderDirY, value6);
  // The 16-bit value is widened so that the property gets the same 32-bit type as the two
  // directions above.
  leader->SetProperty(kLeaderMode, std::int32_t{value4});
  return static_cast<std::int32_t>(doc->DrawLeaderBlock(*leader));
}

}  // namespace symdoc
