#pragma once

#include "catalog/model/lib_context.h"
#include "catalog/model/own_module.h"
#include "catalog/tables/catalog_tables.h"
#include "catalog_test_support.h"
#include "platform/paths.h"

namespace catalog::testing {

// The model in this program as a plug-in sets it up: the library context initialised with this
// program's help-file path and Rebcat's title; Attach binds the framework host afresh for each test.
class ContextTest : public CatalogTest {
 protected:
  void SetUp() override {
    CatalogTest::SetUp();
    context_.Init(platform::ChangeFileExt(OwnModulePath(), ".hlp"), RebcatTable().title);
  }
  void TearDown() override {
    ReleaseHostBindings();
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    CatalogTest::TearDown();
  }
  bool Attach() { return context_.Attach("rebcat.dtw", true); }

  CLibContext context_;
};

}  // namespace catalog::testing
