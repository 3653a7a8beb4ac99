#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/model/attribute_ops.h"
#include "catalog/model/lib_object_hp.h"
#include "catalog/model/named_item.h"
#include "catalog/model/orvane_bridge.h"
#include "dtobject/dtobject.h"
#include "context_fixture.h"
#include "hostapi/application7.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "orvane/orvane.h"
#include "platform/codepage.h"
#include "ui/edit.h"

namespace catalog {
namespace {

using testing::ContextTest;

// A recording object of our own, for the wrapper alone.
class CountingObject final : public dt::IOwnedLibObject {
 public:
  std::int32_t EndEdit() override { return last = 19; }
  std::int32_t BeginEdit(std::int32_t) override { return last = 20; }
  std::int32_t HotPointsDone(std::int32_t, std::int32_t) override { return last = 21; }
  std::int32_t GetHotPoint(void*, std::int32_t) override { return last = 22; }
  std::int32_t SetHotPoint(const void*, std::int32_t) override { return last = 23; }
  std::int32_t GetHotPointHint(std::int32_t, char*) override { return last = 24; }
  std::int32_t Refresh(std::int32_t) override { return last = 25; }
  void SetEditState(std::int32_t) override {}
  std::int32_t last = 0;
};

TEST(CLibObjectHPTest, AnswersItsOwnInterfacesAndForwardsToTheOwnersSlots) {
  CountingObject inner;
  auto* wrapper = new CLibObjectHP(&inner);
  EXPECT_EQ(wrapper->AddRef(), 1u);
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(wrapper->QueryInterface("{00000000-0000-0000-0000-000000000001}", &out), dt::com::E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(wrapper->Count(), 1u);
  ASSERT_EQ(wrapper->QueryInterface("{234ebfe0-477b-11d4-a840-00504e05bd01}", &out), dt::com::S_OK);
  EXPECT_EQ(out, static_cast<dt::ILibHPObject*>(wrapper));
  EXPECT_EQ(wrapper->Count(), 2u);
  EXPECT_EQ(wrapper->EndEdit(), 19);
  EXPECT_EQ(wrapper->BeginEdit(1), 20);
  EXPECT_EQ(wrapper->Refresh(1), 25);
  EXPECT_EQ(wrapper->Release(), 1u);
  EXPECT_EQ(wrapper->Release(), 0u);  // deleted; the inner object is the owner's
}

// The owning libraries loaded as the host would have them, and an object carrying the layer library's
// attributes.
class QueryLibObjectTest : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    dtobject_.Open(testing::InstalledRoot() + "/libs/plandir/dtobject.dtw");
    partlib_.Open(testing::InstalledRoot() + "/libs/plandir/partlib.dtw");
    ASSERT_TRUE(dtobject_ && partlib_);
    for (const auto* m : {&dtobject_, &partlib_}) {
      m->Function<dtobject::ClearLogFn>("DtObjectClearLog")();
      m->Function<dtobject::AnswerObjectsFn>("DtObjectAnswerObjects")(1);
    }
    NewSheet();
    ASSERT_TRUE(Attach());
  }
  dt::reference ObjectOf(double id, double owner) {
    const dt::reference line = dt::LineSeg(0, 0, 10, 0, 1);
    WriteLibRealAttr(line, &kObjectIdType, &id, kOrvaneTypeFile);
    WriteLibRealAttr(line, &kOwnerKindType, &owner, kOrvaneTypeFile);
    return line;
  }
  static const dtobject::Log& LogOf(const platform::Module& m) { return *m.Function<dtobject::LogFn>("DtObjectLog")(); }

  platform::Module dtobject_, partlib_;
};

TEST_F(QueryLibObjectTest, OwnerKindsOneAndThreeAreTheCatalogueLibrary) {
  for (double owner : {1.0, 3.0}) {
    const dt::reference object = ObjectOf(12.9, owner);
    dt::ILibHPObject* wrapper = QueryLibObject();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(LogOf(dtobject_).queries.back(), (std::pair<std::int32_t, dt::reference>{12, object}));
    const auto& calls = LogOf(dtobject_).objectCalls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "SetEditState");
    EXPECT_EQ(calls.back().arguments, std::vector<std::int32_t>{4});
    wrapper->HotPointsDone(3, 4);
    EXPECT_EQ(LogOf(dtobject_).objectCalls.back().method, "HotPointsDone");
    EXPECT_EQ(wrapper->Release(), 0u);
  }
  EXPECT_TRUE(LogOf(partlib_).queries.empty());
}

TEST_F(QueryLibObjectTest, OwnerKindTwoIsTheFurtherLibraryAndOtherKindsHaveNoOwner) {
  ObjectOf(7, 2);
  dt::ILibHPObject* wrapper = QueryLibObject();
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(LogOf(partlib_).queries.size(), 1u);
  wrapper->Release();
  for (double owner : {0.0, 4.0}) {
    ObjectOf(7, owner);
    EXPECT_EQ(QueryLibObject(), nullptr) << owner;
  }
  dt::LineSeg(0, 0, 1, 1, 1);  // no attributes at all
  EXPECT_EQ(QueryLibObject(), nullptr);
  EXPECT_EQ(LogOf(dtobject_).queries.size(), 0u);
}

TEST_F(QueryLibObjectTest, NoObjectAnsweredMeansNoWrapperAndNoStateWritten) {
  dtobject_.Function<dtobject::AnswerObjectsFn>("DtObjectAnswerObjects")(0);
  ObjectOf(5, 1);
  EXPECT_EQ(QueryLibObject(), nullptr);
  EXPECT_EQ(LogOf(dtobject_).queries.size(), 1u);
  EXPECT_TRUE(LogOf(dtobject_).objectCalls.empty());
}

class OrvaneBridgeTest : public testing::CatalogTest {
 protected:
  static std::string Build(const char* folder) { return testing::InstalledRoot() + "/outside/" + folder + "/orvane.dtw"; }
};

TEST_F(OrvaneBridgeTest, AbsentPartialAndLoaded) {
  ui::TEdit disabled(nullptr), empty(nullptr), named(nullptr);
  disabled.SetText("Оси");
  disabled.SetEnabled(false);
  named.SetText("Оси");
  {  // not loaded
    EXPECT_FALSE(IsOrvaneLoaded());
    EXPECT_EQ(CallOvGet3DFileName(), nullptr);
    EXPECT_TRUE(IsAnyLayerInGroups(1, {}));
    EXPECT_FALSE(IsAnyLayerInGroups(1, {5.0}));
    EXPECT_FALSE(CallOvActivateLayer("Оси"));
    EXPECT_EQ(CallOvGetID(), 0);
    EXPECT_FALSE(ActivateLayerOfWindow(nullptr));
    EXPECT_TRUE(ActivateLayerOfWindow(&disabled));
    EXPECT_FALSE(ActivateLayerOfWindow(&named));
  }
  {  // a build lacking some exports
    platform::Module partial(Build("OrvanePartial"));
    ASSERT_TRUE(partial) << partial.Error();
    EXPECT_TRUE(IsOrvaneLoaded());
    partial.Function<orvane::SetAnswerFn>("OrvaneSetAnswer")("ovGetID", 42);
    EXPECT_EQ(CallOvGetID(), 42);
    const char* name = CallOvGet3DFileName();
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "");
    EXPECT_FALSE(CallOvIsLayerInGroup(1, 2.0));
    EXPECT_FALSE(IsAnyLayerInGroups(1, {2.0}));
    EXPECT_FALSE(CallOvRestoreLayers());
  }
  EXPECT_FALSE(IsOrvaneLoaded());
  {  // the full build
    platform::Module full(Build("Orvane"));
    ASSERT_TRUE(full) << full.Error();
    full.Function<orvane::SetAnswerFn>("OrvaneSetAnswer")("ovIsLayerInGroup", 1);
    full.Function<orvane::SetAnswerFn>("OrvaneSetAnswer")("ovActivateLayer", 1);
    full.Function<orvane::SetTextFn>("OrvaneSetText")("model.hpt");
    EXPECT_TRUE(IsAnyLayerInGroups(2, {3.0, 4.5}));
    EXPECT_STREQ(CallOvGet3DFileName(), "model.hpt");
    EXPECT_EQ(CallOvGet3DModelRef(5), 0);  // answers 0: no 3D model
    EXPECT_TRUE(ActivateLayerOfWindow(&named));
    EXPECT_FALSE(ActivateLayerOfWindow(&empty));
    const auto calls = *full.Function<orvane::CallsFn>("OrvaneCalls")();
    EXPECT_EQ(calls.front(), "ovIsLayerInGroup(2, 3)");  // the first group answered
    EXPECT_EQ(calls.back(), "ovActivateLayer(Оси)");
  }
}

TEST_F(ContextTest, ActivateNamedItemMakesTheNamedViewCurrent) {
  NewSheet();
  ASSERT_TRUE(Attach());
  dt::ViewRecord view{};
  view.scale = 1;
  view.state = 1;
  platform::PutFixedCp1251(view.name, sizeof view.name, "Разрез А-А");
  ASSERT_NE(dt::CreateSheetView(view), 0);
  dt::ViewRecord other{};
  other.scale = 1;
  other.state = 1;
  platform::PutFixedCp1251(other.name, sizeof other.name, "Вид Б");
  const dt::reference second = dt::CreateSheetView(other);
  EXPECT_EQ(dt::CurrentView(), second);
  EXPECT_TRUE(ActivateNamedItem("Разрез А-А"));
  EXPECT_NE(dt::CurrentView(), second);
  EXPECT_FALSE(ActivateNamedItem("Вид В"));
}

TEST_F(ContextTest, ActivateNamedItemRaisesTheApplicationsErrorWithoutASheet) {
  const dt::reference sheet = NewSheet();
  ASSERT_TRUE(Attach());
  dt::CloseDocument(sheet);
  try {
    ActivateNamedItem("Вид");
    ADD_FAILURE() << "no error raised";
  } catch (const dt::com::ComError& e) {
    EXPECT_EQ(e.InterfaceId(), dt::app7::kIidApplication);
  }
}

}  // namespace
}  // namespace catalog
