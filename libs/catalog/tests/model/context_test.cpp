#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "catalog/model/automation_binding.h"
#include "catalog/model/resource_ids.h"
#include "catalog/model/resource_strings.h"
#include "context_fixture.h"

namespace catalog {
namespace {

using testing::ContextTest;

TEST(LibContextFolders, FollowTheModulesPath) {
  CLibContext context;
  context.Init("C:\\Drafton\\Libs\\rebcat.hlp", "Каталог");
  EXPECT_EQ(GetLibContext(), &context);
  EXPECT_EQ(LoadResString(ids::kTitleString), "Каталог");
  EXPECT_EQ(context.ModuleFolder(), "C:\\Drafton\\Libs\\");
  EXPECT_EQ(context.ObjectLibraryFolder(), "C:\\Drafton\\Libs\\Object Library\\");
  context.Init("rebcat.hlp", "");
  EXPECT_EQ(context.ModuleFolder(), "");
  EXPECT_EQ(context.ObjectLibraryFolder(), "Object Library\\");
  context.Init("/opt/drafton/libs/Rebcat/rebcat.hlp", "");
  EXPECT_EQ(context.ObjectLibraryFolder(), "/opt/drafton/libs/Rebcat/Object Library/");
}

TEST(LibContextFolders, PathOperations) {
  CLibContext context;
  context.Init("C:\\Drafton\\Libs\\rebcat.hlp", "");
  EXPECT_TRUE(context.IsInObjectLibrary("c:\\drafton\\libs\\OBJECT LIBRARY\\Pumps.lfr"));
  EXPECT_FALSE(context.IsInObjectLibrary("C:\\Drafton\\Other\\Pumps.lfr"));

  struct Case {
    const char* path;
    bool made;
    const char* after;
  };
  const Case full[] = {
      {"D:\\Parts\\Pumps.lfr", false, "D:\\Parts\\Pumps.lfr"},
      {"Pumps\\a.lfr", true, "C:\\Drafton\\Libs\\Object Library\\Pumps\\a.lfr"},
      {"\\\\server\\a.lfr", false, "\\\\server\\a.lfr"},
      {"/srv/parts/a.lfr", false, "/srv/parts/a.lfr"},
  };
  for (const Case& c : full) {
    std::string path = c.path;
    EXPECT_EQ(context.ToObjectLibraryFull(path), c.made) << c.path;
    EXPECT_EQ(path, c.after) << c.path;
  }
  std::string inside = "C:\\Drafton\\Libs\\Object Library\\Pumps\\a.lfr";
  EXPECT_TRUE(context.ToObjectLibraryRelative(inside));
  EXPECT_EQ(inside, "Pumps\\a.lfr");
  std::string shorter = "C:\\Drafton";
  EXPECT_TRUE(context.ToObjectLibraryRelative(shorter));
  EXPECT_EQ(shorter, "");
}

TEST(AutomationModulePath, ReplacesTheProgramsNameInTheLastComponentOnly) {
  EXPECT_EQ(PathBesideExecutable("/opt/drafton/bin/drafton", "dtAPI5.dll"), "/opt/drafton/bin/dtAPI5.dll");
  EXPECT_EQ(PathBesideExecutable("/home/drafton/drafton/bin/drafton", "dtAPI5.dll"),
            "/home/drafton/drafton/bin/dtAPI5.dll");
  EXPECT_EQ(PathBesideExecutable("drafton", "dtAPI5.dll"), "dtAPI5.dll");
  const std::string deep = "/" + std::string(300, 'd') + "/bin/drafton";
  EXPECT_EQ(PathBesideExecutable(deep, "dtAPI5.dll"), "/" + std::string(300, 'd') + "/bin/dtAPI5.dll");
}

TEST_F(ContextTest, AttachWithoutADocumentShowsTheMessageAndBindsAgainNextTime) {
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "OK", "text": "Нет активного чертежа"}])"));
  EXPECT_FALSE(Attach());
  EXPECT_TRUE(Traced("caption \"Каталог: Железобетонные конструкции\""));  // the title given at Init
  EXPECT_FALSE(GetLibHost());
  EXPECT_FALSE(context_.Attach("rebcat.dtw", false));  // quiet when asked
  EXPECT_EQ(host::inspect::AutomationCalls(69), 0);

  const dt::reference sheet = NewSheet();
  EXPECT_TRUE(Attach());
  ASSERT_TRUE(GetLibHost());
  EXPECT_EQ(GetLibDocument()->Reference(), sheet);
  EXPECT_EQ(context_.LibraryPath(), context_.ModuleFolder() + "rebcat.dtw");
  EXPECT_EQ(host::inspect::AutomationCalls(69), 1);
  // Later attaches only take the active document.
  const dt::reference fragment = NewFragment();
  EXPECT_TRUE(Attach());
  EXPECT_EQ(GetLibDocument()->Reference(), fragment);
  EXPECT_EQ(host::inspect::AutomationCalls(69), 1);
}

TEST_F(ContextTest, HostBindingsFailQuietlyWithoutTheAutomationModule) {
  platform::SetHostExecutablePath((folder_ / "bin" / "drafton").string());
  NewSheet();
  EXPECT_FALSE(AttachHost());
  EXPECT_FALSE(Attach());
  platform::SetHostExecutablePath(testing::InstalledRoot() + "/bin/drafton");
  EXPECT_TRUE(AttachHost());
  EXPECT_TRUE(AttachHost());
  EXPECT_TRUE(GetHostObject());
  EXPECT_NE(GetHostObject(), GetLibHost());
}

TEST_F(ContextTest, SetLibHostTakesAHostOnlyWhenNoneIsBound) {
  NewSheet();
  const HostDriver own = dt::automation::CreateDraftonObject();
  SetLibHost(own);
  EXPECT_EQ(GetLibHost(), own);
  SetLibHost(dt::automation::CreateDraftonObject());
  EXPECT_EQ(GetLibHost(), own);
}

}  // namespace
}  // namespace catalog
