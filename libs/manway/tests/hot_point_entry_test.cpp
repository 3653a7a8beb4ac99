/*
 * Checks the object through which the host edits a stored part by its hot points. MakeLibObject
 * hands back a wrapper through an out pointer, and calls on the wrapper reach the thing inside it.
 * The first test goes through that factory; the second wraps a throwing thing by hand, to see what
 * the wrapper answers then. Release ends the use of each object.
 */
#include "manway/hotpoint/par_hpoint.h"

#include <functional>
#include <stdexcept>

#include "manway/assembly/assm_lid.h"
#include "manway/base/resource_ids.h"
#include "manway/cover/lid.h"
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
  // The static cast checks nothing and relies on the factory building a ParHPoint; the dynamic
  // cast after it is what proves the thing is a cover.
  auto* wrapper = static_cast<ParHPoint*>(object);
  auto* cover = dynamic_cast<TLid*>(wrapper->Thing());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->Part().Kind, kLidKind2009);
  dt::LibHotPoint point;
  EXPECT_EQ(object->GetHotPoint(&point, 0), dt::kLibTrue);
  // Release returns the references left, so 0 shows the test held the last one.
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
  // Points 0 and 1 exist here, so 2 is the first index answered with 0.
  EXPECT_EQ(object->GetHotPoint(&point, 2), 0);
  EXPECT_EQ(object->HotPointsDone(0, 0), dt::kLibTrue);
  EXPECT_EQ(object->Release(), 0u);
}

// A thing whose hot-point calls fail.
class FailingThing : public boltset::TabstractThing {
 public:
  // The thrown messages differ from the texts awaited below, so "Complete" or "GetText" can come
  // only from the wrapper.
  std::int32_t HotPointsDone(std::int32_t, std::int32_t) override { throw std::runtime_error("done"); }
  std::int32_t GetHotPoint(boltset::HotPointRecord&, std::int32_t) override { throw std::runtime_error("point"); }
  std::int32_t HotPointMoved(double, double, std::int32_t) override { throw std::runtime_error("moved"); }
  std::int32_t GetHotPointText(std::int32_t, const char*&) override { throw std::runtime_error("text"); }
};

// Each forwarded call that fails shows its own text and answers 0 (the completion -1).
TEST_F(HotPointEntryTest, AFailedCallShowsItsTextAndAnswersAsOnAnError) {
  // The wrapper takes over both the config and the thing.
  dt::ILibHPObject* object =
      new ParHPoint(std::make_unique<boltset::TConfig>(), std::make_unique<FailingThing>());
  dt::LibHotPoint point;
  char text[dt::kHotPointHintSize] = {};
  const struct {
    const char* shown;
    std::function<std::int32_t()> call;
    std::int32_t answer;
  } cases[] = {
      {"Complete", [&] { return object->HotPointsDone(0, 0); }, dt::kLibTrue},
      {"GetHPoint", [&] { return object->GetHotPoint(&point, 0); }, 0},
      {"Set", [&] { return object->SetHotPoint(&point, 0); }, 0},
      {"GetText", [&] { return object->GetHotPointHint(0, text); }, 0},
  };
  for (const auto& c : cases) {
    // Cleared before each call, so that a text shown by an earlier case cannot satisfy a later
    // one.
    trace_.clear();
    EXPECT_EQ(c.call(), c.answer) << c.shown;
    EXPECT_TRUE(Traced(c.shown)) << c.shown;
  }
  EXPECT_EQ(object->Release(), 0u);
}

}  // namespace
}  // namespace manway
