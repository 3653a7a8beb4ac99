#include "libkit/archive.h"

#include <gtest/gtest.h>

namespace libkit {
namespace {

TEST(ArchiveTest, StringsTakeTheirThreePrefixFormsAndComeBack) {
  struct Case {
    std::size_t length;
    std::vector<std::uint8_t> prefix;
  } cases[] = {{0, {0x00}},
               {254, {0xFE}},
               {255, {0xFF, 0xFF, 0x00}},
               {0xFFFD, {0xFF, 0xFD, 0xFF}},
               {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}}};
  for (const Case& c : cases) {
    ArchiveWriter out;
    out.Text(std::string(c.length, 'a'));
    const auto& data = out.Data();
    ASSERT_EQ(data.size(), c.prefix.size() + c.length) << c.length;
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), data.begin())) << c.length;
    ArchiveReader in(data);
    std::string back;
    ASSERT_TRUE(in.Text(back));
    EXPECT_EQ(back, std::string(c.length, 'a'));
  }
}

TEST(ArchiveTest, TextsAreInTheCyrillicCodePageAndTheWideFormIsConverted) {
  ArchiveWriter out;
  out.Text("Ось");
  EXPECT_EQ(out.Data(), (std::vector<std::uint8_t>{3, 0xCE, 0xF1, 0xFC}));
  // 0xFF 0xFE 0xFF, one-byte length 2, then UTF-16LE "Ая".
  ArchiveReader in({0xFF, 0xFE, 0xFF, 0x02, 0x10, 0x04, 0x4F, 0x04});
  std::string wide;
  ASSERT_TRUE(in.Text(wide));
  EXPECT_EQ(wide, "Ая");
}

TEST(ArchiveTest, AShortArchiveFailsEveryReadFromThere) {
  ArchiveWriter out;
  out.Int(-7);
  out.Real(2.5);
  out.Count(70000);
  std::vector<std::uint8_t> data = out.Data();
  EXPECT_EQ(data.size(), 4u + 8u + 2u + 4u);
  ArchiveReader whole(data);
  std::int32_t i = 0;
  double d = 0;
  std::uint32_t n = 0;
  ASSERT_TRUE(whole.Int(i) && whole.Real(d) && whole.Count(n));
  EXPECT_EQ(i, -7);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(n, 70000u);

  data.resize(7);
  ArchiveReader cut(data);
  ASSERT_TRUE(cut.Int(i));
  d = 9;
  EXPECT_FALSE(cut.Real(d));
  EXPECT_EQ(d, 9);
  EXPECT_FALSE(cut.Int(i));

  // A length past the data's end reads nothing.
  ArchiveReader liar({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'});
  std::string text = "kept";
  EXPECT_FALSE(liar.Text(text));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(liar.Why(), "a text announces more bytes than the data hold");
  EXPECT_FALSE(liar.Int(i));
  EXPECT_EQ(liar.Why(), "a text announces more bytes than the data hold");

  // A 32-bit length of all ones announces a 64-bit one behind it.
  ArchiveReader longest({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 'a'});
  ASSERT_TRUE(longest.Text(text));
  EXPECT_EQ(text, "a");
  EXPECT_EQ(longest.Left(), 0u);
}

TEST(ArchiveTest, WideTextsTakeTheMarkOnceAndMendLoneSurrogates) {
  // A second wide mark is the length 0xFFFE, more than the data hold (no reading in circles).
  ArchiveReader twice({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x01, 0x00});
  std::string text;
  EXPECT_FALSE(twice.Text(text));
  // A high surrogate without its low half stands as a character the code page lacks.
  ArchiveReader lone({0xFF, 0xFE, 0xFF, 0x02, 0x00, 0xD8, 0x41, 0x00});
  ASSERT_TRUE(lone.Text(text));
  EXPECT_EQ(text, "?A");
  // A wide length counts units of two bytes.
  ArchiveReader odd({0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42});
  EXPECT_FALSE(odd.Text(text));
}

}  // namespace
}  // namespace libkit
