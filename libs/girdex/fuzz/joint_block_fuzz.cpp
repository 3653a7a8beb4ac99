// Stored joint blocks are outside input: reading, raising and judging them, and laying out the
// requests a sound one writes on its members, must never crash or loop without bound.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/holes/hole_layout.h"
#include "girdex/joints/butt/butt_block.h"
#include "girdex/joints/butt/butt_geometry.h"
#include "girdex/joints/butt/butt_mark.h"
#include "girdex/joints/cross/cross_block.h"
#include "girdex/joints/gusset/gusset_block.h"
#include "girdex/joints/gusset/gusset_geometry.h"
#include "girdex/joints/shoe/shoe_block.h"
#include "girdex/joints/simple/simple_block.h"
#include "girdex/joints/spider/spider_block.h"
#include "girdex/joints/spider/spider_geometry.h"
#include "girdex/joints/base/unit_block.h"
#include "girdex/members/profile_block.h"

namespace {

using girdex::FashionStruct;
using girdex::ProfileStruct;
using girdex::ShoeProfileStruct;
using girdex::SpiderStruct;

ProfileStruct Member() {
  // The configuration's default angle, 40x40x3 on a marking line of 1000.
  ProfileStruct b{};
  b.gost = 8509;
  b.height = 40, b.width = 40, b.thickness = 3, b.radius = 5;
  b.markOffset = 20;
  b.x2 = 1000;
  b.version = 3;
  return b;
}

void LayOut(int kind, const void* row, int size) {
  girdex::LineRequests line;
  line.requests.push_back(girdex::MakeMark(kind, 0, row, size));
  float length = 1000;
  const ProfileStruct member = Member();
  girdex::HoleLayout layout(member);
  layout.Layout(girdex::OrderMarks({line}, length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool butt = data[0] & 1;
  const bool spider = data[0] & 2;
  const bool cross = data[0] & 4;
  const bool shoe = data[0] & 8;
  const bool gusset = data[0] & 16;
  ++data;
  --size;
  // The contour joints: the block, then a member row as the joint reads it back from its member.
  if (shoe) {
    girdex::ShoeBlock block{};
    if (!girdex::ReadUnitBlock(data, size, block)) return 0;
    girdex::ShoeAfterLoad(block);
    girdex::ShoeBlockIsSound(block);
    if (size < sizeof block + sizeof(girdex::ShoeMemberRow)) return 0;
    girdex::ShoeMemberRow row{};
    std::memcpy(&row, data + sizeof block, sizeof row);
    ShoeProfileStruct record;
    record.Init();
    girdex::RecordFromEndRow(row, record);
    if (!girdex::ShoeRecordIsSound(record)) return 0;
    const girdex::ShoeMemberRow written = girdex::MemberEndRowOf(block.base.id, record);
    LayOut(girdex::kShoeMemberKind, &written, sizeof written);
    return 0;
  }
  if (gusset) {
    girdex::GussetBlock block{};
    if (!girdex::ReadUnitBlock(data, size, block)) return 0;
    girdex::GussetAfterLoad(block);
    girdex::GussetBlockIsSound(block, true);
    if (size < sizeof block + sizeof(girdex::GussetEndRow)) return 0;
    girdex::GussetEndRow row{};
    std::memcpy(&row, data + sizeof block, sizeof row);
    FashionStruct record;
    record.Init();
    girdex::RecordFromEndRow(row, record);
    if (!girdex::GussetRecordIsSound(record)) return 0;
    girdex::HoleZoneLength(record);
    const girdex::GussetEndRow end = girdex::MemberEndRowOf(block.base.id, record);
    LayOut(girdex::kGussetEndKind, &end, sizeof end);
    const girdex::GussetMiddleRow middle = girdex::GussetMiddleRowOf(block.base.id, record, 500);
    LayOut(girdex::kGussetMiddleKind, &middle, sizeof middle);
    return 0;
  }
  if (butt) {
    girdex::ButtBlock block{};
    if (!girdex::ReadButtBlock(data, size, block)) return 0;
    girdex::ButtAfterLoad(block);
    if (!girdex::ButtBlockIsSound(block)) return 0;
    girdex::ComputeButtGeometry(block.base, block.joint, Member());
    const float shift[2] = {0, 0};
    for (int member = 1; member <= 2; ++member) {
      const girdex::ButtMark mark = girdex::MakeButtMark(block, member, member, shift);
      LayOut(girdex::kButtMarkKind, &mark, sizeof mark);
    }
    return 0;
  }
  if (cross) {
    girdex::CrossBlock block{};
    if (!girdex::ReadUnitBlock(data, size, block)) return 0;
    girdex::CrossAfterLoad(block);
    if (!girdex::CrossBlockIsSound(block)) return 0;
    const girdex::CrossMiddleMark cut{block.base.id, 500, block.base.boltDiameter, block.cross.cutFrom, block.cross.cutTo};
    LayOut(girdex::kCrossCutKind, &cut, sizeof cut);
    const girdex::CrossEndMark end{block.base.id, 1, block.base.boltDiameter, block.base.size2,
                                   girdex::CrossPairLength(0, block.base.size2)};
    LayOut(girdex::kCrossPairKind, &end, sizeof end);
    return 0;
  }
  if (spider) {
    girdex::SpiderBlock block{};
    if (!girdex::ReadUnitBlock(data, size, block)) return 0;
    girdex::SpiderAfterLoad(block);
    if (!girdex::SpiderBlockIsSound(block)) return 0;
    const girdex::SpiderSizes sizes{block.base.size2, block.base.size3, {135, 45, 225, 315}};
    girdex::SpiderPlate(block.spider, sizes);
    const SpiderStruct& s = block.spider;
    const girdex::SpiderMiddleMark middle{block.base.id, block.base.boltDiameter, s.pitchMiddle, 500, s.holesMiddle};
    LayOut(girdex::kSpiderMiddleKind, &middle, sizeof middle);
    const girdex::SpiderEndMark end{block.base.id, 1, s.boltUpper, s.holesUpper, 0, block.base.size2, s.pitchUpper, 1};
    LayOut(girdex::kSpiderEndKind, &end, sizeof end);
    return 0;
  }
  girdex::SimpleBlock block{};
  if (!girdex::ReadSimpleBlock(data, size, block)) return 0;
  girdex::SimpleAfterLoad(block);
  if (!girdex::SimpleBlockIsSound(block)) return 0;
  const girdex::SimpleEndMark end{block.base.id, 1, block.base.boltDiameter, block.base.size2};
  LayOut(girdex::kSimpleEndKind, &end, sizeof end);
  const girdex::SimpleMiddleMark middle{block.base.id, block.base.size3, block.base.boltDiameter};
  LayOut(girdex::kSimpleMiddleKind, &middle, sizeof middle);
  return 0;
}
