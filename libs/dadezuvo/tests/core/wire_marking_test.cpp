/*
 * Covers the marking of wires on group lines and the cable lengths written to the specification.
 * The first tests call the counting, lookup, message and rounding functions without a sheet. The
 * placement tests then use the same symbol table and length rule on drawn segments: a segment's
 * object record gives its wire count, the count selects a symbol and fragment, and a cable group's
 * segments add up to one specification quantity.
 */
#include "dadezuvo/forms/grouplines/wire_marking.h"

#include <gtest/gtest.h>

#include "dadezuvo/forms/grouplines/cable_spec.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "grouplines_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/spc_queries.h"
#include "hostapi/specification.h"

namespace dadezuvo {
namespace {

const std::string kMarkLibrary = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Маркировка.lfr";

TEST(WireMarkingTest, WiresAreTheCoresRoundedHalfUp) {
  EXPECT_EQ(WireCount("3", "1"), 4);
  EXPECT_EQ(WireCount("2.4", "0"), 2);
  EXPECT_EQ(WireCount("2.5", "0"), 3);
  EXPECT_EQ(WireCount("", ""), 0);
}

TEST(WireMarkingTest, TheShippedLibraryHasASymbolAndAFragmentForOneToFiveWires) {
  CMarkSymbols table;
  ASSERT_TRUE(ReadMarkSymbols(kMarkLibrary, table));
  ASSERT_EQ(table.symbols.size(), 5u);
  for (int n = 1; n <= 5; ++n) {
    const MarkSymbol* symbol = SymbolForWires(table, n);
    ASSERT_NE(symbol, nullptr) << n;
    // The fragment path is the library, a bar and a four-digit name, so three wires end in
    // \"|0103\". With no symbol for the count, as for six wires, the path is empty.
    const std::string fragment = MarkFragmentPath(kMarkLibrary, table, n);
    EXPECT_EQ(fragment, kMarkLibrary + "|010" + std::to_string(n));
  }
  EXPECT_EQ(SymbolForWires(table, 6), nullptr);
  EXPECT_EQ(MarkFragmentPath(kMarkLibrary, table, 6), "");
}

TEST(WireMarkingTest, TheMissingSymbolTextNamesTheWiresAndTheLibrary) {
  const std::string one = MarkingErrorText(1, kMarkLibrary, 0);
  // A result of 0 from rfind with start 0 means that the text begins with this sentence.
  EXPECT_EQ(one.rfind("Отсутствует символ для маркировки линии с 1 проводом.\n", 0), 0u) << one;
  EXPECT_NE(one.find("Добавьте его описание в библиотеку объектов \n\"маркировка \"."), std::string::npos) << one;
  EXPECT_EQ(one.find("Error"), std::string::npos);
  EXPECT_NE(MarkingErrorText(6, kMarkLibrary, 0).find(" с 6 проводами."), std::string::npos);
  // A wire count of 0 leaves the number out of the sentence, and a nonzero code adds a last line.
  // The tail compared is eight characters long, the line break included.
  const std::string coded = MarkingErrorText(0, kMarkLibrary, 2);
  EXPECT_EQ(coded.rfind("Отсутствует символ для маркировки линии.\n", 0), 0u) << coded;
  EXPECT_EQ(coded.substr(coded.size() - 8), "\nError 2");
}

TEST(CableSpecTest, LengthsInWholeMetres) {
  EXPECT_EQ(CableSpecLength(12000.4, 0.1), 14);
  EXPECT_EQ(CableSpecLength(12000, 0), 12);
  EXPECT_EQ(CableSpecLength(12000.5, 0), 12);  // a fraction below 0.001 m is dropped
  EXPECT_EQ(CableSpecLength(12002, 0), 13);
  EXPECT_EQ(CableSpecLength(0, 0.25), 0);
}

class MarkPlacementTest : public testing::GroupLineTest {};

TEST_F(MarkPlacementTest, ASegmentWithConductorsIsFoundAndMarkedAlongIt) {
  const dt::reference segment = dt::LineSeg(0, 0, 1000, 0, 2);
  // The third and fourth values are the core counts, and 3 + 1 gives the four wires expected
  // below.
  WriteObjectRecord(segment, {7, 1.001, 3, 1, 0, 0});
  WriteAttrRow(segment, attrtype::kStartLinks, {1, 0, 0}, false);
  WriteAttrRow(segment, attrtype::kEndLinks, {8, 1000, 0}, false);
  const dt::reference bare = dt::LineSeg(0, 500, 1000, 500, 2);
  WriteObjectRecord(bare, {9, 1.001, 0, 0, 0, 0});  // not calculated: no wires yet
  // The point lies exactly on the bare segment, so it is the missing wires, not the distance, that
  // keep it from being found.
  EXPECT_EQ(MarkSegmentAt(500, 500, 5).object, 0);
  // Two units off the line, within the tolerance of 5.
  const CMarkedSegment found = MarkSegmentAt(500, 2, 5);
  ASSERT_EQ(found.object, segment);
  EXPECT_EQ(found.wires, 4);
  CMarkSymbols table;
  ASSERT_TRUE(ReadMarkSymbols(kMarkLibrary, table));
  const dt::reference mark = PlaceWireMark(found, MarkFragmentPath(kMarkLibrary, table, 4), *SymbolForWires(table, 4), 400, 30, 1);
  ASSERT_NE(mark, 0);
  EXPECT_EQ(dt::ObjectType(mark), dt::MACRO_OBJ);
}

TEST_F(MarkPlacementTest, OkTwiceUpdatesTheSpecificationObjectsQuantity) {
  // A calculated cable: two segments of 6000.2 mm in a cable group.
  dt::NewGroup(0);
  const dt::reference cable = dt::EndGroup();
  for (int i = 0; i < 2; ++i) {
    const dt::reference s = dt::LineSeg(0, i * 100.0, 6000, i * 100.0, 2);
    // The attribute is deliberately longer than the drawn 6000: the total of 2 x 6000.2 = 12000.4
    // mm shows that the stored length is used, not the geometry.
    WriteAttrRow(s, attrtype::kLength, {6000.2}, false);
    dt::AddObjGroup(cable, s);
  }
  std::vector<CCableSpecEntry> cables{{"ВВГ 3х1,5", cable, {}, 0}};
  const std::string styles = std::string(DADEZUVO_DATA) + "/Dadezuvo.lyt";
  const std::vector<std::vector<CCableSpecVariant>> variants{{DefaultCableVariant(styles, "ВВГ 3х1,5")}};
  ASSERT_EQ(WriteCableSpecifications(cables, 0.1, variants), 1);
  EXPECT_EQ(cables[0].length, 14);
  const dt::reference first = dt::GetSpcObjForGeom(styles, 900, cable, dt::kSpcGeometry, 1);
  ASSERT_NE(first, 0);
  // The object carries the cable's texts and its metres (they were written to no item before).
  const auto texts = [](dt::reference spc) {
    std::vector<dt::SpcObjectColumn> columns;
    dt::GetSpcObjectColumns(spc, columns);
    std::string all;
    for (const auto& c : columns) all += c.text + "|";
    return all;
  };
  EXPECT_NE(texts(first).find("ВВГ 3х1,5|"), std::string::npos) << texts(first);
  EXPECT_NE(texts(first).find("м|14|"), std::string::npos) << texts(first);
  // Cleared so that the 15 below must come from the second write. The product is 15.0005 m, whose
  // fraction is under 0.001 and is dropped, so it does not become 16.
  cables[0].length = 0;
  ASSERT_EQ(WriteCableSpecifications(cables, 0.25, variants), 1);
  EXPECT_EQ(cables[0].length, 15);  // 1.25 x 12.0004 m
  EXPECT_EQ(dt::GetSpcObjForGeom(styles, 900, cable, dt::kSpcGeometry, 1), first);
  EXPECT_NE(texts(first).find("|15|"), std::string::npos) << texts(first);
  EXPECT_EQ(dt::GetSpcObjForGeom(styles, 900, cable, dt::kSpcGeometry, 0), 0);  // one object, updated
}

}  // namespace
}  // namespace dadezuvo
