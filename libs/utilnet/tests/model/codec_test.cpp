// The stored codings of the settings file, against bytes built here from the layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <typename T>
Bytes Written(T& record) {
  Archive ar;
  record.Serialize(ar);
  return ar.Bytes();
}

Bytes TextBytes(std::string text) {
  Archive ar;
  ar.Text(text);
  return ar.Bytes();
}

std::string ReadText(const Bytes& bytes) {
  Archive ar(bytes);
  std::string text;
  ar.Text(text);
  return text;
}

void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

TEST(Codec, TextsTakeTheirLengthPrefix) {
  EXPECT_EQ(TextBytes("abc"), (Bytes{0x03, 0x61, 0x62, 0x63}));
  EXPECT_EQ(TextBytes(""), (Bytes{0x00}));
  const Bytes b254 = TextBytes(std::string(254, 'x'));
  EXPECT_EQ(b254.size(), 255u);
  EXPECT_EQ(b254[0], 0xFE);
  const Bytes b255 = TextBytes(std::string(255, 'x'));
  ASSERT_EQ(b255.size(), 258u);
  EXPECT_EQ((Bytes{b255[0], b255[1], b255[2]}), (Bytes{0xFF, 0xFF, 0x00}));
  const Bytes big = TextBytes(std::string(70000, 'x'));
  EXPECT_EQ((Bytes(big.begin(), big.begin() + 7)), (Bytes{0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
  EXPECT_EQ(ReadText(big), std::string(70000, 'x'));
  // Cyrillic is written in the code page, one byte a character.
  EXPECT_EQ(TextBytes("Т0"), (Bytes{0x02, 0xD2, 0x30}));
}

TEST(Codec, WideTextsAreReadIntoTheCodePage) {
  Bytes b = {0xFF};
  Put16(b, 0xFFFE);
  b.push_back(3);
  for (char16_t c : std::u16string(u"Тз1")) Put16(b, static_cast<std::uint16_t>(c));
  EXPECT_EQ(ReadText(b), "Тз1");
  // A character the code page lacks becomes '?', as the code page keeps it.
  Bytes cjk = {0xFF};
  Put16(cjk, 0xFFFE);
  cjk.push_back(1);
  Put16(cjk, 0x4E2D);
  EXPECT_EQ(ReadText(cjk), "?");
}

TEST(Codec, CountsOfSixteenBitsOrLonger) {
  Archive ar;
  ar.Count(3);
  ar.Count(65534);
  ar.Count(65535);
  Bytes expected = {0x03, 0x00, 0xFE, 0xFF, 0xFF, 0xFF};
  Put32(expected, 65535);
  EXPECT_EQ(ar.Bytes(), expected);
}

TEST(Codec, RecordsInTheirStoredOrder) {
  CDisplayStyle style;
  EXPECT_EQ(Written(style), (Bytes{0x03, 0, 0, 0, 0x01, 0, 0, 0, 0x07, 0, 0, 0}));
  CLayerProp layer(451, 0, "ТХ-оформление");
  Bytes expected = {0xC3, 0x01, 0, 0, 0, 0, 0, 0, 0x0D};
  const std::string name = platform::ToCp1251("ТХ-оформление");
  expected.insert(expected.end(), name.begin(), name.end());
  EXPECT_EQ(Written(layer), expected);
  EXPECT_EQ(expected.size(), 22u);
}

// Parameter names and text values are held in themselves up to 30 bytes and on the heap beyond; both
// read back whole, in the order std::string gives, through either path of the reader (letters of the
// quick table, and a character it lacks).
TEST(Codec, ParameterNamesOfEveryLengthReadBack) {
  CParamMap map;
  const std::vector<std::string> names = {"",
                                          "DN",
                                          "Диаметр условный",               // 31 bytes: past the inline room
                                          "Толщина стенки трубы наружной",  // long, on the heap
                                          "№ позиции",                      // not in the quick table
                                          std::string(29, 'x') + "Ж"};      // 31 bytes
  for (std::size_t i = 0; i < names.size(); ++i) {
    CQvbParam param;
    param.value = names[names.size() - 1 - i];
    map.params[names[i]] = param;
  }
  Bytes bytes = Written(map);
  Archive ar(bytes);
  CParamMap back;
  back.Serialize(ar);
  ASSERT_EQ(back.params.size(), names.size());
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  std::size_t k = 0;
  for (const auto& [key, param] : back.params) {
    EXPECT_EQ(key.str(), sorted[k++]);
    const auto it = std::find(names.begin(), names.end(), key.str());
    const auto* text = std::get_if<ShortText>(&param.value);
    ASSERT_NE(text, nullptr) << key;
    EXPECT_EQ(text->str(), names[names.size() - 1 - static_cast<std::size_t>(it - names.begin())]);
  }
  // Copies and moves keep the text; a text given from inside itself is taken whole.
  ShortText longText(names[3]), copy(longText);
  ShortText moved(std::move(copy));
  EXPECT_EQ(moved.str(), names[3]);
  EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from text is empty
  moved = moved.view().substr(2);
  EXPECT_EQ(moved.str(), names[3].substr(2));
  moved = moved.view().substr(0, 4);
  EXPECT_EQ(moved.str(), names[3].substr(2, 4));
}

TEST(Codec, ATextParameterIsCodeEightWithTwiceItsCharactersInBytes) {
  CQvbParam param;
  param.value = std::string("Ду");
  param.propRef = "DN";
  Bytes expected = {0x08, 0x00};
  Put32(expected, 4);
  Put16(expected, u'Д');
  Put16(expected, u'у');
  expected.insert(expected.end(), {0x02, 'D', 'N'});
  Put32(expected, 0xFFFFFFFF);
  Put32(expected, 0xFFFFFFFF);
  EXPECT_EQ(Written(param), expected);

  // The writer's other codes: empty 0, integer 3, real 5.
  for (const auto& [value, code] : std::vector<std::pair<QvbValue, int>>{
           {std::monostate{}, 0}, {std::int32_t{7}, 3}, {2.5, 5}}) {
    CQvbParam p;
    p.value = value;
    EXPECT_EQ(Written(p)[0], code);
  }
}

TEST(Codec, EveryVariantCodeOfTheTableIsRead) {
  struct Case {
    Bytes bytes;
    QvbValue value;
  };
  const std::vector<Case> cases = {
      {{1, 0}, std::monostate{}},
      {{2, 0, 0xFE, 0xFF}, std::int32_t{-2}},
      {{11, 0, 0xFF, 0xFF}, std::int32_t{-1}},
      {{10, 0, 5, 0, 0, 0}, std::int32_t{5}},
      {{4, 0, 0, 0, 0x20, 0x40}, 2.5},
      {{7, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, 1.0},
      {{6, 0, 0x10, 0x27, 0, 0, 0, 0, 0, 0}, 1.0},  // currency: 10000 ten-thousandths
      {{17, 0, 200}, std::int32_t{200}},
  };
  for (const Case& c : cases) {
    Bytes b = c.bytes;
    b.insert(b.end(), {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    Archive ar(b);
    CQvbParam p;
    p.Serialize(ar);
    EXPECT_EQ(p.value, c.value) << "type code " << int(c.bytes[0]);
  }
  const Bytes unknownCode = {99, 0};
  Archive unknown(unknownCode);
  CQvbParam p;
  EXPECT_THROW(p.Serialize(unknown), ArchiveError);
}

TEST(Codec, AMapKeepsTheLaterValueOfARepeatedKey) {
  Bytes b;
  Put16(b, 3);
  for (const auto& [k, v] : std::vector<std::pair<char, std::int32_t>>{{'K', 1}, {'B', 5}, {'K', 2}}) {
    b.insert(b.end(), {0x01, static_cast<std::uint8_t>(k), 0x03, 0x00});
    Put32(b, static_cast<std::uint32_t>(v));
    b.insert(b.end(), {0x00});
    Put32(b, 0xFFFFFFFF);
    Put32(b, 0xFFFFFFFF);
  }
  b.insert(b.end(), {0x00, 0x01});  // libPath, relative
  Archive ar(b);
  CParamMap map;
  map.Serialize(ar);
  ASSERT_EQ(map.params.size(), 2u);
  EXPECT_EQ(map.params.at("K").value, QvbValue(std::int32_t{2}));
  EXPECT_EQ(map.params.begin()->first, "B");  // kept in key order whatever the file's order
}

TEST(Codec, TheSecondCurrentSectionWins) {
  CLibProp prop;
  prop.curPart = 1;
  Bytes b = Written(prop);
  b[48] = 4;  // the second curPart: after curPart, curCondition and five reals
  Archive ar(b);
  CLibProp read;
  read.Serialize(ar);
  EXPECT_EQ(read.curPart, 4);
}

TEST(Codec, ACountTheDataCannotHoldFailsBeforeAllocating) {
  CLibParam root;
  Bytes b = root.ToBytes();  // library properties, panel state, no sections
  b.resize(b.size() - 2);
  b.insert(b.end(), {0xFF, 0xFF});
  Put32(b, 0xFFFFFFF0u);
  EXPECT_THROW(root.FromBytes(b), ArchiveError);
  // 65535 sections in a 20-byte file.
  Bytes tiny(20, 0);
  tiny[0] = 0xFF;
  EXPECT_THROW(root.FromBytes(tiny), ArchiveError);
  const Bytes cut = {0xFF, 0x10, 0x00, 'a'};
  Archive shortText(cut);
  std::string t;
  EXPECT_THROW(shortText.Text(t), ArchiveError);
}

}  // namespace
}  // namespace utilnet
