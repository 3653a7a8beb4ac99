// Command 4: the specification objects of the document's communications and elements.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "utilnet/commands/specification_command.h"
#include "utilnet/host/ini_reader.h"
#include "utilnet/items/catalogue_reading.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "host/testing/document_options.h"
#include "hostapi/documents.h"
#include "hostapi/spc_document.h"
#include "hostapi/specification.h"
#include "documentation_fixture.h"

namespace utilnet {
namespace {

using testing::DocCommunication;
using testing::DocItem;
using testing::DocValve;

// Draws pipes and valves into a fresh sheet, gives them catalogue rows per specification style,
// runs UpdateSpecification and reads the resulting objects back from the host's document. The
// fixture opens the sheet and loads the settings first, since the sections of the settings decide
// which styles an item is listed in. Objects are then found through the drawn item and a style,
// and their cells are compared as text. The refusal tests also check that objects made earlier
// survive. The last test computes a quantity directly, without a document.
constexpr int kEquipmentStyle = 700;  // columns 3 4 5 6 8 7: quantity 4th, mass 5th
constexpr int kTechnologyStyle = 704;
constexpr int kSewerageStyle = 702;  // not a style of the technology section

// Sets the texts alone; fixedSection and sectionNumber keep their defaults, and the command finds
// the section from the system.
CSpcColArr Columns(std::vector<std::string> texts) {
  CSpcColArr c;
  c.texts = std::move(texts);
  return c;
}

// The first data row of a shipped catalogue as the catalogue library hands it over: quoted texts and
// bare numbers, in order.
std::vector<std::string> FirstRow(const std::filesystem::path& database) {
  // Binary mode hands over the bytes as stored, in code page 1251, on every platform. That is why
  // the carriage return is removed by hand below.
  std::ifstream in(database, std::ios::binary);
  std::string line;
  bool data = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The flag stays set once the section is reached, so the first line after it that starts with
    // a quote is the row. Quoted lines earlier in the file are passed over.
    if (line.starts_with("[DATA_1]")) data = true;
    if (!data || !line.starts_with("\"")) continue;
    std::vector<std::string> values;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == ' ') {
        ++i;
      } else if (line[i] == '"') {
        // Takes the text between two quotes and moves on behind the closing one. For the row "ab"
        // 4.62 this gives ab, then i stands at 4 on the blank, and the number is read from 5.
        const std::size_t end = line.find('"', i + 1);
        values.push_back(platform::FromCp1251(line.substr(i + 1, end - i - 1)));
        i = end + 1;
      } else {
        // After the last number there is no blank and find returns npos; the minimum turns that
        // into the end of the line.
        const std::size_t end = std::min(line.find(' ', i), line.size());
        values.push_back(line.substr(i, end - i));
        i = end;
      }
    }
    return values;
  }
  return {};
}

// Stores the mass as a parameter, which is where the command takes it from. It is separate from
// the row's texts, so a test can set the two to different values and see which one is used.
void Mass(CBasePar& par, double mass) {
  CQvbParam p;
  p.value = mass;
  par.paramMap.params[ShortText("Масса")] = p;
}

class SpecificationCommand : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the sheet and the settings depend on the environment it
    // sets up.
    UtilnetTest::SetUp();
    document_ = NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
    // Read after Load, which fills in the path. It is a copy, so Objects() keeps searching with
    // the original library even when a test points the settings to another file.
    library_ = utilnet::Settings().libProp.specStyleFile;
  }

  // The specification objects of a style that name the object.
  std::vector<const host::SpcObjectData*> Objects(dt::reference object, int style) const {
    std::vector<const host::SpcObjectData*> found;
    // The last argument starts the search with 1 and continues it with 0. The pointers collected
    // lead into the document's own objects, so they must be used before the document changes.
    for (dt::reference s = dt::GetSpcObjForGeom(library_, style, object, 1, 1); s != 0;
         s = dt::GetSpcObjForGeom(library_, style, object, 1, 0))
      found.push_back(&std::get<host::SpcObjectData>(host::inspect::FindObject(s)->data));
    return found;
  }
  // Counts regardless of style and of the item named, and so catches leftovers that Objects()
  // would not return for the style asked.
  static std::size_t AllObjects() {
    std::size_t n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == dt::SPECIFICATION_OBJ ? 1 : 0;
    return n;
  }
  // Columns count from 1, as in the specification. A column that does not exist throws, while one
  // without items reads as an empty text.
  static std::string Cell(const host::SpcObjectData& spc, int column) {
    const auto& items = spc.columns.at(static_cast<std::size_t>(column) - 1).items;
    return items.empty() ? std::string() : items[0].text;
  }

  dt::reference document_ = 0;
  std::string library_;
};

TEST_F(SpecificationCommand, QuantitiesAndMassesAreNumbersAndCatalogueTextsFillTheOtherColumns) {
  const dt::reference pipe = DocCommunication({{0, 0}, {12345, 0}}, [](CSegmentPar& p) {
    // The fourth and fifth texts, the quantity and mass columns, are meant to lose: the quantity
    // is computed from the length and the mass comes from the parameter set below.
    p.specMap.bySpecStyle[kEquipmentStyle] = Columns({"Труба 57х3,5", "ГОСТ 10704-91", "м", "4,62", "=", "примечание"});
    Mass(p, 4.62);
  });
  const dt::reference manual = DocCommunication({{0, 500}, {1000, 500}}, [](CSegmentPar& p) {
    p.specMap.bySpecStyle[kEquipmentStyle] = Columns({"Труба"});
    // The length given by hand wins over the drawn 1 m: 5 plus 10 % gives the 5.5 expected below.
    p.manualSpecLength = true;
    p.specLength = 5;
  });
  const dt::reference valve = DocValve({500, 1000}, [](CElemPar& e) {
    e.specMap.bySpecStyle[kEquipmentStyle] = Columns({"Задвижка"});
  });
  ASSERT_TRUE(UpdateSpecification(DocItem));

  const auto p = Objects(pipe, kEquipmentStyle);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->section, 1) << "the system's section of the style";
  EXPECT_EQ(Cell(*p[0], 1), "Труба 57х3,5");
  EXPECT_EQ(Cell(*p[0], 3), "м");
  EXPECT_EQ(Cell(*p[0], 4), "13.58") << "12.345 m and 10 %, not the catalogue's text";
  EXPECT_EQ(Cell(*p[0], 5), "4.62");
  EXPECT_EQ(Cell(*p[0], 6), "примечание");
  EXPECT_EQ(Cell(*Objects(manual, kEquipmentStyle).at(0), 4), "5.5");
  const auto v = Objects(valve, kEquipmentStyle);
  ASSERT_EQ(v.size(), 1u);
  // A valve is counted by the piece, and the 10 % allowance for lengths does not apply to it.
  EXPECT_EQ(Cell(*v[0], 4), "1");
  EXPECT_EQ(Cell(*v[0], 5), "0") << "no mass in the catalogue";
  EXPECT_EQ(CountTraced("Обработано 3 объектов спецификации"), 1);
  EXPECT_FALSE(dt::SpcEditPermitted()) << "the permission given for the command is withdrawn";
}

TEST_F(SpecificationCommand, EveryShippedStyleTakesTheShippedCataloguesTextsInItsOwnColumns) {
  // A pipe and a valve of the shipped catalogues, listed in every shipped specification style: each
  // column of the row holds what its header names.
  struct Catalogue {
    const char* database;
    bool segment;
    const char* name;
    const char* designation;
    const char* unit;
    const char* mass;
  };
  const Catalogue catalogues[] = {
      {"01 Трубы/Трубы ГОСТ 10704-91/Трубы ГОСТ 10704-91.qvb", true, "Труба стальная электросварная 57х3,5",
       "ГОСТ 10704-91", "м", "4.62"},
      {"02 Трубопроводная арматура/Задвижки/Задвижки.qvb", false,
       "Задвижка стальная клиновая фланцевая Ду50 PN 1,6 МПа", "", "шт.", "22"},
      {"03 Оборудование/Фильтры/Фильтры.qvb", false, "Фильтр сетчатый фланцевый ФС-50", "", "шт.", "12"},
      {"04 Детали трубопроводов/Отводы ГОСТ 17375-2001/Отводы ГОСТ 17375-2001.qvb", false, "Отвод 90-57х3",
       "ГОСТ 17375-2001", "шт.", "0.477"},
      {"05 Прочие элементы/Прокладки ГОСТ 15180-86/Прокладки ГОСТ 15180-86.qvb", false, "Прокладка А-50-16 ПОН-Б",
       "ГОСТ 15180-86", "шт.", "0.023"},
  };
  // The styles come from the installed library itself, so a style added there is tested without a
  // change here. The check for an empty list keeps the loops from passing without testing
  // anything.
  const auto styles = nlohmann::json::parse(std::ifstream(library_))["styles"];
  ASSERT_FALSE(styles.empty());
  for (const Catalogue& c : catalogues) {
    SCOPED_TRACE(c.database);
    IniReader database;
    std::ifstream in(ElementFolder() / c.database, std::ios::binary);
    database.Read(in);
    const std::vector<std::string> values = FirstRow(ElementFolder() / c.database);
    // A segment's parameters serve for valves as well, since place() below uses just the members
    // of the common base, the specification rows and the parameters.
    CSegmentPar read;
    ASSERT_EQ(ReadCatalogueDatabase(database, c.segment, &values, read), CatalogueRead::kRead);
    for (const auto& style : styles) {
      const int number = style["number"].get<int>();
      SCOPED_TRACE(number);
      ASSERT_TRUE(read.specMap.bySpecStyle.contains(number)) << "the catalogue lists every shipped style";
      // A section that uses the style, with its first system.
      const CPart* section = nullptr;
      // Keeps the first section that uses the style. The assertion after it demands that each
      // shipped style is used by at least one section.
      for (const CPart& p : utilnet::Settings().parts)
        if (p.common.FindSpecStyle(number) && !section) section = &p;
      ASSERT_TRUE(section);
      const auto place = [&](CBasePar& par) {
        par.sectionName = section->common.name;
        par.systemName = section->systems.at(0).common.name;
        // The row for the tested style is the only one handed on, so the command makes no objects
        // in the item's other styles.
        par.specMap.bySpecStyle = {{number, read.specMap.bySpecStyle.at(number)}};
        par.paramMap = read.paramMap;
      };
      const dt::reference item = c.segment ? DocCommunication({{0, 0}, {1000, 0}}, place)
                                           : DocValve({0, 0}, [&](CElemPar& e) { place(e); });
      ASSERT_TRUE(UpdateSpecification(DocItem));
      const auto row = Objects(item, number);
      ASSERT_EQ(row.size(), 1u);
      bool unitColumn = false;
      // This needs a pass of its own: the note's expected text depends on whether a unit column
      // exists anywhere, also behind the note.
      for (const auto& column : style["columns"]) unitColumn |= column["type"].get<int>() == 11;
      int at = 0;
      for (const auto& column : style["columns"]) {
        ++at;
        const std::string header = column["name"].get<std::string>();
        const std::string cell = Cell(*row[0], at);
        switch (column["type"].get<int>()) {
          case 4: EXPECT_EQ(cell, c.designation) << header; break;
          case 5: EXPECT_EQ(cell, c.name) << header; break;
          case 6:
            // The pipe is 1 m long, so its quantity is the allowance factor itself: 10 % gives
            // 1.1.
            EXPECT_EQ(cell, c.segment ? platform::FormatG(1 + section->common.lengthPercent / 100) : "1") << header;
            break;
          case 8: EXPECT_EQ(cell, c.mass) << header; break;
          case 11: EXPECT_EQ(cell, c.unit) << header; break;
          // Where no column names the unit, the note says a pipe is counted in metres.
          case 7: EXPECT_EQ(cell, !unitColumn && c.segment ? "м" : "") << header; break;
          default: EXPECT_EQ(cell, "") << header; break;  // position, code, maker
        }
      }
      // Without this the items of earlier rounds would stay in the sheet and be processed again by
      // each later command.
      dt::DeleteObj(item);
    }
  }
}

TEST_F(SpecificationCommand, RunningAgainReplacesAndOnlyStylesTheSectionUsesGetObjects) {
  const dt::reference pipe = DocCommunication({{0, 0}, {1000, 0}}, [](CSegmentPar& p) {
    p.specMap.bySpecStyle[kEquipmentStyle] = Columns({"Труба"});
    p.specMap.bySpecStyle[kSewerageStyle] = Columns({"Труба"});
    p.specMap.bySpecStyle[kTechnologyStyle] = Columns({"Труба"});
  });
  const dt::reference excluded = DocValve({0, 500}, [](CElemPar& e) {
    // The valve has a complete row for a style its section uses, so includeInSpec alone keeps it
    // out.
    e.specMap.bySpecStyle[kEquipmentStyle] = Columns({"Задвижка"});
    e.includeInSpec = 0;
  });
  // Old objects of a style the section does not use, and of an excluded item, go.
  for (const dt::reference o : {pipe, excluded}) {
    // Create opens an object, the include call ties it to the drawn item and End closes it. The
    // pipe gets one in the sewerage style and the excluded valve one in the equipment style, both
    // of which the command has to clear away.
    ASSERT_TRUE(dt::SpcObjectCreate(library_, o == pipe ? kSewerageStyle : kEquipmentStyle, 1, 0, 0, 0));
    dt::SpcIncludeReference(o, dt::kSpcGeometry);
    dt::SpcObjectEnd();
  }
  ASSERT_TRUE(UpdateSpecification(DocItem));
  // The second run meets the objects of the first and must replace them, not add to them.
  ASSERT_TRUE(UpdateSpecification(DocItem));
  EXPECT_EQ(Objects(pipe, kEquipmentStyle).size(), 1u);
  EXPECT_EQ(Objects(pipe, kTechnologyStyle).size(), 1u);
  EXPECT_TRUE(Objects(pipe, kSewerageStyle).empty());
  EXPECT_TRUE(Objects(excluded, kEquipmentStyle).empty());
  // What remains is the pipe in its two permitted styles; the two old objects and those of the
  // first run are gone.
  EXPECT_EQ(AllObjects(), 2u);
  EXPECT_EQ(CountTraced("Обработано 2 объектов спецификации"), 2);
}

TEST_F(SpecificationCommand, ALockedSpecificationIsRefusedAndNothingChanges) {
  const dt::reference pipe = DocCommunication({{0, 0}, {1000, 0}}, [](CSegmentPar& p) {
    p.specMap.bySpecStyle[kEquipmentStyle] = Columns({"Труба"});
  });
  ASSERT_TRUE(dt::SpcObjectCreate(library_, kEquipmentStyle, 1, 0, 0, 0));
  dt::SpcIncludeReference(pipe, dt::kSpcGeometry);
  // The reference is kept because a count cannot tell survival from replacement: the document
  // holds one object after the refused run and also after the successful one.
  const dt::reference old = dt::SpcObjectEnd();
  // Locked after the old object is made, so that there is something the refused command could have
  // destroyed.
  host::testing::SetSpecificationLocked(document_, true);
  EXPECT_FALSE(UpdateSpecification(DocItem));
  EXPECT_EQ(CountTraced("Работа со спецификацией запрещена"), 1);
  EXPECT_TRUE(dt::ExistObj(old));
  EXPECT_EQ(AllObjects(), 1u);
  // Permitted already: nothing is asked, and the permission stays as the document had it.
  host::testing::SetSpecificationLocked(document_, false);
  ASSERT_TRUE(dt::PermitSpcEdit(1));
  EXPECT_TRUE(UpdateSpecification(DocItem));
  // The command withdraws a permission it obtained itself, as the first test shows, but not one
  // that was there before it.
  EXPECT_TRUE(dt::SpcEditPermitted());
  EXPECT_FALSE(dt::ExistObj(old));
  EXPECT_EQ(AllObjects(), 1u);
}

TEST_F(SpecificationCommand, AStyleLibraryThatIsGoneIsNamedAndTheObjectsStay) {
  const dt::reference pipe = DocCommunication({{0, 0}, {1000, 0}}, [](CSegmentPar& p) {
    p.specMap.bySpecStyle[kEquipmentStyle] = Columns({"Труба"});
  });
  ASSERT_TRUE(UpdateSpecification(DocItem));
  ASSERT_EQ(AllObjects(), 1u);
  const std::string gone = (folder_ / "libs" / "Utilnet" / "Utilnet.lyx").string();
  // The path names a file that does not exist. The check has to come before old objects are
  // removed, otherwise a failed run would empty the specification.
  utilnet::Settings().libProp.specStyleFile = gone;
  EXPECT_FALSE(UpdateSpecification(DocItem));
  EXPECT_EQ(CountTraced("Невозможно открыть файл стилей спецификаций " + gone), 1);
  EXPECT_EQ(CountTraced("Обработано"), 1) << "only the first run counted objects";
  EXPECT_EQ(Objects(pipe, kEquipmentStyle).size(), 1u) << "the object made with the library stays";
}

TEST(CommunicationQuantity, TheAllowanceIsAddedAndRoundedToHundredths) {
  CSegmentPar p;
  // The second piece starts and ends at the same point in plan and adds 345 through its last two
  // arguments. 12000 and 345 make 12.345 m.
  p.pieces = {testing::DocPiece({0, 0}, {12000, 0}, 0, 0), testing::DocPiece({12000, 0}, {12000, 0}, 0, 345)};
  EXPECT_DOUBLE_EQ(p.ActualLength(), 12.345);
  // 12.345 times 1.1 is 13.5795, rounded to 13.58. Rounding the length first would give 12.35
  // times 1.1, which is 13.585.
  EXPECT_NEAR(CommunicationQuantity(p, 10), 13.58, 1e-12);
  EXPECT_NEAR(CommunicationQuantity(p, 0), 12.35, 1e-12) << "a half rounds up";
  // The pieces stay as they are, so the result of 5.5 shows that the manual length takes
  // precedence over them.
  p.manualSpecLength = true;
  p.specLength = 5;
  EXPECT_NEAR(CommunicationQuantity(p, 10), 5.5, 1e-12);
}

}  // namespace
}  // namespace utilnet
