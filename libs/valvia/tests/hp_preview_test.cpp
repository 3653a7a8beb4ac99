/*
 * Checks that a preview marks base points at their default positions and leaves the element's
 * record untouched. Each case creates an element by command, sets a view, doubles its sizes,
 * builds the preview and compares the marks with the table. The record is compared last, byte by
 * byte, with a copy taken just before the preview.
 */
#include <cstring>
#include <utility>
#include <vector>

#include "valvia/base/command_table.h"
#include "valvia/element/element.h"
#include "hostapi/objects.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

class HpPreview : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  static std::vector<std::pair<double, double>> MarksOf(CElement& e) {
    // The element opens and fills this group itself; the caller only reads it and deletes it.
    const dt::reference group = e.MakePreviewGroup();
    std::vector<std::pair<double, double>> out;
    for (dt::reference o : dt::GroupObjects(group)) {
      dt::PointParam point{};
      // Points keep the order of the group, and the test compares them by index.
      if (dt::GetObjParam(o, &point, sizeof point, 0) == dt::POINT_OBJ) out.push_back({point.x, point.y});
    }
    dt::DeleteGroup(group);
    return out;
  }
};

// The previews show each element's default sizes, whatever was chosen, with its base points marked.
TEST_F(HpPreview, PreviewsMarkTheDefaultBasePointsWhateverTheRecordHolds) {
  // 130.0 keeps the arithmetic in floating point: about 76.47, where whole numbers would give 76
  // and miss the tolerance.
  const double bentL = 130.0 * 10 / 17;
  const struct {
    int command, view;
    std::vector<std::pair<double, double>> marks;
  } cases[] = {
      {35, 0, {{0, 0}, {110, 0}}},
      {35, 6, {{0, 0}}},
      {31, 1, {{-45, -30}, {45, -30}}},
      {31, 2, {{-45, 0}, {45, 0}}},
      {31, 4, {{0, -30}}},
      {32, 0, {{0, 0}, {bentL, bentL}}},
      {32, 4, {{0, 0}, {0, bentL}}},
      {34, 0, {{-100, 100}, {0, 0}}},
      {34, 6, {{0, 100}, {0, 0}}},
  };
  for (const auto& c : cases) {
    auto e = CreateElement(c.command);
    ASSERT_NE(e, nullptr) << c.command;
    ASSERT_TRUE(e->SetView(c.view)) << c.command;
    // Every size field doubled: the preview must not show them.
    const int size = e->GetParamSize();
    // Covers the first 36 bytes as nine four-byte floats, at offsets 0 to 32.
    for (int at = 0; at + 4 <= 36; at += 4) {
      float v = 0;
      std::memcpy(&v, e->ParamData() + at, 4);
      v *= 2;
      std::memcpy(e->ParamData() + at, &v, 4);
    }
    // Taken after the doubling, so a preview that left the defaults behind would be noticed.
    std::vector<std::uint8_t> changed(e->ParamData(), e->ParamData() + size);
    const auto marks = MarksOf(*e);
    // Stops here on a different count, because the loop below indexes both lists.
    ASSERT_EQ(marks.size(), c.marks.size()) << c.command << " view " << c.view;
    for (std::size_t i = 0; i < marks.size(); ++i) {
      EXPECT_NEAR(marks[i].first, c.marks[i].first, 1e-4) << c.command << " view " << c.view;
      EXPECT_NEAR(marks[i].second, c.marks[i].second, 1e-4) << c.command << " view " << c.view;
    }
    EXPECT_EQ(std::memcmp(e->ParamData(), changed.data(), changed.size()), 0) << "the record comes back";
  }
}

}  // namespace
}  // namespace valvia::testing
