/*
 * Checks how placed elements become the rows of an estimate file. ElementRows and FanRows turn
 * element data into a description, a key and a quantity, and the list merges rows that are equal.
 * Lines then adds the headings and numbers everything, and FileBytes gives the finished file.
 * Texts, material names and the maker come from a context filled with fixed answers, so the
 * expected strings do not depend on any table on disk.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "vediruvavor/estimate/estimate_groups.h"
#include "vediruvavor/estimate/estimate_list.h"
#include "vediruvavor/estimate/estimate_rows.h"
#include "platform/codepage.h"

namespace {

using namespace vent::estimate;

class EstimateTest : public ::testing::Test {
 protected:
  EstimateTest() {
    context.maker = MakerText("Завод");
    // An id that is not listed answers with a question mark, so a text requested by mistake shows
    // up in the compared string.
    context.text = [](int id) {
      static const std::map<int, std::string> texts = {
          {600, "толщина листа"}, {1606, "ручной"}, {1607, "электро"}, {1850, "Общего назначения"},
          {2610, "Тепловой предохранитель"}};
      const auto it = texts.find(id);
      return it == texts.end() ? std::string("?") : it->second;
    };
    // Materials 7 and 12 share one name on purpose, and it contains the field separator of the
    // file. Other numbers, such as 3 and 99 below, have no name at all.
    context.materialName = [](int id) -> std::optional<std::string> {
      if (id == 1) return "Сталь оцинкованная";
      if (id == 7) return "Нерж#сталь";
      if (id == 12) return "Нерж#сталь";
      return std::nullopt;
    };
  }
  // Both ends get the same section and height. A b of 0 makes the duct round, and z is the height
  // that decides the installation class.
  static vent::CElemData Duct(double a, double b, double length, int material, double z = 0) {
    vent::CElemData p{};
    p.conn1.width = p.conn2.width = a;
    p.conn1.height = p.conn2.height = b;
    p.conn1.z = p.conn2.z = z;
    p.length = length;
    p.materialIndex = material;
    return p;
  }
  static void SetMark(vent::CElemData& p, const std::string& mark) { platform::PutFixedCp1251(p.text1, sizeof p.text1, mark); }

  EstimateList list;
  RowContext context;
};

TEST_F(EstimateTest, EqualRoundDuctsMergeIntoOneRowWithTheirAreasSummed) {
  vent::CElemData duct = Duct(250, 0, 1000, 1, 2000);
  duct.density = 7.8f;
  duct.thickness = 0.5f;
  ElementRows(list, 6, duct, context);
  // The second equal duct adds to the first row. Each area is rounded to three decimals before it
  // is added: 0.785 + 0.785 = 1.570, whereas the unrounded 0.7854 twice would print as 1,571.
  ElementRows(list, 6, duct, context);
  const auto& rows = list.Rows(3);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].written,
            "Изготовитель=Завод, Диаметр от 160 мм до 315 мм, Материал=Сталь оцинкованная, толщина листа=0.50, "
            "Высота установки= до 3 метров");
  // 250 x 3.1416 mm girth over 1 m, "%.3f" each: 0.785 twice.
  EXPECT_EQ(QuantityText(rows[0]), "1,570");
  ElementRows(list, 6, Duct(250, 0, 1000, 1, 3001), context);
  EXPECT_EQ(list.Rows(3).size(), 2u) << "3001 mm is another height class";
  EXPECT_NE(list.Rows(3)[1].written.find("от 3 до 5"), std::string::npos);
}

TEST_F(EstimateTest, NonTypicalMaterialsKeepApartUnderTheirOwnCodeAndLoseThePrefixInTheFile) {
  // Two sides of 500 + 300 over 2 m give 3.2 square metres, and the girth of 1600 falls into the
  // class from 1000 to 1800.
  ElementRows(list, 1, Duct(500, 300, 2000, 7), context);
  ElementRows(list, 1, Duct(500, 300, 2000, 12), context);
  const auto& rows = list.Rows(kRectDuctOther);
  ASSERT_EQ(rows.size(), 2u) << "materials 7 and 12 have one name but stay apart";
  // The key opens with the material number, 7 giving 700 and 12 giving 120. Without it the two
  // rows would have equal texts and merge.
  EXPECT_EQ(rows[0].key.substr(0, 3), "700");
  EXPECT_EQ(rows[1].key.substr(0, 3), "120");
  const auto lines = list.Lines();
  // The project line, one group heading and the two rows.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "1#0#0#Проект#  #0#0#Tarvolix#*");
  EXPECT_EQ(lines[1], "2#1#0#Воздуховод прямоугольного сечения#  #0#0#Изготовитель, Периметр и высота установки#*");
  // The # inside the material name has to become a blank, or it would split the line into one
  // field too many.
  EXPECT_EQ(lines[2],
            "3#2#6#00000000#м2#3,200#0,00#Изготовитель=Завод, Периметр от 1000 мм до 1800 мм, Материал=Нерж сталь, "
            "Высота установки= до 3 метров#вентиляция и кондиционирование воздуха, воздуховоды прямоугольного "
            "сечения, нетиповой материал*");
}

TEST_F(EstimateTest, DampersAreKeyedBySectionDriveAndSize) {
  vent::CElemData rect = Duct(500, 300, 0, 1);
  SetMark(rect, "КВР-1");
  // For type 11 the drive counts from 0, so 1 is the electric one. Type 12 below reaches the
  // manual one with 10.
  rect.variant = 1;
  rect.rowP = 1234.5f;
  ElementRows(list, 11, rect, context);
  vent::CElemData round = Duct(250, 0, 0, 1);
  SetMark(round, "КВР-2");
  round.variant = 10;  // type 12 counts its drive from 10
  ElementRows(list, 12, round, context);
  vent::CElemData fire = Duct(250, 0, 0, 1);
  SetMark(fire, "КОК");
  // Type 28 takes its drive text from a fixed entry and not from the variant, which is 0 here.
  ElementRows(list, 28, fire, context);
  const auto& rows = list.Rows(kDampers);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].written, "Изготовитель=Завод, Тип=КВР-1, Сечение=прямоугольное, Привод=электро, Периметр=1600мм");
  // Money is written with a blank between the thousands and a decimal comma.
  EXPECT_EQ(rows[0].value, "1 234,50");
  EXPECT_EQ(rows[1].written, "Изготовитель=Завод, Тип=КВР-2, Сечение=круглое, Привод=ручной, Диаметр=250мм");
  EXPECT_EQ(rows[2].written,
            "Изготовитель=Завод, Тип=КОК, Сечение=круглое, Привод=Тепловой предохранитель, Диаметр=250мм");
}

TEST_F(EstimateTest, FansCarryTheirMassClassAndIsolators) {
  vent::CElemData fan{};
  // For a fan this field is read as the mass of the whole piece, and 7000 lies above the last
  // class bound of 6500.
  fan.massPerMetre = 7000;
  FanFacts facts;
  facts.version = 1;
  facts.level = 3000;
  facts.isolators = 4;
  facts.isolatorType = "ДО-40";
  FanRows(list, 15, fan, facts, context);
  // The same fan again: the row counts 2 and its four isolators add up to 8.
  FanRows(list, 15, fan, facts, context);
  ASSERT_EQ(list.Rows(kFans).size(), 1u);
  EXPECT_EQ(list.Rows(kFans)[0].written,
            "Изготовитель=Завод, Вентилятор=Радиальный, Конструктивное исполнение=1, Исполнение по назначению=Общего "
            "назначения, Масса, категория= свыше 6.500, Высота установки= до 3 метров");
  EXPECT_EQ(QuantityText(list.Rows(kFans)[0]), "2,000");
  ASSERT_EQ(list.Rows(kIsolators).size(), 1u);
  EXPECT_EQ(list.Rows(kIsolators)[0].quantity, 8);
  list.Clear();
  FanRows(list, 26, fan, FanFacts{}, context);
  // A row counted once prints as a plain 1, while the merged one above printed 2,000.
  EXPECT_EQ(QuantityText(list.Rows(kFans)[0]), "1");
  EXPECT_TRUE(list.Rows(kIsolators).empty());
}

TEST_F(EstimateTest, ClassesAtTheirBounds) {
  // The upper bound belongs to its class: 50 stays in 0.05 and 50.1 moves on to 0.12. Above 6500
  // there is no further bound, so the last one comes back negative to mean over it.
  const std::pair<double, double> masses[] = {{50, 0.05}, {50.1, 0.12}, {6500, 6.5}, {6501, -6.5}};
  for (auto [kg, expected] : masses) EXPECT_DOUBLE_EQ(MassCategory(kg), expected) << kg;
  // With true the results follow the difference of the first two values: 4000 - 1000 is 3000 and
  // still in the lowest class, 4000.6 - 1000 is just past it. With false the 10001 counts by
  // itself, since the difference of 9001 would not be over 10 metres.
  EXPECT_EQ(HeightText(1000, 4000, 3500, true), "Высота установки= до 3 метров");
  EXPECT_EQ(HeightText(1000, 4000.6, 0, true), "Высота установки= от 3 до 5 метров");
  EXPECT_EQ(HeightText(1000, 10001, 0, false), "Высота установки= свыше 10 метров");
  double area = 0;
  EXPECT_EQ(DuctSectionText(true, Duct(1601, 0, 1000, 99), 1, 0, 0, 1000, context, area),
            "Диаметр свыше 1600 мм, Материал=Высота установки= до 3 метров")
      << "a material missing from the list leaves the text empty";
}

TEST_F(EstimateTest, GroupsShareHeadingsAndRowsNameTheirHeadingLine) {
  ElementRows(list, 6, Duct(250, 0, 1000, 1), context);
  ElementRows(list, 6, Duct(250, 0, 1000, 3), context);
  vent::CElemData grille = Duct(600, 300, 0, 1);
  // Both marks must go from the text: # separates the fields and * ends a line of the file.
  SetMark(grille, "АМН*4#1");
  ElementRows(list, 21, grille, context);
  const auto lines = list.Lines();
  // Project, a duct heading with two rows, a grille heading with one row. The second field of a
  // row is the number of its heading line, so the grille row 6 points to 5.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1].substr(0, 6), "2#1#0#");
  EXPECT_EQ(lines[2].substr(0, 19), "3#2#5#31040001#м2#");
  EXPECT_EQ(lines[3].substr(0, 19), "4#2#5#31040002#м2#");
  EXPECT_EQ(lines[4], "5#1#0#Воздухораспределитель.Решетка#  #0#0#Изготовитель,Тип и высота установки#*");
  EXPECT_EQ(lines[5], "6#5#5#31070001#шт#1#0,00#Изготовитель=Завод, Тип=АМН 4 1, Высота установки= до 3 метров#*");
  const std::string bytes = list.FileBytes();
  EXPECT_EQ(bytes.substr(0, 2), "1#");
  // Lines are joined by a carriage return and a line feed, directly after the closing asterisk.
  EXPECT_NE(bytes.find("*\r\n2#"), std::string::npos);
}

}  // namespace
