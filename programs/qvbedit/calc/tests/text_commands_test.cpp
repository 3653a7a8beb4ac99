#include <gtest/gtest.h>

#include <string>

#include "qvbcalc/cp1251.h"
#include "fakes.h"
#include "qvbcalc/calculator.h"
#include "temp_folder.h"

namespace qvbcalc {
namespace {

class TextCommands : public ::testing::Test {
 protected:
  std::string Run(const std::string& text) { return calc.EvalBrackets(text); }
  test::ScriptedPrompt prompt;
  Calculator calc{prompt};
};

TEST_F(TextCommands, Numbers) {
  const struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"ROUND,7,5", "5"},   {"ROUND,5,2", "4"},    {"ROUND,7,2", "8"},     {"ОКР,2.5", "2"},
      {"ROUND,2.7,0", "3"}, {"ROUND,1.26,0.1", "1.3"}, {"ABS,-3", "3"}, {"МОД,2.5", "2.5"},
      {"SQR,16", "4"},      {"SQR,-1", "0"},       {"LOG,0", "0"},         {"EXP,0", "1"},
      {"EXP,1000", "0"},    {"ATN,0", "0"},        {"COS,0", "1"},         {"SIN,0", "0"},
      {"TAN,0", "0"},       {"LOG,1", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.text), c.value) << c.text;
}

TEST_F(TextCommands, RandomNumbersStayInTheirRange) {
  for (int i = 0; i < 50; ++i) {
    const double a = std::stod(Run("RND,6"));
    EXPECT_GT(a, 0);
    EXPECT_LE(a, 6);
    const double b = std::stod(Run("RND,1..6"));
    EXPECT_GT(b, 1);
    EXPECT_LE(b, 6);
    const double c = std::stod(Run("ЛЮБОЕ,6..1"));
    EXPECT_GT(c, 1);
    EXPECT_LE(c, 6);
  }
  EXPECT_EQ(Run("RND,40000"), "40000");  // a bound past 16 bits ends the command
}

TEST_F(TextCommands, Texts) {
  const struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"LEN,\"abc\"", "3"},
      {"LEN,\"Длина\"", "5"},
      {"LEN,0", "0"},
      {"LEN,\"\"", "0"},
      {"LEFT,\"abcdef\",2", "ab"},
      {"RIGHT,\"abcdef\",2", "ef"},
      {"LEFT,\"abc\",9", "abc"},
      {"LEFT,\"abc\"", "\"\""},
      {"LEFT,\"abc\",-1", "\"\""},
      {"LEFT,0,2", "\"\""},
      {"MID,\"abcdef\",2,3", "\"bcd\""},
      {"MID,\"abcdef\",2", "\"b\""},
      {"MID,\"abcdef\",2,0", "\"b\""},
      {"MID,\"abcdef\",0,2", "\"\""},
      {"СЕР,\"абвгд\",2,2", "\"бв\""},
      {"INSTR,\"abcabc\",3,\"bc\"", "5"},
      {"INSTR,\"abcabc\",1,\"x\"", "0"},
      {"INSTR,\"abc\",0,\"a\"", "0"},
      {"INSTR,\"abc\",1", "0"},
      {"LCASE,\"AbВГ\"", "\"abвг\""},
      {"UCASE,\"abвгёі\"", "\"ABВГЁІ\""},
      {"UCASE,\"é\"", "\"é\""},  // no place in the code page: unchanged
      {"TRIM,\"  a b  \"", "\"a b\""},
      {"LTRIM,\"  a  \"", "\"a  \""},
      {"RTRIM,\"  a  \"", "\"  a\""},
      {"STR,\"ab\",3", "\"ababab\""},
      {"STR,\"ab\",0", "\"\""},
      {"STR,\"ab\"", "\"\""},
      {"ASC,\"A\"", "65"},
      {"ASC,\"Я\"", "223"},
      {"ASC,0", "0"},
      {"ASC,\"\"", "0"},
      {"CHR,65", "\"A\""},
      {"CHR,192", "\"А\""},
      {"CHR,0", "\"\""},
      {"CHR,256", "\"\""},
      {"CHR,\"x\"", "\"\""},
      {"@LIA,\"x=1','2\",1,\"=\",\"','\"", "\"1\""},
      {"@LIA,\"[a]\",1,\"[\",\"]\"", "\"a\""},
      {"@LIA,\"[a]\",1", "\"\""},
      {"@STR,\"abb\",\"ab\",\"a\"", "\"a\""},
      {"@STR,\"abc\",\"\",\"x\"", "\"abc\""},
      {"@STR,\"abc\",\"b\",\"bb\"", "\"abc\""},
      {"@STR,\"abc\"", "\"\""},
      {"@STR,\"a b\",\" \"", "\"ab\""},
      {"@KEY,\"a b\",32", "\"a b\""},
      {"@KEY,\"a b\",32,95", "\"a_b\""},
      {"@KEY,\"aaa\",97,97", "\"aaa\""},
      {"@KEY,\"a\",300,97", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.text), c.value) << c.text;
}

TEST_F(TextCommands, StrStopsAtTenThousandRepeatsAnd32767Characters) {
  EXPECT_EQ(Run("STR,\"a\",20000"), "\"" + std::string(10000, 'a') + "\"");
  EXPECT_EQ(Run("STR,\"abcd\",10000"), "\"\"");  // 40000 characters
  EXPECT_EQ(Run("STR,\"abc\",10000").size(), 30002u);
}

TEST_F(TextCommands, ScrambledTextComesBackFromAFile) {
  test::TempFolder dir;
  const std::string text = "Привет, мир! Hello world 0123 Ёё №";
  const std::string typed = "Привет',' мир! Hello world 0123 Ёё №";  // the comma protected
  for (const std::string key : {"", "ключ", "Key", "qvbqvbqvbqvbqvbqvb"}) {
    const std::string args = key.empty() ? "" : ",\"" + key + "\"";
    const std::string scrambled = Run("CRIPT,\"" + typed + "\"" + args);
    ASSERT_GE(scrambled.size(), 2u);
    ASSERT_NE(scrambled, "\"\"") << key;
    // The file holds the scrambled characters, one byte each.
    std::string bytes;
    ASSERT_TRUE(ToBytes(scrambled.substr(1, scrambled.size() - 2), bytes));
    EXPECT_EQ(U32(scrambled).size() - 2, U32(text).size()) << key;
    dir.Put("s.txt", bytes);
    EXPECT_EQ(Run("UNCRIPT,\"" + dir / "s.txt" + "\"" + args), "\"" + text + "\"") << key;
  }
  EXPECT_EQ(Run("CRIPT,0"), "\"\"");
  // Without a key the setting's key serves, and the built-in one when the setting is empty.
  EXPECT_EQ(Run("CRIPT,\"abc\""), Run("CRIPT,\"abc\",\"qvb\""));
  calc.state().defaultKey = "";
  EXPECT_EQ(Run("CRIPT,\"abc\""), Run("CRIPT,\"abc\",\"qvb\""));
  // A text past 32000 characters is scrambled as its first 32000.
  EXPECT_EQ(Run("LEN,(CRIPT,(STR,\"abcd\",8100))"), "32000");
  dir.Put("z.txt", "0");
  EXPECT_EQ(Run("UNCRIPT,\"" + dir / "z.txt" + "\""), "\"\"");
  // A file that cannot be read: the value of the last evaluated argument.
  EXPECT_EQ(Run("UNCRIPT,\"" + dir / "none.txt" + "\",\"k\""), "k");
  // A code that leaves 0-255 stops the walk with what was unscrambled so far.
  dir.Put("hi.txt", std::string("a\xFF\xFF", 3));
  EXPECT_EQ(Run("UNCRIPT,\"" + dir / "hi.txt" + "\",\"a\""), "f");
}

}  // namespace
}  // namespace qvbcalc
