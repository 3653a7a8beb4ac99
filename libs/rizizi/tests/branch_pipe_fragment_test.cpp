// In a fragment the branch pipes draw each view as one object at scale 1 about the origin, and weigh
// nothing: the mass belongs to a sheet's title block.

#include <memory>

#include <gtest/gtest.h>

#include "rizizi/cone/conic.h"
#include "rizizi/cone/cut_conic.h"
#include "rizizi/skew_cone/cut_conic_skew.h"
#include "rizizi/cylinder_type2/cut_cyl_type2.h"
#include "rizizi/skew_cone/skew_axis.h"
#include "hostapi/api2d.h"
#include "test_support.h"

namespace rizizi {
namespace {

class Fragments : public testing::HostTest {};

template <typename T>
void DrawInFragment(int views, double T::*mass) {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  ASSERT_NE(dt::CreateDocument(r), 0);
  auto draft = std::make_unique<T>();
  ASSERT_TRUE(draft->Draw());
  EXPECT_EQ(draft->buildable, 1);
  EXPECT_EQ(draft->scale, 1);
  EXPECT_EQ((*draft).*mass, 0);
  const host::Document& doc = *host::inspect::ActiveDocument();
  int made = 0, parts = 0;
  for (const auto& o : doc.objects) {
    made += o.type == dt::MACRO_OBJ && !o.owner;
    parts += o.owner ? 1 : 0;
  }
  EXPECT_EQ(made, views);
  EXPECT_GT(parts, 10);
  // Drawing again replaces what was drawn.
  const std::size_t count = doc.objects.size();
  ASSERT_TRUE(draft->Draw());
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), count);
}

TEST_F(Fragments, EveryBranchPipeDrawsItsViews) {
  DrawInFragment<CCutConic>(2, &CCutConic::mass);
  DrawInFragment<CConic>(2, &CConic::mass);
  DrawInFragment<CCutConicSkew>(3, &CCutConicSkew::mass);
  DrawInFragment<CCutConSkewAxis>(3, &CCutConSkewAxis::mass);
  DrawInFragment<CCutCylType2>(3, &CCutCylType2::mass);
}

}  // namespace
}  // namespace rizizi
