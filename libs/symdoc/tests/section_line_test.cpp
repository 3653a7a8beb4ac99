/*
 * Tests a section line with up to two vertices: its input by clicks, its storage as attributes,
 * the dragging of its points and the numbering its dialog proposes. The first click sets the base,
 * and the vertices are kept relative to it. AfterInput comes before the object is read back
 * through SetObject, which refuses a vertex count it can't use. The numbering test relies on the
 * document carrying the last number from one dialog run to the next.
 */
#include "symdoc/symbols/section_line.h"

#include <nlohmann/json.hpp>

#include "symdoc/base/host_texts.h"
#include "symdoc/forms/section_dialog.h"
#include "symdoc/symbols/uni_marker.h"
#include "ui/driver.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

class SectionLineTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  static void At(CSection& s, double x, double y, int dynamic = 0) {
    s.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, dynamic);
  }
};

TEST_F(SectionLineTest, ThreeClicksStoreTwoVerticesWithBothAttributes) {
  CSection s;
  s.Data().inputType = kInputStrain;
  // With ortho off the clicked points are kept as they are, so the values below follow from the
  // clicks alone.
  s.Line().ortho = false;
  s.skipDraw = 1;
  At(s, 100, 100);
  At(s, 150, 100);
  At(s, 150, 40);
  s.AfterInput();
  const std::int32_t obj = s.Data().obj;
  ASSERT_NE(obj, 0);
  EXPECT_EQ(ReadAttrDouble(obj, kSectionVertexCountKey), 2.0);
  EXPECT_EQ(ReadAttrDouble(obj, kSectionKindKey), 1.0);
  CSection read;
  ASSERT_TRUE(read.SetObject(obj));
  ASSERT_EQ(read.Line().vertices.size(), 2u);
  // The second label stands 10 right of and 10 above the last vertex, which is (50, -60) from the
  // base.
  EXPECT_DOUBLE_EQ(read.Line().label2.x, 50 + 10);
  EXPECT_DOUBLE_EQ(read.Line().label2.y, -60 + 10);
  EXPECT_NEAR(read.Line().label1.x, -SectionLabelDistance(), 1e-9) << "beyond the start on the first segment";
  double p[2];
  // Index 4 is the last hot point of a line with two vertices.
  EXPECT_EQ(read.GetHotPoint(p, 4), 1);
  EXPECT_EQ(read.GetHotPoint(p, 5), 0);
}

TEST_F(SectionLineTest, OrthogonalSegmentsAndVertexDrags) {
  CSection s;
  s.Data().x = s.Data().y = 0;
  auto& v = s.Line().vertices;
  const double r = 3.141592653589793 / 6;
  v = {{100 * std::cos(r), 100 * std::sin(r)}, {}};
  // The cursor lies 173.2 from the first vertex at exactly 120°, square to the first segment.
  // Snapping to the sheet's axes would give 90° or 180° instead.
  s.SetVertexFromCursor(1, {0, 200});
  const Vec2 d{v[1].x - v[0].x, v[1].y - v[0].y};
  EXPECT_NEAR(std::atan2(d.y, d.x), r + 3.141592653589793 / 2, 1e-9) << "30° is followed by 120°";

  v = {{100, 0}, {100, 50}};
  // MoveVertex counts the start as 0, so 2 is v[1], whereas SetVertexFromCursor above takes the
  // index into v. The middle vertex follows to x = 130 to keep the corner square.
  s.MoveVertex(2, {130, 80});
  EXPECT_NEAR(v[0].x, 130, 1e-9) << "the middle vertex slides along the first segment";
  EXPECT_NEAR(v[0].y, 0, 1e-9);
  v = {{100, 0}, {100, 50}};
  // The start moves to (10, 20), the middle to (100, 20), and the end stays at (100, 50). Taken
  // from the new start that makes (90, 0) and (90, 30).
  s.MoveVertex(0, {10, 20});
  EXPECT_NEAR(v[0].x, 90, 1e-9) << "only the first vertex moves, along the second segment";
  EXPECT_NEAR(v[0].y, 0, 1e-9);
  EXPECT_NEAR(v[1].x, 90, 1e-9);
  EXPECT_NEAR(v[1].y, 30, 1e-9);
}

TEST_F(SectionLineTest, AttributesOutsideInputAreRefused) {
  CSection s;
  s.Data().inputType = kInputStrain;
  s.skipDraw = 1;
  At(s, 0, 0);
  At(s, 100, 0);
  s.AfterInput();
  const std::int32_t obj = s.Data().obj;
  // One value below the range, one fraction and one above the two vertices a line can have.
  for (const double bad : {-1.0, 1.5, 3.0}) {
    WriteAttrDouble(obj, kSectionVertexCountKey, bad, kAttributeFile);
    CSection read;
    EXPECT_FALSE(read.SetObject(obj)) << bad;
  }
  // A usable count loads again, which shows that the refusals came from the count and not from
  // other damage.
  WriteAttrDouble(obj, kSectionVertexCountKey, 1.0, kAttributeFile);
  CSection read;
  EXPECT_TRUE(read.SetObject(obj));
}

TEST_F(SectionLineTest, NumberingGoesOnFromTheDocumentsLastSectionAndAnEditNeverLowersIt) {
  const auto run = [](bool isNew, const char* steps) {
    CSection line;
    // A placed line "А".
    if (!isNew) line.Line().numberingKind = kSectionCyrillic, line.Line().number = 0;
    CDialogSection dialog(line, isNew);
    ui::TheDriver().Load(nlohmann::json::parse(steps));
    dialog.DoModal();
    EXPECT_TRUE(line.Line().ortho) << "the record's own choice stays";
    return dialog.label;
  };
  // The first Cyrillic line proposes the first letter; after OK the next proposes the second.
  EXPECT_EQ(run(true, R"([{"form": "CDialogSection"}, {"choose": "#6002", "item": "А, Б, В, ..."}, {"click": "#1"}])"), "А");
  const double docRef = appbase::GetDocument2D()->Reference();
  EXPECT_EQ(ReadAttrDouble(static_cast<std::int32_t>(docRef), kLastSectionNumberKey), 0.0);
  EXPECT_EQ(run(true, R"([{"form": "CDialogSection"}, {"click": "#1"}])"), "Б");
  // Closing the dialog of a placed line "А" keeps the document's last number: "А" and "Б" are given,
  // so the next proposal is "В", not "Б" again.
  EXPECT_EQ(run(false, R"([{"form": "CDialogSection"}, {"click": "#2"}])"), "А");
  EXPECT_EQ(run(true, R"([{"form": "CDialogSection"}, {"click": "#2"}])"), "В");
}

}  // namespace
}  // namespace symdoc
