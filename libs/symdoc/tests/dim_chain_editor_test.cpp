#include <nlohmann/json.hpp>

#include "symdoc/forms/dim_chain_dialog.h"
#include "symdoc/symbols/dim_chain.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

class DimChainEditorTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
    ChainState() = {};
  }
  static void Click(CDimensionChain& c, double x, double y) { c.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, 0); }
  static std::int32_t Place(const std::vector<double>& xs) {
    CDimensionChain c;
    c.Data().inputType = kInputStrain;
    c.Chain().orientation = kChainHorizontal;
    c.skipDraw = 1;
    Click(c, 0, -100);
    for (const double x : xs) Click(c, x, 0);
    c.AfterInput();
    return c.Data().obj;
  }
  static int Macros() {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<host::MacroData>(o.data);
    return n;
  }
  static void Edit(CDimensionChain& chain, const char* steps) {
    CDialogDimChainEdit dialog(chain);
    ui::TheDriver().Load(nlohmann::json::parse(steps));
    dialog.DoModal();
  }
};

TEST_F(DimChainEditorTest, RemovingRowsTwoAndThreeSplitsAFiveSizeChain) {
  CDimensionChain chain;
  ASSERT_TRUE(chain.SetObject(Place({0, 100, 200, 300, 400, 500})));
  appbase::GetDocument2D()->AddToGroup(0, chain.Data().obj);
  ASSERT_NE(appbase::GetDocument2D()->GroupHasObjects(0), 0);
  // Row 1 is selected on opening: a click on its number takes it out, rows 2 and 3 go in.
  Edit(chain, R"([{"form": "CDialogDimChainEdit"}, {"cell": "#1153", "row": 1, "col": 0},
                  {"cell": "#1153", "row": 2, "col": 0}, {"cell": "#1153", "row": 3, "col": 0},
                  {"click": "#1145"}, {"click": "#1"}])");
  ASSERT_EQ(chain.Chain().points.size(), 2u);
  EXPECT_DOUBLE_EQ(chain.Chain().points[1].x, 100);
  EXPECT_EQ(Macros(), 2) << "points 3 to 5 make a chain of their own";
  EXPECT_EQ(appbase::GetDocument2D()->GroupHasObjects(0), 0) << "the dialog cleared the selection";
}

TEST_F(DimChainEditorTest, AnAssignedNumberTypedOverAHiddenOneStaysHidden) {
  CDimensionChain chain;
  ASSERT_TRUE(chain.SetObject(Place({0, 500, 1000})));
  chain.Chain().sizes[0].value = -600;
  Edit(chain, R"([{"form": "CDialogDimChainEdit"}, {"cell": "#1153", "row": 1, "col": 2, "text": "700"},
                  {"click": "#1"}])");
  EXPECT_EQ(chain.Chain().sizes[0].value, -700);
  CDimensionChain read;
  ASSERT_TRUE(read.SetObject(chain.Data().obj));
  EXPECT_EQ(read.Chain().sizes[0].value, -700) << "applied and stored at once";
}

TEST_F(DimChainEditorTest, TheLastLinkAndBadExtensionLengthsAreRefused) {
  CDimensionChain chain;
  ASSERT_TRUE(chain.SetObject(Place({0, 500})));
  Edit(chain, R"([{"form": "CDialogDimChainEdit"}, {"click": "#1144"},
                  {"message": "OK", "text": "Размерная цепь должна содержать не менее одного звена"},
                  {"type": "#1149", "text": ""},
                  {"message": "OK", "text": "Значение длины выноски размерной цепи должно лежать в диапазоне 0 ... 1000"},
                  {"click": "#1"}])");
  EXPECT_EQ(chain.Chain().points.size(), 2u);
  EXPECT_EQ(chain.Chain().lastExtensionLength, 4);
}

TEST_F(DimChainEditorTest, TheSettingsGiveEverySizeTheChosenTerminator) {
  CDimensionChain chain;
  ASSERT_TRUE(chain.SetObject(Place({0, 500, 1000})));
  CDialogDCSettings dialog(chain.Chain());
  ui::TheDriver().Load(nlohmann::json::parse(
      R"([{"form": "CDialogDCSettings"}, {"popup": "#1152", "item": "  Точка"}, {"click": "#1"}])"));
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  for (const DimChainSize& s : chain.Chain().sizes) EXPECT_EQ(s.startTerminator, 4);
  EXPECT_EQ(chain.Chain().sizes[0].extensionLength, 4) << "untouched values stay";
  EXPECT_EQ(dialog.GetDlgItem(3001)->Font().Color(), ui::clGrayText) << "untouched values are grey";

  CDialogDCSettings typed(chain.Chain());
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogDCSettings"}, {"type": "#3001", "text": "6"}, {"click": "#1"}])"));
  ASSERT_EQ(typed.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(typed.GetDlgItem(3001)->Font().Color(), ui::clWindowText) << "a typed value is no longer grey";
}

}  // namespace
}  // namespace symdoc
