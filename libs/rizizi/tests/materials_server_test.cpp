// The material of a development chosen in the materials server (the stand-in registered in the
// test's own registry), and the fall-backs when no server is there.

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "rizizi/base/draft.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "host/testing/library_run.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "stockref/stockref.h"
#include "test_support.h"

namespace rizizi {
namespace {

using nlohmann::json;

// Each test runs command 3 with scripted answers on a fresh standard sheet, then checks the block
// the command stored and, in places, the document.
class MaterialsServer : public testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    library_ = host::testing::Library::Load("Rizizi");
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    // The command writes into the active document, its material attribute and its stamp, so one
    // has to exist before Run.
    dt::CreateDocument(r);
  }
  void TearDown() override {
    // Mirrors SetUp: the library goes before the host it was loaded into.
    library_.reset();
    HostTest::TearDown();
  }
  static void RegisterServer() {
    platform::Module server(platform::FullPath(dt::kFolderRoot, "outside/Stockref/Stockref.so"));
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(server) << server.Error();
    auto reg = server.Function<stockref::RegisterServerFn>("StockrefRegisterServer");
    ASSERT_NE(reg, nullptr);
    ASSERT_EQ(reg(), 1);
  }
  void Run(const json& steps) {
    // The steps must be loaded first, because the form opens and takes its answers while
    // library_->Run is still executing.
    ui::TheDriver().Load(steps);
    library_->Run(3);
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  }
  // The stored block of command 3.
  DraftBlock Stored() {
    // Opens the file anew, so it shows what the command saved, not what it holds in memory.
    LibraryConfig config(Sys("Rizizi.cfg"));
    DraftBlock block;
    std::memset(&block, 0, sizeof block);
    const CFG* record = config.Find(3);
    // With no record, or one too short, the block stays zeroed and the expectations on its fields
    // fail. Of a longer record only the leading part is taken.
    if (record && record->data.size() >= sizeof block) std::memcpy(&block, record->data.data(), sizeof block);
    return block;
  }
  std::unique_ptr<host::testing::Library> library_;
};

TEST_F(MaterialsServer, SortamentWithSizesFillsDensityThicknessAndDesignation) {
  RegisterServer();
  Run(json::array({{{"click", "ButtonNo"}},
                   {{"popup", "pPreviewBox"}, {"item", "N2"}},
                   {{"request", "stockref"}, {"value", "sortamentex:list20-8"}},
                   {{"click", "pButtonOk"}}}));
  const DraftBlock block = Stored();
  const float density = block.material.density, thickness = block.material.thickness;
  EXPECT_FLOAT_EQ(density, 7.85f);
  // The telling value: a density of 7.85 also comes out of the bare sortament below, which sets
  // none.
  EXPECT_FLOAT_EQ(thickness, 8.0f);
  EXPECT_EQ(Designation(block.material), "Лист Б-ПН-8 ГОСТ 19903-2015 / 20 ГОСТ 1577-93");
  EXPECT_EQ(Reference(block.material), "sortamentex:list20-8");
  EXPECT_EQ(block.material.source, kSourceSortamentSize);
  // OK wrote the chosen item into the document's material attribute.
  const auto& attributes = host::inspect::ActiveDocument()->attributes;
  // Asserted, not expected, because the lines below index the first attribute.
  ASSERT_EQ(attributes.size(), 1u);
  EXPECT_EQ(attributes[0].key, kMaterialAttrKey);
  EXPECT_EQ(attributes[0].rows[0][0], "sortamentex:list20-8");
}

TEST_F(MaterialsServer, BareSortamentChangesOnlyReferenceAndSource) {
  RegisterServer();
  Run(json::array({{{"click", "ButtonNo"}},
                   {{"popup", "pPreviewBox"}, {"item", "N2"}},
                   {{"request", "stockref"}, {"value", "sortament:ribbon-st3"}},
                   {{"click", "pButtonOk"}}}));
  const DraftBlock block = Stored();
  const float density = block.material.density;
  EXPECT_FLOAT_EQ(density, 7.85f);
  EXPECT_EQ(Designation(block.material), "");
  EXPECT_EQ(Reference(block.material), "sortament:ribbon-st3");
  // The same request answered with a "sortamentex:" reference gives kSourceSortamentSize; with
  // "sortament:" it gives this source and leaves density and designation alone.
  EXPECT_EQ(block.material.source, kSourceSortament);
}

TEST_F(MaterialsServer, WithoutServerTheMenuItemSays4009AndThePreviewAsksForText) {
  // RegisterServer is deliberately not called. The missing server shows only when the menu item is
  // picked; the form stays open after the message, so the designation can still be typed through
  // the preview.
  Run(json::array({{{"click", "ButtonNo"}},
                   {{"popup", "pPreviewBox"}, {"item", "N2"}},
                   {{"message", "OK"}, {"text", "Справочник материалов не найден."}},
                   {{"click", "pPreviewBox"}},
                   {{"request", "text"}, {"value", "Сталь 09Г2С"}},
                   {{"click", "pButtonOk"}}}));
  const DraftBlock block = Stored();
  EXPECT_EQ(Designation(block.material), "Сталь 09Г2С");
  // The typed text must reach the drawing's stamp as well as the stored block.
  EXPECT_EQ(Stamp(3), "Сталь 09Г2С");
}

}  // namespace
}  // namespace rizizi
