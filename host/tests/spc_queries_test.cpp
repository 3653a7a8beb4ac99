/*
 * Asks for the columns of a specification style and for the section and attribute type of a
 * specification object, with failing answers beside the good ones. The column query needs no
 * document; the object query creates a sheet first, since an object is made in the active
 * document.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/spc_queries.h"
#include "ui/driver.h"

namespace {

std::string StylesOfTheHost() { return std::string(std::getenv("DRAFTON_ROOT")) + "/sys/graphic.lyt"; }

TEST(SpcQueries, StyleColumnsComeInOrderWithTheirTypes) {
  host::inspect::Reset();
  std::vector<dt::SpcStyleColumn> columns;
  ASSERT_TRUE(dt::GetSpcStyleColumns(StylesOfTheHost(), 2, columns));
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[1].type, 5) << "the name column stands second but keeps its type";
  EXPECT_EQ(columns[1].title, "Наименование");
  // The same vector is passed again and holds 7 columns, not 3 + 7, so a call replaces what was
  // there.
  ASSERT_TRUE(dt::GetSpcStyleColumns(StylesOfTheHost(), 1, columns));
  EXPECT_EQ(columns.size(), 7u);
  EXPECT_FALSE(dt::GetSpcStyleColumns(StylesOfTheHost(), 9, columns));
  EXPECT_TRUE(columns.empty());
  EXPECT_FALSE(dt::GetSpcStyleColumns("/no/such.lyt", 1, columns));
}

TEST(SpcQueries, AnObjectTellsTheSectionAndAttributeTypeItWasMadeIn) {
  host::inspect::Reset();
  ui::TheDriver().Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.format.standard = {3, 1, 1};
  ASSERT_NE(dt::CreateDocument(r), 0);
  ASSERT_TRUE(dt::SpcObjectCreate(StylesOfTheHost(), 1, 25, 0, 318881841268.0, 0));
  const dt::reference spc = dt::SpcObjectEnd();
  // The type exceeds 32 bits but is a whole number below 2^53, which a double holds exactly, so
  // plain equality will do.
  EXPECT_EQ(dt::SpcObjectAttrType(spc), 318881841268.0);
  EXPECT_EQ(dt::SpcObjectAttrType(spc + 1000), 0.0);
  EXPECT_EQ(dt::SpcObjectSection(spc), 25);
  EXPECT_EQ(dt::SpcObjectSection(spc + 1000), -1);
  ui::TheDriver().Reset();
}

}  // namespace
