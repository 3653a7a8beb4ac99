#include "hotpoint/par_hpoint.h"

#include "assembly/assm_lid.h"
#include "base/resource_ids.h"
#include "cover/lid.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using HotPointEntryTest = ManwayTest;

TEST_F(HotPointEntryTest, ACoverTypeBuildsItsCoverAndOtherKindsNothing) {
  dt::ILibHPObject* object = nullptr;
  MakeLibObject(2, cmd::kCover2009, &object);
  EXPECT_EQ(object, nullptr) << "only kind 1 asks for an object";

  MakeLibObject(dt::kLibObjectHotPoints, cmd::kCover2009, &object);
  ASSERT_NE(object, nullptr);
  auto* wrapper = static_cast<ParHPoint*>(object);
  auto* cover = dynamic_cast<TLid*>(wrapper->Thing());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->Part().Kind, kLidKind2009);
  dt::LibHotPoint point;
  EXPECT_EQ(object->GetHotPoint(&point, 0), dt::kLibTrue);
  EXPECT_EQ(object->Release(), 0u);

  // Another type: an assembly, whose kind its stored block gives (none here: kind 0, no parts).
  MakeLibObject(dt::kLibObjectHotPoints, 5000, &object);
  ASSERT_NE(object, nullptr);
  ASSERT_NE(static_cast<ParHPoint*>(object)->Thing(), nullptr);
  EXPECT_EQ(static_cast<TAssmLid*>(static_cast<ParHPoint*>(object)->Thing())->GetCount(), 0);
  EXPECT_EQ(object->GetHotPoint(&point, 1), dt::kLibTrue);
  EXPECT_EQ(point.hint, "D");
  char text[dt::kHotPointHintSize] = {};
  EXPECT_EQ(object->GetHotPointHint(0, text), dt::kLibTrue);
  EXPECT_EQ(std::string(text), "Люк x=0.00; y=0.00");
  EXPECT_EQ(object->GetHotPoint(&point, 2), 0);
  EXPECT_EQ(object->HotPointsDone(0, 0), dt::kLibTrue);
  EXPECT_EQ(object->Release(), 0u);
}

}  // namespace
}  // namespace manway
