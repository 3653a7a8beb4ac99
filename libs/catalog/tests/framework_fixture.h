#pragma once

#include <memory>

#include "catalog_test_support.h"
#include "catalog/framework/catalog_app.h"
#include "catalog/framework/lib_context.h"
#include "catalog/tables/catalog_tables.h"

namespace catalog::testing {

// The framework in this program, as a plug-in carries it: the application object with a table, its
// context initialised; Attach binds the framework host afresh for each test.
class FrameworkTest : public CatalogTest {
 protected:
  void SetUp() override {
    CatalogTest::SetUp();
    app_ = std::make_unique<CCatalogApp>(RebcatTable());
    app_->InitInstance();
  }
  void TearDown() override {
    ReleaseHostBindings();
    app_.reset();
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    CatalogTest::TearDown();
  }
  bool Attach() { return app_->Context().Attach("rebcat.dtw", true); }

  std::unique_ptr<CCatalogApp> app_;
};

}  // namespace catalog::testing
