// The lifting devices: block, defaults and designations, the loosening row lookups, the trunnion's
// drawings.

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "ziru/base/resource_ids.h"
#include "ziru/forms/lifting/hook13716_dlg.h"
#include "ziru/lifting/pivot13716.h"
#include "test_support.h"

namespace ziru {
namespace {

using testing::RecordingCanvas;

class Lifting : public testing::HostTest {
 protected:
  Pivot13716 device;
};

TEST_F(Lifting, DefaultTrunnion) {
  EXPECT_EQ(device.GetBlockSize(), 216);
  EXPECT_EQ(device.Designation(), "Цапфа 4-1-1-550 ВСт3сп5 ГОСТ 13716-73");
  EXPECT_DOUBLE_EQ(device.Mass(), 1.45f);
  device.SetView(0);
  ASSERT_TRUE(device.SetBase(1));
  BasePos pos;
  device.GetBasePos(1, pos);
  EXPECT_DOUBLE_EQ(pos.x, 71);
  device.SetView(4);
  EXPECT_FALSE(device.CanBase(1));
  // The material is cut to 11 bytes and terminated.
  device.SetMaterial("ОченьДлиннаяМарка");
  EXPECT_EQ(device.Material().size(), std::string("ОченьДлинна").size());
}

TEST_F(Lifting, HookAndLugDesignations) {
  device.p.noPlate = 1;
  device.p.Tipe = kWeldedHook;
  Pivot13716::SetHookDefaults(device.p.hook, 1, kWeldedHook);
  EXPECT_EQ(device.Designation(), "Скоба 1-1/1 ВСт3сп5 ГОСТ 13716-73");
  BasePos pos;
  device.GetBasePos(0, pos);
  EXPECT_DOUBLE_EQ(pos.x, -8);
  device.p.Tipe = kLug;
  Pivot13716::SetHookDefaults(device.p.hook, 3, kLug);
  EXPECT_EQ(device.Designation(), "Серьга 3-2-1/1 ВСт3сп5 ГОСТ 13716-73") << "execution 3 is designated 2";
  device.p.noPlate = 0;
  device.p.hook.head.Gr = 2.5f;
  device.p.Tipe = kStampedHook;
  Pivot13716::SetHookDefaults(device.p.hook, 1, kStampedHook);
  device.p.hook.head.Gr = 2.5f;
  EXPECT_EQ(device.Designation(), "Крюк 2-1-2,5-550 ВСт3сп5 ГОСТ 13716-73");
}

TEST_F(Lifting, LookupLoosensItsConditionStepByStep) {
  ASSERT_TRUE(device.OpenTables());
  device.p.Gr = 2.5f;
  device.p.Rad = 1000;
  ASSERT_TRUE(device.LookupRow());
  EXPECT_FLOAT_EQ(device.p.trunnion.head.Rad, 1000);
  EXPECT_FLOAT_EQ(device.p.trunnion.Hp, 88);
  // A radius the table lacks: the load's first row, its radius taken over.
  device.p.Rad = 640;
  ASSERT_TRUE(device.LookupRow());
  EXPECT_FLOAT_EQ(device.p.Rad, 550);
  // A material the table lacks: found without it, and the row's material taken over.
  device.SetMaterial("12Х18Н10Т");
  ASSERT_TRUE(device.LookupRow());
  EXPECT_EQ(device.Material(), "ВСт3сп5");
  // A welded hook without plate takes the mass without plate.
  device.p.Tipe = kWeldedHook;
  device.p.noPlate = 1;
  device.p.isp = 1;
  device.p.Gr = 1;
  device.p.Rad = 550;
  ASSERT_TRUE(device.LookupRow());
  EXPECT_NEAR(device.Mass(), 0.162, 1e-6);
}

TEST_F(Lifting, TrunnionViews) {
  for (int isp : {1, 2}) {
    device.p.isp = static_cast<std::int16_t>(isp);
    Pivot13716::SetTrunnionDefaults(device.p.trunnion, isp);
    for (int view : {0, 1, 2, 4}) {
      device.SetView(view);
      ASSERT_TRUE(device.SizesDrawable()) << isp << " " << view;
      RecordingCanvas c;
      device.Draw(c, view);
      EXPECT_FALSE(c.items.empty());
      EXPECT_EQ(c.Of("hatch", false).size(), view == 1 ? 3u : 0u) << isp << " " << view;
    }
  }
  // The ring of execution 1 meets the vessel: its arc's ends lie on the vessel circle.
  device.p.isp = 1;
  Pivot13716::SetTrunnionDefaults(device.p.trunnion, 1);
  RecordingCanvas c;
  device.Draw(c, 0);
  const double cx = 6 + 65 - 6 + 550;
  bool found = false;
  for (const auto& arc : c.Of("circarc", false)) {
    if (std::fabs(arc.points[0].x - cx) > 1e-9) continue;
    found = true;
    EXPECT_NEAR(std::hypot(arc.points[1].x - cx, arc.points[1].y), 550, 1e-6);
  }
  EXPECT_TRUE(found);
}

TEST_F(Lifting, HooksAndLugsInEveryView) {
  for (int type : {kWeldedHook, kStampedHook, kLug}) {
    for (int isp : {1, 2, 3}) {
      for (int noPlate : {0, 1}) {
        device.p.Tipe = static_cast<std::int16_t>(type);
        device.p.isp = static_cast<std::int16_t>(isp);
        device.p.noPlate = static_cast<std::uint8_t>(noPlate);
        Pivot13716::SetHookDefaults(device.p.hook, isp, type);
        if (isp != 1) device.p.hook.head.Rad = 550;
        for (int view : {0, 1, 2, 4}) {
          device.SetView(view);
          ASSERT_TRUE(device.SizesDrawable()) << type << isp << noPlate << view;
          RecordingCanvas c;
          device.Draw(c, view);
          EXPECT_GT(c.items.size(), 3u) << type << isp << noPlate << view;
        }
      }
    }
  }
  // The welded hook's plate on the vessel: its curved edges are arcs of the vessel's circles.
  device.p.Tipe = kWeldedHook;
  device.p.isp = 1;
  device.p.noPlate = 0;
  Pivot13716::SetHookDefaults(device.p.hook, 1, kWeldedHook);
  device.SetView(2);
  RecordingCanvas c;
  device.Draw(c, 2);
  int vesselArcs = 0;
  for (const auto& arc : c.Of("circarc", false))
    if (std::fabs(arc.points[0].x - 550) < 1e-9) {
      ++vesselArcs;
      EXPECT_NEAR(std::hypot(arc.points[1].x - 550, arc.points[1].y), arc.arc.a, 1e-6);
    }
  EXPECT_EQ(vesselArcs, 2);
}

TEST_F(Lifting, DialogRules) {
  NewFragment();
  ASSERT_TRUE(device.OpenTables());
  device.p.Tipe = kWeldedHook;
  device.LookupRow();
  device.SetView(2);
  THook13716Dlg dialog(nullptr, device);
  EXPECT_TRUE(dialog.topRadio->Checked());
  EXPECT_TRUE(dialog.plateCheck->Enabled());
  // A trunnion has no top view: choosing it there turns to the main view.
  dialog.tipCombo->SelectByUser(3);
  EXPECT_EQ(device.p.Tipe, kTrunnion);
  EXPECT_EQ(device.GetView(), 0);
  EXPECT_FALSE(dialog.topRadio->Enabled());
  EXPECT_FALSE(dialog.plateCheck->Enabled());
  // On a flat wall there is no radius to choose.
  dialog.execCombo->SelectByUser(dialog.execCombo->Items().IndexOf("2"));
  EXPECT_EQ(device.p.isp, 2);
  EXPECT_FALSE(dialog.radCombo->Enabled());
  EXPECT_EQ(device.Designation(), "Цапфа 4-2-1 ВСт3сп5 ГОСТ 13716-73");
}

}  // namespace
}  // namespace ziru
