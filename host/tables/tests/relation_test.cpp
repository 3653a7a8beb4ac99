#include "tables/relation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/codepage.h"
#include "table_files.h"

namespace {

using tables_test::RelationOver;
using Bytes = std::vector<unsigned char>;

Bytes ReadBytes(tables::Relation& r) {
  Bytes out(r.RecordSize(), 0xCC);
  const int n = r.Read(out.data());
  if (n <= 0) return {};
  EXPECT_EQ(static_cast<std::size_t>(n), r.RecordSize());
  return out;
}

TEST(Relation, PacksDeclaredFieldsLittleEndianInOrder) {
  auto r = RelationOver(platform::ToCp1251("1.5 -2 70000 \"Ст 20\" 0.1 hello\n"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->AddReal("a", 4));
  ASSERT_TRUE(r->AddInt("b", 2));
  ASSERT_TRUE(r->AddInt("c", 4));
  ASSERT_TRUE(r->AddText("d", 6));
  ASSERT_TRUE(r->AddReal("e", 8));
  ASSERT_TRUE(r->AddText("f", 3));
  ASSERT_TRUE(r->EndDeclaration());
  ASSERT_TRUE(r->RunStatement(""));

  const std::array<std::uint32_t, 6> offsets = {0, 4, 6, 10, 16, 24};
  for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(r->Fields()[i].offset, offsets[i]);
  ASSERT_EQ(r->RecordSize(), 27u);

  const Bytes expected = {
      0x00, 0x00, 0xC0, 0x3F,                          // f32 1.5
      0xFE, 0xFF,                                      // i16 -2
      0x70, 0x11, 0x01, 0x00,                          // i32 70000
      0xD1, 0xF2, 0x20, 0x32, 0x30, 0x00,              // "Ст 20" in Windows-1251, zero
      0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F,  // f64 0.1
      'h',  'e',  0x00,                                // "hello" cut to two characters
  };
  EXPECT_EQ(ReadBytes(*r), expected);
  EXPECT_FALSE(r->LastFault());
}

TEST(Relation, ShortTextsAreZeroFilledAndLongOnesCut) {
  auto r = RelationOver("ab \"\" abcdef\n");
  ASSERT_TRUE(r);
  r->AddText("", 5);
  r->AddText("", 2);
  r->AddText("", 1);
  ASSERT_TRUE(r->RunStatement(""));
  const Bytes expected = {'a', 'b', 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ReadBytes(*r), expected);
}

TEST(Relation, EndReturnsZeroAndLeavesTheBufferAlone) {
  auto r = RelationOver("1\n2\n");
  r->AddInt("", 2);
  std::array<unsigned char, 2> buffer{};
  EXPECT_EQ(r->Read(buffer.data()), 0);  // no statement yet
  ASSERT_TRUE(r->RunStatement(""));
  EXPECT_EQ(r->Read(buffer.data()), 2);
  EXPECT_EQ(r->Read(buffer.data()), 2);
  EXPECT_EQ(buffer[0], 2);
  buffer = {0xAB, 0xCD};
  EXPECT_EQ(r->Read(buffer.data()), 0);
  EXPECT_EQ(r->Read(buffer.data()), 0);
  EXPECT_EQ(buffer[0], 0xAB);
  EXPECT_EQ(buffer[1], 0xCD);
  ASSERT_TRUE(r->RunStatement(""));  // a statement starts over
  EXPECT_EQ(r->Read(buffer.data()), 2);
  EXPECT_EQ(buffer[0], 1);
}

TEST(Relation, CheckedReadRefusesASmallBufferWithoutMoving) {
  auto r = RelationOver("7 8\n");
  r->AddInt("", 2);
  r->AddInt("", 2);
  ASSERT_TRUE(r->RunStatement(""));
  std::array<std::byte, 3> small{};
  EXPECT_EQ(r->Read(std::span<std::byte>(small)), -1);
  std::array<std::byte, 4> room{};
  EXPECT_EQ(r->Read(std::span<std::byte>(room)), 4);
  EXPECT_EQ(room[2], std::byte{8});
}

TEST(Relation, StatementColumnsFeedFieldsInOrder) {
  struct Case {
    const char* columns;
    std::array<std::int16_t, 3> values;
  };
  const std::vector<Case> cases = {
      {"", {10, 20, 30}},
      {"5 2 2", {50, 20, 20}},
      {"5,2,2", {50, 20, 20}},
      {" 3\t1 , 4 ", {30, 10, 40}},
  };
  for (const auto& c : cases) {
    auto r = RelationOver("10 20 30 40 50\n");
    for (int i = 0; i < 3; ++i) r->AddInt("", 2);
    ASSERT_TRUE(r->RunStatement(c.columns)) << c.columns << ": " << r->LastError();
    std::array<std::int16_t, 3> got{};
    ASSERT_EQ(r->Read(got.data()), 6);
    EXPECT_EQ(got, c.values) << c.columns;
  }
}

TEST(Relation, MalformedStatementsChangeNothing) {
  auto r = RelationOver("10 20 30\n");
  r->AddInt("", 2);
  r->AddInt("", 2);
  ASSERT_TRUE(r->RunStatement("3 1"));
  for (const char* bad : {"1", "1 2 3", "1 x", "0 1", "-1 2", "1.5 2", "2 99999999999"})
    EXPECT_FALSE(r->RunStatement(bad)) << bad;
  std::array<std::int16_t, 2> got{};
  ASSERT_EQ(r->Read(got.data()), 4);
  EXPECT_EQ(got[0], 30);
  EXPECT_EQ(got[1], 10);
}

TEST(Relation, CellsThatDoNotConvertGiveZeroAndAFault) {
  auto r = RelationOver("1 abc 3\n4 5\n7 8 9.5\n10 11 12\n1 2 40000\n");
  for (const char* name : {"x", "y", "z"}) r->AddInt(name, 2);
  ASSERT_TRUE(r->RunStatement(""));
  std::array<std::int16_t, 3> got{};

  ASSERT_EQ(r->Read(got.data()), 6);
  EXPECT_EQ(got, (std::array<std::int16_t, 3>{1, 0, 3}));
  ASSERT_TRUE(r->LastFault());
  EXPECT_EQ(r->LastFault()->line, 1);
  EXPECT_EQ(r->LastFault()->column, 2);
  EXPECT_EQ(r->LastFault()->field, 1);
  EXPECT_EQ(r->LastFault()->cell, "abc");

  ASSERT_EQ(r->Read(got.data()), 6);
  EXPECT_EQ(got, (std::array<std::int16_t, 3>{4, 5, 0}));
  ASSERT_TRUE(r->LastFault());
  EXPECT_TRUE(r->LastFault()->missing);
  EXPECT_EQ(r->LastFault()->column, 3);

  ASSERT_EQ(r->Read(got.data()), 6);  // 9.5 is no 16-bit integer
  EXPECT_EQ(got[2], 0);
  EXPECT_TRUE(r->LastFault());

  ASSERT_EQ(r->Read(got.data()), 6);
  EXPECT_FALSE(r->LastFault());

  ASSERT_EQ(r->Read(got.data()), 6);  // 40000 is out of range
  EXPECT_EQ(got[2], 0);
  EXPECT_EQ(r->FaultCount(), 4u);

  ASSERT_TRUE(r->RunStatement(""));
  EXPECT_EQ(r->FaultCount(), 0u);
}

TEST(Relation, NumberTextsAreStrict) {
  auto r = RelationOver("1e2 +3 .5 5. 1,5 0x10 inf nan \"  7 \"\n");
  for (int i = 0; i < 9; ++i) r->AddReal("", 8);
  ASSERT_TRUE(r->RunStatement(""));
  std::array<double, 9> got{};
  ASSERT_EQ(r->Read(got.data()), 72);
  EXPECT_EQ(got, (std::array<double, 9>{100, 3, 0.5, 5, 0, 0, 0, 0, 7}));
}

TEST(Relation, DeclarationRules) {
  auto r = RelationOver("1\n");
  EXPECT_FALSE(r->AddReal("", 5));
  EXPECT_FALSE(r->AddInt("", 8));
  EXPECT_FALSE(r->AddText("", 0));
  EXPECT_FALSE(r->EndDeclaration());  // nothing declared
  EXPECT_FALSE(r->RunStatement(""));
  EXPECT_EQ(r->RecordSize(), 0u);
  ASSERT_TRUE(r->AddReal("a", 8));
  EXPECT_FALSE(r->SetCondition("a = 1"));  // names are known once the declaration ends
  ASSERT_TRUE(r->EndDeclaration());
  EXPECT_FALSE(r->AddReal("b", 8));
  EXPECT_EQ(r->RecordSize(), 8u);
  EXPECT_TRUE(r->SetCondition("a = 1"));
}

}  // namespace
