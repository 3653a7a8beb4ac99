/*
 * Checks the Exchange calls, which load or save one ini key through a pointer, the last argument
 * choosing the direction. Each test works on a real file in the library's Sys folder. Saved values
 * are read back by the same calls, through the platform's profile function or as raw text,
 * depending on what must be proved. Some tests replace the whole file in binary mode, so that
 * returns and zero bytes stand in it exactly as given.
 */
#include "appbase/files/ini_file.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "platform/ini.h"

namespace appbase {
namespace {

class IniFileTest : public testing::AppbaseTest {
 protected:
  // The base SetUp runs first because it prepares the folder that WriteFile uses. The file is
  // written anew for each test, so no test sees another's changes.
  void SetUp() override {
    AppbaseTest::SetUp();
    ini_.path = WriteFile("lib/Sys/Lib.ini",
                          "[Main]\ndComma=0,95\ndPoint=0.95\ndTwo=1,5,3\nbFlag=2\nnLetters=abc\nszLong=" +
                              std::string(3000, 'x') + "\n");
  }
  CIniFile ini_;
};

TEST_F(IniFileTest, ReadsConvertAsTheirKindAsks) {
  double d = 0;
  for (const char* key : {"dComma", "dPoint"}) {
    ini_.ExchangeReal("Main", key, &d, 2, "0", false);
    EXPECT_DOUBLE_EQ(d, 0.95) << key;
  }
  // The first comma is taken as the decimal point and reading stops at the second, so "1,5,3"
  // gives 1.5.
  ini_.ExchangeReal("Main", "dTwo", &d, 2, "0", false);
  EXPECT_DOUBLE_EQ(d, 1.5);
  std::uint8_t flag = 0;
  ini_.ExchangeBool("Main", "bFlag", &flag, "0", false);
  // The stored 2 comes back as 1: a flag is reduced to 0 or 1.
  EXPECT_EQ(flag, 1);
  int n = -1;
  ini_.ExchangeInt("Main", "nMissing", &n, "11", false);
  EXPECT_EQ(n, 11);
  // The default stands in for a missing key only. This key exists, so its letters convert to 0 and
  // the 11 is not used.
  ini_.ExchangeInt("Main", "nLetters", &n, "11", false);
  EXPECT_EQ(n, 0);
  std::string text;
  ini_.ExchangeText("Main", "szLong", &text, "", false);
  // A read is cut to 2047 characters, here from a value of 3000.
  EXPECT_EQ(text, std::string(2047, 'x'));
}

TEST_F(IniFileTest, OneCallListLoadsAndSavesEveryKey) {
  int n = 0;
  std::uint8_t flag = 0;
  double d = 0;
  std::string s;
  // One list serves both directions, so keys, defaults and kinds cannot differ between loading and
  // saving.
  const auto exchange = [&](bool write) {
    ini_.ExchangeInt("New", "nCount", &n, "7", write);
    ini_.ExchangeBool("New", "bOn", &flag, "1", write);
    ini_.ExchangeReal("New", "dFactor", &d, 2, "0,975", write);
    ini_.ExchangeText("New", "szName", &s, "Имя", write);
  };
  // The section does not exist yet, so the values come from the defaults, which pass through the
  // same conversion as stored text.
  exchange(false);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(flag, 1);
  EXPECT_DOUBLE_EQ(d, 0.975);
  EXPECT_EQ(s, "Имя");
  exchange(true);
  // 0.975 has no exact binary form, so the test lets printf round it to two digits instead of
  // assuming which way it goes.
  char expected[16];
  std::snprintf(expected, sizeof expected, "%.2f", 0.975);
  EXPECT_EQ(platform::GetPrivateProfileString("New", "dFactor", "", ini_.path), expected);
  EXPECT_EQ(platform::GetPrivateProfileString("New", "nCount", "", ini_.path), "7");
  EXPECT_EQ(platform::GetPrivateProfileString("New", "bOn", "", ini_.path), "1");
  EXPECT_EQ(platform::GetPrivateProfileString("New", "szName", "", ini_.path), "Имя");
  ini_.WriteReal("New", "dWhole", 2.6, 0);
  EXPECT_EQ(platform::GetPrivateProfileString("New", "dWhole", "", ini_.path), "3");
}

TEST_F(IniFileTest, AValueWithAReturnInsideReadsTheSameAfterItIsWrittenBack) {
  // Each value read, written back and read again; the returns never reach the file.
  for (const char* raw : {"\r =DATA_1", "a\r b", "x \r", "\r\r\t"}) {
    std::ofstream(ini_.path, std::ios::binary | std::ios::trunc) << "[Cr]\r\nszValue=" << raw << "\r\n";
    std::string first;
    ini_.ExchangeText("Cr", "szValue", &first, "", false);
    // Saves the value just read, not the raw text, so the second read shows whether loading and
    // saving agree.
    ini_.ExchangeText("Cr", "szValue", &first, "", true);
    std::string again;
    ini_.ExchangeText("Cr", "szValue", &again, "", false);
    EXPECT_EQ(again, first) << raw;
    EXPECT_EQ(first.find('\r'), std::string::npos) << raw;
  }
}

TEST_F(IniFileTest, AValueInQuotesOfItsOwnOrWithBlanksAtItsEndsIsSavedSoThatItReadsBackWhole) {
  // A profile read drops blanks at the ends and one enclosing pair of quotes. To come back whole,
  // such a text must be saved inside an extra pair.
  for (const std::string text : {"\"a\"", "'b'", "\"\"\"x\"\"\"", "\" in blanks \"", "\"", "\"a'", " edged\t", " "}) {
    std::string value = text;
    ini_.ExchangeText("Quotes", "szValue", &value, "", true);
    std::string again;
    ini_.ExchangeText("Quotes", "szValue", &again, "", false);
    EXPECT_EQ(again, text);
  }
  // Text without a pair of its own is written as it stands.
  std::string plain = "\"a'";
  ini_.ExchangeText("Quotes", "szPlain", &plain, "", true);
  // Reading the key back could not show whether quotes had been added, so the raw file is
  // searched.
  std::ifstream in(ini_.path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(file.find("szPlain=\"a'"), std::string::npos);
}

TEST_F(IniFileTest, AZeroByteEndsAValue) {
  // The zero is streamed as a separate char, because inside the literal it would end the text
  // there.
  std::ofstream(ini_.path, std::ios::binary | std::ios::trunc) << "[Cr]\r\nszValue=ab" << '\0' << "\tcd\r\n";
  std::string text;
  ini_.ExchangeText("Cr", "szValue", &text, "", false);
  EXPECT_EQ(text, "ab");
  // Blanks before the zero are the value's end as they would be at the line's.
  std::ofstream(ini_.path, std::ios::binary | std::ios::trunc) << "[Cr]\r\nszValue=\" ab\t" << '\0' << "cd \"\r\n";
  ini_.ExchangeText("Cr", "szValue", &text, "", false);
  EXPECT_EQ(text, "ab");
}

}  // namespace
}  // namespace appbase
