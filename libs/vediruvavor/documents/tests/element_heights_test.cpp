/*
 * Checks the command that shifts the height of a view's elements by an increment typed into a
 * form. The fixture puts two ducts at 3000 in a view whose own level is 3000, so a test can tell
 * whether elements, level or both moved. Enter queues the form's answers, ChangeElementHeights
 * consumes them, and Heights and ViewLevel read the result back from the drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "vediruvavor/documents/document_helpers.h"
#include "documents_fixture.h"
#include "hostapi/selection.h"
#include "vediruvavor/base/resource_ids.h"

namespace {

class ElementHeightsTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    view_ = SystemView(1, 0, 1, 3000);
    // Kept so that one test can select just this duct; the reference serves only until a run
    // rebuilds the element.
    first_ = Duct(500, 300, 1000, 0, 0, 3000);
    Duct(500, 300, 1000, 0, 1000, 3000);
  }
  // The heights of the view's elements, in the host's order.
  std::vector<double> Heights() const {
    std::vector<double> out;
    const auto it = dt::CreateIterator(dt::MACRO_OBJ, dt::ViewByNumber(view_));
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
      vent::CElemData d = vent::EmptyElemData();
      vent::ElementParamsOfObject(vent::VentObjectType(o), o, d, 1);
      out.push_back(d.z);
    }
    dt::DeleteIterator(it);
    // Sorting frees the comparisons from iteration order, which may change when elements are
    // rebuilt.
    std::sort(out.begin(), out.end());
    return out;
  }
  double ViewLevel() const {
    vent::ViewRecord r{};
    int state = 0;
    // Read from the stored record each time, so the tests see what the command wrote.
    vent::ReadViewRecord(view_, state, r, vent::Frame::Instance().Dic());
    return r.firstValue;
  }
  // Queues the increment, the OK click and the closing message, whose text must contain the given
  // words.
  void Enter(const std::string& text, const char* message) {
    Steps((R"([{"form": "TFormInput"}, {"type": "pEdit", "text": ")" + text +
           R"("}, {"click": "pButtonOk"}, {"message": true, "button": "OK", "text": ")" + message + R"("}])")
              .c_str());
  }
  int view_ = 0;
  dt::reference first_ = 0;
};

TEST_F(ElementHeightsTest, MetresAndMillimetresRaiseTheWholeViewWithItsLevel) {
  // The cases build on each other in one drawing: 3000 plus 1.5 m is 4500, plus 1500 mm is 6000,
  // minus 0.2 m is 5800. Reordering them changes the expected values.
  const struct {
    const char* text;
    double z, level;
  } cases[] = {{"1.5", 4500, 4500}, {"1500", 6000, 6000}, {"-0.2", 5800, 5800}};
  for (const auto& c : cases) {
    Enter(c.text, "Высотная отметка элементов изменена");
    EXPECT_EQ(doc_->ChangeElementHeights(), 1) << c.text;
    EXPECT_EQ(Failure(), "");
    EXPECT_EQ(Heights(), (std::vector<double>{c.z, c.z})) << c.text;
    EXPECT_DOUBLE_EQ(ViewLevel(), c.level);
  }
}

TEST_F(ElementHeightsTest, ATinyIncrementChangesNothing) {
  // Taken as metres this is 0.05 mm; the command reports no change and returns 0.
  Enter("0.00005", "Высотная отметка элементов не изменена");
  EXPECT_EQ(doc_->ChangeElementHeights(), 0);
  EXPECT_EQ(Failure(), "");
  EXPECT_EQ(Heights(), (std::vector<double>{3000, 3000}));
}

TEST_F(ElementHeightsTest, OnlyTheSelectedElementsWhenTheUserSaysSo) {
  dt::SelectObject(first_, true);
  // The question about the selection comes before the form, so its answer is queued first. Enter
  // then adds its steps behind this one.
  Steps(R"([{"message": true, "button": "Yes", "text": "только у выделенных"}])");
  Enter("1", "изменена");
  EXPECT_EQ(doc_->ChangeElementHeights(), 1);
  EXPECT_EQ(Heights(), (std::vector<double>{3000, 4000}));
  EXPECT_DOUBLE_EQ(ViewLevel(), 3000);  // the view keeps its level
  dt::ClearSelection();
  dt::SelectObject(vent::docs::MacrosOfView(view_).front(), true);
  Steps(R"([{"message": true, "button": "No", "text": "только у выделенных"}])");
  Enter("1", "изменена");
  EXPECT_EQ(doc_->ChangeElementHeights(), 1);
  // With No the selection is ignored: both ducts rise by 1 m, from 3000 and 4000, and the view's
  // level follows.
  EXPECT_EQ(Heights(), (std::vector<double>{4000, 5000}));
  EXPECT_DOUBLE_EQ(ViewLevel(), 4000);
  dt::SelectObject(vent::docs::MacrosOfView(view_).front(), true);  // the rebuilt elements are new objects
  Steps(R"([{"message": true, "button": "Cancel", "text": "только у выделенных"}])");
  EXPECT_EQ(doc_->ChangeElementHeights(), 0);
  EXPECT_EQ(Failure(), "");
}

TEST_F(ElementHeightsTest, ASectionViewOrAViewWithoutSystemIsRefused) {
  vent::ViewRecord r{};
  int state = 0;
  vent::ReadViewRecord(view_, state, r, vent::Frame::Instance().Dic());
  // The rest of the record stays as read, so the section flag alone causes the refusal.
  r.sectionFlag = 1;
  vent::WriteViewRecord(view_, vent::kWithSystem, r, vent::Frame::Instance().Dic());
  EXPECT_EQ(doc_->ChangeElementHeights(), 0);
  EXPECT_TRUE(Traced("Изменение высотной отметки выполняется на виде в плане"));
  vent::Host().CreateView(2);
  vent::Host().SetCurrentView(2);
  EXPECT_EQ(doc_->ChangeElementHeights(), 0);
  EXPECT_TRUE(Traced("Система вентиляции не определена!"));
}

TEST_F(ElementHeightsTest, MarksOnASchemeAreRefusedOnAModel) {
  EXPECT_FALSE(doc_->MarkScheme(vent::cmd::kMarkLevels));
  EXPECT_EQ(doc_->processState, 0);
  EXPECT_TRUE(doc_->ChangeLevels(vent::cmd::kChangeLevels + 1000));  // another number does nothing
}

}  // namespace
