// Manholes 13533 and 13616-13618: block, defaults, row lookups with the lining, the shared parts and
// the dialog's Cancel, the bolts of the main view, the top view's bolt ends, base point 1.

#include <algorithm>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/flanges/flng_vess.h"
#include "ziru/heads/bottom6533.h"
#include "ziru/manholes/hatch13616.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;
using testing::RecordingCanvas;

class Manhole : public testing::HostTest {};

int CountThinArcs(const RecordingCanvas& canvas) {
  return static_cast<int>(std::count_if(canvas.items.begin(), canvas.items.end(), [](const auto& i) {
    return i.kind == "arc" && i.style == kStyleThin;
  }));
}

TEST_F(Manhole, DefaultsAndBlock) {
  Hatch13616 plain(kGost13533), pressure(kGost13616);
  EXPECT_EQ(plain.GetBlockSize(), 202);
  EXPECT_EQ(plain.Designation(), "13.533-500-ХХ");
  EXPECT_EQ(pressure.Designation(), "13.616-400-6-ХХ");
  EXPECT_EQ(plain.CoverFlange(), nullptr);
  EXPECT_EQ(plain.CoverHead(), nullptr);
  ASSERT_NE(pressure.CoverHead(), nullptr);
  EXPECT_EQ(plain.NeckFlange()->Kind(), kFlangeKind11);
  EXPECT_EQ(pressure.CoverFlange()->Kind(), kFlangeKind13620);
  // The standard text is cut to 6 bytes and terminated.
  plain.SetGostText("13.533-99");
  EXPECT_EQ(plain.GostText(), "13.533");
  SpcTexts texts;
  ASSERT_TRUE(pressure.FillSpc(texts));
  EXPECT_EQ(texts.designation, "13.616-400-6-ХХ");
  EXPECT_EQ(texts.name, "Люк");
  EXPECT_EQ(texts.mass, "58.9");
  // The top view offers base point 0 alone.
  pressure.SetView(2);
  EXPECT_FALSE(pressure.CanBase(1));
  EXPECT_EQ(pressure.GetMenuId(), 4889);
}

TEST_F(Manhole, FrontBoltAngles) {
  EXPECT_EQ(Hatch13616::FrontBoltAngles(20),
            (std::vector<double>{9, 27, 45, 63, 81, 189, 207, 225, 243, 261}));
  EXPECT_EQ(Hatch13616::FrontBoltAngles(16).size(), 8u);
  EXPECT_TRUE(Hatch13616::FrontBoltAngles(0).empty());
}

TEST_F(Manhole, LiningAddsOnceToFreshRowValues) {
  Hatch13616 m(kGost13533);
  ASSERT_TRUE(m.OpenTables());
  m.LookupRowByNumber(false);
  EXPECT_FLOAT_EQ(m.r.height, 285);
  EXPECT_FLOAT_EQ(m.r.boltLength, 80);
  EXPECT_FLOAT_EQ(m.NeckFlange()->Row13620().dDuct, 500);
  m.r.gummed = 1;
  for (int i = 0; i < 2; ++i) {
    m.LookupRowByNumber(false);
    EXPECT_FLOAT_EQ(m.r.height, 289);
    EXPECT_FLOAT_EQ(m.r.boltLength, 90);
  }
  m.r.gummed = 0;
  m.LookupRowByNumber(false);
  EXPECT_FLOAT_EQ(m.r.height, 285);
  EXPECT_FLOAT_EQ(m.r.boltLength, 80);
  // A Dy the table lacks: the standard's first row; the lining still not added twice.
  m.r.Dy = 450;
  m.r.gummed = 1;
  m.LookupRowByNumber(false);
  EXPECT_FLOAT_EQ(m.r.Dy, 400);
  EXPECT_FLOAT_EQ(m.r.height, 289);
  m.CloseTables();
  // Without tables the record stays, and no second addition is made.
  m.LookupRowByNumber(false);
  EXPECT_FLOAT_EQ(m.r.height, 289);
}

TEST_F(Manhole, PressureLookupsSetTheParts) {
  Hatch13616 m(kGost13616);
  ASSERT_TRUE(m.OpenTables());
  m.r.Gost = kGost13618;
  m.r.Dy = 500;
  m.r.Py = 1;
  m.LookupRowByNumber(true);
  EXPECT_EQ(m.Designation(), "13.618-500-10-ХХ");
  EXPECT_EQ(m.NeckFlange()->GostText(), "13.621-73");
  EXPECT_EQ(m.CoverFlange()->GostText(), "13.622-73");
  EXPECT_FLOAT_EQ(m.CoverFlange()->Row13620().dDuct, 500);
  EXPECT_FLOAT_EQ(m.CoverHead()->p.Dout, 500);
  // 13618 is never lined: the flag adds nothing.
  m.r.gummed = 1;
  m.LookupRowByNumber(true);
  EXPECT_FLOAT_EQ(m.r.boltLength, 130);
  EXPECT_EQ(m.PyList(), (std::vector<std::string>{"1"}));
  m.r.Gost = kGost13616;
  m.r.gummed = 0;
  m.LookupRowByNumber(true);
  EXPECT_EQ(m.DyList(), (std::vector<std::string>{"400", "500", "600"}));
  EXPECT_EQ(m.StandardList(), (std::vector<std::string>{"13.616", "13.617", "13.618"}));
}

TEST_F(Manhole, CancelSetsTheSharedPartsBack) {
  Hatch13616 m(kGost13616);
  ASSERT_TRUE(m.OpenTables());
  m.LookupRowByNumber(true);
  ASSERT_FLOAT_EQ(m.NeckFlange()->Row13620().dDuct, 400);
  ui::TheDriver().Load(json::array({{{"form", "THatch13533Dlg"}},
                                    {{"choose", "diamCombo"}, {"item", "500"}},
                                    {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(m.Edit());
  EXPECT_FLOAT_EQ(m.r.Dy, 400);
  EXPECT_FLOAT_EQ(m.NeckFlange()->Row13620().dDuct, 400);
  EXPECT_FLOAT_EQ(m.CoverHead()->p.Dout, 400);
  m.CloseTables();
}

TEST_F(Manhole, TopViewBoltEnds) {
  struct Case {
    int standard;
    int arcs;  // thin thread arcs of the bolt ends
  };
  for (const Case c : {Case{kGost13533, 20}, Case{kGost13616, 0}, Case{kGost13617, 0}, Case{kGost13618, 16}}) {
    Hatch13616 m(c.standard == kGost13533 ? kGost13533 : kGost13616);
    m.r.Gost = static_cast<std::int16_t>(c.standard);
    m.SetView(2);
    RecordingCanvas canvas;
    m.Draw(canvas, 2);
    EXPECT_EQ(CountThinArcs(canvas), c.arcs) << c.standard;
  }
}

TEST_F(Manhole, BasePointOneIsTheTop) {
  Hatch13616 m(kGost13533);
  ASSERT_TRUE(m.SizesDrawable());
  m.SetView(0);
  ASSERT_TRUE(m.SetBase(1));
  RecordingCanvas canvas;
  m.Draw(canvas, 0);
  // The neck's end (y = 0) lies the handle's top (the height) below the base point.
  const bool found = std::any_of(canvas.items.begin(), canvas.items.end(), [](const auto& i) {
    return i.kind == "line" && std::fabs(i.points[0].y + 285) < 1e-9 && std::fabs(i.points[1].y + 285) < 1e-9 &&
           std::fabs(i.points[0].x - 256) < 1e-9;
  });
  EXPECT_TRUE(found);
  // The bolts of a manhole with none are refused before drawing.
  m.r.boltCount = 0;
  EXPECT_FALSE(m.SizesDrawable());
}

}  // namespace
}  // namespace ziru
