#include <filesystem>

#include "manway/base/resource_ids.h"
#include "manway/binding/boltset_binding.h"
#include "manway/frame/run_command.h"
#include "manway/part/part_factory.h"
#include "platform/module.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;

// The test's library folder with a module in the place of Boltset.dtw.
class BindingTest : public ManwayTest {
 protected:
  // copy_file without options throws if the target exists, so the folder must not hold a
  // Boltset.dtw yet.
  std::string WithBoltset(const std::string& module) {
    const std::string lib = OwnLibrary();
    std::filesystem::copy_file(module, lib + "/Boltset.dtw");
    return lib + "/Boltset.dtw";
  }

  // What the stand-in was asked last.
  struct Request {
    boltset::fAnyThingParam param{};
    std::vector<std::int32_t> parts;
    bool withConfig = false;
  };
  static Request LastRequest(const platform::Module& fake) {
    Request r;
    std::int32_t parts[8] = {};
    int withConfig = 0;
    const auto last = fake.Function<int (*)(boltset::fAnyThingParam*, std::int32_t*, int, int*)>("FakeLastRequest");
    const int n = last(&r.param, parts, 8, &withConfig);
    r.parts.assign(parts, parts + n);
    r.withConfig = withConfig != 0;
    return r;
  }
  static int Live(const platform::Module& fake) { return fake.Function<int (*)()>("FakeLiveThings")(); }
};

TEST_F(BindingTest, AMissingLibraryIsReportedWithTheSystemNumber) {
  const std::string lib = OwnLibrary();
  EXPECT_EQ(LoadBoltsetLibrary(lib + "/Boltset.dtw"), 0u);
  EXPECT_TRUE(Traced("Ошибка подключения библиотеки: 126"));
  EXPECT_EQ(BoltsetHandle(), 0u);
  // Nothing to ask then.
  EXPECT_EQ(CreatePart(cmd::kNut, nullptr, 20, 0, 0), nullptr);
  // No load returned 7, so freeing it has to fail and be reported.
  FreeBoltsetLibrary(7);
  EXPECT_TRUE(Traced("Ошибка отключения библиотеки: 6"));
}

TEST_F(BindingTest, WithoutBoltsetNoCommandRunsAndTheSettingsGo) {
  OwnLibrary();
  for (int command : {cmd::kConfiguration, cmd::kCover2008}) {
    // Cleared on each pass, so that the second command has to produce its own message.
    trace_.clear();
    RunCommand(static_cast<unsigned>(command));
    EXPECT_TRUE(Traced("Ошибка подключения библиотеки: 126")) << command;
    EXPECT_FALSE(Traced("Конфигурация библиотеки")) << command;
    EXPECT_FALSE(Traced("Крышки ОСТ")) << command;
    EXPECT_EQ(boltset::CurrentConfig(), nullptr);
  }
}

TEST_F(BindingTest, WithoutADocumentNothingIsLoaded) {
  host::inspect::Reset();
  RunCommand(cmd::kConfiguration);
  EXPECT_TRUE(Traced("Документ не активен"));
  EXPECT_FALSE(Traced("Ошибка подключения библиотеки"));
  EXPECT_EQ(boltset::CurrentConfig(), nullptr);
}

TEST_F(BindingTest, JointsAreAskedForWithTheirPartsInStackingOrder) {
  const std::string path = WithBoltset(MANWAY_FAKE_BOLTSET);
  const std::uintptr_t handle = LoadBoltsetLibrary(path);
  ASSERT_GT(handle, kLowestModuleHandle);
  // Opening the path that is already loaded yields the same module, so these exports see the
  // globals that GETOBJ wrote.
  platform::Module fake(path);
  ASSERT_TRUE(fake.IsOpen()) << fake.Error();
  {
    const auto joint = CreatePart(cmd::kBoltJoint, nullptr, 20, 1.6, 0);
    ASSERT_NE(joint, nullptr);
    auto r = LastRequest(fake);
    EXPECT_EQ(r.param.type, cmd::kBoltJoint);
    EXPECT_EQ(r.param.d, 20);
    EXPECT_EQ(r.param.length, 10.0);
    EXPECT_EQ(r.param.package, 0.0);
    EXPECT_EQ(r.param.central, 2);
    EXPECT_EQ(r.param.view, 10);
    EXPECT_EQ(r.param.drawAxis, 0);
    EXPECT_EQ(r.parts, (std::vector<std::int32_t>{cmd::kNut, cmd::kWasher, cmd::kBolt}));
    EXPECT_TRUE(r.withConfig);
    // The joint keeps its id, takes the sizes, is recalculated and faces the cover.
    EXPECT_EQ(joint->Common().command, cmd::kBoltJoint);
    EXPECT_EQ(joint->Common().jointDiameter, 20);
    EXPECT_EQ(joint->Common().pressure, 1.6);
    EXPECT_EQ(joint->Common().variant, 1);
    EXPECT_EQ(joint->Common().angle, 180.0);
    EXPECT_EQ(joint->Common().drawAxis, 0);

    const auto studs = CreatePart(cmd::kStudJoint, nullptr, 24, 0, 0);
    ASSERT_NE(studs, nullptr);
    r = LastRequest(fake);
    EXPECT_EQ(r.param.central, 2);
    // The stud takes a washer and a nut at both ends, so the list reads the same from either side.
    EXPECT_EQ(r.parts, (std::vector<std::int32_t>{cmd::kNut, cmd::kWasher, cmd::kStud, cmd::kWasher, cmd::kNut}));

    const auto nut = CreatePart(cmd::kNut, nullptr, 24, 0, 0);
    ASSERT_NE(nut, nullptr);
    r = LastRequest(fake);
    EXPECT_EQ(r.param.type, cmd::kNut);
    EXPECT_EQ(r.param.central, 0);
    EXPECT_TRUE(r.parts.empty());
    EXPECT_EQ(nut->Common().innerPart, 0);

    const auto washer = CreatePart(cmd::kWasher, nullptr, 24, 0, 0);
    ASSERT_NE(washer, nullptr);
    EXPECT_EQ(washer->Common().innerPart, 1);
    EXPECT_EQ(Live(fake), 4);
  }
  // Freed through Boltset's own destructor, before the library goes.
  EXPECT_EQ(Live(fake), 0);
  FreeBoltsetLibrary(handle);
  EXPECT_FALSE(Traced("Ошибка отключения"));
}

TEST_F(BindingTest, ALibraryWithoutTheExportGivesNoFastener) {
  const std::string path = WithBoltset(testing::Root() + "/libs/Demolib/Demolib.dtw");
  const std::uintptr_t handle = LoadBoltsetLibrary(path);
  // The module itself loads, so the null parts below come from the absent export and not from a
  // failed load.
  ASSERT_GT(handle, kLowestModuleHandle);
  EXPECT_EQ(CreatePart(cmd::kBoltJoint, nullptr, 20, 0, 0), nullptr);
  EXPECT_EQ(CreatePart(cmd::kWasher, nullptr, 20, 0, 0), nullptr);
  FreeBoltsetLibrary(handle);
}

}  // namespace
}  // namespace manway
