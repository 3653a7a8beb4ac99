// Plane points, vectors and connection points.

#include <gtest/gtest.h>

#include <cstring>

#include "utilnet/items/point_2d.h"
#include "utilnet/items/stored_records.h"

namespace utilnet {
namespace {

// Exercises plane arithmetic first, then linked points. The coord cases fix the comparison
// tolerance and the order in which a transformation applies its parts. The C2DPoint cases follow a
// link, which each of two points holds as the other's id, through connecting, storing, reading
// back and copying.
TEST(Coord, EqualityWithinTheTolerance) {
  EXPECT_NE(coord(1e-6, 0), coord(0, 0));
  // Each axis is compared by itself: the two offsets together are about 1.27e-6 away, yet the
  // points are equal. A difference of exactly 1e-6 already counts as unequal.
  EXPECT_EQ(coord(0.9e-6, 0.9e-6), coord(0, 0));
  EXPECT_EQ(coord(1, 2) + coord(3, 4), coord(4, 6));
  EXPECT_EQ(coord(6, 8) / coord(2, 4), coord(3, 2));
}

TEST(Coord, Transformations) {
  coord p(2, 3);
  p.Transform({0, 0}, {1, 1}, {1, 1}, 0);
  EXPECT_EQ(p, coord(2, 3));
  p.Transform({0, 0}, {1, 1}, {2, 2}, 0);
  EXPECT_EQ(p, coord(3, 5));
  coord r(1, 0);
  r.Rotate({0, 0}, 90);
  EXPECT_EQ(r, coord(0, 1));
  coord m(3, 1);
  m.Mirror({0, 0}, {1, 1});
  EXPECT_EQ(m, coord(1, 3));
  // Move, then turn, then scale, about one centre.
  coord t(1, 0);
  // The unequal scale shows the order: (1, 0) moves to (2, 0), turns to (0, 2), and y times 3
  // gives (0, 6). Scaling before the turn would give (0, 2).
  t.Transform({1, 0}, {0, 0}, {1, 3}, 90);
  EXPECT_EQ(t, coord(0, 6));
  EXPECT_EQ(coord(10, 0).LocalToGlobal({5, 5}, 90), coord(5, 15));
}

TEST(C2DPointTest, ConnectAndDisconnect) {
  C2DPoint a, b, c;
  EXPECT_TRUE(a.Connect(b));
  EXPECT_EQ(a.link, b.id);
  EXPECT_EQ(b.link, a.id);
  EXPECT_TRUE(a.Connect(b));
  EXPECT_FALSE(a.Connect(c));
  EXPECT_TRUE(c.IsFree());
  EXPECT_EQ(a.link, b.id);

  C2DPoint d, e;
  d.link = e.id;  // one side only
  // Both sides must name each other; a one-sided link is refused and left as it was.
  EXPECT_FALSE(d.Disconnect(e));
  EXPECT_EQ(d.link, e.id);
  EXPECT_TRUE(a.Disconnect(b));
  EXPECT_TRUE(a.IsFree() && b.IsFree());
}

TEST(C2DPointTest, StoredFormAndCopies) {
  C2DPoint p(77);
  p.pos = {1.5, -2};
  p.z = 300;
  C2DPoint q;
  p.Connect(q);
  Archive out;
  p.Serialize(out);
  ASSERT_EQ(out.Bytes().size(), sizeof(StoredPoint));
  StoredPoint s;
  std::memcpy(&s, out.Bytes().data(), sizeof s);
  EXPECT_EQ(s.pos.x, 1.5);
  EXPECT_EQ(s.z, 300);
  EXPECT_EQ(s.id, p.id);
  EXPECT_EQ(s.link, q.id);

  C2DPoint read(5);
  Archive in(out.Bytes());
  read.Serialize(in);
  // The owner is not taken from the stored bytes: the reader keeps the 5 it was constructed with,
  // while id and link are replaced.
  EXPECT_EQ(read.owner, 5);
  EXPECT_EQ(read.id, p.id);
  EXPECT_EQ(read.link, q.id);

  C2DPoint copy;
  copy.CopyFrom(p);
  EXPECT_EQ(copy.id, p.id);
  EXPECT_EQ(copy.owner, 77);
  copy.NewId();
  EXPECT_NE(copy.id, p.id);
  EXPECT_TRUE(copy.IsFree());
  EXPECT_EQ(copy.pos, p.pos);
  EXPECT_EQ(copy.z, 300);
}

}  // namespace
}  // namespace utilnet
