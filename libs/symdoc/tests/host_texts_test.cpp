/*
 * Exercises the helpers that turn the library's data into host objects and back: attributes, text
 * lines, templates with two-level groups, measured widths and the scale lists. Results are read
 * straight from the host document's objects, with TextRows flattening a text into strings that can
 * be compared. Each test starts bound to a fresh sheet, and texts drawn within one test pile up,
 * so the newest is taken from the end of the list.
 */
#include "symdoc/base/host_texts.h"

#include "appbase/host/lib_attr.h"

#include <filesystem>

#include "symdoc/forms/scale_lists.h"
#include "symdoc/base/text_block_width.h"
#include "symdoc/symbols/leader_texts.h"
#include "symdoc/symbols/object_marker.h"
#include "symdoc/symbols/text_template.h"
#include "ui/combobox.h"

#include "symdoc_test_support.h"

namespace symdoc {
namespace {

class HostTextsTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
  }
};

TEST_F(HostTextsTest, AnAttributeIsMadeOnceAndItsFirstColumnReadBack) {
  auto& doc = appbase::GetDocument2D();
  const auto line = static_cast<std::int32_t>(doc->DrawLine(0, 0, 10, 0, 1));
  constexpr double kLinkKey = 242241764704.0;
  // -1 is the answer when the object has no such attribute, so a stored -1 could not be told from
  // a missing one.
  EXPECT_EQ(ReadAttrDouble(line, kLinkKey), -1.0);
  ASSERT_TRUE(WriteAttrDouble(line, kLinkKey, 7.0, kAttributeFile));
  EXPECT_EQ(ReadAttrDouble(line, kLinkKey), 7.0);
  // The second write has to replace the value in the existing attribute; the count of 1 below
  // shows that no second attribute was added.
  ASSERT_TRUE(WriteAttrDouble(line, kLinkKey, 8.5, kAttributeFile));
  EXPECT_EQ(ReadAttrDouble(line, kLinkKey), 8.5);
  appbase::CLibAttr attr(kLinkKey, appbase::kAttrDouble);
  EXPECT_EQ(attr.Count(line, kLinkKey, 0, 0, 0), 1);
  // A type the host's file does not hold makes nothing.
  const auto other = static_cast<std::int32_t>(doc->DrawLine(0, 5, 10, 5, 1));
  EXPECT_FALSE(WriteAttrDouble(other, kLinkKey, 1.0, "missing.lat"));
  EXPECT_EQ(ReadAttrDouble(other, kLinkKey), -1.0);
}

// The rows of a host text, each its items' texts joined, a two-level group as [upper/lower].
std::vector<std::string> TextRows(const host::TextData& text) {
  std::vector<std::string> rows;
  for (const host::Line& line : text.lines) {
    std::string row;
    for (const host::Item& item : line.items) {
      // An item with a stack mark adds only its bracket or slash, and its own text is left out. So
      // x, open, a, lower, b, close, y becomes "x[a/b]y".
      row += item.stack == host::kStackOpen ? "[" : item.stack == host::kStackLower ? "/" : item.stack == host::kStackClose ? "]" : item.text;
    }
    rows.push_back(row);
  }
  return rows;
}

TEST_F(HostTextsTest, ATextLineTakesTheFontsHeightAndNarrowing) {
  CFontParams font;
  font.height = 5;
  font.narrowing = 0.5;
  ASSERT_NE(DrawTextLine(10, 20, 30, "AaBb", font), 0);
  const auto& objects = host::inspect::ActiveDocument()->objects;
  ASSERT_EQ(objects.size(), 1u);
  const auto* text = std::get_if<host::TextData>(&objects[0].data);
  ASSERT_TRUE(text);
  // The font's narrowing arrives as the host's widthFactor, unchanged at 0.5.
  EXPECT_EQ(text->height, 5);
  EXPECT_EQ(text->widthFactor, 0.5);
  EXPECT_EQ(text->p.x, 10);
  EXPECT_EQ(text->angle, 30);
  EXPECT_EQ(TextRows(*text), std::vector<std::string>{"AaBb"});
}

TEST_F(HostTextsTest, ATemplateBecomesOneHostTextLineWithItsGroupsInIt) {
  // A null tree is allowed: nothing is drawn and the reference is 0.
  EXPECT_EQ(DrawTextObject(5, 6, 0, nullptr), 0);
  // A bar splits its group in two and a further bar splits the right half, so "a|b|c" nests to the
  // right. A group with one empty half loses its stack, doubled braces count as one, and an
  // unclosed brace drops what follows it.
  const struct {
    const char* templ;
    std::vector<std::string> rows;
  } cases[] = {
      {"plain text", {"plain text"}},
      {"{Б-1|h=300}", {"[Б-1/h=300]"}},
      {"x{a|b}y", {"x[a/b]y"}},
      {"a|b|c", {"[a/[b/c]]"}},
      {"{a|}", {"a"}},
      {"{|b}", {"b"}},
      {"a{b", {"a"}},
      {"{{a}}", {"a"}},
  };
  for (const auto& c : cases) {
    const cExpression root(c.templ);
    const std::int32_t made = DrawTextObject(5, 6, 0, &root);
    ASSERT_NE(made, 0) << c.templ;
    // The texts of earlier cases stay in the document, so the one just made is the last.
    const auto& objects = host::inspect::ActiveDocument()->objects;
    const auto* text = std::get_if<host::TextData>(&objects.back().data);
    ASSERT_TRUE(text) << c.templ;
    EXPECT_EQ(TextRows(*text), c.rows) << c.templ;
  }
  // The lower level stands under the upper one: the text is as long as its wider level.
  auto& doc = appbase::GetDocument2D();
  const auto length = [&](const char* templ) {
    const cExpression root(templ);
    return doc->TextLength(DrawTextObject(5, 6, 0, &root));
  };
  // The group takes the width of "abc" and not that of "abc" and "d" in a row, so it is shorter
  // than "xabcdy". It is still longer than "xabcy", because the stack itself takes some room.
  EXPECT_LT(length("x{abc|d}y"), length("xabcdy"));
  EXPECT_GT(length("x{abc|d}y"), length("xabcy"));
  // The marker's pair with an empty upper text draws nothing.
  cMarkerData marker;
  marker.mode = kObjectMarkerTwoLevels;
  marker.upperText = "";
  marker.lowerText = "l";
  // DrawTextObject is handed the tree, not the marker's fields, so the tree has to be rebuilt
  // after they are set.
  marker.RebuildTextTree();
  ASSERT_NE(DrawTextObject(5, 6, 0, marker.textTree.get()), 0);
  const auto* text = std::get_if<host::TextData>(&host::inspect::ActiveDocument()->objects.back().data);
  ASSERT_TRUE(text);
  EXPECT_EQ(TextRows(*text), std::vector<std::string>{""});
}

// The widest line in its own font, measured from samples that leave nothing behind.
TEST_F(HostTextsTest, ATextBlockIsItsWidestLineAndAGap) {
  auto& doc = appbase::GetDocument2D();
  const auto segment = static_cast<std::int32_t>(doc->DrawLine(0, 0, 10, 0, 1));
  // -1 means the object has no leader text to measure; the reference 0 gives the same.
  EXPECT_EQ(TextBlockWidth(segment), -1.0);
  EXPECT_EQ(TextBlockWidth(0), -1.0);
  const auto bare = static_cast<std::int32_t>(DrawLeaderTexts(CFontParams{}, "", {30, 40}, {0, 0}, "", 1, 0));
  ASSERT_NE(bare, 0);
  // A leader with both texts empty still has a width, so callers can tell it from the -1 of a
  // plain segment.
  EXPECT_EQ(TextBlockWidth(bare), 3.0);

  CFontParams font;
  font.height = 5;
  const auto leader = static_cast<std::int32_t>(DrawLeaderTexts(font, "up", {30, 40}, {0, 0}, "much wider", 1, 0));
  ASSERT_NE(leader, 0);
  // Measuring draws samples in the document, so the count is taken before and after to show that
  // they are removed.
  const std::size_t kept = host::inspect::ActiveDocument()->objects.size();
  const double width = TextBlockWidth(leader);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), kept);
  const auto wide = DrawTextLine(0, 0, 0, "much wider", font);
  // The width is the longer text plus 4. The next check makes sure that "much wider" really is the
  // longer one in this font.
  const double expected = doc->TextLength(wide) + 4.0;
  EXPECT_GT(doc->TextLength(wide), doc->TextLength(DrawTextLine(0, 0, 0, "up", font)));
  EXPECT_NEAR(width, expected, 1e-9);
}

// The installed menu file is the run's copy in the system folder.
TEST_F(HostTextsTest, TheScaleListsComeFromTheHostsMenuFile) {
  std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn");
  ui::TComboBox box(nullptr);
  // An entry from before shows that filling replaces the list and does not add to it.
  box.Items().Add("stale");
  FillMenuItemCombo(&box);
  ASSERT_GT(box.Items().Count(), 5);
  EXPECT_EQ(box.Items()[0], "1:1");
  ASSERT_TRUE(SelectComboByScale(0.01, &box));
  EXPECT_EQ(box.Items()[box.ItemIndex()], "1:100");
  // 0.003 would be about 1:333, which the list does not have, and no nearby scale is chosen in its
  // place.
  EXPECT_FALSE(SelectComboByScale(0.003, &box));
  // The series is read when the list is filled, so the box must be filled again before 0.4 can be
  // found as 1:2.5.
  GetSymdocApp().scaleSeries = 2;
  FillMenuItemCombo(&box);
  ASSERT_TRUE(SelectComboByScale(0.4, &box));
  EXPECT_EQ(box.Items()[box.ItemIndex()], "1:2.5");
  // Without the menu file the list ends up empty, not with the entries of the last filling.
  std::filesystem::remove(Settings() / "graphic.pmn");
  FillMenuItemCombo(&box);
  EXPECT_EQ(box.Items().Count(), 0);
}

}  // namespace
}  // namespace symdoc
