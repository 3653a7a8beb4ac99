/*
 * Checks the list that holds a document's objects, in particular what happens when objects are
 * taken out of its middle. Removed objects leave gaps until the list packs itself, and walking,
 * indexing, sizes, copies and comparison must all behave as if the gaps were not there. The tests
 * number objects from 1, remove some by address or by predicate and compare the references that
 * remain.
 */
#include "host/model/object_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host::Object;
using host::ObjectList;
using host::ObjectRef;

std::vector<dt::reference> Refs(const ObjectList& list) {
  std::vector<dt::reference> out;
  for (const Object& o : list) out.push_back(o.ref.value());
  return out;
}

// Object i gets reference i and stands at index i - 1, so expected results can be worked out from
// the numbers.
ObjectList Numbered(int count) {
  ObjectList list;
  for (int i = 1; i <= count; ++i) {
    Object o;
    o.ref = ObjectRef{static_cast<dt::reference>(i)};
    list.Append(std::move(o));
  }
  return list;
}

// Removing named objects leaves gaps that every way of reading the list passes by, until the list
// packs itself; the order of what stays never changes.
TEST(ObjectList, RemovedObjectsLeaveNoTraceInWalksSizesOrCopies) {
  ObjectList list = Numbered(300);
  std::vector<const Object*> doomed;
  for (const Object& o : list)
    if (o.ref.value() % 3 != 0 || o.ref.value() == 300) doomed.push_back(&o);
  // Index 2 holds reference 3, the first to survive. After the removal it must be at index 0,
  // still at this address.
  const Object* kept = &list[2];
  Object outsider;
  doomed.push_back(&outsider);  // not of this list: passed by

  const auto removed = list.ExtractObjects(doomed);
  // Of 300 objects, 200 are not divisible by 3 and number 300 is added, so 201 go and 99 stay, 3
  // to 297. The outsider accounts for the one subtracted.
  EXPECT_EQ(removed.size(), doomed.size() - 1);
  ASSERT_EQ(list.size(), 99u);
  std::vector<dt::reference> expected;
  for (dt::reference r = 3; r < 300; r += 3) expected.push_back(r);
  EXPECT_EQ(Refs(list), expected);
  EXPECT_EQ(&list[0], kept) << "objects keep their address when the list packs";
  EXPECT_EQ(list[1].ref.value(), 6u);
  EXPECT_EQ(list.back().ref.value(), 297u);
  EXPECT_LT(list.OrderOf(list[0]), list.OrderOf(list[1]));

  // Takes out 297, so the last slot is a gap and back() has to step over it to 294.
  list.ExtractObjects({&list.back()});
  EXPECT_EQ(list.back().ref.value(), 294u) << "a gap at the end";
  ObjectList copy = list;
  EXPECT_TRUE(copy == list);
  EXPECT_EQ(Refs(copy), Refs(list));
  list.Append(Object{});
  // 98 were left after the last removal, and the appended object makes 99. The copy was taken
  // earlier and does not gain it.
  EXPECT_EQ(list.size(), 99u);
  EXPECT_EQ(list.TakeAll().size(), 99u);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.begin(), list.end());
}

TEST(ObjectList, RemovingByPredicateAndMovingKeepTheRestInOrder) {
  ObjectList list = Numbered(5);
  // Leaves a gap at the front before the predicate runs, so 1 must not be offered again: the odd
  // ones found are 3 and 5.
  list.ExtractObjects({&list[0]});
  const auto odd = list.Extract([](const Object& o) { return o.ref.value() % 2 == 1; });
  ASSERT_EQ(odd.size(), 2u);
  EXPECT_EQ(odd[0]->ref.value(), 3u);
  EXPECT_EQ(Refs(list), (std::vector<dt::reference>{2, 4}));
  ObjectList moved = std::move(list);
  EXPECT_EQ(Refs(moved), (std::vector<dt::reference>{2, 4}));
  EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
}

}  // namespace
