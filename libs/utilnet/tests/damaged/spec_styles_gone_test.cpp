// A Utilnet.cfg naming a specification-style library that is gone, as drafton run meets it: the bill
// names the file it cannot open and makes no objects, the pipe and the valve are placed as ever.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "libkit/testing/host_test.h"

namespace utilnet {
namespace {

namespace fs = std::filesystem;

class SpecStylesGone : public libkit::testing::HostTest {
 protected:
  SpecStylesGone() : HostTest("utilnet-styles-gone") {}
  std::string Root() const { return std::getenv("DRAFTON_ROOT") ? std::getenv("DRAFTON_ROOT") : DRAFTON_ROOT_BUILT; }
  // Runs the bill into `out` with the settings folder given; its output.
  std::string Run(const std::string& out, const std::string& settings) {
    // The pipe, valve and bill of the specification example; the bill's message answered whatever it says.
    const std::string script = (folder_ / "bill.json").string();
    std::ofstream(script) << R"({"document": {"new": "sheet", "format": "A3", "orientation": "landscape"},
      "library": "Utilnet", "commands": [2, 6, 4], "input": [
      {"panel": 9101, "click": true}, {"request": "dtobject", "value": "Трубы ГОСТ 10704-91.lfr|Труба01|57х3,5"},
      {"request": "cursor", "value": {"pick": [60, 120]}}, {"request": "cursor", "value": {"pick": [200, 120]}},
      {"request": "cursor", "value": {"pick": [200, 220]}}, {"panel": "ok"}, {"panel": "cancel"},
      {"panel": 9101, "click": true}, {"request": "dtobject", "value": "Задвижки.lfr|Задвижка01|Ду50"},
      {"request": "placement", "value": {"move": [300, 170]}},
      {"request": "placement", "value": {"pick": [300, 170], "angle": 0}}, {"panel": "cancel"},
      {"message": "OK"}], "save": "utilnet-4-specification.hdw"})";
    const std::string log = (folder_ / (out + ".log")).string();
    const std::string command = "cd '" + folder_.string() + "' && '" + Root() + "/bin/drafton' run '" + script +
                                "' --strict --trace --out " + out + (settings.empty() ? "" : " --settings " + settings) +
                                " > '" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(status, 0) << text;
    return text;
  }
  // The top-level macros, or the specification objects, of the saved drawing.
  int Count(const std::string& out, const char* kind) const {
    std::ifstream in(folder_ / out / "utilnet-4-specification.hdw");
    const nlohmann::json saved = nlohmann::json::parse(in);
    int n = 0;
    for (const auto& o : saved["objects"]) {
      const std::string k = o.value("kind", "");
      if (k == kind && (k != "macro" || o.value("owner", -1) == 0)) ++n;
    }
    return n;
  }
};

TEST_F(SpecStylesGone, TheBillNamesTheStyleLibraryItCannotOpen) {
  const std::string fresh = Run("fresh", "");
  ASSERT_EQ(Count("fresh", "specification"), 6) << fresh;
  // The kept settings name "Utilnet.lyx", a library that is not there (the same length).
  const fs::path settings = folder_ / "kept";
  fs::copy(folder_ / "fresh" / "settings", settings, fs::copy_options::recursive);
  std::ifstream in(settings / "Utilnet.cfg", std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  const std::size_t at = bytes.find("Utilnet.lyt");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 11, "Utilnet.lyx");
  std::ofstream(settings / "Utilnet.cfg", std::ios::binary) << bytes;
  const std::string output = Run("gone", settings.string());
  EXPECT_NE(output.find("Невозможно открыть файл стилей спецификаций"), std::string::npos) << output;
  EXPECT_NE(output.find("Utilnet.lyx"), std::string::npos) << "the message names the file";
  EXPECT_EQ(output.find("Обработано"), std::string::npos) << output;
  EXPECT_EQ(Count("gone", "macro"), 2) << "the pipe and the valve";
  EXPECT_EQ(Count("gone", "specification"), 0);
}

}  // namespace
}  // namespace utilnet
