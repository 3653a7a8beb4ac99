#include "appbase/host/attr_walkers.h"

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace appbase {
namespace {

constexpr double kGroupKeyType = 1043001;   // one text column
constexpr double kGroupRealKey = 1043002;   // one double column

class AttrWalkersTest : public testing::AppbaseTest {
 protected:
  void SetUp() override {
    AppbaseTest::SetUp();
    NewSheet();
    ASSERT_TRUE(AttachActiveDocument());
  }
  // A member carrying the key.
  dt::reference Member(const char* key, double y) {
    const dt::reference m = dt::LineSeg(0, y, 10, y, 1);
    CLibAttr attr(kGroupKeyType);
    int a = 0;
    EXPECT_TRUE(attr.SetTextAt(m, a, key, lat_.c_str(), 0, false, ""));
    return m;
  }
  std::string KeyOf(dt::reference object) {
    CLibAttr attr(kGroupKeyType);
    std::string out;
    return attr.GetTextOf(out, object, 0);
  }
  std::vector<dt::reference> GroupObjectsOf(dt::reference group) { return dt::GroupObjects(group); }

  const std::string lat_ = std::string(APPBASE_TEST_DATA) + "/typed_attrs.lat";
};

TEST_F(AttrWalkersTest, CollectKeepsOneGroupPerKeyAndGroupsStrayMembers) {
  CTextKeyWalker writer;
  dt::reference first = 0, second = 0;
  writer.NewGroup(first, "A", lat_.c_str(), kGroupKeyType);
  writer.NewGroup(second, "A", lat_.c_str(), kGroupKeyType);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  const dt::reference inFirst = Member("A", 0), inSecond = Member("A", 10), stray = Member("B", 20);
  const dt::reference unread = Member("C", 30);
  GetDocument2D()->AddToGroup(first, inFirst);
  GetDocument2D()->AddToGroup(second, inSecond);
  EXPECT_EQ(KeyOf(first), "A");

  CTextKeyWalker walker;
  ASSERT_TRUE(walker.Collect(kGroupKeyType));
  ASSERT_EQ(walker.Names().size(), 3u) << "A, then the new groups of B and C";
  EXPECT_EQ(walker.Names()[0], (std::pair<std::string, dt::reference>{"A", first}));
  // The later group of a key already seen lost its attribute and is gone; its member, in no group now,
  // lost its attribute too.
  EXPECT_FALSE(GetDocument2D()->Exists(second));
  EXPECT_TRUE(dt::ExistObj(inSecond));
  EXPECT_EQ(KeyOf(inSecond), kNoAttrText);
  EXPECT_EQ(KeyOf(inFirst), "A") << "a member inside its group keeps its key";
  // A member whose key no group carries gets a new group, which carries no key yet.
  EXPECT_EQ(walker.Names()[1].first, "B");
  const dt::reference made = walker.Names()[1].second;
  EXPECT_EQ(GroupObjectsOf(made), std::vector<dt::reference>{stray});
  EXPECT_EQ(KeyOf(made), kNoAttrText);
  EXPECT_EQ(KeyOf(stray), "B");
  EXPECT_EQ(KeyOf(unread), "C");
}

TEST_F(AttrWalkersTest, NameListOperations) {
  CTextKeyWalker walker;
  EXPECT_FALSE(walker.Collect(kGroupKeyType)) << "no carrier";
  EXPECT_TRUE(walker.Names().empty());
  walker.AddName(11, "K");
  EXPECT_EQ(walker.AddName(12, "K"), 1) << "a key already listed is added again";
  dt::reference group = 0;
  EXPECT_TRUE(walker.FindName(group, "K", false));
  EXPECT_EQ(group, 11);
  EXPECT_EQ(walker.FindNameIndex("k"), -1);
  group = 5;
  EXPECT_FALSE(walker.FindName(group, "L", false));
  EXPECT_EQ(group, 0);
  EXPECT_EQ(walker.ForgetGroup(7, kGroupKeyType), 1) << "past the end: the last index, nothing changed";
  EXPECT_EQ(walker.ForgetGroup(-1, kGroupKeyType), 1);
  EXPECT_EQ(walker.Names().size(), 2u);
  walker.ForgetGroups(0, kGroupKeyType, -1);
  EXPECT_TRUE(walker.Names().empty());
}

TEST_F(AttrWalkersTest, RealKeysShareAGroupByTheirOneDecimalText) {
  EXPECT_EQ(CRealKeyWalker::KeyText(2.0), CRealKeyWalker::KeyText(2.04));
  EXPECT_EQ(CRealKeyWalker::KeyText(2.04), "2.0");
  EXPECT_EQ(CRealKeyWalker::KeyText(2.36), "2.4");
  EXPECT_EQ(CRealKeyWalker::KeyText(2.4), "2.4");

  CRealKeyWalker walker;
  const dt::reference a = dt::LineSeg(0, 0, 1, 0, 1), b = dt::LineSeg(0, 1, 1, 1, 1), c = dt::LineSeg(0, 2, 1, 2, 1);
  ASSERT_TRUE(walker.AddToNumericGroup(0, a, 2.0, lat_.c_str(), kGroupRealKey));
  const dt::reference shared = walker.LastGroup();
  ASSERT_TRUE(walker.AddToNumericGroup(0, b, 2.04, lat_.c_str(), kGroupRealKey));
  ASSERT_TRUE(walker.AddToNumericGroup(0, c, 2.36, lat_.c_str(), kGroupRealKey));
  ASSERT_EQ(walker.Names().size(), 2u);
  EXPECT_EQ(dt::GroupObjects(shared), (std::vector<dt::reference>{a, b}));
  CLibAttr key(kGroupRealKey, kAttrDouble);
  EXPECT_EQ(key.GetRealOf(shared, 0), 2.04) << "the group's key is the value written last";

  // A later Collect reads the groups' keys back through their text.
  CRealKeyWalker again;
  ASSERT_TRUE(again.Collect(kGroupRealKey));
  ASSERT_EQ(again.Names().size(), 2u);
  EXPECT_EQ(again.Names()[0].first, "2.0");
  EXPECT_EQ(again.Names()[1].first, "2.4");
}

TEST_F(AttrWalkersTest, AttributeWalksVisitEveryOwner) {
  const dt::reference a = Member("A", 0), b = Member("B", 10);
  struct Owners : CObjWalker {
    bool OnObject(const DocumentDriver&, dt::reference object) override {
      seen.push_back(object);
      return true;
    }
    std::vector<dt::reference> seen;
  } owners;
  ASSERT_TRUE(owners.WalkAttrs(kGroupKeyType));
  EXPECT_EQ(owners.seen, (std::vector<dt::reference>{a, b}));
  struct SecondOnly : CFilterWalker {
    explicit SecondOnly(dt::reference r) : wanted(r) {}
    bool Accept(dt::reference object) override { return object == wanted; }
    dt::reference wanted;
  } filter(b);
  EXPECT_EQ(filter.FindByAttr(kGroupKeyType), b);
  EXPECT_EQ(filter.FindByAttr(kGroupRealKey), 0);
}

}  // namespace
}  // namespace appbase
