#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Codepage, RoundTripsCyrillicAndAscii) {
  const std::string text = "Развертка A3 №5 «ё»";
  const std::string bytes = platform::ToCp1251(text);
  EXPECT_EQ(bytes.size(), 19u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xD0);  // 'Р'
  EXPECT_EQ(platform::FromCp1251(bytes), text);
}

TEST(Codepage, UnmappedCharactersBecomeQuestionMarks) {
  EXPECT_EQ(platform::ToCp1251("a\u4e2db"), "a?b");
}

TEST(Codepage, TruncationKeepsWholeCharacters) {
  // Five Cyrillic letters take ten UTF-8 bytes but five Windows-1251 bytes.
  EXPECT_EQ(platform::TruncateUtf8ForCp1251("Абвгд", 3), "Абв");
  EXPECT_EQ(platform::TruncateUtf8("Абвгд", 5), "Аб");
  EXPECT_EQ(platform::TruncateUtf8("Абвгд", 6), "Абв");
}

TEST(Codepage, FixedFieldsAreZeroFilledAndTerminated) {
  char field[6];
  std::memset(field, 'x', sizeof field);
  platform::PutFixedCp1251(field, sizeof field, "Главный вид");
  EXPECT_EQ(field[5], '\0');
  EXPECT_EQ(platform::GetFixedCp1251(field, sizeof field), "Главн");
  platform::PutFixedCp1251(field, sizeof field, "ab");
  EXPECT_EQ(field[2], '\0');
  EXPECT_EQ(field[4], '\0');
}

}  // namespace

namespace {

TEST(Codepage, CaseMappingCoversCyrillic) {
  EXPECT_EQ(platform::ToUpperUtf8("abc ёжик ђ ґ é 5"), "ABC ЁЖИК Ђ Ґ É 5");
  EXPECT_EQ(platform::ToLowerUtf8("SHEETGRID_1.LOA Развертка"), "sheetgrid_1.loa развертка");
  EXPECT_TRUE(platform::EqualsNoCase("Rizizi.DTW", "rizizi.dtw"));
  EXPECT_TRUE(platform::EqualsNoCase("ЁЛКА", "ёлка"));
  EXPECT_FALSE(platform::EqualsNoCase("ab", "abc"));
  EXPECT_LT(platform::CompareNoCase("Альфа", "бета"), 0);
  // Stray bytes stay and never compare equal to another byte.
  EXPECT_EQ(platform::ToUpperUtf8("a\xFF"), "A\xFF");
  EXPECT_FALSE(platform::EqualsNoCase("\xFE", "\xFF"));
}

}  // namespace
