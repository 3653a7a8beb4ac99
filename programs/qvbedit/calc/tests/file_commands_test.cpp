#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>

#include "fakes.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/program_settings.h"
#include "platform/program_start.h"
#include "qvb/system_formats.h"
#include "qvbcalc/calculator.h"
#include "temp_folder.h"

namespace qvbcalc {
namespace {

class FileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetFolder(platform::kSysFolder, dir.path());
    platform::ClearProgramRecords();
  }
  void TearDown() override {
    calc.state().lineFile.Close();
    platform::ResetFolders();
    platform::ClearProgramRecords();
  }
  // A command with the test folder's path as the text literal `"@/name"`.
  std::string Run(std::string text) {
    for (std::size_t at = text.find("@/"); at != std::string::npos; at = text.find("@/", at)) {
      text.replace(at, 2, dir.path() + "/");
    }
    return calc.EvalBrackets(text);
  }

  test::TempFolder dir;
  test::ScriptedPrompt prompt;
  Calculator calc{prompt};
};

TEST_F(FileCommands, WritesAndReadsTheLineFile) {
  EXPECT_EQ(Run("SAVE,\"@/lines.txt\""), "1");
  EXPECT_EQ(Run("WRITE,\"first\""), "1");
  EXPECT_EQ(Run("ЗАП,\"второй\""), "1");
  EXPECT_EQ(Run("LOF,"), "15");
  EXPECT_EQ(Run("CLOSE,"), "1");
  EXPECT_EQ(dir.Get("lines.txt"), "first\r\n\xE2\xF2\xEE\xF0\xEE\xE9\r\n");

  EXPECT_EQ(Run("OPEN,\"@/lines.txt\""), "1");
  EXPECT_EQ(Run("OPEN,\"@/lines.txt\""), "0");  // one line file at a time
  EXPECT_EQ(Run("EOF,"), "0");
  EXPECT_EQ(Run("READ,"), "\"first\"");
  EXPECT_EQ(Run("ЧИТ,"), "\"второй\"");
  EXPECT_EQ(Run("READ,"), "\"\"");
  EXPECT_EQ(Run("EOF,"), "1");
  EXPECT_EQ(Run("WRITE,\"x\""), "0");  // open for reading
  EXPECT_EQ(Run("CLOSE,"), "1");
  EXPECT_EQ(Run("CLOSE,"), "1");
  EXPECT_EQ(Run("EOF,"), "0");
  EXPECT_EQ(Run("READ,"), "\"\"");
  EXPECT_EQ(Run("WRITE,\"x\""), "0");
  EXPECT_EQ(Run("OPEN,\"@/missing.txt\""), "0");
}

TEST_F(FileCommands, LineBreaksQuotesAppendAndWholeFiles) {
  EXPECT_EQ(Run("SAVE,\"@/w.txt\""), "1");
  EXPECT_EQ(Run("WRITE,\"a$b\""), "1");
  EXPECT_EQ(Run("*WRITE,\"abc\""), "1");
  Run("CLOSE,");
  EXPECT_EQ(dir.Get("w.txt"), "a\r\nb\r\n\"abc\"\r\n");
  EXPECT_EQ(Run("APPEND,\"@/w.txt\""), "1");
  EXPECT_EQ(Run("WRITE,\"c\""), "1");
  Run("CLOSE,");
  EXPECT_EQ(dir.Get("w.txt"), "a\r\nb\r\n\"abc\"\r\nc\r\n");
  EXPECT_EQ(Run("FLEN,\"@/w.txt\""), "16");
  EXPECT_EQ(Run("FLEN,\"@/none.txt\""), "0");

  EXPECT_EQ(Run("@SAVE,\"@/e.txt\""), "1");
  EXPECT_EQ(dir.Get("e.txt"), "\r\n");
  EXPECT_EQ(Run("/СОХР,\"@/t.txt\",\"x$y\""), "1");
  EXPECT_EQ(dir.Get("t.txt"), "x\r\ny\r\n");
  EXPECT_EQ(Run("@OPEN,\"@/t.txt\""), "\"x\r\ny\r\n\"");
  EXPECT_EQ(Run("@OPEN,\"@/none.txt\""), "\"\"");
  // A character without a place in the code page is not written.
  EXPECT_EQ(Run("@SAVE,\"@/u.txt\",\"日本\""), "0");
  EXPECT_FALSE(dir.Exists("u.txt"));
}

TEST_F(FileCommands, ListsRenamesCopiesAndDeletes) {
  dir.Put("b", "22");
  dir.Put("a", "1");
  EXPECT_EQ(Run("*DIR,\"@/*\""), "\"a|b|\"");
  EXPECT_EQ(Run("*DIR,\"@/*.none\""), "\"\"");
  EXPECT_EQ(Run("DIR,\"@/sub\""), "1");
  EXPECT_EQ(Run("DIR,\"@/sub\""), "0");
  EXPECT_EQ(Run("DIR,\"@/no/sub\""), "0");  // the parent must exist
  EXPECT_EQ(Run("*DIR,\"@/*\",16"), "\"a|b|sub|\"");
  EXPECT_EQ(Run("-DIR,\"@/sub\""), "1");
  EXPECT_FALSE(dir.Exists("sub"));

  EXPECT_EQ(Run("NAME,\"@/a\""), "0");
  EXPECT_EQ(Run("COPY,\"@/a\""), "0");
  EXPECT_EQ(Run("COPY,\"@/a\",\"@/c\""), "1");
  EXPECT_EQ(dir.Get("c"), "1");
  EXPECT_EQ(Run("NAME,\"@/c\",\"@/b\""), "0");  // onto an existing name
  EXPECT_EQ(Run("NAME,\"@/c\",\"@/d\""), "1");
  EXPECT_TRUE(dir.Exists("d"));
  EXPECT_FALSE(dir.Exists("c"));

  EXPECT_EQ(Run("ATTR,\"@/d\""), "32");
  EXPECT_EQ(Run("+ATTR,\"@/d\",1"), "1");
  EXPECT_EQ(Run("ATTR,\"@/d\""), "33");
  EXPECT_EQ(Run("+АТР,\"@/d\""), "1");
  EXPECT_EQ(Run("ATTR,\"@/d\""), "32");
  EXPECT_EQ(Run("ATTR,\"@/none\""), "0");

  EXPECT_EQ(Run("KILL,\"@/?\""), "1");
  EXPECT_EQ(Run("*DIR,\"@/*\""), "\"\"");
  EXPECT_EQ(Run("KILL,\"@/?\""), "0");
}

TEST_F(FileCommands, DatesComeFromTheClockInTheEditorsFormats) {
  using namespace std::chrono;
  const auto moment = sys_days{year{2024} / March / 15} + hours{12} + minutes{5} + seconds{9};
  platform::SetFixedTime(moment);
  EXPECT_EQ(Run("DATE,"), "\"" + qvb::FormatShortDate(moment) + "\"");
  EXPECT_EQ(Run("ВРЕМЯ,"), "\"" + qvb::FormatTime(moment) + "\"");
  platform::ClearFixedTime();
  const std::tm local = platform::LocalTime(moment);
  EXPECT_EQ(qvb::FormatTime(moment),
            std::to_string(local.tm_hour) + ":05:09");
  EXPECT_EQ(qvb::FormatDateTime(moment), qvb::FormatShortDate(moment) + " " + qvb::FormatTime(moment));

  dir.Put("f.txt", "x");
  std::filesystem::last_write_time(dir / "f.txt", std::filesystem::file_time_type::clock::now());
  const std::string fdate = Run("FDATE,\"@/f.txt\"");
  EXPECT_TRUE(std::regex_match(fdate, std::regex(R"("\d\d\.\d\d\.\d{4} \d{1,2}:\d\d:\d\d")")))
      << fdate;
  EXPECT_EQ(Run("FDATE,\"@/none\""), "\"\"");
  const std::string path = Run("PATH,");
  EXPECT_TRUE(path.ends_with("\\\"")) << path;
}

TEST_F(FileCommands, ProgramsAreRecordedNotStarted) {
  const std::string id = Run("SHELL,\"notepad.exe a.txt\"");
  ASSERT_EQ(platform::ProgramStartLog().size(), 1u);
  EXPECT_EQ(id, std::to_string(platform::ProgramStartLog()[0].processId));
  EXPECT_EQ(platform::ProgramStartLog()[0].commandLine, "notepad.exe a.txt");
  EXPECT_EQ(platform::ProgramStartLog()[0].showCode, 0);  // hidden unless asked
  Run("ПУСК,\"calc.exe\",3");
  EXPECT_EQ(platform::ProgramStartLog()[1].showCode, 3);

  EXPECT_EQ(Run("ACTIVE," + id), "1");
  EXPECT_EQ(Run("ACTIVE,\"NotePad\""), "1");
  EXPECT_EQ(Run("ACTIVE,\"calc\""), "1");
  EXPECT_EQ(platform::ActiveProgram(), platform::ProgramStartLog()[1].processId);
  EXPECT_EQ(Run("ACTIVE,12.5"), "0");  // a title, not an id
  EXPECT_EQ(Run("ACTIVE,\"word\""), "0");

  EXPECT_EQ(Run("KEY,\"%{F4}\",1"), "1");
  EXPECT_EQ(Run("КЛАВ,\"abc\""), "1");
  ASSERT_EQ(platform::KeySendLog().size(), 2u);
  EXPECT_EQ(platform::KeySendLog()[0].keys, "%{F4}");
  EXPECT_TRUE(platform::KeySendLog()[0].wait);
  EXPECT_FALSE(platform::KeySendLog()[1].wait);
}

TEST_F(FileCommands, RegistryValuesUnderTheProgramSettingsKey) {
  EXPECT_EQ(Run("SAVEREG,\"Calc\",\"Last\",\"x\",\"1','5\""), "1");
  EXPECT_EQ(platform::GetSetting("Calc", "Last", "x"), "1,5");
  EXPECT_EQ(Run("GETREG,\"Calc\",\"Last\",\"x\""), "\"1,5\"");
  EXPECT_EQ(Run("ВЗЯТРЕГ,\"Calc\",\"Last\",\"y\",\"def\""), "\"def\"");
  EXPECT_EQ(Run("GETREG,\"Calc\",\"Last\",\"y\""), "\"\"");
  EXPECT_EQ(Run("GETREG,\"Calc\",\"Last\""), "0");
  EXPECT_EQ(Run("SAVEREG,\"Calc\",\"Last\",\"z\""), "0");
  EXPECT_EQ(Run("DELREG,\"Calc\""), "0");
  EXPECT_EQ(Run("DELREG,\"Calc\",\"Last\",\"x\""), "1");
  EXPECT_EQ(Run("DELREG,\"Calc\",\"Last\",\"x\""), "0");
  Run("SAVEREG,\"Calc\",\"Last\",\"y\",\"2\"");
  EXPECT_EQ(Run("DELREG,\"Calc\",\"Last\""), "1");  // no key: the whole section
  EXPECT_FALSE(platform::GetSetting("Calc", "Last", "y"));
}

}  // namespace
}  // namespace qvbcalc
