#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/object_reads.h"
#include "hostapi/selection.h"
#include "platform/paths.h"
#include "sheetgrid/plate/sheetgrid.h"
#include "ui/driver.h"

namespace sheetgrid::testing {

// A document, the installed library's folder, a plate with chosen values, and the messages shown.
class PlateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dt::ClearSelection();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().SetTraceSink([this](const std::string& line) {
      if (line.find("message ") != std::string::npos) messages.push_back(line);
    });
    NewDocument(dt::kDocFragment);
  }
  void TearDown() override {
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
  }

  static dt::reference NewDocument(int type) {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = static_cast<std::uint8_t>(type);
    r.sheet.format.standard = {1, 1, 1};
    return dt::CreateDocument(r);
  }

  static std::string Folder() {
    const char* root = std::getenv("DRAFTON_ROOT");
    return platform::JoinPath(root ? root : ".", "libs/Sheetgrid");
  }

  // A plate as the dialog leaves it before a command: nominal bore and tube chosen, tables read.
  std::unique_ptr<TSheetgrid> MakePlate(const std::string& dy = "600", const std::string& tube = "25",
                                        bool triangular = true) {
    auto plate = std::make_unique<TSheetgrid>(Folder());
    plate->DyText = dy;
    plate->TubeDiameterText = tube;
    plate->TubeLengthText = "3000";
    plate->LabelHeightText = "3.5";
    plate->AngleText = triangular ? "60" : "90";
    plate->ReadBoundaryTable();
    plate->ReadPitchTable();
    // As the dialog reads its pattern radio group last, before every command.
    plate->Block.Triangular = triangular ? 1 : 0;
    return plate;
  }

  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }

  // Draws the plate with its centre at (cx, cy).
  static void Draw(TSheetgrid& plate, double cx, double cy) {
    ui::TheDriver().Push({{"request", "cursor"}, {"value", {{"pick", {cx, cy}}}}});
    ASSERT_EQ(plate.DrawPlate(), 1);
  }

  // The circles of a plate with a radius, as (x, y) relative to a centre.
  static std::vector<std::pair<double, double>> Circles(dt::reference plate, double radius, double cx = 0,
                                                        double cy = 0) {
    std::vector<std::pair<double, double>> out;
    for (const auto& c : dt::CirclesOf(plate)) {
      const dt::CircleParam p = c.param;
      if (std::fabs(p.rad - radius) < 1e-9) out.emplace_back(p.xc - cx, p.yc - cy);
    }
    return out;
  }

  static bool Has(const std::vector<std::pair<double, double>>& points, double x, double y, double tol = 1e-6) {
    for (const auto& [px, py] : points) {
      if (std::fabs(px - x) < tol && std::fabs(py - y) < tol) return true;
    }
    return false;
  }

  static PlateParams StoredBlock(dt::reference macro) {
    PlateBlockBytes bytes{};
    EXPECT_EQ(dt::GetMacroParam(macro, bytes.data(), static_cast<int>(bytes.size())), 159);
    return DecodePlateBlock(bytes).value_or(PlateParams{});
  }

  bool Shown(const std::string& text) const {
    for (const auto& m : messages) {
      if (m.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> messages;
};

}  // namespace sheetgrid::testing
