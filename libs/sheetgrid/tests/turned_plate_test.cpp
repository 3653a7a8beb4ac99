#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <unistd.h>

#include "host/testing/session_run.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "plate_fixture.h"

namespace sheetgrid::testing {
namespace {

class TurnedPlate : public PlateTest {};

// A plate turned by the host (two mirrors make a turn) keeps its rows: the labels count every hole,
// the report lists every hole it counts, and the symmetric delete takes the hole's partner.
TEST_F(TurnedPlate, RowsLabelsReportAndSymmetricDeleteFollowThePlatesTurn) {
  constexpr double kCx = 400, kCy = 297;
  // A hole of the plate as drawn, and its partner across the plate's upright axis.
  constexpr double kHoleX = 80, kHoleY = 194;
  const auto out = std::filesystem::temp_directory_path() / ("hsg-turned-" + std::to_string(::getpid()));
  for (const double turn : {0.0, 30.0, 90.0}) {
    SCOPED_TRACE("turned " + std::to_string(turn));
    const double a = turn * std::numbers::pi / 180, half = a / 2;
    const auto turned = [&](double x, double y) {
      return std::pair{kCx + x * std::cos(a) - y * std::sin(a), kCy + x * std::sin(a) + y * std::cos(a)};
    };
    nlohmann::json commands = {101};
    if (turn != 0) {
      for (const double line : {0.0, half}) {
        commands.push_back({{"select", {{"type", dt::MACRO_OBJ}}}});
        commands.push_back({{"mirror", {kCx, kCy, kCx + 100 * std::cos(line), kCy + 100 * std::sin(line)}}});
      }
    }
    commands.push_back({{"select", {{"type", dt::MACRO_OBJ}}}});
    commands.push_back(101);
    const auto [px, py] = turned(kHoleX, kHoleY);
    const nlohmann::json script = {
        {"document", {{"new", "sheet"}, {"format", "A1"}, {"orientation", "landscape"}}},
        {"library", "Sheetgrid"},
        {"commands", commands},
        {"input",
         {{{"form", "TMainForm"}}, {{"choose", "cmbDy"}, {"item", "500"}}, {{"choose", "cmbDt"}, {"item", "25"}},
          {{"type", "edtLenTrub"}, {"text", "3000"}}, {{"click", "btnDrowTrubResh"}},
          {{"request", "cursor"}, {"value", {{"pick", {kCx, kCy}}}}}, {{"click", "btnClose"}},
          {{"form", "TMainForm"}}, {{"choose", "RadioGroup1"}, {"item", "Вертикальная ось"}}, {{"click", "btnDelHole"}},
          {{"request", "cursor"}, {"value", {{"pick", {px, py}}}}}, {{"request", "cursor"}, {"cancel", true}},
          {{"click", "btnDrowRowAmountInf"}}, {{"click", "RadioButton2"}}, {{"choose", "ComboBox3"}, {"item", "X00.00"}},
          {{"click", "btnSaveInfToFile"}}, {{"request", "savefile"}, {"value", {{"name", "spt.txt"}, {"replace", true}}}},
          {{"click", "btnClose"}}}}};
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::ofstream(out / "turned.json") << script.dump();
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript((out / "turned.json").string(), out.string(), true, log);
    ui::TheDriver().SetStrict(false);
    ASSERT_TRUE(run.ok) << run.error << log.str();

    dt::reference plate = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (!o.owner && o.type == dt::MACRO_OBJ && dt::GetMacroParamSize(o.ref.value()) == 159) plate = o.ref.value();
    ASSERT_NE(plate, 0);
    const PlateParams block = StoredBlock(plate);
    const auto holes = Circles(plate, block.HoleDiameter / 2);
    EXPECT_EQ(block.HolesRemoved, 2) << "the picked hole and its partner";
    EXPECT_EQ(static_cast<int>(holes.size()), block.HolesNow);
    const auto [mx, my] = turned(-kHoleX, kHoleY);
    for (const auto& [x, y] : holes) {
      EXPECT_GT(std::hypot(x - px, y - py), 1) << "the picked hole is gone";
      EXPECT_GT(std::hypot(x - mx, y - my), 1) << "its partner is gone";
    }

    int labelled = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* data = std::get_if<host::LeaderData>(&o.data);
      if (!data || o.owner) continue;
      const std::string text = data->onShelf.at(0).items.at(0).text;
      labelled += std::atoi(text.substr(text.find(" - ") + 3).c_str());
    }
    EXPECT_EQ(labelled, block.HolesNow) << "the row labels count every hole";

    std::string bytes;
    ASSERT_TRUE(platform::ReadFile((out / "spt.txt").string(), bytes));
    std::istringstream report(platform::FromCp1251(bytes));
    std::string line;
    std::getline(report, line);
    EXPECT_EQ(line, "Количество отверстий=" + std::to_string(block.HolesNow) + "\r");
    int listed = 0;
    while (std::getline(report, line)) ++listed;
    EXPECT_EQ(listed, block.HolesNow) << "the report lists every hole it counts";
  }
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace sheetgrid::testing
