// The hot-point object: its references, its interfaces and the forwarding to its item.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "utilnet/host/hot_point_object.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// An item that notes every call and tells when it is destroyed.
class NotingItem final : public CBaseItem {
 public:
  NotingItem(std::vector<std::string>& calls, bool& gone) : CBaseItem(1, kSegmentKind), calls_(calls), gone_(gone) {}
  ~NotingItem() override { gone_ = true; }
  void Run() override {}
  void StoreParameters() override {}
  dt::reference Draw(bool) override { return 0; }
  bool BeginHotPointEdit(int index) override { return Note("begin", index, true); }
  bool EndHotPointEdit(int index, int flag) override { return Note("end " + std::to_string(flag), index, false); }
  bool GetHotPoint(dt::LibHotPoint& point, int index) override {
    point.x = 10 * index;
    point.hint = "L=2.500";
    return Note("get", index, index < 3);
  }
  bool MoveHotPoint(const dt::LibHotPoint& point, int index) override {
    return Note("move " + std::to_string(static_cast<int>(point.x)), index, true);
  }
  bool GetHotPointHint(int index, char* text) override {
    std::strcpy(text, "Длина");
    return Note("hint", index, true);
  }

 private:
  bool Note(const std::string& what, int index, bool answer) {
    calls_.push_back(what + " " + std::to_string(index));
    return answer;
  }
  std::vector<std::string>& calls_;
  bool& gone_;
};

TEST(HotPointObject, CountsReferencesAndForwardsEveryCallToItsItem) {
  std::vector<std::string> calls;
  bool gone = false;
  auto* object = new HPObj(std::make_unique<NotingItem>(calls, gone));
  EXPECT_EQ(object->AddRef(), 1u);

  void* out = nullptr;
  EXPECT_EQ(object->QueryInterface(dt::com::kIidUnknown, &out), dt::com::S_OK);
  EXPECT_EQ(out, static_cast<dt::ILibHPObject*>(object));
  EXPECT_EQ(object->QueryInterface("{00000000-0000-0000-0000-000000000001}", &out), dt::com::E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(object->Release(), 1u);  // the reference the query added

  dt::LibHotPoint point;
  EXPECT_EQ(object->BeginEdit(2), 1);
  EXPECT_EQ(object->GetHotPoint(&point, 2), 1);
  EXPECT_EQ(point.hint, "L=2.500");
  EXPECT_EQ(object->GetHotPoint(&point, 3), 0);  // no such point
  point.x = 42;
  EXPECT_EQ(object->SetHotPoint(&point, 1), 1);
  char hint[dt::kHotPointHintSize] = {};
  EXPECT_EQ(object->GetHotPointHint(0, hint), 1);
  EXPECT_STREQ(hint, "Длина");
  EXPECT_EQ(object->HotPointsDone(1, 7), 0);
  EXPECT_EQ(object->EndEdit(), 0);
  EXPECT_EQ(object->Refresh(5), 0);
  const std::vector<std::string> expected{"begin 2", "get 2", "get 3", "move 42 1", "hint 0", "end 7 1"};
  EXPECT_EQ(calls, expected);

  // AddRef, AddRef, Release, Release: the second Release destroys the object and its item.
  EXPECT_EQ(object->AddRef(), 2u);
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_FALSE(gone);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_TRUE(gone);
}

class HotPointEntry : public testing::UtilnetTest {};

// Only kind 1 is served, and only for a command that makes an item on a readable object.
TEST_F(HotPointEntry, GivesNothingForAnotherKindOrACommandWithoutItem) {
  NewSheet();
  EXPECT_EQ(CreateHotPointObject(2, 2), nullptr);
  EXPECT_EQ(CreateHotPointObject(1, 3), nullptr);  // the settings command makes no item
}

}  // namespace
}  // namespace utilnet
