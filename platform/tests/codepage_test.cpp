/*
 * Pins how UTF-8 text is converted to the single-byte Windows-1251 and DOS 866 code pages and
 * back, and how it is cut, counted, case-mapped and validated. Expected lengths are in bytes,
 * characters or field sizes depending on the function, so the samples mix one-byte ASCII with
 * multi-byte letters to tell these units apart.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Codepage, RoundTripsCyrillicAndAscii) {
  const std::string text = "Развертка A3 №5 «ё»";
  const std::string bytes = platform::ToCp1251(text);
  // One byte per character: 9 letters, "A3", "№5", the three of «ё» and 3 spaces make 19, while
  // the UTF-8 text is longer.
  EXPECT_EQ(bytes.size(), 19u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xD0);  // 'Р'
  EXPECT_EQ(platform::FromCp1251(bytes), text);
}

TEST(Codepage, TheDosCodePageHoldsTheAlphabetInItsOwnPlaces) {
  const std::string text = "Масса Ёж яя A1";
  const std::string bytes = platform::ToCp866(text);
  ASSERT_EQ(bytes.size(), 14u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x8C);  // 'М'
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xA0);  // 'а'
  EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 0xF0);  // 'Ё'
  // The lowercase letters are not contiguous in this code page: а to п start at 0xA0, р to я end
  // at 0xEF, so one fixed offset from 'а' would miss this letter.
  EXPECT_EQ(static_cast<unsigned char>(bytes[9]), 0xEF);  // 'я'
  EXPECT_EQ(platform::FromCp866(bytes), text);
  // Windows-1251 has these quotation marks but code page 866 does not, so each turns into one
  // question mark.
  EXPECT_EQ(platform::ToCp866("«x»"), "?x?");
}

TEST(Codepage, UnmappedCharactersBecomeQuestionMarks) {
  // The ideograph is three UTF-8 bytes yet leaves a single question mark: replacement goes by
  // character, not by byte.
  EXPECT_EQ(platform::ToCp1251("a\u4e2db"), "a?b");
}

TEST(Codepage, TruncationKeepsWholeCharacters) {
  // Five Cyrillic letters take ten UTF-8 bytes but five Windows-1251 bytes.
  EXPECT_EQ(platform::TruncateUtf8ForCp1251("Абвгд", 3), "Абв");
  // The limit here is in UTF-8 bytes: two letters use 4, and a fifth byte would be only the first
  // half of 'в', so it is dropped.
  EXPECT_EQ(platform::TruncateUtf8("Абвгд", 5), "Аб");
  EXPECT_EQ(platform::TruncateUtf8("Абвгд", 6), "Абв");
}

TEST(Codepage, TextsAreCountedAndCutInCharacters) {
  EXPECT_EQ(platform::Utf8CharacterCount("пол"), 3u);
  EXPECT_EQ(platform::Utf8CharacterCount("0.000"), 5u);
  // Characters of one, three and four bytes: 8 bytes in all, counted as 3.
  EXPECT_EQ(platform::Utf8CharacterCount("a\u4e2d\U0001F600"), 3u);
  EXPECT_EQ(platform::Utf8CharacterCount(""), 0u);
  EXPECT_EQ(platform::Utf8FirstCharacters("Абвгд", 2), "Аб");
  EXPECT_EQ(platform::Utf8FirstCharacters("Аб", 8), "Аб");
  EXPECT_EQ(platform::Utf8FirstCharacters("a\u4e2db", 2), "a\u4e2d");
  EXPECT_EQ(platform::Utf8FirstCharacters("Аб", 0), "");
}

TEST(Codepage, FixedFieldsAreZeroFilledAndTerminated) {
  char field[6];
  std::memset(field, 'x', sizeof field);
  platform::PutFixedCp1251(field, sizeof field, "Главный вид");
  EXPECT_EQ(field[5], '\0');
  EXPECT_EQ(platform::GetFixedCp1251(field, sizeof field), "Главн");
  // Writing a shorter text over "Главн" shows that the whole rest of the field is cleared, not
  // just the byte after the text.
  platform::PutFixedCp1251(field, sizeof field, "ab");
  EXPECT_EQ(field[2], '\0');
  EXPECT_EQ(field[4], '\0');
  // A UTF-8 field holds two Cyrillic letters in its five bytes, never half a third.
  std::memset(field, 'x', sizeof field);
  platform::PutFixedUtf8(field, sizeof field, "Главный вид");
  EXPECT_EQ(std::string(field), "Гл");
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
  // Both bytes are invalid UTF-8; decoding each to the same replacement character would make them
  // wrongly equal.
  EXPECT_FALSE(platform::EqualsNoCase("\xFE", "\xFF"));
}

TEST(Codepage, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  // Holds for byte 0 too, since the strings carry their length, and for 0x98, which needs the
  // mapping checked next.
  EXPECT_EQ(platform::ToCp1251(platform::FromCp1251(all)), all);
  EXPECT_EQ(platform::FromCp1251("\x98"), "\xC2\x98");  // unassigned: U+0098, as Windows maps it
}

TEST(Codepage, ValidUtf8IsOnlyTheWellFormedSequences) {
  const struct {
    const char* bytes;
    bool valid;
  } cases[] = {
      {"plain", true},
      {"\xD0\x96", true},                  // Ж
      {"\xEF\xBF\xBD", true},              // U+FFFD itself
      {"\xF0\x9F\x98\x80", true},          // U+1F600
      {"\xF4\x8F\xBF\xBF", true},          // U+10FFFF
      {"\xC0\x80", false},                  // overlong NUL
      {"\xC1\xBF", false},                  // overlong
      {"\xE0\x80\xAF", false},              // overlong '/'
      {"\xF0\x80\x80\xAF", false},          // overlong '/'
      {"\xED\xA0\x80", false},              // surrogate U+D800
      {"\xED\xBF\xBF", false},              // surrogate U+DFFF
      {"\xF4\x90\x80\x80", false},          // U+110000
      {"\xF5\x80\x80\x80", false},
      {"\xD0", false},                      // cut short
      {"\x80", false},                      // stray continuation
      {"\xE2\x82", false},
  };
  // The table probes both sides of the limits, such as U+10FFFF against U+110000. An overlong form
  // spends more bytes than needed: E0 80 AF would decode to 0x2F.
  for (const auto& c : cases) EXPECT_EQ(platform::IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

}  // namespace
