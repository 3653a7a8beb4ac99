/*
 * Checks how a catalogue row becomes the record of a drawn object. The row's class value gives a
 * numeric kind code, KindOf turns that code into a line kind, and the wire and group columns fill
 * the rest of the record. Built rows cover the rules and gaps; the last test runs the same path
 * over the shipped equipment file.
 */
#include "dadezuvo/grouplines/catalogue_word.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "appbase/files/qvb_file.h"
#include "dadezuvo/grouplines/group_state.h"

namespace dadezuvo {
namespace {

// Only these five of the 25 columns matter here; the others hold "-".
std::vector<std::string> CatalogueRow(const std::string& klass, const std::string& l, const std::string& n,
                             const std::string& pe, const std::string& groups = "0") {
  std::vector<std::string> values(25, "-");
  values[11] = klass;
  values[16] = l;
  values[17] = n;
  values[18] = pe;
  values[22] = groups;
  return values;
}

TEST(CatalogueWordTest, TheKindCodeIsTheClassValuesSecondAndThirdParts) {
  // The third part counts thousandths: "ЭО#002#001" gives 2 + 1 / 1000 = 2.001. A missing part
  // adds nothing.
  const std::pair<const char*, double> cases[] = {{"ЭО#002#001", 2.001}, {"ЭО#002#002", 2.002}, {"ЭО#004#001", 4.001},
                                                  {"ЭО#003", 3.0},       {"ЭО", 0.0},          {"", 0.0}};
  for (const auto& [klass, code] : cases) EXPECT_DOUBLE_EQ(CatalogueKindCode(CatalogueRow(klass, "0", "0", "0")), code) << klass;
  EXPECT_DOUBLE_EQ(CatalogueKindCode({"0301"}), 0.0);  // a row without class value
  EXPECT_EQ(KindOf(CatalogueKindCode(CatalogueRow("ЭО#004#001", "0", "0", "0"))), LineKind::Board);
  EXPECT_EQ(KindOf(CatalogueKindCode(CatalogueRow("ЭО#003#002", "0", "0", "0"))), LineKind::Consumer);
}

TEST(CatalogueWordTest, TheRecordTakesTheWiresAndTheRealValueAndASwitchItsGroups) {
  const ObjectRecord record = CatalogueObjectRecord(CatalogueRow("ЭО#003#001", "1", "1", "1"), 2.5);
  EXPECT_DOUBLE_EQ(record[0], 0);
  EXPECT_DOUBLE_EQ(record[1], 3.001);
  EXPECT_DOUBLE_EQ(record[2] + record[3] + record[4], 3);
  EXPECT_DOUBLE_EQ(record[5], 2.5);
  EXPECT_EQ(CatalogueSwitchGroups(CatalogueRow("ЭО#002#002", "1", "0", "0", "2")), 2);
  // A two-group switch on one phase: its marks read "I" and "II" from column 2.
  EXPECT_DOUBLE_EQ(CatalogueObjectRecord(CatalogueRow("ЭО#002#002", "1", "0", "0", "2"), 0)[2], 3.0);
  EXPECT_EQ(CatalogueSwitchGroups(CatalogueRow("ЭО#002#002", "2", "0", "0", "0")), 1);  // 0 reads one group
}

// The shipped equipment catalogue gives a box, switches and a socket their kinds.
TEST(CatalogueWordTest, TheEquipmentCatalogueRowsAreBoxSwitchesAndASocket) {
  // Opened as binary so that the carriage returns survive; the cut of each line below looks for
  // them.
  std::ifstream in(std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Электроустановочные изделия/электроустановочные изделия.qvb",
                   std::ios::binary);
  ASSERT_TRUE(in);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<LineKind> kinds;
  // The leading newline ties the match to the start of a line, so "03" inside a row is ignored.
  // Going on from at + 1 keeps the same row from being found again.
  for (std::size_t at = text.find("\n\"03"); at != std::string::npos; at = text.find("\n\"03", at + 1)) {
    const std::string line = text.substr(at + 1, text.find('\r', at) - at - 1);
    kinds.push_back(KindOf(CatalogueKindCode(appbase::QvbRowValues(line))));
  }
  // The kinds stand in file order, so a row added or moved in that catalogue changes this list.
  EXPECT_EQ(kinds, (std::vector<LineKind>{LineKind::Box, LineKind::Switch, LineKind::Switch, LineKind::Consumer}));
}

}  // namespace
}  // namespace dadezuvo
