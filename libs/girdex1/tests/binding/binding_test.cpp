// Girdex1 is one shared object per process: linked at load time and loaded again by path, it keeps
// one configuration object.
#include <gtest/gtest.h>

#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "platform/module.h"

namespace girdex1 {
namespace {

TEST(Girdex1Binding, LinkedAndLoadedByPathItIsOneModuleWithOneConfiguration) {
  platform::Module byPath(GIRDEX1_DLL);
  ASSERT_TRUE(byPath.IsOpen()) << byPath.Error();
  auto cfg = byPath.Function<CfgFile* (*)()>("_CFG");
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(cfg(), _CFG());
  EXPECT_EQ(_CFG(), &CfgFile::cfgFile);
  // What the shared object does not mark for export stays inside it.
  EXPECT_EQ(byPath.Symbol("_ZN7girdex19TimeStampEv"), nullptr);
  EXPECT_NE(byPath.Symbol("RANDNUMBER"), nullptr);
  // The C exports keep their plain names; the C++ ones carry the namespace.
  EXPECT_EQ(byPath.Symbol("_ZN7girdex17CfgFile7cfgFileE"), static_cast<void*>(&CfgFile::cfgFile));
  EXPECT_EQ(byPath.Symbol("_ZN7CfgFile7cfgFileE"), nullptr);
}

}  // namespace
}  // namespace girdex1
