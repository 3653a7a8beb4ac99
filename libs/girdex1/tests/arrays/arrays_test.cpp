// The owning pointer array and the value array: growth, ownership moving with the pointers, and the
// exact allocations of the value array.
#include <gtest/gtest.h>

#include <vector>

#include "girdex1/parray.h"
#include "girdex1/sarray.h"

namespace girdex1 {
namespace {

// Counts its destructions, so a test sees what an array deleted.
struct Tracked {
  explicit Tracked(int* deaths) : deaths(deaths) {}
  ~Tracked() { ++*deaths; }
  int* deaths;
};

TEST(PArray, GrowsByItsStepAndRemovesByMode) {
  int deaths = 0;
  PArray<Tracked> array;
  std::vector<std::uint32_t> capacities;
  Tracked* items[3];
  for (auto*& item : items) {
    item = new Tracked(&deaths);
    array.Add(item);
    capacities.push_back(array.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<std::uint32_t>{1, 2, 3}));

  EXPECT_EQ(array.Remove(items[0], kRemoveDetach), items[0]);  // taken out, still alive
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(array.Remove(items[1], kRemoveDefault), nullptr);  // owned: deleted
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(array.Remove(items[0], kRemoveDefault), nullptr);  // not held: nothing changes
  EXPECT_EQ(array.Count(), 1u);
  EXPECT_EQ(array[0], items[2]);
  delete items[0];

  array.Clear(kRemoveDetach);  // forgotten, not deleted
  EXPECT_EQ(array.Count(), 0u);
  EXPECT_EQ(deaths, 2);
  delete items[2];
}

TEST(PArray, InsertionsClampTheirIndex) {
  int a = 1, b = 2, c = 3, d = 4;
  PArray<int> array(0, 2, false);
  array.InsertAfter(&a, 7);  // empty: appended
  array.InsertAt(9, &c);     // past the end: appended
  array.InsertAt(1, &b);
  array.InsertAfter(&d, 99);  // after the last
  std::vector<int> values;
  for (std::uint32_t i = 0; i < array.Count(); ++i) values.push_back(*array[i]);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(array.Capacity(), 4u);
  array.ShrinkToFit();
  EXPECT_EQ(array.Capacity(), 4u);
}

TEST(PArray, TakeMovesOwnershipSoEachObjectIsDeletedOnce) {
  int deaths = 0;
  auto* target = new PArray<Tracked>(0, 1, true);
  {
    PArray<Tracked> source(0, 1, true);
    source.Add(new Tracked(&deaths));
    source.Add(new Tracked(&deaths));
    target->Take(source);
    EXPECT_EQ(source.Count(), 0u);
    EXPECT_FALSE(source.Owns());
  }
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(target->Count(), 2u);
  delete target;
  EXPECT_EQ(deaths, 2);
}

TEST(SArray, AllocatesExactlyWhereItIsAskedTo) {
  SArray<int> five(0, 1);
  for (int i = 0; i < 5; ++i) five.Add(i);
  SArray<int> kept = five;
  kept.SetCapacity(10, false);
  EXPECT_EQ(kept.Count(), 5u);
  EXPECT_EQ(kept[4], 4);
  five.SetCapacity(0, false);
  EXPECT_EQ(five.Count(), 0u);
  EXPECT_FALSE(five.HasBlock());

  SArray<int> two(2, 1), three(0, 1);
  two.Add(1);
  two.Add(2);
  for (int v : {3, 4, 5}) three.Add(v);
  two.Append(three);
  EXPECT_EQ(two.Capacity(), 5u);
  EXPECT_EQ(two[4], 5);

  SArray<int> step(0, 4);
  EXPECT_EQ(step.AddN(0), nullptr);
  step.AddN(5);
  EXPECT_EQ(step.Capacity(), 8u);  // the step, twice
  step.Fill(3, 7);
  EXPECT_EQ(step.Count(), 3u);
  EXPECT_EQ(step.Capacity(), 8u);
}

TEST(SArray, SearchesByBytesAndInsertsInPlace) {
  SArray<float> list(0, 1);
  for (float v : {1.f, 2.f, 2.f, 4.f}) list.Add(v);
  EXPECT_EQ(list.IndexOf(2.f), 1);
  EXPECT_EQ(list.Remove(9.f), -1);
  EXPECT_EQ(list.Remove(2.f), 1);
  list.InsertBefore(4.f, 3.f);
  list.InsertAfter(5.f, 3);
  list.InsertBefore(8.f, 0.f);  // absent: nothing
  ASSERT_EQ(list.Count(), 5u);
  EXPECT_EQ(list[2], 3.f);
  EXPECT_EQ(list[4], 5.f);
  list.Add(list[0]);  // a value from the block itself survives the growth
  EXPECT_EQ(list[5], 1.f);
  list.Sort([](const void* a, const void* b) {
    const float x = *static_cast<const float*>(a), y = *static_cast<const float*>(b);
    return x > y ? -1 : x < y ? 1 : 0;
  });
  EXPECT_EQ(list[0], 5.f);
}

TEST(SArrayDeathTest, IndexingPastTheCountIsRefused) {
  SArray<int> list(4, 1);
  list.Add(1);
  EXPECT_DEATH((void)list[1], "past its count");
}

}  // namespace
}  // namespace girdex1
