/*
 * Runs the specification commands on a model with two systems, one to a view, and looks at which
 * files land in the project folder. Each test queues dialog answers with Steps, calls MakeDocument
 * on the adopted command object, then checks the disk and Failure. The view made current last
 * decides which system a run without the all-systems box works on.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "documents_fixture.h"
#include "vediruvavor/base/resource_ids.h"

namespace {

class DocumentCommandsTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    SystemView(1, 0, 1);
    Duct(500, 300, 2400);
    // Kind 1 with number 2 gives П2, kind 0 with number 1 gives В1. This view stays current, so
    // the single-system runs expect П2.
    SystemView(2, 1, 2);
    Duct(400, 200, 1000);
  }
};

TEST_F(DocumentCommandsTest, EverySystemGetsItsSpecificationAndTheModelStaysActive) {
  Steps(R"([{"form": "TNBuilDlg"}, {"check": "pCheckBoxAllDoc"}, {"click": "pButtonOk"}])");
  EXPECT_TRUE(doc_->MakeDocument(vent::cmd::kSpecification));
  EXPECT_EQ(Failure(), "");
  EXPECT_TRUE(std::filesystem::exists(Project("Спецификация_системы_В1.hsp")));
  EXPECT_TRUE(std::filesystem::exists(Project("Спецификация_системы_П2.hsp")));
  EXPECT_EQ(dt::ActiveDocument(), model_);
}

TEST_F(DocumentCommandsTest, TheCurrentSystemOnlyAndTheSummaryOnce) {
  Steps(R"([{"form": "TNBuilDlg"}, {"click": "pButtonOk"}])");
  EXPECT_TRUE(doc_->MakeDocument(vent::cmd::kSpecification));
  EXPECT_TRUE(std::filesystem::exists(Project("Спецификация_системы_П2.hsp")));
  EXPECT_FALSE(std::filesystem::exists(Project("Спецификация_системы_В1.hsp")));
  // The summary has to be made from the model, whichever document the first run left active.
  dt::SetActiveDocument(model_);
  Steps(R"([{"form": "TNBuilDlg"}, {"click": "pButtonOk"}])");
  EXPECT_TRUE(doc_->MakeDocument(vent::cmd::kSpecification110));
  EXPECT_TRUE(std::filesystem::exists(Project("Сводная_спецификация.hsp")));
  EXPECT_EQ(Failure(), "");
}

TEST_F(DocumentCommandsTest, ACancelledDialogOrAViewWithoutSystemMakesNothing) {
  Steps(R"([{"form": "TNBuilDlg"}, {"click": "pButtonCancel"}])");
  EXPECT_FALSE(doc_->MakeDocument(vent::cmd::kSpecification));
  EXPECT_FALSE(std::filesystem::exists(Project("Спецификация_системы_П2.hsp")));
  // View 3 gets no view record, so no system can be read from it.
  vent::Host().CreateView(3);
  vent::Host().SetCurrentView(3);
  EXPECT_FALSE(doc_->MakeDocument(vent::cmd::kSpecification));
  EXPECT_TRUE(Traced("Система вентиляции не определена!"));
  EXPECT_EQ(Failure(), "");
}

}  // namespace
