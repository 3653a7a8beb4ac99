/*
 * Checks how a bend treats specification objects that are already linked to it, and how the name
 * column is found. A services fake stands in for the host: tests fill its lists, MakeSpcObject
 * walks them through FindSpcObject and SpcAttrType, and the fake records what was deleted or made.
 * The fixture installs that fake after the base set-up, so the calls reach it and not the default
 * one.
 */
#include <map>

#include "valvia/base/spc_style.h"
#include "valvia/fittings/bend.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

// Specification objects already linked to a placed bend, each with its attribute type.
class LinkedSpcServices : public FakeServices {
 public:
  std::vector<dt::reference> linked;
  std::map<dt::reference, double> types;
  std::vector<dt::reference> deleted;
  std::vector<dt::SpcStyleColumn> columns;
  bool columnsRead = false;

  // Works as a cursor: first rewinds to the start of linked, later calls step on, and 0 marks the
  // end. Name, type and the other arguments are ignored, so the caller has to filter.
  dt::reference FindSpcObject(const std::string&, int, dt::reference, bool first, int, double) override {
    next_ = first ? 0 : next_;
    return next_ < linked.size() ? linked[next_++] : 0;
  }
  // A handle without an entry in types gets the type 0.
  double SpcAttrType(dt::reference spc) override { return types[spc]; }
  void DeleteSpcObject(dt::reference spc) override { deleted.push_back(spc); }
  bool StyleColumns(const std::string&, int, std::vector<dt::SpcStyleColumn>& out) override {
    out = columns;
    return columnsRead;
  }

 private:
  std::size_t next_ = 0;
};

class BendSpc : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
    SetServicesForTests(&linked_);
    linked_.makeSpc = true;
  }
  LinkedSpcServices linked_;
};

TEST_F(BendSpc, EditingReplacesAnObjectOfTheFormerTypeWithOneOfTheConfiguredType) {
  COtvod bend;
  bend.SetCommand(5);
  bend.SetMode(kModeEdit);
  bend.SetSpc(true);
  linked_.linked = {501, 502};
  // 502 has the former type and 501 neither that nor the configured one, so 501 must survive.
  linked_.types = {{501, 246547204629.0}, {502, 318881841268.0}};
  dt::reference handle = 0;
  EXPECT_NE(bend.MakeSpcObject(&handle, 0), 0);
  EXPECT_EQ(linked_.deleted, std::vector<dt::reference>{502}) << "only the object of the former type goes";
  ASSERT_EQ(linked_.made.size(), 1u) << "a new object is made, not the other one reopened";
  EXPECT_EQ(linked_.attrTypes[0], config_->AttrTypeNumber(5, kSpcStandard, false));
  EXPECT_EQ(linked_.sections[0], config_->SectionNumber(kSpcStandard));
}

TEST_F(BendSpc, EditingReopensTheObjectOfTheConfiguredTypeAndKeepsItWithoutTheFlag) {
  COtvod bend;
  bend.SetCommand(5);
  bend.SetMode(kModeEdit);
  const double configured = config_->AttrTypeNumber(5, kSpcStandard, false);
  linked_.linked = {601, 602};
  // The match stands second, so the search has to go past 601.
  linked_.types = {{601, 1.0}, {602, configured}};
  dt::reference handle = 0;
  bend.SetSpc(false);
  EXPECT_EQ(bend.MakeSpcObject(&handle, 0), 602) << "without the flag the found object is only named";
  EXPECT_TRUE(linked_.made.empty());
  bend.SetSpc(true);
  // Cleared so that the second call cannot succeed on the handle left by the first.
  handle = 0;
  EXPECT_EQ(bend.MakeSpcObject(&handle, 0), 602);
  EXPECT_TRUE(linked_.made.empty());
  EXPECT_TRUE(linked_.deleted.empty());
  EXPECT_EQ(bend.MakeSpcObject(nullptr, 0), 0);
}

TEST_F(BendSpc, TheNameColumnIsTheTypeOfTheColumnTitledForNames) {
  EXPECT_EQ(GetSpcNameColumn(), 5) << "the style cannot be read";
  linked_.columnsRead = true;
  linked_.columns = {{3, "Поз."}, {4, "Наименование"}, {6, "Кол."}};
  EXPECT_EQ(GetSpcNameColumn(), 4);
  linked_.columns = {{3, "Поз."}, {6, "Кол."}};
  EXPECT_EQ(GetSpcNameColumn(), 5) << "no column has the title";
}

}  // namespace
}  // namespace valvia::testing
