// One style of a curve-style library brought into a document, a curve-style library listed, and the
// sections of a specification style.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/inspect.h"
#include "hostapi/arrays.h"
#include "hostapi/curve_styles.h"
#include "hostapi/spc_style_sections.h"
#include "hostapi/specification.h"
#include "sheet_fixture.h"

namespace {

namespace fs = std::filesystem;

// Writes two small libraries to a temporary directory: curve styles 300 and 301, and specification
// styles 700, with two section entries, and 701, with none.
class StyleLibraryItemsTest : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    // The process id keeps test processes running side by side out of one another's files.
    dir_ = fs::temp_directory_path() / ("style_library_items_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test reads it.
    std::ofstream(dir_ / "pipes.lcs") << R"({"styles": [{"number": 300, "name": "Осевая", "width": 0.25, "dashes": [15, 3, 3, 3]},
      {"number": 301, "name": "Образующая", "width": 0.5}]})";
    std::ofstream(dir_ / "pipes.lyt") << R"({"styles": [{"kind": 7, "number": 700, "name": "Ф7", "columns": [],
      "sections": [{"name": "Г0 - Газопровод", "number": 4}, {"name": "бракованный", "number": 70000}]},
      {"kind": 7, "number": 701, "name": "Без разделов", "columns": []}]})";
  }
  void TearDown() override {
    fs::remove_all(dir_);
    SheetFixture::TearDown();
  }
  // The record is zeroed first and strncpy stops one byte short of the buffer, so the path ends in
  // a zero byte even when it is cut.
  dt::CurveStyleRef Ref(const std::string& file, int number) const {
    dt::CurveStyleRef ref;
    std::memset(&ref, 0, sizeof ref);
    std::strncpy(ref.library, (dir_ / file).c_str(), sizeof ref.library - 1);
    ref.number = number;
    ref.fromLibrary = 1;
    return ref;
  }
  fs::path dir_;
};

TEST_F(StyleLibraryItemsTest, OneStyleComesIntoTheDocumentOnce) {
  // Numbers in the document follow the order of adding, not those of the library: 301 gets the
  // first and 300 the next. Adding 301 again gives its first number back, and a missing style or
  // file gives 0.
  EXPECT_EQ(dt::AddCurveStyleToDocument(Ref("pipes.lcs", 301)), dt::kFirstLibraryCurveStyle);
  EXPECT_EQ(dt::AddCurveStyleToDocument(Ref("pipes.lcs", 300)), dt::kFirstLibraryCurveStyle + 1);
  EXPECT_EQ(dt::AddCurveStyleToDocument(Ref("pipes.lcs", 301)), dt::kFirstLibraryCurveStyle);
  EXPECT_EQ(dt::AddCurveStyleToDocument(Ref("pipes.lcs", 302)), 0);
  EXPECT_EQ(dt::AddCurveStyleToDocument(Ref("missing.lcs", 300)), 0);
  const auto& styles = host::inspect::ActiveDocument()->curveStyles;
  // The repeat and the two failures added nothing; index 1 is style 300, brought in second.
  ASSERT_EQ(styles.size(), 2u);
  EXPECT_EQ(styles[1].dashes, (std::vector<double>{15, 3, 3, 3}));
}

TEST_F(StyleLibraryItemsTest, ACurveStyleLibraryIsListedAsKindOne) {
  const dt::ScopedArray list(dt::GetLibraryStylesArray((dir_ / "pipes.lcs").string(), dt::kCurveStyles));
  ASSERT_NE(list.get(), 0);
  ASSERT_EQ(dt::ArrayCount(list.get()), 2);
  dt::LibraryStyleItem item{};
  ASSERT_TRUE(dt::GetArrayItem(list.get(), 0, &item, sizeof item));
  EXPECT_EQ(item.number, 300);
  EXPECT_EQ(dt::GetLibraryStylesArray((dir_ / "missing.lcs").string(), dt::kCurveStyles), 0);
}

TEST_F(StyleLibraryItemsTest, SectionsOfASpecificationStyle) {
  std::vector<dt::SpcStyleSection> sections;
  ASSERT_TRUE(dt::GetSpcStyleSections((dir_ / "pipes.lyt").string(), 700, sections));
  ASSERT_EQ(sections.size(), 1u);  // a number past 16 bits is no section
  EXPECT_EQ(sections[0].name, "Г0 - Газопровод");
  EXPECT_EQ(sections[0].number, 4);
  // A style without sections is a success with an empty list, which also shows that the section
  // read before is cleared; an unknown style or a missing file is a failure.
  EXPECT_TRUE(dt::GetSpcStyleSections((dir_ / "pipes.lyt").string(), 701, sections));
  EXPECT_TRUE(sections.empty());
  EXPECT_FALSE(dt::GetSpcStyleSections((dir_ / "pipes.lyt").string(), 702, sections));
  EXPECT_FALSE(dt::GetSpcStyleSections((dir_ / "missing.lyt").string(), 700, sections));
}

}  // namespace
