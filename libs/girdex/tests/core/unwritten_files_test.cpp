// A file a command cannot write is named in a message, never dropped: a part's sheet, its CNC
// data, whose names pass the file system's limit (the project designation that names the lists
// and the assembly sheet is cut to its field).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "girdex/base/ids.h"
#include "session_runs.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

// 127 Cyrillic letters: 254 bytes, a file name past 255 with any extension.
std::string TooLongName() {
  std::string name;
  for (int i = 0; i < 127; ++i) name += "Ж";
  return name;
}

// The message that names the file of that name in the run's folder.
std::string NamedIn(const std::string& log, const fs::path& folder, const std::string& file) {
  const std::string text = "Не удаётся записать файл " + (folder / file).string();
  return libkit::testing::Has(log, text) ? text : "";
}

// Member Р1 given the long marking by its edit, then the command.
nlohmann::json MarkingThen(int command) {
  return nlohmann::json::array({{{"edit", kMacroMiddle}}, command});
}
nlohmann::json MarkingInput(const nlohmann::json& commandInput) {
  nlohmann::json input = nlohmann::json::array(
      {{{"form", "Профиль"}, {"choose", "#142"}, {"index", 2}}, {{"type", "#220"}, {"text", TooLongName()}}, {{"click", "#1"}}});
  for (const nlohmann::json& step : commandInput) input.push_back(step);
  return input;
}

class UnwrittenFiles : public GirdexSession {};

TEST_F(UnwrittenFiles, APartWhoseNameIsTooLongIsNamedAndTheOtherPartsAreWritten) {
  struct Case {
    const char* name;
    int command;
    const char* answers;
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {"detailing", ids::kCmdDetailing,
       R"([{"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false}, {"click": "#1"},
           {"message": "OK"}])",
       {"Р2.hdw"}},
      {"cnc", ids::kCmdCnc,
       R"([{"form": "Подготовка данных для ЧПУ", "check": "#403", "value": true}, {"click": "#1"}, {"message": "OK"}])",
       {"Р2.dxf", "Р2.hdw"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = Run(c.name, MarkingThen(c.command), MarkingInput(nlohmann::json::parse(c.answers)));
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_NE(NamedIn(run.log, folder, TooLongName() + ".hdw"), "") << run.log;
    std::vector<std::string> parts;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
      const std::string f = e.path().filename().string();
      if ((e.path().extension() == ".hdw" || e.path().extension() == ".dxf") && f != kSimpleNodeDrawing) parts.push_back(f);
    }
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, c.written);
  }
}

}  // namespace
}  // namespace girdex::testing
