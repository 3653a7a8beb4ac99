/*
 * Pins down the order and type in which the element records write their values into a macro's user
 * parameters, and checks reading them back. The fixture makes a small macro, a test fills a record
 * with telling numbers and writes it there, and ExpectStored compares the stored values one by one
 * with a golden list built from the same numbers. The numbers within a filled record differ, so
 * swapped fields show up at their index. Cage records are written through CExchangeBlock and read
 * through ReadSkeleton, which has to size the pieces from the stored count.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "zavizadu/base/element_records.h"
#include "host/inspect.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

// One stored value as the golden vectors name it: I integer, R real, T text.
struct Golden {
  char type;
  double number;
  std::string text;
};

Golden I(double v) { return {'I', v, {}}; }
Golden R(double v) { return {'R', v, {}}; }
Golden T(std::string t) { return {'T', 0, std::move(t)}; }

// Formwork of distinct values starting at n: I n, I n+1, I n+2, T name, R n+3.5, R n+4.5, I n+5, I n+6.
CFormworkRecord FormOf(int n, const std::string& name) {
  CFormworkRecord f;
  f.nWxf = n;
  f.nHyf = n + 1;
  f.nHzf = n + 2;
  f.strName = name;
  // The halves tell a real from an integer, since a value cut to an integer would lose them. They
  // are exact in binary, so the comparison needs no tolerance.
  f.dHz_set = n + 3.5;
  f.dHz0_set = n + 4.5;
  f.nLineStyle = n + 5;
  f.nRect = n + 6;
  return f;
}
std::vector<Golden> FormGolden(int n, const std::string& name) {
  return {I(n), I(n + 1), I(n + 2), T(name), R(n + 3.5), R(n + 4.5), I(n + 5), I(n + 6)};
}
DlgSetupParam SetupOf(int n) {
  // The members are filled by position, so reordering the struct changes what each number means.
  // The eighth value, 99, is missing from SetupGolden because it is not stored; writing it would
  // make the list one value too long.
  return {n + 0.5, n + 1, n + 2, n + 3, n + 4, n + 5, n + 6, 99};
}
std::vector<Golden> SetupGolden(int n) {
  return {R(n + 0.5), I(n + 1), I(n + 2), I(n + 3), I(n + 4), I(n + 5), I(n + 6)};
}
// Every number is set, though the records store different parts of a bar: the mesh omits length
// and count, the cage omits flag and outlet, the opening stores all of them. The class appears in
// none of the golden lists.
CArmParam BarOf(int n) {
  CArmParam a;
  a.strClass = "А-III";
  a.nDiameter = n;
  a.dLength = n + 0.25;
  a.nCount = n + 1;
  a.nStep = n + 2;
  a.nFlag = n + 3;
  a.nOutPut = n + 4;
  return a;
}

std::vector<Golden> operator+(std::vector<Golden> a, const std::vector<Golden>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ElementRecordsTest : public testing::ZavizaduTest {
 protected:
  // The sheet must exist before it can be attached. The line between Macro and EndObj gives the
  // macro a part, and EndObj returns the reference the tests write to.
  void SetUp() override {
    ZavizaduTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    macro_ = dt::EndObj();
  }
  // Needs a macro that already has user parameters, so the tests assert that Write succeeded
  // before they look here.
  const std::vector<host::UserValue>& Stored() const {
    const auto* object = host::inspect::FindObject(macro_);
    return std::get<host::MacroData>(object->data).userParams->values;
  }
  void ExpectStored(const std::vector<Golden>& golden) const {
    const auto& stored = Stored();
    // The sizes are asserted first, because the loop indexes the stored values by the golden
    // list's length.
    ASSERT_EQ(stored.size(), golden.size());
    for (std::size_t i = 0; i < golden.size(); ++i) {
      const Golden& g = golden[i];
      if (g.type == 'I') {
        EXPECT_EQ(stored[i].integer, g.number) << "value " << i;
      }
      if (g.type == 'R') {
        EXPECT_EQ(stored[i].real, g.number) << "value " << i;
      }
      if (g.type == 'T') {
        EXPECT_EQ(stored[i].text, g.text) << "value " << i;
      }
    }
  }
  bool Write(appbase::CMacroParam& block) { return block.WriteToMacroDoc(macro_, 101, "zavizadu.dtw", "", true, 0, 0); }
  dt::reference macro_ = 0;
};

TEST_F(ElementRecordsTest, FormworkStoresLeadBeforeView) {
  CFormParam p;
  p.nLead = 7;
  p.nView = 2;
  p.form = FormOf(10, "Ф-1");
  ASSERT_TRUE(Write(p));
  ExpectStored(std::vector<Golden>{I(7), I(2)} + FormGolden(10, "Ф-1"));
}

TEST_F(ElementRecordsTest, MeshStoresTextsBeforeBarNumbersAndNoLengths) {
  CGridParam p;
  p.nLead = 3;
  p.nView = 1;
  p.form = FormOf(10, "С-1");
  p.arm1 = BarOf(100);
  p.strArm1Text = "t1";
  p.arm2 = BarOf(200);
  p.strArm2Text = "t2";
  p.dProtectArm = 31;
  p.dProtectGrid = 32;
  p.dProtectBot = 33;
  p.setup = SetupOf(40);
  p.origin = {51, 52, 53, 54};
  ASSERT_TRUE(Write(p));
  // The list adds up to 34 values: 2 leading, 8 of the formwork, 13 for bars and protection, 7 of
  // the setup and 4 of the origin.
  ExpectStored(std::vector<Golden>{I(3), I(1)} + FormGolden(10, "С-1") +
               std::vector<Golden>{T("t1"), I(100), I(102), I(103), I(104), T("t2"), I(200), I(202), I(203), I(204),
                                   I(31), I(32), I(33)} +
               SetupGolden(40) + std::vector<Golden>{I(51), I(52), I(53), I(54)});

  // A new mesh: 34 values, the fifteenth the first bar's outlet; read back whole.
  CGridParam fresh;
  fresh.arm1.nOutPut = 25;
  ASSERT_TRUE(Write(fresh));
  ASSERT_EQ(Stored().size(), 34u);
  // Ten values come before the first bar's text at index 10; diameter, step and flag follow, which
  // puts the outlet at index 14.
  EXPECT_EQ(Stored()[14].integer, 25);
  CGridParam read;
  ASSERT_TRUE(read.ReadFromMacroDoc(macro_));
  EXPECT_EQ(read.arm1.nOutPut, 25);
  EXPECT_EQ(read.setup.dMinPersStep, 3.0);
}

TEST_F(ElementRecordsTest, OpeningStoresBarNumbersThenTexts) {
  CAmbrasureParam p;
  p.nLead = 1;
  p.nView = 2;
  p.form = FormOf(10, "П");
  // Only the first two of these numbers appear in the expected list; 63 and 64 must not be stored.
  p.origin = {61, 62, 63, 64};
  std::vector<Golden> bars;
  for (int i = 0; i < 4; ++i) {
    p.arm[i] = BarOf(100 * (i + 1));
    p.strArmText[i] = "b" + std::to_string(i);
  }
  p.nAddArmSide = 71;
  p.nAddArmSideKept = 72;
  p.nAddArmBinder = 73;
  p.dProtectArm = 81;
  p.dProtectGrid = 82;
  p.dProtectThird = 83;
  p.setup = SetupOf(90);
  ASSERT_TRUE(Write(p));
  const auto bar = [](int n, const std::string& text) {
    return std::vector<Golden>{I(n), R(n + 0.25), I(n + 1), I(n + 2), I(n + 3), I(n + 4), T(text)};
  };
  // The fourth bar is not next to the other three: 71 and 72 come before it and 73 after it.
  ExpectStored(std::vector<Golden>{I(1), I(2)} + FormGolden(10, "П") + std::vector<Golden>{I(61), I(62)} +
               bar(100, "b0") + bar(200, "b1") + bar(300, "b2") + std::vector<Golden>{I(71), I(72)} + bar(400, "b3") +
               std::vector<Golden>{I(73), I(81), I(82), I(83)} + SetupGolden(90));
}

TEST_F(ElementRecordsTest, CageWritesResetPiecesForAShortList) {
  CSkeletonParam p;
  p.nLead = 1;
  // The count says three while the list of pieces stays empty, so the writer has to supply three
  // reset pieces itself to keep count and content in agreement.
  p.nCountPiece = 3;
  p.form = FormOf(10, "К");
  p.setup = SetupOf(20);
  p.armA = BarOf(100);
  p.strArmAText = "a";
  p.armB = BarOf(200);
  p.strArmBText = "b";
  p.nOutPutLeft = 31;
  p.nOutPutRight = 32;
  p.dProtectDist = 33;
  p.dProtectLayer = 34;
  p.dProtectThird = 35;
  p.origin = {41, 42, 43, 44};
  CExchangeBlock block(p);
  ASSERT_TRUE(Write(block));
  const auto bar = [](int n, const std::string& text) {
    return std::vector<Golden>{I(n), R(n + 0.25), I(n + 1), I(n + 2), T(text)};
  };
  const std::vector<Golden> piece{I(0), I(1), R(0), I(0), I(0), T(""), I(1), R(0), I(0), T("")};
  ExpectStored(std::vector<Golden>{I(1), I(3), I(0)} + FormGolden(10, "К") + SetupGolden(20) + bar(100, "a") +
               bar(200, "b") + std::vector<Golden>{I(31), I(32), I(33), I(34), I(35), I(41), I(42)} + piece + piece +
               piece);
}

TEST_F(ElementRecordsTest, CageReadSizesItsPiecesFromTheBlock) {
  CSkeletonParam four;
  four.nCountPiece = 4;
  four.pieces.resize(4);
  four.pieces[3].nStored = 9;
  CExchangeBlock block(four);
  ASSERT_TRUE(Write(block));

  CSkeletonParam two;
  ASSERT_TRUE(ReadSkeleton(two, macro_));
  ASSERT_EQ(two.pieces.size(), 4u);
  EXPECT_EQ(two.pieces[3].nStored, 9);

  CSkeletonHead head;
  // The block works on the record it is given, so reading the block fills head. The shorter record
  // reads only the beginning of the full cage block, which is enough for the count.
  CExchangeBlock headBlock(head);
  ASSERT_TRUE(headBlock.ReadFromMacroDoc(macro_));
  EXPECT_EQ(head.nCountPiece, 4);
}

// A cage block whose stored count claims far more pieces than it holds.
class HugeCountCage : public appbase::CMacroParam {
 public:
  // The block holds 62 values in all, far too few for the count it states. The locals are enough
  // because the class is only written.
  void Exchange() override {
    std::int32_t lead = 1, count = 100000000, value = 0;
    ExchangeInt(lead);
    ExchangeInt(count);
    for (int i = 0; i < 60; ++i) ExchangeInt(value);
  }
};

TEST_F(ElementRecordsTest, CageCountBeyondTheBlockKeepsTheRecord) {
  HugeCountCage damaged;
  ASSERT_TRUE(Write(damaged));
  CSkeletonParam read;
  // A marker value: the refused read must leave the record as it was, so 77 stays, the count keeps
  // its default of 2 and no piece is allocated.
  read.nOutPutLeft = 77;
  EXPECT_FALSE(ReadSkeleton(read, macro_));
  EXPECT_EQ(read.nOutPutLeft, 77);
  EXPECT_EQ(read.nCountPiece, 2);
  EXPECT_TRUE(read.pieces.empty());
}

TEST(ArmItems, EqualityRules) {
  CArmStepItem a;
  a.strClass = "А-III";
  a.nDiameter = 12;
  a.nStep = 200;
  a.dLength = 1000.0;
  CArmStepItem b = a;
  // A length difference of 0.05 is still equal for EqualsStep and 0.2 is not, while Equals
  // disregards the length.
  b.dLength = 1000.05;
  EXPECT_TRUE(a.EqualsStep(b));
  b.dLength = 1000.2;
  EXPECT_FALSE(a.EqualsStep(b));
  EXPECT_TRUE(a.Equals(b));

  CArmParam p;
  EXPECT_EQ(p.nFlag, 1);
  p.nOutPut = 5;
  p.nDiameter = 8;
  // Reset returns the record to its defaults rather than to zeros throughout: the flag is 1
  // afterwards, the outlet and diameter 0.
  p.Reset();
  EXPECT_EQ(p.nFlag, 1);
  EXPECT_EQ(p.nOutPut, 0);
  EXPECT_EQ(p.nDiameter, 0);
}

}  // namespace
}  // namespace zavizadu
