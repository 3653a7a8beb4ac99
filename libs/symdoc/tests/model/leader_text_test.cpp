/*
 * Draws leader texts and reads them back from the host as parameter structures, to show that
 * nothing is lost or rearranged between drawing and reading. One test goes through DrawLeaderTexts
 * inside a macro and finds the leader again through that macro; the other fills the structure by
 * hand and passes it to DrawLeaderText. ReadBack is the common last step, and its null result
 * stands for an object that is not a leader text.
 */
#include "symdoc/symbols/leader_texts.h"

#include "appbase/binding/host_binding.h"
#include "appbase/host/param_values.h"
#include "hostapi/automation.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;

class LeaderTextTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
  }
  // The leader texts drawn by `draw` inside one macro object.
  template <class F>
  static dt::reference InMacro(F draw) {
    auto& doc = appbase::GetDocument2D();
    doc->BeginMacro(0);
    draw();
    return doc->EndText();  // id 19 ends the macro too
  }
  // Asks for the object's parameters as a leader text. When the host cannot read them as that
  // kind, the result is null, which the last check uses with a plain line.
  static std::shared_ptr<dt::automation::IParamStruct> ReadBack(dt::reference leader) {
    const auto s = appbase::GetDraftonObject()->NewParamStruct(param::kLeaderText);
    return appbase::GetDocument2D()->ReadParams(leader, *s, 0) ? s : nullptr;
  }
};

TEST_F(LeaderTextTest, ALeaderTextReadsBackAsItsStructure) {
  CFontParams font;
  font.height = 5;
  dt::reference leader = 0;
  const dt::reference macro = InMacro([&] { leader = DrawLeaderTexts(font, "up", {30, 40}, {0, 0}, "down", -1, 2); });
  ASSERT_NE(leader, 0);
  EXPECT_EQ(FirstLeaderText(macro), leader) << "one part of its macro, found by kind";
  EXPECT_EQ(CountLeaderTexts(macro), 1);
  // The leader runs from (30, 40) to (0, 0), so its length is the square root of 900 + 1600, which
  // is 50. LeaderLength is given the macro and ShelfLength the leader itself.
  EXPECT_DOUBLE_EQ(LeaderLength(macro), 50);
  EXPECT_GT(ShelfLength(leader), 2);

  const auto s = ReadBack(leader);
  ASSERT_TRUE(s);
  EXPECT_EQ(appbase::IntOf(s->Property(3)), 2) << "arrow tip";
  EXPECT_EQ(appbase::IntOf(s->Property(4)), -1);
  EXPECT_EQ(appbase::IntOf(s->Property(7)), 1);
  EXPECT_EQ(appbase::IntOf(s->Property(8)), 1);
  const auto lines = s->Array(11);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->Count(), 2);
  auto line = lines->Item(1)->Clone();
  EXPECT_EQ(appbase::IntOf(line->Property(1)), 5) << "the line kind of a fonted text";
  auto item = line->Array(param::kLeaderLineItems)->Item(0)->Clone();
  EXPECT_EQ(appbase::TextOf(item->Property(2)), "down") << "upper first, lower second";
  // This 5 is the font height set at the top of the test, not the line kind of 5 checked above.
  EXPECT_DOUBLE_EQ(appbase::RealOf(item->Part(5)->Property(2)), 5);
}

TEST_F(LeaderTextTest, TheSpecialSlopeItemSurvivesAndRefusalsGiveNothing) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto leader = host->NewParamStruct(param::kLeaderText);
  leader->Init();
  // The structure has no branch point in array 13 yet, and drawing is refused with reference 0.
  // The point added below makes the same structure drawable.
  EXPECT_EQ(doc->DrawLeaderText(*leader), 0) << "no branch";
  EXPECT_EQ(doc->DrawLeaderText(*host->NewParamStruct(param::kPoint)), 0) << "another structure";

  const auto point = host->NewParamStruct(param::kPoint);
  point->SetProperty(1, 0.0);
  leader->Array(13)->Add(-1, *point);
  leader->SetProperty(1, 0.01);
  const auto line = host->NewParamStruct(param::kLeaderLine);
  line->SetProperty(1, std::int32_t{7});
  const auto special = host->NewParamStruct(param::kTextLineItem);
  special->SetProperty(1, std::int32_t{17});
  special->SetProperty(3, std::int32_t{11});
  const auto text = host->NewParamStruct(param::kTextLineItem);
  text->SetProperty(2, std::string("1:500"));
  // Adding at -1 appends, so the special item comes before the text and must read back in that
  // order.
  line->Array(param::kLeaderLineItems)->Add(-1, *special);
  line->Array(param::kLeaderLineItems)->Add(-1, *text);
  leader->Array(11)->Add(-1, *line);
  const dt::reference drawn = doc->DrawLeaderText(*leader);
  ASSERT_NE(drawn, 0);

  const auto s = ReadBack(drawn);
  ASSERT_TRUE(s);
  EXPECT_EQ(appbase::IntOf(s->Property(3)), 0) << "no tip";
  const auto items = s->Array(11)->Item(0)->Clone()->Array(param::kLeaderLineItems);
  // The special item has no text of its own, yet it must stay a separate item with its 17 and 11
  // and not be merged into the text after it.
  ASSERT_EQ(items->Count(), 2);
  EXPECT_EQ(appbase::IntOf(items->Item(0)->Property(1)), 17);
  EXPECT_EQ(appbase::IntOf(items->Item(0)->Property(3)), 11);
  EXPECT_EQ(appbase::TextOf(items->Item(1)->Property(2)), "1:500");
  EXPECT_EQ(appbase::IntOf(s->Array(11)->Item(0)->Property(1)), 7);
  EXPECT_FALSE(ReadBack(doc->DrawLine(0, 0, 1, 1, 1))) << "a line is no leader text";
}

}  // namespace
}  // namespace symdoc
