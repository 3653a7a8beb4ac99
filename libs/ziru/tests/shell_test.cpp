// The cylindrical shell: drawing, mass, the development handed to the development library, its path.

#include <cstring>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "platform/module.h"
#include "rizizi/external_records.h"
#include "ziru/shells/obech.h"
#include "ziru/shells/unwrap_call.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;

class Shell : public testing::HostTest {
 protected:
  static std::string Probe() { return std::string(std::getenv("DRAFTON_ROOT")) + "/libs/Unwrapprobe/Unwrapprobe.dtw"; }
  struct Handed {
    std::vector<std::uint8_t> record;
    int materials = 0;
    rizizi::MatParam material{};
  };
  // What the stand-in was handed last; it stays loaded while `keep` is open.
  static Handed Last(const platform::Module& keep) {
    using Getter = const void* (*)(int*, int*, const void**);
    Handed h;
    int size = 0;
    const void* material = nullptr;
    const auto* bytes = static_cast<const std::uint8_t*>(keep.Function<Getter>("PROBELAST")(&size, &h.materials, &material));
    h.record.assign(bytes, bytes + size);
    std::memcpy(&h.material, material, sizeof h.material);
    return h;
  }
};

TEST_F(Shell, DefaultsDrawAndWeigh) {
  Obech shell;
  EXPECT_EQ(shell.GetBlockSize(), 9 + 277);
  EXPECT_DOUBLE_EQ(shell.R(), 25);
  EXPECT_NEAR(shell.Mass(), 0.222, 0.0005);
  EXPECT_EQ(shell.RiziziPath(), DefaultRiziziPath());
  // The block keeps the installed library below the host's root, naming no folder of the machine.
  EXPECT_EQ(std::string(shell.p.rizizi), "libs\\Rizizi\\Rizizi.dtw");
  shell.p.outerDiam = 0;
  EXPECT_DOUBLE_EQ(shell.R(), 30);
  testing::RecordingCanvas canvas;
  shell.SetView(1);
  shell.Draw(canvas, 1);
  EXPECT_EQ(canvas.Of("line", true).size(), 8u);  // two wall sections, each closed
}

TEST_F(Shell, DevelopmentHandsTheShellAndOneMaterial) {
  platform::Module keep(Probe());
  ASSERT_TRUE(keep.IsOpen()) << keep.Error();
  Obech shell;
  ASSERT_TRUE(shell.SetRiziziPath(Probe()));
  ASSERT_TRUE(shell.Develop());
  const Handed h = Last(keep);
  ASSERT_EQ(h.record.size(), 28u);
  rizizi::CutCylinderEx r{};
  std::memcpy(&r, h.record.data(), sizeof r);
  EXPECT_FLOAT_EQ(r.D, 50);
  EXPECT_FLOAT_EQ(r.A, 0);
  EXPECT_FLOAT_EQ(r.H, 40);
  EXPECT_FLOAT_EQ(r.h, 40);
  EXPECT_EQ(r.Qn, 10);
  EXPECT_FLOAT_EQ(r.B, 180);
  EXPECT_EQ(h.materials, 1);
  EXPECT_EQ(h.material.mode, 2);
  EXPECT_EQ(h.material.designation[0], '\0');
  EXPECT_FLOAT_EQ(h.material.density, 7.85f);
  EXPECT_FLOAT_EQ(h.material.k, 0.5f);
  EXPECT_FLOAT_EQ(h.material.thickness, 5);
  // The inner diameter goes as the outer one.
  shell.p.outerDiam = 0;
  ASSERT_TRUE(shell.Develop());
  std::memcpy(&r, Last(keep).record.data(), sizeof r);
  EXPECT_FLOAT_EQ(r.D, 60);
}

TEST_F(Shell, MissingLibraryIsLocatedOrDropped) {
  Obech shell;
  ASSERT_TRUE(shell.SetRiziziPath(Sys("nowhere.dtw")));
  ui::TheDriver().Load(json::array({{{"message", "No"}}}));
  EXPECT_FALSE(shell.Develop());
  EXPECT_EQ(CountTraced("не найдена"), 1);

  // Yes: the chosen file is loaded and kept; a path too long for the block is refused, not cut.
  platform::Module keep(Probe());
  const std::string longName = std::string(300, 'x') + ".dtw";
  ui::TheDriver().Load(json::array({{{"message", "Yes"}},
                                    {{"request", "openfile"}, {"value", {{"name", longName}}}},
                                    {{"message", "OK"}},
                                    {{"request", "openfile"}, {"value", {{"name", Probe()}}}}}));
  EXPECT_TRUE(shell.Develop());
  EXPECT_EQ(shell.RiziziPath(), Probe());
  EXPECT_EQ(CountTraced("длиннее 255"), 1);
}

TEST_F(Shell, AnEditedShellRunsOnlyThisInstallationsLibrary) {
  LibraryConfig config(Sys("Ziru.cfg"));
  SetCurrentConfig(&config);
  Obech stored;
  stored.SetCommand(cmd::kShell);
  ASSERT_TRUE(stored.SetRiziziPath("/elsewhere/evil.dtw"));
  Obech edited;
  edited.SetCommand(cmd::kShell);
  edited.SetMode(kModeEdit);
  edited.SetBlock(stored.GetBlock());
  edited.AfterLoad();
  EXPECT_EQ(edited.RiziziPath(), DefaultRiziziPath());
  // The command's last-used record names the one located here.
  Obech last;
  last.SetCommand(cmd::kShell);
  ASSERT_TRUE(last.SetRiziziPath(Probe()));
  last.SaveDefaults(config);
  edited.SetBlock(stored.GetBlock());
  edited.AfterLoad();
  EXPECT_EQ(edited.RiziziPath(), Probe());
  SetCurrentConfig(nullptr);
}

}  // namespace
}  // namespace ziru
