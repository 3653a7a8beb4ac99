#include "qvb/file_session.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "fixed_clock.h"
#include "platform/paths.h"

namespace qvb {
namespace {

using test::Corpus;

class FileSessionTest : public ::testing::Test {
 protected:
  // Opens a file the way start-up does: silently.
  void OpenSilently(const std::string& path) {
    session.state().fileName = path;
    session.state().silentOpen = 1;
    session.ReadCatalogue();
  }
  std::string Copy(const std::string& corpusName, const std::string& as) {
    const std::string path = dir / as;
    test::Spit(path, test::Slurp(Corpus(corpusName)));
    return path;
  }

  test::FixedClock clock;
  test::TempFolder dir;
  test::ScriptedUi ui;
  test::RecordingViews views;
  FileSession session{ui, views};
};

TEST_F(FileSessionTest, ReadingShowsTheFileAndNamesItInTheCaption) {
  const std::string path = Copy("full.qvb", "Арматура.qvb");
  OpenSilently(path);
  ASSERT_EQ(views.loads.size(), 1u);
  EXPECT_EQ(views.resets, 1);
  EXPECT_EQ(views.loads[0].databases,
            (std::vector<std::string>{"База [DATA_2]", "База [DATA_3]", "База [DATA_5]"}));
  EXPECT_EQ(views.loads[0].specifications,
            (std::vector<std::string>{"Спецификация 1", "Спецификация 2"}));
  EXPECT_EQ(session.caption(), "Редактор QVB v1.4.4 (" + ShortFileName(path) + ")");
  EXPECT_EQ(session.state().selections.currentDatabase, 2);
  EXPECT_EQ(session.state().selections.shownDatabase, 0);
  EXPECT_FALSE(session.state().modified);
  EXPECT_FALSE(session.state().refresh);
  EXPECT_EQ(session.state().loadTime, platform::Now());
}

TEST(ShortFileName, CaptionRule) {
  EXPECT_EQ(ShortFileName("C:\\Трубы.qvb"), "Трубы");
  EXPECT_EQ(ShortFileName("C:\\Базы\\Трубы.qvb"), "Базы\\Трубы");
  EXPECT_EQ(ShortFileName("/home/Трубы.qvb"), "home\\Трубы");
  EXPECT_EQ(ShortFileName("D:\\" + std::string(60, 'x') + "\\b\\Трубы.QVB"), "b\\Трубы.QVB");
  EXPECT_EQ(CaptionFor("C:\\Шаблон.qvb"), "Редактор QVB v1.4.4 ");
  EXPECT_EQ(CaptionFor("C:\\Трубы.qvb"), "Редактор QVB v1.4.4 (Трубы)");
}

TEST_F(FileSessionTest, AFailedReadKeepsTheOpenFile) {
  const std::string good = Copy("full.qvb", "good.qvb");
  OpenSilently(good);
  const std::string caption = session.caption();
  for (const char* bad : {"error_record_1002.qvb", "too_many_type_sizes.qvb", "missing.qvb"}) {
    SCOPED_TRACE(bad);
    ui.messages.clear();
    session.state().openRequest = true;
    ui.openAnswers.push_back(std::string(bad) == "missing.qvb" ? dir / "missing.qvb"
                                                                : Corpus(bad));
    session.ReadCatalogue();
    EXPECT_EQ(session.state().fileName, good);
    EXPECT_EQ(session.model().DatabaseListCount(), 3);
    EXPECT_EQ(session.caption(), caption);
    EXPECT_EQ(views.loads.size(), 1u);
    EXPECT_FALSE(session.state().refresh);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1], "QVBedit");
  }
  EXPECT_EQ(ui.messages[0],
            "Ошибка загрузки базы. Ошибка № 53 : Файл не найден\r\n"
            "Проверьте целостность файла или обратитесь в техническую поддержку.");
  EXPECT_EQ(ui.openDialogs[0].filter, "База QVB (*.qvb)|*.qvb|Все файлы (*.*)|*.*");
  // Saving in place now writes the file that is open, not the one that failed.
  session.state().saveInPlace = true;
  EXPECT_EQ(session.WriteCatalogue(), SaveResult::Saved);
  EXPECT_EQ(test::Slurp(good), test::Slurp(Corpus("full.qvb")));
}

TEST_F(FileSessionTest, TheThreeThousandMessage) {
  OpenSilently(Corpus("too_many_type_sizes.qvb"));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0],
            "В данной версии программы нет возможности загружать более 3000 типоразмеров");
  EXPECT_EQ(session.state().fileName, "");
}

TEST_F(FileSessionTest, SaveQuestionBeforeOpeningAnother) {
  const std::string first = Copy("full.qvb", "Первый.qvb");
  const std::string second = Copy("breakers.qvb", "Второй.qvb");
  OpenSilently(first);
  session.model().databaseId = "CHANGED";

  // Modified, but nobody asked to open another file: nothing happens.
  session.state().modified = true;
  ui.openAnswers.push_back(second);
  session.ReadCatalogue();
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(session.state().fileName, first);

  // Yes, then a cancelled save dialog: the open stops, model and name stay.
  session.state().openRequest = true;
  ui.openAnswers.push_back(second);
  ui.questionAnswers.push_back(Answer::Yes);
  ui.saveAnswers.push_back(std::nullopt);
  session.ReadCatalogue();
  ASSERT_EQ(ui.questions.size(), 2u);
  EXPECT_EQ(ui.questions[0], "Сохранить изменения в файле '" + ShortFileName(first) + "' ?");
  EXPECT_EQ(ui.questions[1], "Сохранение");
  EXPECT_EQ(ui.saveDialogs.back().fileName, first);
  EXPECT_TRUE(ui.saveDialogs.back().overwritePrompt);
  EXPECT_EQ(session.state().fileName, first);
  EXPECT_EQ(session.model().databaseId, "CHANGED");
  EXPECT_TRUE(session.state().modified);
  EXPECT_FALSE(session.state().openRequest);

  // Cancel: likewise.
  session.state().openRequest = true;
  ui.openAnswers.push_back(second);
  ui.questionAnswers.push_back(Answer::Cancel);
  session.ReadCatalogue();
  EXPECT_EQ(session.model().databaseId, "CHANGED");

  // No: the other file is read.
  session.state().openRequest = true;
  ui.openAnswers.push_back(second);
  ui.questionAnswers.push_back(Answer::No);
  session.ReadCatalogue();
  EXPECT_EQ(session.state().fileName, second);
  EXPECT_EQ(session.model().databaseId, "BOARD");
  EXPECT_FALSE(session.state().modified);
}

TEST_F(FileSessionTest, YesSavesUnderTheNameChosenThenReads) {
  const std::string first = Copy("full.qvb", "Первый.qvb");
  const std::string second = Copy("breakers.qvb", "Второй.qvb");
  OpenSilently(first);
  session.model().databaseId = "CHANGED";
  session.state().modified = true;
  session.state().openRequest = true;
  ui.openAnswers.push_back(second);
  ui.questionAnswers.push_back(Answer::Yes);
  ui.saveAnswers.push_back(dir / "Копия.qvb");
  session.ReadCatalogue();
  EXPECT_NE(test::Slurp(dir / "Копия.qvb").find("BASE_TYPE=CHANGED"), std::string::npos);
  EXPECT_EQ(session.state().fileName, second);
  EXPECT_EQ(session.model().databaseId, "BOARD");
}

TEST_F(FileSessionTest, TwoSavesInPlaceLeaveTheFirstAsBackup) {
  const std::string path = Copy("full.qvb", "Трубы.qvb");
  OpenSilently(path);
  session.model().databaseId = "FIRST";
  session.state().modified = true;
  session.state().saveInPlace = true;
  ASSERT_EQ(session.WriteCatalogue(), SaveResult::Saved);
  EXPECT_FALSE(session.state().saveInPlace);
  EXPECT_FALSE(session.state().modified);
  const std::string firstSave = test::Slurp(path);
  EXPECT_EQ(test::Slurp(path + ".bak"), test::Slurp(Corpus("full.qvb")));

  session.model().databaseId = "SECOND";
  session.state().saveInPlace = true;
  ASSERT_EQ(session.WriteCatalogue(), SaveResult::Saved);
  EXPECT_EQ(test::Slurp(path + ".bak"), firstSave);
  EXPECT_NE(test::Slurp(path).find("BASE_TYPE=SECOND"), std::string::npos);
  EXPECT_TRUE(ui.saveDialogs.empty());
  EXPECT_EQ(views.saves.back(), session.caption());
}

TEST_F(FileSessionTest, ATemplateAsksForANameAndIsNotBackedUp) {
  const std::string path = Copy("Шаблон.qvb", "Шаблон.qvb");
  OpenSilently(path);
  EXPECT_EQ(session.caption(), "Редактор QVB v1.4.4 ");
  session.state().saveInPlace = true;
  ui.saveAnswers.push_back(dir / "Новый.qvb");
  ASSERT_EQ(session.WriteCatalogue(), SaveResult::Saved);
  ASSERT_EQ(ui.saveDialogs.size(), 1u);
  EXPECT_EQ(ui.saveDialogs[0].fileName, "");
  EXPECT_FALSE(platform::FileExists(path + ".bak"));
  EXPECT_EQ(session.state().fileName, dir / "Новый.qvb");
  EXPECT_EQ(session.caption(), CaptionFor(dir / "Новый.qvb"));
  EXPECT_EQ(test::Slurp(dir / "Новый.qvb"), test::Slurp(path));
}

TEST_F(FileSessionTest, ACharacterOutsideTheCodePageFailsTheSave) {
  const std::string path = Copy("full.qvb", "Трубы.qvb");
  OpenSilently(path);
  session.model().databaseId = "\u4e2d";
  session.state().modified = true;
  session.state().saveInPlace = true;
  EXPECT_EQ(session.WriteCatalogue(), SaveResult::Failed);
  EXPECT_EQ(test::Slurp(path), test::Slurp(Corpus("full.qvb")));
  EXPECT_FALSE(platform::FileExists(path + ".bak"));
  EXPECT_TRUE(session.state().modified);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_TRUE(ui.messages[0].starts_with("Непредвиденная ошибка. Err 5 : "));
}

TEST_F(FileSessionTest, AnUnwritableTargetFailsTheSave) {
  const std::string path = Copy("full.qvb", "Трубы.qvb");
  OpenSilently(path);
  ui.saveAnswers.push_back(dir / "no_folder/x.qvb");
  EXPECT_EQ(session.WriteCatalogue(), SaveResult::Failed);
  EXPECT_EQ(ui.messages[0], "Непредвиденная ошибка. Err 75 : Ошибка доступа к файлу");
}

TEST_F(FileSessionTest, EditingTimeGrowsWithTheTimeSinceLoading) {
  const std::string path = Copy("full.qvb", "Трубы.qvb");
  OpenSilently(path);
  platform::AdvanceFixedTime(std::chrono::hours(1));
  session.state().saveInPlace = true;
  ASSERT_EQ(session.WriteCatalogue(), SaveResult::Saved);
  session.state().silentOpen = 1;
  session.ReadCatalogue();
  EXPECT_NEAR(session.model().editingTime, 2 + (4 * 3600 + 4 * 60 + 5) / 86400.0, 1e-9);
}

}  // namespace
}  // namespace qvb
