// The bill-of-materials lists the steel-construction examples leave in their working folders.
#include <gtest/gtest.h>
#include <shapefil.h>

#include <cstring>
#include <filesystem>
#include <variant>

#include "example_runs.h"
#include "platform/codepage.h"

namespace drafton_examples {
namespace {

namespace fs = std::filesystem;

using Row = std::vector<std::string>;

// Each specification object's section and the first item of its columns.
std::vector<std::pair<int, Row>> ListRows(const std::string& example, const std::string& file) {
  std::string error;
  const auto doc = host::LoadDocumentFile(fs::path(EXAMPLE_RUNS_DIR) / ("example." + example) / file, &error);
  EXPECT_TRUE(doc) << error;
  std::vector<std::pair<int, Row>> rows;
  if (!doc) return rows;
  for (const host::Object& o : doc->objects) {
    const auto* spc = std::get_if<host::SpcObjectData>(&o.data);
    if (!spc) continue;
    Row row;
    for (const host::SpcColumn& c : spc->columns) row.push_back(c.items.empty() ? "" : c.items[0].text);
    rows.emplace_back(spc->section, row);
  }
  return rows;
}

TEST(GirdexLists, ShippingMarksMergeOnTheFirstMemberOfAMarking) {
  const auto rows = ListRows("girdex-list-marks", "00-000-ВО.hsp");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].second, (Row{"РС1", "Уголок", "L63x40x5", "180", "3", "0.7", "2.1"}));
}

TEST(GirdexLists, MetalTakeoffHasARowPerSection) {
  const auto rows = ListRows("girdex-list-metal", "00-000-М.hsp");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].second, (Row{"L63x40x5", "0.7"}));
  EXPECT_EQ(rows[1].second, (Row{"L50x5", "1.4"}));
}

TEST(GirdexLists, HardwareListsBoltsThenNutsWashersAndSpringWashers) {
  const auto rows = ListRows("girdex-list-hardware", "00-000-ВМ.hsp");
  ASSERT_EQ(rows.size(), 5u);
  // The joint's bolts, then the step bolts (no designation, length 0) of the same diameter.
  EXPECT_EQ(rows[0].first, 1);
  EXPECT_EQ(rows[0].second[0], "М20х40");
  EXPECT_EQ(rows[0].second[2], "М20х40.46");
  EXPECT_EQ(rows[0].second[4], "4");
  // Masses as the bolt table gives them (it holds single-precision numbers), totals likewise.
  EXPECT_EQ(rows[0].second[6], "0.175");
  EXPECT_EQ(rows[0].second[9], "0.7");
  EXPECT_EQ(rows[1].second[2], "М20х0.46");
  EXPECT_EQ(rows[1].second[4], "4");
  const struct {
    int section;
    const char* text;
    const char* count;
    const char* mass;
    const char* total;
  } expected[] = {{2, "М20.4", "8", "0.0623", "0.4984"}, {3, "20.02", "16", "0.0172", "0.2752"},
                  {4, "20.65Г", "8", "0.0127", "0.1016"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[2 + i].first, expected[i].section);
    EXPECT_EQ(rows[2 + i].second[1], expected[i].text);
    EXPECT_EQ(rows[2 + i].second[4], expected[i].count);
    EXPECT_EQ(rows[2 + i].second[5], expected[i].mass);
    EXPECT_EQ(rows[2 + i].second[8], expected[i].total);
  }
}

// A member copied with the copy tool and not edited is one more member of its marking: the shipping
// marks count it (2 more of РС1, quantity 2), the takeoff weighs it. A joint copied alone is a joint
// of its own where it was put, on no member: the list holds its source's bolts and says it holds
// errors (the example answers that message).
TEST(GirdexLists, AnUneditedCopyCountsAsTheElementItIs) {
  const auto marks = ListRows("girdex-copy-marks-list", "00-000-ВО.hsp");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].second, (Row{"РС1", "Уголок", "L63x40x5", "180", "5", "0.7", "3.5"}));
  const auto metal = ListRows("girdex-copy-metal-takeoff", "00-000-М.hsp");
  ASSERT_EQ(metal.size(), 2u);
  EXPECT_EQ(metal[0].second, (Row{"L63x40x5", "0.7"}));
  EXPECT_EQ(metal[1].second, (Row{"L50x5", "2.7"}));
  const auto hardware = ListRows("girdex-copy-hardware-list", "00-000-ВМ.hsp");
  ASSERT_EQ(hardware.size(), 5u);
  EXPECT_EQ(hardware[0].second[0], "М20х40");
  EXPECT_EQ(hardware[0].second[4], "4");
  EXPECT_EQ(hardware[2].second[4], "8") << "the nuts of the joint's and the step bolts";
}

// The shipping marks list's columns are titled with the table's names (the sheet shows its own
// headings): its row becomes a record.
TEST(GirdexLists, TheShippingMarksListExportsItsRowsToTheDbaseTable) {
  const fs::path table = fs::path(EXAMPLE_RUNS_DIR) / "example.girdex-dbf" / "00-000-ВО.dbf";
  const DBFHandle h = DBFOpen(table.string().c_str(), "rb");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(DBFGetRecordCount(h), 1);
  EXPECT_EQ(platform::FromCp866(DBFReadStringAttribute(h, 0, DBFGetFieldIndex(h, "MARKA"))), "РС1");
  DBFClose(h);
  std::string error;
  const auto list = host::LoadDocumentFile(table.parent_path() / "00-000-ВО.hsp", &error);
  ASSERT_TRUE(list) << error;
  std::vector<std::pair<std::string, std::string>> columns;
  for (const host::Object& o : list->objects)
    if (const auto* spc = std::get_if<host::SpcObjectData>(&o.data))
      for (const host::SpcColumn& c : spc->columns) columns.emplace_back(c.name, c.heading);
  EXPECT_EQ(columns, (std::vector<std::pair<std::string, std::string>>{{"Marka", "Марка"},
                                                                        {"Elem", "Наименование"},
                                                                        {"Npro", "Сечение"},
                                                                        {"Dlina", "Длина, мм"},
                                                                        {"Kolmel", "Кол."},
                                                                        {"Massa1", "Масса ед., кг"},
                                                                        {"Masel", "Масса общая, кг"}}));
}

// A bill whose columns carry the table's names becomes a record per object, in the DOS code page,
// beside the bill; the numbers as the bill gives them, the ones it leaves empty 0.
TEST(GirdexLists, ABillOfTheTablesColumnsBecomesARecordPerObject) {
  const fs::path table = fs::path(EXAMPLE_RUNS_DIR) / "example.girdex-dbf-table" / "girdex-dbf-table.dbf";
  const DBFHandle h = DBFOpen(table.string().c_str(), "rb");
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(DBFGetFieldCount(h), 12);
  ASSERT_EQ(DBFGetRecordCount(h), 3);
  const auto text = [&](int record, const char* field) {
    return platform::FromCp866(DBFReadStringAttribute(h, record, DBFGetFieldIndex(h, field)));
  };
  EXPECT_EQ(text(0, "NKONSTR"), "Опора ВЛ");
  EXPECT_EQ(text(0, "ELEM"), "Уголок");
  EXPECT_EQ(text(0, "MARKA"), "РС1");
  EXPECT_EQ(text(1, "NPRO"), "L50x5");
  EXPECT_EQ(text(2, "DLINA"), "2400");
  EXPECT_EQ(text(2, "KOLMEL"), "4");
  EXPECT_EQ(text(2, "MASEL"), "66.1");
  EXPECT_EQ(text(2, "KODMET"), "0");
  DBFClose(h);
}

// A member made with the dialog's defaults (a 40x40x3 angle, 1000 mm) stores its size's row of the
// profile table, not the first-run values the configuration starts from: the list weighs it 1.85 kg.
TEST(GirdexLists, AMemberOfTheDefaultsCarriesItsSizesTableRow) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "example.girdex-profile-default";
  std::string error;
  const auto doc = host::LoadDocumentFile(run / "girdex-profile-default.hdw", &error);
  ASSERT_TRUE(doc) << error;
  const host::MacroData* member = nullptr;
  for (const host::Object& o : doc->objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == 1) member = m;
  ASSERT_NE(member, nullptr);
  ASSERT_EQ(member->params.size(), 511u);
  const auto real = [&](std::size_t at) {
    float v;
    std::memcpy(&v, member->params.data() + at, sizeof v);
    return v;
  };
  EXPECT_FLOAT_EQ(real(483), 0.79f) << "radius of gyration (i min), cm";
  EXPECT_FLOAT_EQ(real(491), 2.35f) << "area, cm²";
  EXPECT_FLOAT_EQ(real(499), 1.85f) << "mass per metre, kg/m";
  const auto rows = ListRows("girdex-list-default-member", "П400-000-ВО.hsp");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].second, (Row{"РС1", "Уголок", "L40x3", "1000", "1", "1.9", "1.9"}));
}

}  // namespace
}  // namespace drafton_examples
