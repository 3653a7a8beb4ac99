// The line styles brought into the document, the lookup of library style numbers, and the sections
// of a specification style.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "utilnet/commands/line_style_lookup.h"
#include "utilnet/host/style_host.h"
#include "hostapi/documents.h"
#include "host/inspect.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// A host that refuses the styles it is told to and counts what it is asked.
class FakeStyles : public StyleHost {
 public:
  std::optional<std::vector<LibraryStyle>> ListStyles(const std::string&, int) override {
    return std::vector<LibraryStyle>{{"a", 300}, {"b", 301}, {"c", 302}};
  }
  std::uint16_t AddStyle(const dt::CurveStyleRef& record) override {
    ++asked[record.number];
    if (refused.contains(record.number)) return 0;
    added.push_back(record.number);
    return static_cast<std::uint16_t>(1000 + record.number);
  }
  dt::reference ActiveDocument() override { return document; }

  std::set<int> refused;
  std::vector<int> added;
  std::map<int, int> asked;
  dt::reference document = 1;
};

class StyleLookup : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    SetStyleHost(&fake_);
  }
  void TearDown() override {
    SetStyleHost(nullptr);
    UtilnetTest::TearDown();
  }
  FakeStyles fake_;
};

TEST_F(StyleLookup, ARefusedStyleStopsTheRegistrationButNotTheLoad) {
  fake_.refused = {301};
  CLibParam root;
  EXPECT_TRUE(root.Load());
  EXPECT_EQ(fake_.added, std::vector<int>{300});
  EXPECT_FALSE(fake_.asked.contains(302));
  EXPECT_FALSE(root.RegisterLineStyles());
}

TEST_F(StyleLookup, AnswersAreRememberedPerDocumentAndRefusalsAreNot) {
  LibStyleRecord record{};
  EXPECT_EQ(ResolveStyle(record, 12), 1012);
  EXPECT_EQ(ResolveStyle(record, 12), 1012);
  EXPECT_EQ(fake_.asked[12], 1);
  // Another document has numbers of its own.
  fake_.document = 2;
  EXPECT_EQ(ResolveStyle(record, 12), 1012);
  EXPECT_EQ(fake_.asked[12], 2);

  fake_.refused = {7, 15, 0, -3};
  EXPECT_EQ(ResolveStyle(record, 7), 0);
  EXPECT_FALSE(Traced("Невозможно добавить стиль"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ResolveStyle(record, 15), 0);
  EXPECT_EQ(fake_.asked[15], 3);
  EXPECT_EQ(CountTraced("Невозможно добавить стиль 15"), 3);
  ResolveStyle(record, 0);
  ResolveStyle(record, -3);
  EXPECT_TRUE(Traced("Невозможно добавить стиль 0"));
  EXPECT_TRUE(Traced("Невозможно добавить стиль -3"));
}

class StyleLibraries : public testing::UtilnetTest {};

TEST_F(StyleLibraries, TheInstalledLibrariesThroughTheHost) {
  NewSheet();
  CLibParam root;
  ASSERT_TRUE(root.Load());
  const host::Document* doc = host::inspect::ActiveDocument();
  ASSERT_EQ(doc->curveStyles.size(), 17u);
  EXPECT_EQ(doc->curveStyles.front().libraryNumber, 300);
  EXPECT_EQ(doc->curveStyles.back().libraryNumber, 316);
  // Registering again brings nothing new; a lookup answers the style's document number.
  EXPECT_TRUE(root.RegisterLineStyles());
  EXPECT_EQ(doc->curveStyles.size(), 17u);
  EXPECT_EQ(ResolveStyle(root.lineStyleLib, 310), doc->curveStyles[10].number);

  // Sections of the specification styles carry the systems' names; the first match counts.
  CSpcColArr columns;
  const std::string file = root.libProp.specStyleFile;
  EXPECT_EQ(columns.FindSection("Г2 - Газопровод среднего давления", 703, file), 3);
  EXPECT_EQ(columns.sectionNumber, 3);
  EXPECT_EQ(columns.FindSection("Т3 - Теплопровод горячего водоснабжения, подающий", 702, file), 24);
  EXPECT_EQ(columns.FindSection("Г2 - Газопровод среднего давления", 704, file), -1);
  EXPECT_EQ(columns.FindSection("Г2 - Газопровод среднего давления", 999, file), -1);
  EXPECT_EQ(columns.sectionNumber, 24);
  // Every built-in system has its section in the style its section uses.
  for (const auto& part : root.parts) {
    for (const auto& system : part.systems) {
      CSpcColArr c;
      EXPECT_GT(c.FindSection(system.common.name, part.common.specStyles[1].number, file), 0) << system.common.name;
    }
  }
}

}  // namespace
}  // namespace utilnet
