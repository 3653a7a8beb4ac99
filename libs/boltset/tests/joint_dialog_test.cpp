/*
 * Exercises the joint dialog by two routes: scripted runs, where JSON steps are queued in
 * ui::TheDriver() before RunJointDialog starts, and direct ones, where a TfrmAssem is built on a
 * joint and its controls are called one by one. The queue has to be filled first, because the
 * dialog is answered from it while it runs. Pending() at zero then shows that the script was used
 * up. Results are read from the joint handed to the form or from the set files on disk.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "boltset/core/resource_ids.h"
#include "boltset/joint/joint.h"
#include "boltset/forms/joint_dialog.h"
#include "test_support.h"

namespace boltset::testing {
namespace {

class JointDialogTest : public ThingTest {
 protected:
  // Leaves the joint empty with size 24, so a test that wants elements or a base has to add them
  // itself.
  void SetUp() override {
    ThingTest::SetUp();
    joint_.Create(0);
    joint_.Common().jointDiameter = 24;
  }
  static void Run(const char* steps) { ui::TheDriver().Load(nlohmann::json::parse(steps)); }
  // Whether the form's "Добавить сверху" and "Добавить снизу" can be pressed (they go together).
  static bool CanAdd(TfrmAssem& form) {
    // Checks on each call that the two buttons agree, which is why returning one of them is
    // enough.
    EXPECT_EQ(form.ToolBar1->Buttons(TfrmAssem::kAddAbove).enabled, form.ToolBar1->Buttons(TfrmAssem::kAddBelow).enabled);
    return form.ToolBar1->Buttons(TfrmAssem::kAddAbove).enabled;
  }
  static void Node(TfrmAssem& form, const char* text) {
    ui::TTreeNode* node = form.trvAllItem->FindByText(text);
    // A failed ASSERT leaves just this helper, not the calling test, so after a missing node the
    // test goes on with the earlier selection.
    ASSERT_NE(node, nullptr) << text;
    form.trvAllItem->ClickNode(node);
  }
  TAssmFix joint_;
};

TEST_F(JointDialogTest, OkWithAnEmptyJointIsCancel) {
  Run(R"([{"form": "Крепежный элемент"}, {"click": "btbOk"}])");
  EXPECT_FALSE(RunJointDialog(joint_));
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  Run(R"([{"node": "trvAllItem", "text": "Болт"}, {"click": "ToolBar1", "button": 2}, {"click": "btbOk"}])");
  EXPECT_TRUE(RunJointDialog(joint_));
  EXPECT_EQ(joint_.GetCount(), 1);
}

// One form lives through the whole test, and each stage starts from the selection and the joint
// left by the stage before it.
TEST_F(JointDialogTest, AddButtonsFollowTheNodeAndTheBase) {
  TfrmAssem form(nullptr, joint_);
  EXPECT_FALSE(CanAdd(form)) << "no node selected";
  // Without a base only the base elements can be added.
  for (const char* text : {"Гайки ОСТ 26-2038-96", "Отверстие", "Шпильки", "Базовые элементы"}) {
    Node(form, text);
    EXPECT_FALSE(CanAdd(form)) << text;
  }
  for (const char* text : {"Болт", "Шпильки ОСТ 26-2039-96", "Шпильки ОСТ 26-2040-96"}) {
    Node(form, text);
    EXPECT_TRUE(CanAdd(form)) << text;
  }
  // The loop ended on the 2040 stud, so that is the node this click adds as the base.
  form.ToolBar1->OnButtonClick(nullptr, TfrmAssem::kAddAbove);
  ASSERT_EQ(joint_.GetCount(), 1);
  EXPECT_EQ(joint_.GetThing(0)->Common().command, cmd::kStud2040);
  EXPECT_TRUE(form.ToolBar1->Buttons(TfrmAssem::kSaveSet).enabled);
  EXPECT_TRUE(form.ToolBar1->Buttons(TfrmAssem::kRemoveAll).enabled);
  EXPECT_FALSE(form.ToolBar1->Buttons(TfrmAssem::kFlip).enabled) << "no row selected";
  // With a base every node with an id can be added; folders still cannot.
  for (const char* text : {"Гайки ОСТ 26-2038-96", "Шайбы ОСТ 26-2042-96", "Отверстие", "Болт"}) {
    Node(form, text);
    EXPECT_TRUE(CanAdd(form)) << text;
  }
  Node(form, "Гайки");
  EXPECT_FALSE(CanAdd(form));
  // Another base element replaces the base.
  Node(form, "Шпильки ОСТ 26-2039-96");
  form.ToolBar1->OnButtonClick(nullptr, TfrmAssem::kAddBelow);
  ASSERT_EQ(joint_.GetCount(), 1);
  EXPECT_EQ(joint_.GetThing(0)->Common().command, cmd::kStud2039);
  EXPECT_EQ(joint_.BaseIndex(), 0);
  ASSERT_TRUE(form.lsvListItem->ClickRow(0));
  EXPECT_TRUE(form.ToolBar1->Buttons(TfrmAssem::kFlip).enabled);
  // On the page of the sets the add buttons wait for a set.
  form.pgcChoiceItem->SetActivePage(form.TabSheet1);
  form.CheckControl();
  EXPECT_FALSE(CanAdd(form));
}

TEST_F(JointDialogTest, DeletingASetAsksFirstAndTheListFollows) {
  joint_.BuildFromList(1, {cmd::kNut2038, cmd::kBolt});
  ASSERT_TRUE(TAssmFix::SaveSet(joint_.PackJointBlock(), "first"));
  ASSERT_TRUE(TAssmFix::SaveSet(joint_.PackJointBlock(), "second"));
  const auto file = [](const char* name) { return std::filesystem::path(TAssmFix::SetFolder()) / name; };
  TAssmFix working;
  working.Create(0);
  // No to the first question keeps the set and its row, which is why Delete can be sent again
  // without a new selection.
  Run(R"([{"choose": "pgcChoiceItem", "item": "Наборы элементов"},
          {"select": "lsvSetItems", "item": "first"},
          {"key": "Delete", "to": "lsvSetItems"},
          {"click": "No"},
          {"key": "Delete", "to": "lsvSetItems"},
          {"click": "Yes"},
          {"select": "lsvSetItems", "item": "second"},
          {"popup": "lsvSetItems", "item": "Удалить"},
          {"click": "Yes"},
          {"click": "btbcancel"}])");
  RunJointDialog(working);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_FALSE(std::filesystem::exists(file("first.set")));
  EXPECT_FALSE(std::filesystem::exists(file("second.set")));
  EXPECT_TRUE(TAssmFix::GetSetNames().empty());
}

TEST_F(JointDialogTest, ASetThatVanishedIsReportedAndItsRowGoes) {
  joint_.BuildFromList(1, {cmd::kNut2038, cmd::kBolt});
  ASSERT_TRUE(TAssmFix::SaveSet(joint_.PackJointBlock(), "gone"));
  TAssmFix working;
  working.Create(0);
  TfrmAssem form(nullptr, working);
  ASSERT_EQ(form.lsvSetItems->Items().size(), 1u);
  // Removed after the form has filled its list, so the row is out of date when it is clicked.
  std::filesystem::remove(std::filesystem::path(TAssmFix::SetFolder()) / "gone.set");
  ASSERT_TRUE(form.lsvSetItems->ClickRow(0));
  // Queued before Click(), which runs the handler at once: Yes answers the question and OK closes
  // the message about the file.
  Run(R"([{"click": "Yes"}, {"click": "OK"}])");
  ui::TMenuItem* remove = form.RxPopupMenu1->Items().Find("Удалить");
  ASSERT_NE(remove, nullptr);
  remove->Click();
  EXPECT_TRUE(Traced("Файл не существует"));
  EXPECT_TRUE(form.lsvSetItems->Items().empty());
}

TEST_F(JointDialogTest, ThePopupSavesTheJointAsASet) {
  Run(R"([{"node": "trvAllItem", "text": "Болт"}, {"click": "ToolBar1", "button": 2},
          {"node": "trvAllItem", "text": "Гайки ОСТ 26-2038-96"}, {"click": "ToolBar1", "button": 2},
          {"choose": "pgcChoiceItem", "item": "Наборы элементов"},
          {"popup": "lsvSetItems", "item": "Сохранить"},
          {"request": "input", "value": "a.b"},
          {"select": "lsvSetItems", "item": "a.b"},
          {"click": "btbcancel"}])");
  RunJointDialog(joint_);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  // The dot belongs to the name: cutting at the first dot instead of at the extension would list
  // "a".
  EXPECT_EQ(TAssmFix::GetSetNames(), std::vector<std::string>{"a.b"});
  const auto block = TAssmFix::LoadSet("a.b");
  ASSERT_TRUE(block.has_value());
  TAssmFix loaded;
  loaded.Create(0);
  ASSERT_TRUE(loaded.UnpackJointBlock(*block));
  EXPECT_EQ(loaded.GetCount(), 2);
  // The nut was added after the bolt and lies above it at index 0, which moves the base to 1.
  EXPECT_EQ(loaded.BaseIndex(), 1);
}

}  // namespace
}  // namespace boltset::testing
