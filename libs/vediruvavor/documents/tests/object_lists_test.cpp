/*
 * Checks the helpers that list or look for objects of one type, within a view or across the
 * document. One view holds two ducts and the other none, so both the filled and the empty answer
 * are covered.
 */
#include "documents_fixture.h"
#include "hostapi/documents.h"
#include "vediruvavor/documents/object_lists.h"

namespace object_lists_test {

using ObjectListsTest = DocumentsFixture;

TEST_F(ObjectListsTest, ListsFindTheObjectsOfAViewOrOfTheDocumentAndGiveTheViewItsStateBack) {
  const int ducts = SystemView(1, 0, 1);
  Duct(400, 250, 1000);
  Duct(400, 250, 1000, 1000);
  const int empty = SystemView(2, 0, 2);
  vent::ViewParams params{};
  ASSERT_TRUE(vent::Host().ReadViewParams(ducts, params));
  // A state set on purpose, so the later check can show that collecting puts it back.
  params.state = 2;
  vent::Host().WriteViewParams(ducts, params);

  // The stale entry must go: a helper that only appended would give three.
  std::vector<std::int32_t> list = {99};
  EXPECT_TRUE(vent::docs::CollectViewObjects(list, dt::MACRO_OBJ, ducts));
  EXPECT_EQ(list.size(), 2u);
  ASSERT_TRUE(vent::Host().ReadViewParams(ducts, params));
  EXPECT_EQ(params.state, 2);
  EXPECT_FALSE(vent::docs::CollectViewObjects(list, dt::MACRO_OBJ, empty));
  EXPECT_TRUE(list.empty());

  EXPECT_TRUE(vent::docs::CollectAllOfType(list, dt::MACRO_OBJ));
  EXPECT_EQ(list.size(), 2u);
  EXPECT_TRUE(vent::docs::CollectObjects(list, dt::MACRO_OBJ, 0));
  EXPECT_EQ(list.size(), 2u);
  // HasObjectOfType takes the view's reference, while CollectViewObjects takes what SystemView
  // returned.
  EXPECT_TRUE(vent::docs::HasObjectOfType(static_cast<std::int32_t>(dt::ViewByNumber(ducts)), dt::MACRO_OBJ));
  EXPECT_FALSE(vent::docs::HasObjectOfType(static_cast<std::int32_t>(dt::ViewByNumber(empty)), dt::MACRO_OBJ));
}

}  // namespace object_lists_test
