/*
 * Checks how the library attaches to its host and what it then passes to it: texts, messages,
 * window handles, help files and the library-window state. The tests set library texts by number
 * in the fixture's module_.strings, make the call, and read its effect back through host::inspect,
 * the trace or the help log. Where a call would wait for a person, the answers are loaded into the
 * ui driver first, because the call uses them up before it returns.
 */
#include "appbase/binding/host_binding.h"

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "appbase/binding/lib_strings.h"
#include "host/inspect.h"
#include "host/testing/translations.h"
#include "platform/help.h"
#include "ui/driver.h"

namespace appbase {
namespace {

using testing::AppbaseTest;
using BindingTest = AppbaseTest;

TEST_F(BindingTest, BindsTheHostOnceAndAttachesTheActiveDocument) {
  EXPECT_FALSE(AttachActiveDocument());  // bound, but no document
  EXPECT_TRUE(GetDraftonObject());
  EXPECT_TRUE(BindHost());
  EXPECT_TRUE(BindHost());
  // The count stays at 1 after an attach attempt, GetDraftonObject and two BindHost calls, so a
  // repeated bind must answer true from the existing binding.
  EXPECT_EQ(host::inspect::AutomationCalls(16), 1);
  EXPECT_FALSE(GetDocument2D());

  const dt::reference sheet = NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  EXPECT_EQ(GetDocument2D()->Reference(), sheet);
  EXPECT_TRUE(BindMath2D());
  EXPECT_NE(GetHostWindow(), 0);
}

TEST_F(BindingTest, WithoutTheAutomationModuleNothingIsBoundAndCallsReachNoHost) {
  // The path is changed before anything binds, since a binding once made is reused.
  platform::SetHostExecutablePath((folder_ / "nowhere" / "drafton").string());
  EXPECT_FALSE(BindHost());
  EXPECT_FALSE(AttachActiveDocument());
  EXPECT_FALSE(BindMath2D());
  EXPECT_EQ(GetHostWindow(), 0);
  module_.strings[7] = "Текст";
  EXPECT_EQ(LoadLibString(7), "Текст");
  // The result is nonzero although the trace stays empty, so it must not be taken as proof that
  // the message was shown.
  EXPECT_NE(ShowHostMessage(7), 0);
  EXPECT_FALSE(Traced("Текст"));
}

TEST_F(BindingTest, LibraryTextsComeFromTheHostWhenItReplacesThem) {
  ASSERT_TRUE(BindHost());
  module_.strings = {{1, "Свой текст"}, {2, "Заменяемый"}};
  host::testing::SetTranslation("Заменяемый", "Текст хоста");
  host::testing::SetTranslation("", "Только у хоста");
  EXPECT_EQ(LoadLibString(1), "Свой текст");
  EXPECT_EQ(LoadLibString(2), "Текст хоста");
  EXPECT_EQ(LoadLibString(3), "Только у хоста");  // no resource text, but the host has one for it
}

TEST_F(BindingTest, HostMessagesShowTheLibraryText) {
  ASSERT_TRUE(BindHost());
  module_.strings = {{9110, "Документ не активизирован или не является листом"}, {5, "Сведения"}};
  // Number 0 is refused: it returns 0 and adds no message to the trace.
  EXPECT_EQ(ShowHostMessage(0), 0);
  EXPECT_EQ(CountTraced("message"), 0);
  EXPECT_NE(ShowHostMessage(9110), 0);
  ShowHostText(5);
  EXPECT_TRUE(Traced("Документ не активизирован или не является листом"));
  EXPECT_TRUE(Traced("Сведения"));
}

TEST_F(BindingTest, WindowsHandedToTheHostAndHelpAreRecorded) {
  ASSERT_TRUE(BindHost());
  PassWindowToHost(0x2001);
  EXPECT_EQ(host::inspect::PassedWindows(), std::vector<std::int32_t>{0x2001});
  // Emptied so that the size of 1 below counts just the next help call.
  platform::ClearHelpLog();
  WriteFile("lib/Help/Lib.hlp", "help");
  OpenLibHelpFile("Lib.hlp", 42, 9171);
  ASSERT_EQ(platform::HelpLog().size(), 1u);
  EXPECT_EQ(platform::HelpLog()[0].file, module_.libDir + "Help\\Lib.hlp");
  EXPECT_EQ(platform::HelpLog()[0].topic, "42");
  module_.strings[9171] = "Файл Lib2.hlp не найден";
  // This file was never written, so the log stays at one entry and text 9171 is shown instead.
  OpenLibHelpFile("Lib2.hlp", 42, 9171);
  EXPECT_EQ(platform::HelpLog().size(), 1u);
  EXPECT_TRUE(Traced("Файл Lib2.hlp не найден"));
}

TEST_F(BindingTest, TheLibraryWindowStateLastsUntilThePersonReturns) {
  ASSERT_TRUE(BindHost());
  ui::TheDriver().SetStrict(true);
  // The cursor move leaves the state running and the menu choice ends it; Pending at 0 shows that
  // both answers were used.
  ui::TheDriver().Load(nlohmann::json::array(
      {{{"request", "cursor"}, {"value", {{"move", {1, 2}}}}}, {{"request", "cursor"}, {"value", {{"menu", 1}}}}}));
  BeginLibraryWindow();
  EXPECT_FALSE(host::inspect::LibraryWindowOpen());
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_TRUE(Traced("Вернуться в библиотеку"));
  EXPECT_FALSE(ui::TheDriver().Failed());
}

}  // namespace
}  // namespace appbase

#include "appbase/binding/lib_messages.h"

namespace appbase {
namespace {

TEST_F(BindingTest, LibraryBoxesTakeTheCommonCaptionOrTheLibraryText) {
  ASSERT_TRUE(BindHost());
  module_.strings = {{20, "Светотехника"}, {21, "Удалить?"}};
  ui::TheDriver().Load(nlohmann::json::array({{{"message", "Yes"}}}));
  EXPECT_TRUE(AskYesNo(21));
  EXPECT_TRUE(Traced("caption \"Сообщение библиотеки\""));
  // A text number of 0 shows nothing, so caption 20 stays out of the trace. With a text given
  // directly, the same 20 replaces the common caption.
  ShowWarningId(0, 20);
  EXPECT_FALSE(Traced("Светотехника"));
  ShowWarning("Внимание", 20);
  EXPECT_TRUE(Traced("caption \"Светотехника\""));
}

}  // namespace
}  // namespace appbase

#include "ui/application.h"
#include "ui/form.h"

namespace appbase {
namespace {

TEST_F(BindingTest, TheLibraryWindowStateEndsWhenTheModelessWindowCloses) {
  ASSERT_TRUE(BindHost());
  auto* window = new ui::TForm(nullptr);
  window->SetName("LibraryWindow");
  // BeginLibraryWindow returns through this handler: caFree lets the form delete itself, which is
  // why the test never deletes it, and EndLibraryWindow ends the state.
  window->OnClose = [](ui::TObject*, ui::TCloseAction& action) {
    action = ui::caFree;
    EndLibraryWindow();
  };
  window->Show();
  ui::TheDriver().SetStrict(true);
  ui::TheDriver().Load(nlohmann::json::array({{{"form", "LibraryWindow"}, {"close", true}}}));
  BeginLibraryWindow();
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_FALSE(host::inspect::LibraryWindowOpen());
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(ui::Screen().FormCount(), 0);
}

}  // namespace
}  // namespace appbase
