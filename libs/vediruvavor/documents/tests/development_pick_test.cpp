/*
 * Plays scripted cursor answers and message boxes against MakeUnwrap on a model with one straight
 * duct. A pick that hits nothing must bring a message and a new request, while a cancelled request
 * must end the command without one.
 */
#include <gtest/gtest.h>

#include "documents_fixture.h"

namespace {

class DevelopmentPickTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    SystemView(1, 0, 1);
    Duct(500, 300, 2400);
  }
};

TEST_F(DevelopmentPickTest, EmptySpaceIsReportedAndAskedAgainThenTheElementIsTaken) {
  // The second pick fits the duct: 1200 is half its length, 250 half its width.
  Steps(R"([{"request": "cursor", "value": {"pick": [5000, 5000]}},
            {"message": true, "button": "OK", "text": "Элемент системы вентиляции не найден!"},
            {"request": "cursor", "value": {"pick": [1200, 250]}},
            {"message": true, "button": "OK", "text": "не предусмотрено"}])");
  doc_->MakeUnwrap();
  EXPECT_EQ(Failure(), "");
  EXPECT_TRUE(Traced("Построение развертки для данного элемента не предусмотрено!"));
}

TEST_F(DevelopmentPickTest, CancellingThePointEndsTheCommandQuietly) {
  Steps(R"([{"request": "cursor", "cancel": true}])");
  doc_->MakeUnwrap();
  EXPECT_EQ(Failure(), "");
  EXPECT_FALSE(Traced("не найден"));
}

}  // namespace
