/*
 * Writes small bar databases into the test's folder and checks how the section reader, and the
 * catalogue built on it, load, filter and search them and make specification objects from their
 * rows. The database text is put together from rows and numbered sections, stored in code page
 * 1251, and reached through the library path given to the reader. Section filters and row
 * conditions set before loading limit what is read, while conditions added to a loaded catalogue
 * steer its row search. The last two tests use the installed bar library through the shared
 * configuration instead.
 */
#include <gtest/gtest.h>

#include "zavizadu/base/arm_items.h"
#include "host/inspect.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "zavizadu/catalogue/bar_catalogue.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "hostapi/specification.h"
#include "platform/codepage.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

// A bar row of 18 fields: length 5, class 16, diameter 17.
std::string Row(const std::string& name, int length, const std::string& cls, int diameter) {
  // Fields are counted from 0, and the TYPES line written by Section has one letter for each of
  // the 18, so a field added here needs a letter there.
  return "\"" + name + "\" a b c d " + std::to_string(length) + " 0 0 e f g h 1 1 0 0 \"" + cls + "\" " +
         std::to_string(diameter) + "\n";
}

std::string Section(int n, const std::string& rows) {
  // The comment block spans several lines and sits between the header and TYPES, so each test that
  // loads a section also relies on the reader skipping it.
  return "[DATA_" + std::to_string(n) + "]\n/* fields\n 0 - name\n*/\nTYPES=SSSSSFFFSSSSFIIISI\nCONTROL_PARAM=A8\n" +
         "COMMENT_FIELD1=Класс\nEDIT_2=L\n" + rows + "[END]\n";
}

class BarCatalogueTest : public testing::ZavizaduTest {
 protected:
  // The database of <lib>/bars.lfr.
  std::string WriteDatabase(const std::string& text) {
    // Only the path of bars.lfr is returned; no such file is written. The reader goes from
    // lib/bars.lfr to the folder of the same stem, lib/bars, and opens bars.qvb in it.
    const auto folder = folder_ / "lib" / "bars";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "bars.qvb", std::ios::binary) << platform::ToCp1251(text);
    return (folder_ / "lib" / "bars.lfr").string();
  }
};

TEST_F(BarCatalogueTest, WithoutFiltersOnlyTheFirstSectionIsRead) {
  CQvbSectionReader reader;
  reader.SetLibraryPath(WriteDatabase("[TREE]\n1#0#A#\n[END]\n" + Section(1, Row("a", 1, "А-I", 6)) +
                                      Section(2, Row("b", 2, "А-II", 10)) + Section(3, Row("c", 3, "А-III", 12))));
  ASSERT_TRUE(reader.Load());
  ASSERT_EQ(reader.Sections().size(), 1u);
  EXPECT_EQ(reader.Sections()[0]->number, 1);
  EXPECT_EQ(reader.Sections()[0]->types, "SSSSSFFFSSSSFIIISI");
  EXPECT_EQ(reader.Sections()[0]->commentField1, "COMMENT_FIELD1=Класс");
  EXPECT_EQ(reader.Sections()[0]->edit[1], "EDIT_2=L");

  CQvbSectionReader two;
  two.SetLibraryPath(reader.LibraryPath());
  // Section 3 is asked for first, yet the sections come in file order: index 0 is section 2 and
  // index 1 is section 3, whose row is "c".
  two.SetSectionFilter(3, true);
  two.SetSectionFilter(2, false);
  ASSERT_TRUE(two.Load());
  ASSERT_EQ(two.Sections().size(), 2u);
  EXPECT_EQ(two.Sections()[0]->number, 2);
  EXPECT_EQ(two.GetRowField(1, 0, 0), "c");
  // Field 18 is one past the last and section index 2 is past the two read; both give an empty
  // text instead of an error.
  EXPECT_EQ(two.GetRowField(1, 0, 18), "");
  EXPECT_EQ(two.GetRowField(2, 0, 0), "");
}

TEST_F(BarCatalogueTest, TheElementTreeGivesTheNamesDownToANode) {
  // Rows 3 and 4 point at each other: the walk up ends all the same.
  const std::string tree = "[TREE]\n1#0#Арматура#\n2#1#Стержни#\n5#2#Гладкие#стержень А-I#DATA_1\n3#4#x#\n4#3#y#\n[END]\n";
  CQvbSectionReader reader;
  reader.SetLibraryPath(WriteDatabase(tree + Section(1, Row("a", 1, "А-I", 6))));
  ASSERT_TRUE(reader.Load());
  EXPECT_TRUE(reader.TreeRows().empty());
  // The tree is read only on request. Loading again replaces the earlier result, so there is still
  // one section afterwards.
  ASSERT_TRUE(reader.Load(true));
  ASSERT_EQ(reader.TreeRows().size(), 5u);
  EXPECT_EQ(reader.Sections().size(), 1u);
  std::string path = "lib";
  // The row is a position, not a node id: row 2 is node 5, whose parents are 2 and then 1. The
  // names are appended from the top down to the text already in path, followed by the extra field
  // at index 0.
  reader.TreePath(path, 2, 0);
  EXPECT_EQ(path, "lib|Арматура|Стержни|Гладкие|стержень А-I");
  // Row 5 is past the five rows, -1 is before them, and 11 and -1 are no extra fields of row 2; in
  // each case the path stays untouched.
  for (const auto& [row, extra] : {std::pair{5, 0}, {-1, 0}, {2, 11}, {2, -1}}) {
    std::string none;
    reader.TreePath(none, row, extra);
    EXPECT_EQ(none, "") << row << " " << extra;
  }
  std::string ring;
  // Row 3 is node 3 with parent 4, whose parent is 3 again. Each is named once, y above x, and the
  // last bar stands before an empty extra field.
  reader.TreePath(ring, 3, 0);
  EXPECT_EQ(ring, "|y|x|");
}

TEST_F(BarCatalogueTest, ClassesDiametersAndRowLookups) {
  CBarCatalogue bars;
  bars.SetLibraryPath(WriteDatabase(Section(1, Row("10", 1000, "А-III", 10) + Row("12", 1500, "А-III", 12) +
                                                   Row("12b", 1600, "А-III", 12) + Row("4", 900, "Вр-I", 4))));
  ASSERT_TRUE(bars.Load());
  ASSERT_EQ(bars.Classes().size(), 2u);
  // Two rows have diameter 12, but a class lists each diameter once.
  EXPECT_EQ(bars.Classes()[0].diameters, (std::vector<std::int32_t>{10, 12}));
  EXPECT_EQ(bars.GetDiameterText("А-III"), "10\n12\n");
  // An unknown class gives the text "0", not an empty one.
  EXPECT_EQ(bars.GetDiameterText("А-IV"), "0");
  EXPECT_EQ(bars.ClassNames(), "А-III\nВр-I\n");
  std::string text;
  ASSERT_NE(bars.GetCatalogueText("А-III", text), nullptr);
  EXPECT_EQ(text.substr(0, 3), "10\n");
  EXPECT_EQ(bars.GetCatalogueText("А-IV", text), nullptr);

  // With no condition set nothing is found, rather than the first row.
  EXPECT_EQ(bars.FindRow(0), -1);
  bars.AddCondition("А-III", CBarCatalogue::kFieldClass, true);
  // False adds to the conditions, so class and diameter must both match. Rows 1 and 2 do, and the
  // lower index is returned.
  bars.AddCondition("12", CBarCatalogue::kFieldDiameter, false);
  EXPECT_EQ(bars.FindRow(0), 1);
  // True drops the earlier conditions. A value may hold alternatives separated by line ends:
  // diameter 4 or 12 fits rows 1, 2 and 3, and row 1 is the first.
  bars.AddCondition("4\n12", CBarCatalogue::kFieldDiameter, true);
  EXPECT_EQ(bars.FindRow(0), 1);
  // The argument is the section's index, and this database has only section 0.
  EXPECT_EQ(bars.FindRow(1), -1);
}

TEST_F(BarCatalogueTest, ConditionsFilterRowsWhileReading) {
  CQvbSectionReader reader;
  reader.SetLibraryPath(WriteDatabase(Section(1, Row("a", 1, "А-I", 6) + Row("b", 2, "А-II", 10))));
  // Set before Load, the condition keeps the row "a" from being stored at all, so "b" becomes row
  // 0.
  reader.AddCondition("А-II", CBarCatalogue::kFieldClass, true);
  ASSERT_TRUE(reader.Load());
  ASSERT_EQ(reader.Sections()[0]->rows.size(), 1u);
  EXPECT_EQ(reader.GetRowField(0, 0, 0), "b");
}

TEST_F(BarCatalogueTest, MissingOrDamagedDatabaseLeavesTheReaderEmpty) {
  CBarCatalogue bars;
  bars.SetLibraryPath((folder_ / "lib" / "none.lfr").string());
  EXPECT_FALSE(bars.Load());
  bars.SetLibraryPath((folder_ / "lib" / "bars.txt").string());
  EXPECT_FALSE(bars.Load());
  // A section that never ends and rows of no fields give no class.
  bars.SetLibraryPath(WriteDatabase("[DATA_1]\nTYPES=SS\n/* open comment\n\"x\" 1\n"));
  // The result is left unchecked; what counts is that the unfinished section leaves nothing
  // behind.
  bars.Load();
  EXPECT_TRUE(bars.Sections().empty());
  EXPECT_EQ(bars.GetDiameterText("А-III"), "0");
}

TEST_F(BarCatalogueTest, InstalledBarLibraryHasTheStandardClasses) {
  // The library folder has to be set before GetArmLists, which reads the catalogue from it.
  app_.libDir = testing::InstalledRoot() + "/libs/Zavizadu/";
  CCfgZavizadu& cfg = Cfg();
  cfg.GetArmLists();
  const CBarCatalogue& bars = cfg.BarCatalogue();
  ASSERT_EQ(bars.Classes().size(), 4u);
  EXPECT_EQ(bars.ClassNames(), "А-I\nА-II\nА-III\nВр-I\n");
  EXPECT_EQ(bars.GetDiameterText("Вр-I"), "3\n4\n5\n");
  EXPECT_EQ(bars.Classes()[2].diameters.front(), 6);
  EXPECT_EQ(bars.Classes()[2].diameters.back(), 40);
  EXPECT_EQ(bars.Classes()[1].diameters.front(), 10);
}

TEST_F(BarCatalogueTest, BarItemMakesItsSpecificationObjectFromTheCatalogueRow) {
  app_.libDir = testing::InstalledRoot() + "/libs/Zavizadu/";
  // The host's style library in its system folder, as an installation has it.
  std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.lyt", folder_ / "graphic.lyt");
  NewSheet();
  ASSERT_TRUE(appbase::BindHost());
  ASSERT_TRUE(appbase::AttachActiveDocument());
  CCfgZavizadu& cfg = Cfg();
  cfg.GetArmLists();
  const CBarCatalogue& bars = cfg.BarCatalogue();
  ASSERT_EQ(bars.SpecDefinitions().size(), 1u);

  const auto& document = appbase::GetDocument2D();
  const dt::reference bar = document->DrawLine(0, 0, 1500, 0, 1);
  // Collected anew on each call, since CreateBarSpec changes the document's objects.
  const auto specObjects = [] {
    std::vector<const host::SpcObjectData*> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (const auto* s = std::get_if<host::SpcObjectData>(&o.data)) found.push_back(s);
    return found;
  };
  CArmItem item;
  item.strClass = "А-III";
  item.nDiameter = 12;
  item.nCount = 4;
  // The fraction shows that the length is cut, not rounded: the name ends in L=1500, where
  // rounding would give 1501.
  item.dLength = 1500.7;
  EXPECT_EQ(bars.CreateBarSpec(document, bar, item, false), 1);
  ASSERT_EQ(specObjects().size(), 1u);
  const host::SpcObjectData& made = *specObjects()[0];
  EXPECT_EQ(made.section, 3);
  std::string name, count;
  for (const auto& column : made.columns) {
    if (column.type == 5 && !column.items.empty()) name = column.items[0].text;
    if (column.type == dt::kSpcQuantityColumn && !column.items.empty()) count = column.items[0].text;
  }
  EXPECT_EQ(name, "Стержень арматурный Диаметр 12 А-III L=1500") << "fields 9, 8 and the whole length";
  EXPECT_EQ(count, "4") << "the bar count is the quantity";
  // The last argument removes the specification object the bar already has, so the count stays at
  // 1.
  EXPECT_EQ(bars.CreateBarSpec(document, bar, item, true), 1);
  EXPECT_EQ(specObjects().size(), 1u) << "the earlier object goes first";

  // No bars, or a length of just 1, makes no object and returns 0; a class without a catalogue row
  // returns -1 below. The final count shows that neither case added anything.
  for (const auto& [count, length] : std::vector<std::pair<int, double>>{{0, 1500.0}, {4, 1.0}}) {
    item.nCount = count;
    item.dLength = length;
    EXPECT_EQ(bars.CreateBarSpec(document, bar, item, false), 0) << count << " " << length;
  }
  item.strClass = "А-IV";
  EXPECT_EQ(bars.CreateBarSpec(document, bar, item, false), -1);
  EXPECT_EQ(specObjects().size(), 1u);
}

}  // namespace
}  // namespace zavizadu
