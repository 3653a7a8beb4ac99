#include "hotpoint/par_hpoint.h"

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

  // A type without an object here: a wrapper that forwards nothing.
  MakeLibObject(dt::kLibObjectHotPoints, 5000, &object);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(static_cast<ParHPoint*>(object)->Thing(), nullptr);
  EXPECT_EQ(object->GetHotPoint(&point, 0), 0);
  EXPECT_EQ(object->SetHotPoint(&point, 0), 0);
  char text[dt::kHotPointHintSize] = {};
  EXPECT_EQ(object->GetHotPointHint(0, text), 0);
  EXPECT_EQ(object->HotPointsDone(0, 0), dt::kLibTrue);
  EXPECT_EQ(object->Release(), 0u);
}

}  // namespace
}  // namespace manway
