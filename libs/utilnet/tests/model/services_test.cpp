// The library's small services: texts, numbers, names and file tests.

#include <gtest/gtest.h>

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Checks the helpers for rounding, parsing, paths and string-table texts as plain functions, then
// messages, file tests and error reports inside the test host. The host tests judge what was shown
// by the trace, which keeps growing during a test, so the order of calls matters there.
TEST(Services, RoundToStep) {
  // Halves go up, and 16.499999999999998 steps still count as a half, which absorbs floating-point
  // error. A negative value between steps goes down: -2.3 gives -3, while -2.0 stays.
  for (const auto& [value, step, expected] : std::vector<std::tuple<double, double, double>>{
           {2.5, 1, 3}, {2.49, 1, 2}, {-2.3, 1, -3}, {-2.0, 1, -2}, {7.4, 5, 5}, {7.5, 5, 10}, {0.26, 0.5, 0.5},
           {0.16499999999999998, 0.01, 0.17}, {0.1649, 0.01, 0.16}})
    EXPECT_DOUBLE_EQ(RoundToStep(value, step), expected) << value << " by " << step;
}

TEST(Services, NumbersAndTexts) {
  EXPECT_DOUBLE_EQ(ParseReal("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(ParseReal("2.25 мм"), 2.25);
  // Reading stops at the second comma, and a text that starts with no number gives 0.
  EXPECT_DOUBLE_EQ(ParseReal("1,5,7"), 1.5);
  EXPECT_DOUBLE_EQ(ParseReal("Ду"), 0);
  EXPECT_DOUBLE_EQ(RadToDeg(3.141592653589793 / 2), 90);
  EXPECT_EQ(TextBeforeBar("a\\b.lfr|Задвижка01"), "a\\b.lfr");
  EXPECT_EQ(TextBeforeBar("без черты"), "");
  std::string text = "C:\\Utilnet\\DB\\x.lfr";
  StripPrefix(text, "C:\\Utilnet\\DB");
  EXPECT_EQ(text, "\\x.lfr");
  // A prefix that doesn't match leaves the text alone.
  StripPrefix(text, "D:");
  EXPECT_EQ(text, "\\x.lfr");
}

TEST(Services, TextsOfTheStringTable) {
  EXPECT_EQ(LoadStr(0), "");
  EXPECT_EQ(LoadStr(ids::kSheetCaption), "Параметры");
  EXPECT_EQ(LoadStr(ids::kSheetCaption), "Параметры");
  EXPECT_EQ(LoadStr(123456), "");
  EXPECT_EQ(LineStateName(2), "Невидимая");
  EXPECT_EQ(LineStateName(7), "Проектируемая");
  EXPECT_EQ(LineStateFromName("Демонтируемая"), 3);
  // Names are compared with their case, and an unknown one gives 0. That is also the state of the
  // name tested next, so 0 doesn't prove a match.
  EXPECT_EQ(LineStateFromName("демонтируемая"), 0);
  EXPECT_EQ(LineStateFromName("Проектируемая"), 0);
}

class ServicesInHost : public testing::UtilnetTest {};

TEST_F(ServicesInHost, MessagesHelpAndFiles) {
  // Must come before the first real message, or the trace would already hold one.
  EXPECT_EQ(LibMessage("", 0), 0);
  EXPECT_FALSE(Traced("message"));
  LibMessage("Внимание", 0);
  EXPECT_TRUE(Traced("caption \"Сообщение библиотеки\""));

  const std::string file = (LibraryFolder() / "Utilnet.lat").string();
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(FileExists(file + "|Задвижка01"));
  // The path is the part before the bar, which is empty here.
  EXPECT_FALSE(FileExists("|" + file));
  EXPECT_FALSE(FileExists(LibraryFolder().string()));

  ShowHelpTopic(2);
  EXPECT_EQ(GetHelpPath(), (folder_ / "libs").string() + "/Utilnet\\Utilnet.hlp");
}

TEST_F(ServicesInHost, AComErrorShowsItsCodeTextSourceDescriptionAndInterface) {
  constexpr dt::com::Iid kIid = "{6A2EFAF7-8254-45A5-9DC8-2213F16AF5D7}";
  ShowComError(dt::com::ComError(kIid, dt::com::E_INVALIDARG, "Приложение", "Нет активного документа"));
  for (const char* part : {"Ошибка COM 0x80070057: Параметр задан неверно.", "Источник: Приложение",
                           "Описание: Нет активного документа", "Интерфейс: {6A2EFAF7-8254-45A5-9DC8-2213F16AF5D7}"})
    EXPECT_TRUE(Traced(part)) << part;
  // No source or description: neither line; a code the system does not know is named.
  ShowComError(dt::com::ComError(kIid, static_cast<dt::com::HResult>(0x80041234u)));
  EXPECT_TRUE(Traced("Ошибка COM 0x80041234: Неизвестная ошибка 0x80041234"));
  // The count spans both calls: the one line is from the first error, so the second added none.
  EXPECT_EQ(CountTraced("Источник:"), 1);
}

}  // namespace
}  // namespace utilnet
