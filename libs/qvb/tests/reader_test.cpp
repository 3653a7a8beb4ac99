#include "qvb/reader.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "qvb/system_formats.h"

namespace qvb {
namespace {

using test::Corpus;

const TreeRow& Row(const Catalogue& m, int slot) { return m.tree[static_cast<std::size_t>(slot)]; }

// A small file around one section body; "\n" stands for CR LF.
std::string File(const std::string& body) {
  std::string text = "[ID]\n[END]\n[DATA_1]\nTYPES=S\n\"01\"\n[END]\n" + body + "\n[END]\n\n";
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(Reader, TreeRowOfTheFormatExample) {
  const ReadOutcome r = ReadCatalogueText(File("[TREE]\n12#3#0302 Окна#030201#030202#DATA_4#"));
  ASSERT_EQ(r.status, ReadStatus::Loaded);
  const TreeRow& row = Row(r.catalogue, 12);
  EXPECT_EQ(row.record, 12);
  EXPECT_EQ(row.parent, 3);
  EXPECT_EQ(row.name, "0302 Окна");
  EXPECT_EQ(row.views[1], "030201");
  EXPECT_EQ(row.views[2], "030202");
  EXPECT_EQ(row.views[0], "");
  EXPECT_EQ(row.link, 4);
}

TEST(Reader, TypeSizeOfTheFormatExample) {
  const ReadOutcome r = ReadCatalogueText(
      "[ID]\r\n[END]\r\n[DATA_4]\r\nTYPES=SSIF\r\n\"0302\" \"Окно ОК-1\" 1200 1,5 \r\n[END]\r\n");
  ASSERT_EQ(r.status, ReadStatus::Loaded);
  const Database& db = r.catalogue.DatabaseAt(4);
  EXPECT_EQ(db.ParameterCount(), 4);
  EXPECT_EQ(db.formats[2], ParamFormat::Integer);
  EXPECT_EQ(db.formats[3], ParamFormat::Real);
  EXPECT_EQ(db.Value(0, 0), "0302");
  EXPECT_EQ(db.Value(0, 1), "Окно ОК-1");
  EXPECT_EQ(db.Value(0, 2), "1200");
  EXPECT_EQ(db.Value(0, 3), "1,5");  // stored as found
  EXPECT_EQ(r.databaseEntries, std::vector<std::string>{"База [DATA_4]"});
}

TEST(Reader, SpecificationCellsOfTheFormatExample) {
  const ReadOutcome r = ReadCatalogueText(
      File("[SPECIFICATION_1]\nLIB_NAME=a.lfr\nCOLUMN_2=Болт[4]|Гайка[5]"));
  ASSERT_EQ(r.status, ReadStatus::Loaded);
  EXPECT_EQ(r.catalogue.DatabaseAt(4).SpecCell(0, 2), "Болт");
  EXPECT_EQ(r.catalogue.DatabaseAt(5).SpecCell(0, 2), "Гайка");
  EXPECT_EQ(r.catalogue.specifications[0].title, "1");
  EXPECT_EQ(r.specificationEntries, std::vector<std::string>{"Спецификация 1"});
}

TEST(Reader, FullCorpusFile) {
  const ReadOutcome r = ReadCatalogueFile(Corpus("full.qvb"));
  ASSERT_EQ(r.status, ReadStatus::Loaded);
  const Catalogue& m = r.catalogue;
  EXPECT_EQ(m.databaseId, "ELEMENT");
  EXPECT_EQ(FormatGeneralDateTime(m.editingTime), "01.01.1900 3:04:05");
  EXPECT_EQ(m.headerComment,
            "/*   | Каталог: Трубопроводная арматура |\r\n     | ДРАФТОН-Объект v1.1 |\r\n"
            "     | Арматура и детали трубопроводов |\r\n*/");
  EXPECT_EQ(m.DatabaseListCount(), 3);
  EXPECT_EQ(m.databaseList[2], 5);
  EXPECT_EQ(Row(m, 1).link, 0);
  EXPECT_EQ(Row(m, 2).views[6], "010106");

  const Database& valves = m.DatabaseAt(2);
  EXPECT_EQ(valves.names[3], "Масса, кг");
  EXPECT_EQ(valves.controlParam, 1);
  EXPECT_EQ(valves.editFields[0], "DN");
  EXPECT_EQ(valves.editFields[1], "");
  EXPECT_EQ(valves.editFields[2], "Масса");
  EXPECT_EQ(valves.commentField1, "Задвижки стальные фланцевые");
  EXPECT_EQ(valves.TypeSizeCount(), 3);
  EXPECT_EQ(valves.Value(2, 1), " ");
  EXPECT_EQ(valves.propertiesComment, "/* Свойства задвижек:\r\n   давление, среда, привод */");
  ASSERT_EQ(valves.GroupCount(), 2);
  const PropertyGroup& main = valves.Group(0);
  ASSERT_EQ(main.Count(), 6);
  EXPECT_EQ(main.At(0).kind, PropertyKind::Edit);
  EXPECT_EQ(main.At(0).parameter, 2);
  EXPECT_EQ(main.At(0).extra, "PN");
  EXPECT_EQ(main.At(1).extra, "[G]=3");
  EXPECT_EQ(main.At(2).kind, PropertyKind::Check);
  EXPECT_EQ(main.At(2).extra, "1");
  EXPECT_EQ(main.At(3).extra, "");
  EXPECT_EQ(main.At(4).kind, PropertyKind::Combo);
  EXPECT_EQ(main.At(4).name, "Исполнение");
  EXPECT_EQ(main.At(4).extra, "У1|ХЛ1|Т");
  EXPECT_EQ(main.At(5).extra, "");
  EXPECT_EQ(main.At(5).parameter, 1);

  EXPECT_EQ(m.SpecificationCount(), 2);
  EXPECT_EQ(m.specifications[0].libName, "spc\\equip.lfr");
  EXPECT_EQ(m.specifications[0].comment, "/* Спецификация оборудования */");
  EXPECT_EQ(m.specifications[1].libName, "");
  EXPECT_EQ(m.DatabaseAt(3).SpecCell(0, 2), "A1+\" \"+A2");
  EXPECT_EQ(m.DatabaseAt(3).SpecCell(1, 0), "шт");
}

TEST(Reader, LooseFileReadsAsTheRulesSay) {
  const ReadOutcome r = ReadCatalogueFile(Corpus("reader_loose.qvb"));
  ASSERT_EQ(r.status, ReadStatus::Loaded);
  const Catalogue& m = r.catalogue;
  EXPECT_EQ(m.headerComment, "/* Каталог для проверки чтения */");  // once
  EXPECT_EQ(m.databaseId, "ELEMENT");
  EXPECT_EQ(m.editingTime, 0);
  // Record 1001 moved to the first free slot, its child following it.
  EXPECT_FALSE(Row(m, kTempSlot).InUse());
  EXPECT_EQ(Row(m, 2).record, 2);
  EXPECT_EQ(Row(m, 2).name, "0102 Временный");
  EXPECT_EQ(Row(m, 3).parent, 2);
  EXPECT_EQ(Row(m, 3).views[0], "010300");
  EXPECT_EQ(Row(m, 3).link, 1);
  EXPECT_EQ(Row(m, 4).views[0], "0104ab");  // "ab" reads as column 0
  EXPECT_FALSE(Row(m, 0).InUse());

  const Database& db = m.DatabaseAt(1);
  EXPECT_EQ(db.names[1], "Имя");
  EXPECT_EQ(db.controlParam, kDefaultControlParam);
  ASSERT_EQ(db.TypeSizeCount(), 2);
  EXPECT_EQ(db.Value(0, 1), " ");  // "" is a quoted blank
  EXPECT_EQ(db.Value(0, 2), "7");
  EXPECT_EQ(db.Value(0, 3), "1.5");
  EXPECT_EQ(db.Value(1, 1), "Имя  с  пробелами");
  EXPECT_EQ(db.Value(1, 3), "2,25");
  // [SMETA] is skipped; the specification keeps the first word of its values.
  EXPECT_EQ(m.SpecificationCount(), 1);
  EXPECT_EQ(m.specifications[0].title, "7");
  EXPECT_EQ(m.specifications[0].libName, "lib\\a.lfr");
  EXPECT_EQ(db.SpecCell(0, 1), "A1");
  EXPECT_EQ(db.SpecCell(10, 1), "");
}

TEST(Reader, LoadErrorsOfTheCorpus) {
  const std::pair<const char*, ErrorCode> cases[] = {
      {"error_record_1002.qvb", ErrorCode::OutOfRange},
      {"error_view_column_12.qvb", ErrorCode::OutOfRange},
      {"error_database_101.qvb", ErrorCode::OutOfRange},
      {"error_group_11.qvb", ErrorCode::OutOfRange},
      {"error_column_101.qvb", ErrorCode::OutOfRange},
      {"error_twelve_specifications.qvb", ErrorCode::OutOfRange},
      {"error_102_databases.qvb", ErrorCode::OutOfRange},
      {"error_base_line.qvb", ErrorCode::BadEditingTime},
      {"error_no_data.qvb", ErrorCode::NoDatabase},
      {"error_trailing_blanks.qvb", ErrorCode::NoDatabase},
      {"error_tree_full.qvb", ErrorCode::TreeFull},
      {"no_such_file.qvb", ErrorCode::FileNotFound},
  };
  for (const auto& [file, error] : cases) {
    SCOPED_TRACE(file);
    const ReadOutcome r = ReadCatalogueFile(Corpus(file));
    EXPECT_EQ(r.status, ReadStatus::Failed);
    EXPECT_EQ(r.error, error);
  }
  EXPECT_EQ(ReadCatalogueFile(Corpus("too_many_type_sizes.qvb")).status,
            ReadStatus::TooManyTypeSizes);
}

TEST(Reader, TheEndOfTheFile) {
  const std::string file = File("");
  EXPECT_EQ(ReadCatalogueBytes(file).status, ReadStatus::Loaded);  // [END] and two CR LF
  EXPECT_EQ(ReadCatalogueBytes(file + std::string(21, ' ')).status, ReadStatus::Loaded);
  EXPECT_EQ(ReadCatalogueBytes(file + std::string(22, ' ')).error, ErrorCode::NoDatabase);
  // The last line need not end with CR LF.
  EXPECT_EQ(ReadCatalogueBytes(file.substr(0, file.size() - 4)).status, ReadStatus::Loaded);
}

TEST(Reader, ThreeThousandTypeSizesFit) {
  std::string text = "[ID]\r\n[END]\r\n[DATA_1]\r\nTYPES=S\r\n";
  for (int r = 0; r < kMaxTypeSizes; ++r) text += "\"" + std::to_string(r) + "\"\r\n";
  const ReadOutcome r = ReadCatalogueText(text + "[END]\r\n");
  ASSERT_EQ(r.status, ReadStatus::Loaded);
  EXPECT_EQ(r.catalogue.DatabaseAt(1).TypeSizeCount(), kMaxTypeSizes);
}

// Texts longer than the line limit: the type-size stop is met inside the lines taken, while a
// text the limit cuts short of its [END] without it is no catalogue.
TEST(Reader, TextsPastTheLineLimit) {
  struct Case {
    int databases;
    int rowsEach;
    ReadStatus status;
  };
  for (const Case c : {Case{1, 100000, ReadStatus::TooManyTypeSizes},
                       Case{1, 10000, ReadStatus::TooManyTypeSizes},
                       Case{7, 2900, ReadStatus::Failed}}) {
    SCOPED_TRACE(c.rowsEach);
    std::string text = "[ID]\r\nBASE_TYPE=T\r\n[END]\r\n";
    for (int d = 1; d <= c.databases; ++d) {
      text += "[DATA_" + std::to_string(d) + "]\r\nTYPES=SSIF\r\n";
      for (int r = 0; r < c.rowsEach; ++r) {
        text += "\"01\" \"Тип " + std::to_string(r) + "\" " + std::to_string(r) + " 1,5\r\n";
      }
      text += "[END]\r\n";
    }
    const ReadOutcome r = ReadCatalogueText(text + "\r\n");
    EXPECT_EQ(r.status, c.status);
    if (c.status == ReadStatus::Failed) {
      EXPECT_EQ(r.error, ErrorCode::NoDatabase);
    }
  }
}

TEST(Reader, DatabaseNumbersUpToOneHundred) {
  const ReadOutcome r = ReadCatalogueText(File("[DATA_100]\nTYPES=S\n\"x\"\n[END]\n[PROPERTIES_100]\nGROUP \"g\""));
  ASSERT_EQ(r.status, ReadStatus::Loaded);
  EXPECT_EQ(r.catalogue.databaseList[1], 100);
  EXPECT_EQ(r.catalogue.DatabaseAt(100).Group(0).name, "g");
  EXPECT_EQ(ReadCatalogueText(File("[PROPERTIES_101]\nGROUP \"g\"")).error, ErrorCode::OutOfRange);
  EXPECT_EQ(ReadCatalogueText(File("[TREE]\n1#70000#x#")).error, ErrorCode::Overflow);
}

}  // namespace
}  // namespace qvb
