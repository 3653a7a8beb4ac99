/*
 * Checks the dictionary that replaces the program's own texts with translations. Lines of quoted
 * pairs are parsed into keys and values, Find looks a key up without regard to case, and GetString
 * turns a text id into the program's text and then into its translation, if there is one. Each
 * dictionary is created after the files it has to read are in place.
 */
#include "vediruvavor/base/dictionary.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "vediruvavor/base/resource_ids.h"

namespace {

struct LineCase {
  const char* line;
  const char* key;  // nullptr: nothing added
  const char* value;
};

TEST(Dictionary, ParsesTheQuotedKeyAndValueOfALine) {
  // The equals sign is optional but the quotes are not. Anything after the second quoted text is
  // ignored, and a key without a value adds nothing.
  const LineCase cases[] = {
      {R"("Файл" = "File")", "Файл", "File"},
      {R"("Файл" "File")", "Файл", "File"},
      {R"(Файл = File)", nullptr, nullptr},
      {R"("Файл" = "File)", "Файл", "File"},  // no closing quote: the rest of the line
      {R"("a" = "b" "c")", "a", "b"},
      {R"("only")", nullptr, nullptr},
  };
  for (const LineCase& c : cases) {
    vent::Dictionary dic;
    dic.ParseLine(c.line);
    std::string value;
    if (c.key == nullptr) {
      EXPECT_EQ(dic.Count(), 0u) << c.line;
    } else {
      ASSERT_TRUE(dic.Find(c.key, value)) << c.line;
      EXPECT_EQ(value, c.value) << c.line;
    }
  }
}

TEST(Dictionary, KeysInCapitalsMatchSmallLettersAndTheFirstRepeatWins) {
  vent::Dictionary dic;
  // Both lines give the same key once case is ignored, so Second is dropped.
  dic.ReadText("\"ФАЙЛ\" = \"File\"\r\n\"файл\" = \"Second\"\n");
  std::string value;
  ASSERT_TRUE(dic.Find("Файл", value));
  EXPECT_EQ(value, "File");
  EXPECT_FALSE(dic.Find("Файлы", value));
  // A miss empties the output, which still held File from the lookup before.
  EXPECT_EQ(value, "");
}

TEST(Dictionary, TranslatesTheTextsOfIdsFromTheFileAndShowsOwnTextsWithoutIt) {
  FakeHost host;
  vent::Dictionary none;
  EXPECT_EQ(none.GetString(vent::ids::kNoAttrLibrary), "Библиотека атрибутов не определена!");

  host.Put("kind1/Vediruvavor/Dic/Vediruvavor.dic", "\"файл\"=\"File\"\n");
  vent::Dictionary dic;
  EXPECT_EQ(dic.GetString(vent::ids::kFile), "File");
  // This id has no line in the file, so its own text comes back untranslated.
  EXPECT_EQ(dic.GetString(vent::ids::kNotFound), "не найден!");
  // The first folder wins over the Dic folder.
  host.Put("kind1/Vediruvavor/Vediruvavor.dic", "\"Файл\"=\"Datei\"\n");
  vent::Dictionary first;
  EXPECT_EQ(first.GetString(vent::ids::kFile), "Datei");
}

}  // namespace
