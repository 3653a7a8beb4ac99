/*
 * Checks specifications at three levels: the texts of one element, the merging of rows, and the
 * finished document with its file. SpecRowTexts turns a record into a name and a second text,
 * SpecRows counts equal rows, and BuildSpecification gathers the ducts of the system views and
 * saves the result in the project folder. Form 0 serves one system, form 1 the summary. A
 * successful build leaves the new specification active, and Column reads the active document, so
 * tests switch back to model_ before they read ducts or build again.
 */
#include "vediruvavor/documents/vent_specification.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "documents_fixture.h"
#include "host/inspect.h"
#include "platform/codepage.h"
#include "vediruvavor/routing/auto_draw.h"
#include "hostapi/specification.h"

namespace {

using vent::kSpecificationForm0;
using vent::kSpecificationForm1;

TEST(WholeMetresTest, LengthsAreRoundedUpWithATolerance) {
  const std::pair<double, int> cases[] = {{3.7, 4}, {3.005, 3}, {3.02, 4}, {0.3, 1}, {2.0, 2}, {0.5, 1}, {1.011, 2}};
  for (const auto& [metres, whole] : cases) EXPECT_EQ(vent::WholeMetres(metres), whole) << metres;
}

class SpecificationTest : public DocumentsFixture {
 protected:
  // A height left at 0 describes a round section, which the names show as a diameter.
  static vent::CElemData Record(double a1, double b1, double a2 = 0, double b2 = 0, std::int16_t variant = 0) {
    vent::CElemData d = vent::EmptyElemData();
    d.conn1.width = a1, d.conn1.height = b1;
    d.conn2.width = a2, d.conn2.height = b2;
    d.variant = variant;
    return d;
  }
  std::string Name(int type, const vent::CElemData& d, int form = kSpecificationForm0) {
    std::string name, second;
    vent::SpecRowTexts(*doc_, type, d, name, second, form);
    return name;
  }
  // The texts of a column of every specification object of the active document, in order.
  static std::vector<std::string> Column(int column) {
    std::vector<std::string> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* spc = std::get_if<host::SpcObjectData>(&o.data);
      if (!spc) continue;
      // Column numbers start at 1. A cell without items adds an empty string, so the result keeps
      // one entry per row and its indexes match those of other columns; at throws when the style
      // has no such column.
      const auto& items = spc->columns.at(static_cast<std::size_t>(column) - 1).items;
      out.push_back(items.empty() ? "" : items[0].text);
    }
    return out;
  }
  static std::string Amount(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
  }
  // The mass of one metre of a duct as the duct reads it back.
  static float MassPerMetre(dt::reference duct) {
    // Reads the duct from the model, so callers make the model the active document first.
    vent::CElemData d = vent::EmptyElemData();
    vent::ElementParamsOfObject(1, duct, d, 1);
    return d.massPerMetre;
  }
};

TEST_F(SpecificationTest, RowNamesByElementType) {
  struct Case {
    int type;
    vent::CElemData data;
    const char* name;
  };
  vent::CElemData cutIn = Record(500, 300);
  cutIn.conn3.width = 200, cutIn.conn3.height = 100, cutIn.variant = 100;
  vent::CElemData damper = Record(400, 200);
  std::strcpy(damper.text1, platform::ToCp1251("ЗВ-1").c_str());  // catalogue texts stay in Windows-1251
  // The order of the two sides depends on the type: the duct puts the larger first, while the bend
  // with variant 270 and the S-bend with variant 200 turn 500 x 300 into 300 x 500. The printed
  // design number is the variant plus one, so variant 1 gives 2. The cut-in takes its second size
  // from conn3, here height before width. Type 31 has no name of its own and yields a single
  // space.
  const Case cases[] = {
      {1, Record(300, 500), "Воздуховод 500 x 300, l=1м.п."},  // the larger side first
      {2, Record(500, 300, 0, 0, 270), "Отвод-90@1 300 x 500"},
      {3, Record(400, 400, 200, 200), "Тройник 400 x 400 / 200 x 200"},
      {3, Record(500, 300, 400, 300), "Тройник 500 x 300 / 400 x 300"},
      {4, Record(500, 300, 400, 200, 1), "Переход 500 x 300 / 400 x 200 Исп.2"},
      {5, Record(500, 300, 250, 0), "Переход 500 x 300 / @2~250 Исп.1"},
      {6, Record(200, 0), "Воздуховод @2~200, l=1м.п."},
      {7, Record(200, 0), "Отвод-90@1 @2~200"},
      {14, Record(200, 0), "Отвод-45@1 @2~200"},
      {8, Record(250, 0, 160, 0), "Тройник @2~250 / @2~160"},
      {9, Record(250, 0, 160, 0, 3), "Переход cимметр. @2~250 / @2~160"},
      {9, Record(250, 0, 160, 0, 1), "Переход неcимметр. @2~250 / @2~160"},
      {11, damper, "Заслонка ЗВ-1"},
      {16, damper, "Вставка гибкая, 400 x 200 ЗВ-1"},
      {18, cutIn, "Врезка 500 x 300 / 100 x 200"},
      {20, Record(500, 300, 0, 0, 200), "S-образный отвод 300 x 500"},
      {27, damper, "Клапан oгнезадерживающий\r\nЗВ-1"},
      {31, damper, " "},
  };
  for (const Case& c : cases) EXPECT_EQ(Name(c.type, c.data), c.name) << "type " << c.type;
  // The summary form leaves out the length, so ducts of one section share a name. The damper loses
  // its leading word but keeps the space after it, unlike the fire damper below.
  EXPECT_EQ(Name(1, Record(500, 300), kSpecificationForm1), "Воздуховод 500 x 300");
  EXPECT_EQ(Name(11, damper, kSpecificationForm1), " ЗВ-1");
  EXPECT_EQ(Name(27, damper, kSpecificationForm1), "ЗВ-1");
}

TEST_F(SpecificationTest, TheSummaryNamesTheMaterialAndItsSheet) {
  // After the separator line a material takes three lines: its number, its name and its standard.
  // The record's materialIndex of 5 refers to that number, not to a position in the list.
  doc_->LoadMaterialsText(platform::ToCp1251("//:-----\r\n5\r\nСталь тонколистовая\r\nГОСТ 19904-90\r\n"));
  vent::CElemData duct = Record(500, 300);
  duct.materialIndex = 5, duct.density = 7.85f, duct.thickness = 0.7f;
  std::string name, second;
  vent::SpecRowTexts(*doc_, 1, duct, name, second, kSpecificationForm1);
  EXPECT_EQ(name, "Воздуховод 500 x 300\r\nСталь тонколистовая, толщина листа 0.70 мм");
  EXPECT_EQ(second, "ГОСТ 19904-90");
  // With this style library the thickness is written with a decimal comma, 0,70 instead of 0.70.
  Put(Config().record.styleLibrary, "ventilation.lyt");
  // Both strings are emptied before each call, because SpecRowTexts can leave an argument as it
  // was, as the unknown material below shows.
  name.clear(), second.clear();
  vent::SpecRowTexts(*doc_, 1, duct, name, second, kSpecificationForm1);
  EXPECT_EQ(name, "Воздуховод 500 x 300\r\nСталь тонколистовая, толщина листа 0,70 мм");
  name.clear(), second.clear();
  // For type 21 the material name moves to the second text, after a line break.
  vent::SpecRowTexts(*doc_, 21, duct, name, second, kSpecificationForm1);
  EXPECT_EQ(second, "\r\nСталь тонколистовая");
  duct.materialIndex = 6;  // not in the list: texts as they were
  name.clear(), second.clear();
  vent::SpecRowTexts(*doc_, 1, duct, name, second, kSpecificationForm1);
  EXPECT_EQ(name, "Воздуховод 500 x 300");
  EXPECT_EQ(second, "");
}

TEST_F(SpecificationTest, SummaryRowsAreFoundByNameAndSecondTextOverAllRows) {
  vent::CElemData grille = Record(400, 200);
  vent::SpecRows summary(kSpecificationForm1);
  summary.Add(21, grille, "АМН 400x200", "\r\nСталь", " ");
  summary.Add(21, grille, "АМН 400x200", "\r\nАлюминий", " ");
  // Differs from the row above in letter case alone. The search has to pass the first row, whose
  // name matches but whose second text doesn't, and raise the second row to 2.
  summary.Add(21, grille, "амн 400x200", "\r\nАлюминий", " ");  // the second row, not a third
  ASSERT_EQ(summary.Rows().size(), 2u);
  EXPECT_EQ(summary.Rows()[0].quantity, 1);
  EXPECT_EQ(summary.Rows()[1].quantity, 2);
  // In form 0 the name alone decides, so two materials fall into one row.
  vent::SpecRows single(kSpecificationForm0);
  single.Add(21, grille, "АМН 400x200", "\r\nСталь", " ");
  single.Add(21, grille, "АМН 400x200", "\r\nАлюминий", " ");
  ASSERT_EQ(single.Rows().size(), 1u);
  EXPECT_EQ(single.Rows()[0].quantity, 2);
}

TEST_F(SpecificationTest, DuctsOfOneSectionMakeOneRowOfWholeMetres) {
  SystemView(1, 0, 1);
  Duct(500, 300, 2400);
  // The sides are swapped, yet the name is the same because the larger side comes first. The
  // lengths are added before rounding: 2400 + 1300 = 3700 mm, 3.7 m, so 4; rounding each duct
  // first would give 3 + 2 = 5.
  const dt::reference last = Duct(300, 500, 1300, 0, 1000);
  SystemView(2, 1, 2);
  Duct(400, 200, 1000);  // another system
  ASSERT_TRUE(vent::BuildSpecification(*doc_, 0, 1, kSpecificationForm0));
  const std::string path = Project("Спецификация_системы_В1.hsp");
  EXPECT_TRUE(std::filesystem::exists(path));
  const auto* spec = host::inspect::ActiveDocument();
  ASSERT_EQ(spec->type, dt::kDocSpecification);
  EXPECT_EQ(spec->sheet.styleNumber, 146);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1"}));
  EXPECT_EQ(Column(3), (std::vector<std::string>{"Воздуховод 500 x 300, l=1м.п."}));
  EXPECT_EQ(Column(4), (std::vector<std::string>{"4"}));
  // The build left the specification active. The duct is read with the model active, then the
  // specification comes back for Column.
  dt::SetActiveDocument(model_);
  const float perMetre = MassPerMetre(last);
  EXPECT_GT(perMetre, 0);
  dt::SetActiveDocument(spec->ref.value());
  // The mass follows the rounded quantity, 4 m, and not the true 3.7 m.
  EXPECT_EQ(Column(5), (std::vector<std::string>{Amount(4 * static_cast<double>(perMetre))}));
  EXPECT_EQ(Column(6), (std::vector<std::string>{""}));  // no area without the option
  EXPECT_EQ(dt::GetStampCell(spec->ref.value(), 51),
            "Спецификация\nоборудования,\nизделий и материалов\nсистемы вентиляции В1");
}

// The routing puts a bend of the shipped catalogue into the system: it weighs as its duct's sheet.
TEST_F(SpecificationTest, ARoutedBendWeighsAsTheSheetOfItsDuct) {
  // Found relative to this source file, so the test needs the source tree where it was compiled.
  const auto shipped = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "data" / "DBase";
  std::filesystem::create_directories(folder_ / "db");
  for (const char* ext : {".l01", ".l02", ".l03"})
    std::filesystem::copy_file(shipped / (std::string("Sample") + ext), folder_ / "db" / (std::string("T") + ext));
  // The setting holds the path without an extension; the copies above share the name T and differ
  // in extension.
  Put(Config().record.project.database, (folder_ / "db" / "T").string());
  SystemView(1, 0, 1);
  Duct(200, 100, 1000);
  vent::CAutoDraw routing;
  // The first pick lies on the 1000 long duct, the second 500 past its end and 400 to the side, so
  // the route has to turn.
  double x1 = 200, y1 = 0, x2 = 1500, y2 = 400;  // beyond the duct's end: a bend there
  routing.OnPickStep(dt::kCommandPick, &x1, &y1, 0);
  routing.OnPickStep(dt::kCommandPick, &x2, &y2, 0);
  ASSERT_EQ(routing.Route(), 2);
  dt::reference bend = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (o.type == dt::MACRO_OBJ && vent::VentObjectType(o.ref.value()) == 2) bend = o.ref.value();
  ASSERT_NE(bend, 0);
  vent::CElemData placed = vent::EmptyElemData();
  vent::ElementParamsOfObject(2, bend, placed, 1);
  EXPECT_EQ(placed.thickness, 0.7f);
  EXPECT_EQ(placed.density, 7.85f);
  ASSERT_GT(placed.massPerMetre, 0);
  ASSERT_TRUE(vent::BuildSpecification(*doc_, 0, 1, kSpecificationForm0));
  const std::vector<std::string> names = Column(3), masses = Column(5);
  ASSERT_EQ(names.size(), 2u);
  // The order of the two rows is left open; rfind with position 0 tests whether the name starts
  // with the word.
  const std::size_t row = names[0].rfind("Отвод", 0) == 0 ? 0 : 1;
  EXPECT_EQ(names[row].rfind("Отвод-90", 0), 0u) << names[row];
  // For the single bend massPerMetre goes into the cell as it is, with no length applied.
  EXPECT_EQ(masses[row], Amount(placed.massPerMetre));
}

TEST_F(SpecificationTest, TheSummaryCoversEverySystemInItsOwnStyle) {
  Config().record.fourthSwitch = 1;  // with the development area
  SystemView(1, 0, 1);
  Duct(500, 300, 2400);
  SystemView(2, 1, 2);
  Duct(400, 200, 1000);
  vent::Host().CreateView(3);  // a view without a system adds nothing
  vent::Host().SetCurrentView(3);
  Duct(400, 200, 1000);
  // Number 0 with the summary form takes in both systems, В1 and П2, where a single specification
  // names one.
  ASSERT_TRUE(vent::BuildSpecification(*doc_, 0, 0, kSpecificationForm1));
  EXPECT_TRUE(std::filesystem::exists(Project("Сводная_спецификация.hsp")));
  EXPECT_EQ(host::inspect::ActiveDocument()->sheet.styleNumber, 210);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"Воздуховод 500 x 300", "Воздуховод 400 x 200"}));
  EXPECT_EQ(Column(6), (std::vector<std::string>{"м.п.", "м.п."}));
  EXPECT_EQ(Column(7), (std::vector<std::string>{"3", "1"}));
  ASSERT_EQ(Column(9).size(), 2u);
  // The area uses the true length and not the 3 whole metres of the quantity: 800 * 2 * 2400 *
  // 1e-6 = 3.84.
  EXPECT_EQ(Column(9)[0], Amount((500 + 300) * 2 * 2400 * 1e-6) + " кв.м.");
}

TEST_F(SpecificationTest, NothingOfTheSystemMeansNoDocument) {
  SystemView(1, 0, 1);
  Duct(500, 300, 2400);
  const std::size_t documents = host::inspect::OpenDocuments().size();
  // Kind 1 with number 7 is П7, which has no view in this model.
  EXPECT_FALSE(vent::BuildSpecification(*doc_, 1, 7, kSpecificationForm0));
  EXPECT_TRUE(Traced("Система вентиляции не построена!"));
  EXPECT_EQ(host::inspect::OpenDocuments().size(), documents);
  EXPECT_FALSE(std::filesystem::exists(Project("Спецификация_системы_П7.hsp")));
}

TEST_F(SpecificationTest, ARefusedOverwriteWritesNothing) {
  SystemView(1, 0, 1);
  Duct(500, 300, 2400);
  ASSERT_TRUE(vent::BuildSpecification(*doc_, 0, 1, kSpecificationForm0));
  const dt::reference first = dt::ActiveDocument();
  const auto written = std::filesystem::last_write_time(Project("Спецификация_системы_В1.hsp"));
  // Without this the specification from the first build would be active, and the second build
  // would stop for want of a graphic document before it asked about overwriting.
  dt::SetActiveDocument(model_);
  Steps(R"([{"message": true, "button": "No", "text": "Перезаписать его?"}])");
  EXPECT_FALSE(vent::BuildSpecification(*doc_, 0, 1, kSpecificationForm0));
  EXPECT_EQ(Failure(), "");
  EXPECT_EQ(dt::DocumentType(first), dt::kDocSpecification);
  EXPECT_EQ(std::filesystem::last_write_time(Project("Спецификация_системы_В1.hsp")), written);
}

TEST_F(SpecificationTest, AMissingStyleLibraryIsReportedAndTheDocumentStillMade) {
  Put(Config().record.styleLibrary, "lost.lyt");
  SystemView(1, 0, 1);
  Duct(500, 300, 2400);
  // A lost style library isn't an error for the caller: the result is true and the file is saved,
  // but without rows.
  EXPECT_TRUE(vent::BuildSpecification(*doc_, 0, 1, kSpecificationForm0));
  EXPECT_TRUE(Traced("Не найден файл ДРАФТОН-библиотека оформлений lost.lyt!"));
  EXPECT_TRUE(std::filesystem::exists(Project("Спецификация_системы_В1.hsp")));
  EXPECT_TRUE(Column(1).empty());  // the host knows no such style: no row
}

TEST_F(SpecificationTest, NoGraphicDocumentNoSpecification) {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSpecification;
  // The new specification becomes the active document, and that one decides, even though the
  // fixture's model is still open.
  dt::CreateDocument(r);
  EXPECT_FALSE(vent::BuildSpecification(*doc_, 0, 1, kSpecificationForm0));
  EXPECT_TRUE(Traced("Ошибка определения графического документа"));
}

}  // namespace
