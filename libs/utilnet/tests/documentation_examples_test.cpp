// The joining, merging, specification and annotation examples, run as `drafton run` runs them, and
// what their documents hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "items/segment_par.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Runs example scripts through the script runner inside the test process and checks the objects
// they leave in the active document. A run first resets the inspection state; its result is then
// read back either as parameter blocks decoded into copies or as pointers to objects of one type.
// Those pointers lead into the active document and belong to the latest run, so the braces after
// each run keep them from being used past the next one.
class DocumentationExamples : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    const char* root = std::getenv("DRAFTON_ROOT");
    // The null test comes first because std::string must not be built from a null pointer; with
    // the variable unset the path is just /bin/drafton.
    platform::SetHostExecutablePath(std::string(root ? root : "") + "/bin/drafton");
  }
  void TearDown() override {
    platform::SetHostExecutablePath("");
    UtilnetTest::TearDown();
  }
  void Run(const char* name) {
    platform::SetFolder(3, "");  // a run copies the installed settings folder into its own
    const std::string script = platform::ExtractFilePath(UTILNET_EXAMPLE) + name;
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(script, (folder_ / "run" / name).string(), true, log);
    ASSERT_TRUE(run.ok) << run.error << "\n" << log.str();
  }
  static std::vector<CSegmentPar> Communications() {
    std::vector<CSegmentPar> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      // Macros with an owner belong to another object and are skipped, so the counts below are of
      // top-level communications.
      if (!m || m->command != 2 || o.owner) continue;
      CSegmentPar par;
      // EXPECT rather than ASSERT, as a fatal gtest assertion needs a void function; a block that
      // fails to load is still added.
      EXPECT_TRUE(par.Load(m->params));
      found.push_back(par);
    }
    return found;
  }
  static std::vector<const host::Object*> OfType(int type) {
    std::vector<const host::Object*> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.type == type) found.push_back(&o);
    return found;
  }
};

// One test: the library loaded by the first run keeps its settings for the process.
TEST_F(DocumentationExamples, EachShowsItsResult) {
  Run("utilnet-4-specification.json");
  {
    const auto spc = OfType(80);
    ASSERT_EQ(spc.size(), 3u) << "styles 700, 704 and 714 of the technology section";
    const auto& first = std::get<host::SpcObjectData>(spc[0]->data);
    EXPECT_EQ(first.style, 700);
    // 0.24 times 1.1 is 0.264, held as text with two decimals.
    EXPECT_EQ(first.columns.at(3).items.at(0).text, "0.26") << "0.24 m and 10 %";
    EXPECT_EQ(first.columns.at(4).items.at(0).text, "4.62");
  }

  Run("utilnet-12-join.json");
  {
    const auto all = Communications();
    ASSERT_EQ(all.size(), 4u);
    // Extended to the corner, then cut back at the crossing.
    const CSegmentPar* horizontal = nullptr;
    const CSegmentPar* vertical = nullptr;
    bool cut = false;
    // The two pipes are known by the ends the join leaves alone, (60,120) and (300,260), so that
    // the ends it moves can be checked afterwards at (300,120). The pointers hold as long as `all`
    // does.
    for (const auto& c : all) {
      if (c.pieces.at(0).start.pos == coord(60, 120)) horizontal = &c;
      if (c.pieces.at(0).end.pos == coord(300, 260)) vertical = &c;
      cut = cut || (c.pieces[0].start.pos == coord(60, 40) && c.pieces[0].end.pos == coord(180, 40));
    }
    ASSERT_TRUE(horizontal && vertical);
    EXPECT_EQ(horizontal->pieces[0].end.pos, coord(300, 120));
    EXPECT_EQ(vertical->pieces[0].start.pos, coord(300, 120));
    EXPECT_EQ(horizontal->pieces[0].end.link, vertical->pieces[0].start.id);
    EXPECT_TRUE(cut);
  }

  Run("utilnet-13-merge.json");
  {
    const auto all = Communications();
    ASSERT_EQ(all.size(), 3u) << "the split pipe's two parts stay apart";
    const auto merged = std::find_if(all.begin(), all.end(), [](const CSegmentPar& c) { return c.pieces.size() == 4; });
    ASSERT_NE(merged, all.end());
    EXPECT_EQ(merged->pieces.front().start.pos, coord(60, 180)) << "the backwards one turned round";
    EXPECT_EQ(merged->pieces.back().end.pos, coord(360, 260));
  }

  Run("utilnet-21-positions.json");
  {
    const auto leaders = OfType(21);
    ASSERT_EQ(leaders.size(), 1u);
    bool tied = false;
    for (const host::Object* o : OfType(80)) {
      const auto& spc = std::get<host::SpcObjectData>(o->data);
      // The tie is by reference: the object's one leader must be the position leader found in the
      // drawing. The size is tested before element 0 is read.
      tied = tied || (spc.style == 700 && spc.leaders.size() == 1 && spc.leaders[0] == leaders[0]->ref);
    }
    EXPECT_TRUE(tied);
  }

  Run("utilnet-22-annotations.json");
  {
    const auto leaders = OfType(16);
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(std::get<host::LeaderData>(leaders[0]->data).onShelf.at(0).items.at(0).text, "Труба 57х3,5");
  }
}

}  // namespace
}  // namespace utilnet
