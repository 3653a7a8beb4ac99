// The object library's side of the markers: the texts it answers and its call back into this library.
#include <string>

#include "dtobject/dtobject.h"
#include "platform/module.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

TEST(DtObjectTextsTest, TheStandInAnswersTheTextsItWasGivenAndFindsNoRefreshWithoutTheLibrary) {
  platform::Module dtobjectModule(testing::InstalledRoot() + "/libs/plandir/dtobject.dtw");
  ASSERT_TRUE(dtobjectModule.IsOpen()) << dtobjectModule.Error();
  const auto clear = dtobjectModule.Function<dtobject::ClearLogFn>("DtObjectClearLog");
  const auto set = dtobjectModule.Function<dtobject::SetMarkerTextsFn>("DtObjectSetMarkerTexts");
  const auto texts = dtobjectModule.Function<dtobject::GetObjStringsFn>("symdocGetObjStrings");
  const auto refresh = dtobjectModule.Function<dtobject::RefreshMarkerFn>("DtObjectRefreshMarker");
  const auto log = dtobjectModule.Function<dtobject::LogFn>("DtObjectLog");
  ASSERT_TRUE(clear && set && texts && refresh && log);
  clear();
  set(7, "{ПК-1|Ø100}", "L=2500");
  std::string upper = "old", lower = "old";
  ASSERT_TRUE(texts(7, &upper, &lower, true));
  EXPECT_EQ(upper, "{ПК-1|Ø100}");
  EXPECT_EQ(lower, "L=2500");
  upper = lower = "kept";
  EXPECT_FALSE(texts(8, &upper, &lower, false)) << "an object it has no texts for";
  EXPECT_EQ(upper, "kept");
  EXPECT_FALSE(texts(7, nullptr, &lower, false));
  ASSERT_EQ(log()->textQueries.size(), 3u);
  EXPECT_TRUE(log()->textQueries[0].second) << "the ID option is passed on";
  // The construction-symbol library is not loaded here: there is nothing to call back.
  EXPECT_EQ(refresh(7), 0);
  clear();
}

}  // namespace
}  // namespace symdoc
