// The leaders an item makes: annotation leaders with its comments, position leaders tied to its
// specification object, both in the object's view on the system's annotation layer.

#include <gtest/gtest.h>

#include "utilnet/commands/specification_command.h"
#include "documentation_fixture.h"
#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/spc_document.h"
#include "hostapi/specification.h"

namespace utilnet {
namespace {

using testing::DocCommunication;
using testing::DocElement;
using testing::DocValve;

// Builds a documented valve or pipe on a sheet, wraps its reference in an item class and lets the
// item make a leader, then reads the result straight from the host's document data. Comment
// leaders are checked for text, place, layer and view. Position leaders are checked from the other
// side, by looking for them in the leader lists of the specification objects that belong to the
// pipe.
constexpr int kTechnologyAnnotationLayer = 452;

void Comment(CBasePar& par, const char* name, QvbValue value) {
  CQvbParam p;
  p.value = std::move(value);
  par.paramMap.params[ShortText(name)] = p;
}

class ItemLeaders : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    document_ = NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
  }
  // Later matches overwrite earlier ones, so this gives the newest object of the type. The result
  // refers into the active document's own list: read it before the sheet is changed again.
  static const host::Object& Last(int type) {
    const host::Object* found = nullptr;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.type == type) found = &o;
    EXPECT_NE(found, nullptr);
    return *found;
  }
  static std::string LineText(const std::vector<host::Line>& lines, std::size_t i) {
    if (i >= lines.size()) return "<none>";
    std::string text;
    for (const auto& item : lines[i].items) text += item.text;
    return text;
  }
  // Finds the specification object attached to the geometry in one style and returns the leaders
  // recorded on it; without such an object the list is empty, which the caller reads as not tied.
  static std::vector<host::ObjectRef> LeadersOf(dt::reference object, int style) {
    const dt::reference spc = dt::GetSpcObjForGeom(utilnet::Settings().libProp.specStyleFile, style, object, 1, 1);
    if (spc == 0) return {};
    return std::get<host::SpcObjectData>(host::inspect::FindObject(spc)->data).leaders;
  }
  dt::reference document_ = 0;
};

TEST_F(ItemLeaders, CommentLinesComeFromTheCatalogueOneLineEach) {
  // The cases cover a text with no second comment, a number, which is printed without trailing
  // zeros, and a text of 151 characters, of which ShortText keeps the first 127.
  struct Case {
    QvbValue first;
    bool second;
    std::string line1, line2;
  } const cases[] = {
      {ShortText("Задвижка"), false, "Задвижка", ""},
      {2.5, true, "2.5", "ГОСТ 5762"},
      {ShortText(std::string(150, 'x') + "Ж"), true, std::string(127, 'x'), "ГОСТ 5762"},
  };
  for (const Case& c : cases) {
    const dt::reference valve = DocValve({500, 500}, [&](CElemPar& e) {
      Comment(e, "Комментарий1", c.first);
      if (c.second) Comment(e, "Комментарий2", ShortText("ГОСТ 5762"));
    });
    DocElement item(valve);
    item.CreateCommentLeader({500, 500}, {530, 530});
    const host::Object& o = Last(dt::LEADER_OBJ);
    const auto& leader = std::get<host::LeaderData>(o.data);
    // The first comment stands on the shelf and the second under it; when the second is missing,
    // its line is still made, but empty.
    EXPECT_EQ(LineText(leader.onShelf, 0), c.line1);
    EXPECT_EQ(LineText(leader.underShelf, 0), c.line2);
    EXPECT_EQ(leader.underShelf.size(), 1u) << "always two lines";
    EXPECT_DOUBLE_EQ(leader.origin.x, 500);
    EXPECT_DOUBLE_EQ(leader.points.at(0).x, 530);
    EXPECT_EQ(o.layer, kTechnologyAnnotationLayer);
  }
  // The layer was made with the settings' name; the arrays of the leaders are gone again.
  const auto& layers = host::inspect::ActiveDocument()->layers;
  const auto layer = std::find_if(layers.begin(), layers.end(),
                                  [](const host::Layer& l) { return l.number == kTechnologyAnnotationLayer; });
  ASSERT_NE(layer, layers.end());
  EXPECT_EQ(layer->name, "ТХ-оформление");
  EXPECT_EQ(host::inspect::RegistryCount(), 0u);
}

TEST_F(ItemLeaders, ALeaderIsMadeInTheObjectsViewWhichStaysCurrent) {
  dt::ViewRecord record{};
  record.scale = 0.5;
  record.x = 100;
  record.y = 100;
  const dt::reference half = dt::CreateSheetView(record);
  ASSERT_NE(half, 0);
  const dt::reference pipe = DocCommunication({{0, 0}, {1000, 0}});
  const dt::reference system = dt::ViewByNumber(0);
  // The pipe lies in the half-scale view. Making the system view current first ensures that the
  // leader can reach the pipe's view only because the item switches to it.
  ASSERT_TRUE(dt::MakeViewCurrent(system));
  CSegment item(pipe);
  EXPECT_DOUBLE_EQ(CBasePar::ViewScale(pipe), 0.5);
  item.CreateCommentLeader({500, 0}, {560, 60});
  // The item does not return to the view that was current before the call.
  EXPECT_EQ(dt::CurrentView(), half);
  EXPECT_EQ(dt::ObjectView(Last(dt::LEADER_OBJ).ref.value()), half);
}

TEST_F(ItemLeaders, APositionLeaderIsTiedToTheObjectOfTheDocumentsStyle) {
  // Each case gives the document's style, the styles the pipe is listed under, and the one style
  // whose object should hold the leader.
  struct Case {
    int documentStyle;
    std::vector<int> listed;
    int tiedTo;  // 0: free
  } const cases[] = {
      {704, {700, 704}, 704},
      {702, {700}, 700},  // the document's style is not listed: the last visited serves
      {0, {700, 704}, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(dt::SetDocSpcStyle(document_, c.documentStyle, ""));
    const dt::reference pipe = DocCommunication({{0, 0}, {1000, 0}}, [&](CSegmentPar& p) {
      for (int style : c.listed) p.specMap.bySpecStyle[style].texts = {"Труба"};
    });
    // The leader needs a specification object to be tied to, so the specification is brought up to
    // date after the pipe has its styles and before the leader is made.
    ASSERT_TRUE(UpdateSpecification());
    CSegment item(pipe);
    item.CreatePositionLeader({500, 0}, {480, 20});
    const host::Object& leader = Last(dt::POSLEADER_OBJ);
    for (int style : c.listed) {
      const auto leaders = LeadersOf(pipe, style);
      const bool tied = std::find(leaders.begin(), leaders.end(), leader.ref) != leaders.end();
      // Every listed style is checked, so a leader tied to a second object fails as well. With
      // tiedTo 0 no style matches, and the leader must be absent from all of them.
      EXPECT_EQ(tied, style == c.tiedTo) << "document style " << c.documentStyle << ", style " << style;
    }
    dt::DeleteObj(pipe);
  }
}

}  // namespace
}  // namespace utilnet
