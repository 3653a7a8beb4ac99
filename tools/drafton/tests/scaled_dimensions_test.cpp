#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drafton_run.h"

// The host's dimensions (linear along, across and aligned, diametral, radial, an arc's length, an
// angle; one in a view at 1:2; one whose text the user typed) selected with the whole drawing and
// scaled by the host's tool: each reads what it now measures, a typed text stays.

namespace scaled_dimensions {
namespace {

using nlohmann::json;

struct Dimension {
  int ref = 0;
  std::string kind;
  double value = 0;
  std::string typed;
};

std::vector<Dimension> Dimensions(const std::filesystem::path& drawing) {
  std::vector<Dimension> out;
  const json doc = json::parse(drafton_examples::FileText(drawing));
  for (const json& o : doc.at("objects")) {
    if (o.at("kind") != "dimension") continue;
    const json& text = o.at("data").at("text");
    out.push_back({o.at("ref").get<int>(), o.at("data").at("kind").get<std::string>(), o.at("data").at("value").get<double>(),
                   text.at("userText").get<bool>() ? text.at("items")[0].at("text").get<std::string>() : ""});
  }
  return out;
}

TEST(ScaledDimensions, ReadTheirNewLengthsAndATypedTextStays) {
  struct Case {
    const char* name;
    const char* scale;
    std::vector<double> values;  // by the drawing's order
  };
  // The drawing: 60 along, 40 across, 72.11 aligned, diameter 30, radius 12, arc 31.42, 40 degrees,
  // 40 along in the 1:2 view, and "60 по месту" typed over 60.
  const double aligned = std::hypot(60, 40), stretched = std::hypot(120, 40);
  const Case cases[] = {
      {"halved", R"([0.5, 0.5])", {30, 20, aligned / 2, 15, 6, 31.41592653589793 / 2, 40, 20, 60}},
      {"doubled", R"([2, 2])", {120, 80, aligned * 2, 60, 24, 31.41592653589793 * 2, 40, 80, 60}},
      {"stretched along x", R"([2, 1])", {120, 40, stretched, -1, -1, -1, -1, 80, 60}},
  };
  drafton_examples::DraftonRun run("scaled-dimensions");
  for (const Case& c : cases) {
    const std::string script = std::string(R"({"document": {"open": "host-annotations.hdw"}, "commands": [)") +
                               R"({"select": "all"}, {"scale": )" + c.scale +
                               R"(, "about": [200, 150]}], "save": "scaled.hdw"})";
    ASSERT_TRUE(run.Run("scale.json", script)) << c.name;
    const std::vector<Dimension> dims = Dimensions(run.Out("scaled.hdw"));
    ASSERT_EQ(dims.size(), c.values.size()) << c.name;
    for (std::size_t i = 0; i < dims.size(); ++i) {
      if (c.values[i] < 0) continue;  // an angle or a circle a stretch turns into another figure
      EXPECT_NEAR(dims[i].value, c.values[i], 1e-9) << c.name << ", dimension " << dims[i].ref;
    }
    EXPECT_EQ(dims.back().typed, "60 по месту") << c.name;
  }
}

// A library's drawing (a cone and its development, dimensioned by its library in its own units at
// 1:10) scaled by half with the host's tool: every dimension of no typed text reads half its value,
// an angle the same.
TEST(ScaledDimensions, ALibrarysDimensionsReadHalfTheirValuesAfterAScaleByHalf) {
  std::filesystem::path original, scaled;
  for (const auto& e : drafton_examples::Examples()) {
    if (e.name == "rizizi-12-cone") original = e.document;
    if (e.name == "rizizi-12-cone-scaled") scaled = e.document;
  }
  ASSERT_TRUE(std::filesystem::exists(original) && std::filesystem::exists(scaled)) << "the examples ran";
  const std::vector<Dimension> before = Dimensions(original), after = Dimensions(scaled);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].typed, before[i].typed);
    if (!before[i].typed.empty()) continue;
    const double want = before[i].kind == "angular" ? before[i].value : before[i].value / 2;
    EXPECT_NEAR(after[i].value, want, 1e-9) << before[i].kind << " dimension " << i + 1 << " of " << before[i].value;
  }
}

}  // namespace
}  // namespace scaled_dimensions
