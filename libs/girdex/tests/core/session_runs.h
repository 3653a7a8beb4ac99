#pragma once

// Session scripts run through the host as `drafton run --strict` runs them, on the example drawing
// of a simple joint (member Р1 through the joint У1, member Р2 ending there), and what they leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hostapi/annotation.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/spc_queries.h"
#include "libkit/testing/damaged_inputs.h"
#include "document_objects.h"

namespace girdex::testing {

inline constexpr const char* kSimpleNodeDrawing = "girdex-cnc-joint-simple.hdw";
// Library macros of the drawing, in its order, as scripts number them.
inline constexpr int kMacroMiddle = 1, kMacroEnd = 2, kMacroJoint = 3;

// Runs in folders of their own below the test's, gone with the test.
class RunFolders : public libkit::testing::DamagedInputTest {
 protected:
  explicit RunFolders(const char* runs) : DamagedInputTest(runs) {}
  void TearDown() override {
    std::error_code ec;
    for (const std::filesystem::path& f : folders_) std::filesystem::remove_all(f, ec);
    DamagedInputTest::TearDown();
  }

  // `folder` made anew for the run of this name.
  void NewFolder(const std::string& name) {
    folder = Out().string() + "-" + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    folders_.push_back(folder);
  }
  // A document the run wrote, opened hidden and made active; 0 when it is not there.
  dt::reference Open(const std::string& name) const {
    const std::filesystem::path path = folder / name;
    if (!std::filesystem::exists(path)) return 0;
    const dt::reference doc = dt::OpenDocument(path.string(), true);
    if (doc != 0) dt::SetActiveDocument(doc);
    return doc;
  }
  std::string FileText(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder;

 private:
  std::vector<std::filesystem::path> folders_;
};

// Command 17's answers that make the run's folder the working folder.
inline nlohmann::json ProjectDataSteps() {
  return nlohmann::json::parse(R"([
      {"form": "Общие данные проекта", "type": "#2101", "text": ""}, {"click": "#2103"},
      {"request": "openfile", "value": {"name": "."}}, {"click": "#1"}])");
}

class GirdexSession : public RunFolders {
 protected:
  GirdexSession() : RunFolders("girdex-session") {}

  // Runs the commands on the drawing in a folder of its own, which command 17 (given first) makes
  // the working folder; the inputs follow the project data's.
  libkit::testing::Outcome Run(const std::string& name, nlohmann::json commands, const nlohmann::json& input) {
    NewFolder(name);
    std::filesystem::copy_file(std::filesystem::path(DRAFTON_EXAMPLES_DIR) / kSimpleNodeDrawing,
                               folder / kSimpleNodeDrawing);
    nlohmann::json steps = ProjectDataSteps();
    for (const auto& step : input) steps.push_back(step);
    commands.insert(commands.begin(), 17);
    const nlohmann::json script = {
        {"document", {{"open", kSimpleNodeDrawing}}}, {"library", "Girdex"}, {"commands", commands}, {"input", steps}};
    return libkit::testing::RunScriptJson(folder / (name + ".json"), script, folder);
  }
};

// The first texts of the active document's linear dimensions.
inline std::vector<std::string> DimensionTexts() {
  std::vector<std::string> texts;
  for (const dt::reference d : DocumentObjects(dt::LDIMENSION_OBJ)) {
    dt::LinDimParam p;
    if (dt::GetLinDimParam(d, p) && !p.text.items.empty()) texts.push_back(p.text.items[0].text);
  }
  return texts;
}
// The columns' texts of each specification object of the active document.
inline std::vector<std::vector<std::string>> ListRows() {
  std::vector<std::vector<std::string>> rows;
  for (const dt::reference o : dt::SpcDocumentObjects(dt::ActiveDocument())) {
    std::vector<dt::SpcObjectColumn> columns;
    dt::GetSpcObjectColumns(o, columns);
    std::vector<std::string> row;
    for (const dt::SpcObjectColumn& c : columns) row.push_back(c.text);
    rows.push_back(row);
  }
  return rows;
}

// The lines and circles of a DXF file's entities.
struct DxfShape {
  bool circle = false;
  std::string lineType;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
};
inline std::vector<DxfShape> DxfShapes(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      const std::size_t start = line.find_first_not_of(' ');
      lines.push_back(start == std::string::npos ? "" : line.substr(start));
      line.clear();
    } else {
      line += c;
    }
  }
  std::vector<DxfShape> shapes;
  bool entities = false, taking = false;
  DxfShape s;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const std::string& code = lines[i];
    const std::string& value = lines[i + 1];
    if (code == "2" && value == "ENTITIES") entities = true;
    if (!entities) continue;
    if (code == "0") {
      if (taking) shapes.push_back(s);
      taking = value == "LINE" || value == "CIRCLE";
      s = DxfShape{};
      s.circle = value == "CIRCLE";
      if (value == "ENDSEC") break;
      continue;
    }
    if (!taking) continue;
    if (code == "6") s.lineType = value;
    else if (code == "10") s.x1 = std::stod(value);
    else if (code == "20") s.y1 = std::stod(value);
    else if (code == "11") s.x2 = std::stod(value);
    else if (code == "21") s.y2 = std::stod(value);
    else if (code == "40") s.r = std::stod(value);
  }
  return shapes;
}

}  // namespace girdex::testing
