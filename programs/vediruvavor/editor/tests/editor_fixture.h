/*
 * Gives editor tests a main form in a scratch folder and plays JSON steps on it. SetUp points
 * process-wide state (program folder, materials, driver) at the test, and TearDown puts it back.
 * The main form is built by the first Main() call, so files and screen settings it reads at
 * creation must be prepared before that.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "vediruvavor_editor/main/main_form.h"
#include "vediruvavor_editor/data/materials.h"
#include "vediruvavor_editor/data/program_folder.h"
#include "scratch_folder.h"
#include "vediruvavor_editor/tables/table_form.h"
#include "ui/application.h"
#include "ui/driver.h"

namespace vedit::testing {

// The main form in a scratch program folder, driven by steps as a person would, with the trace kept.
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(dir.Path());
    // One material, number 1, with the thicknesses 0.5 and 1.0.
    Materials().LoadText("//:-----\n1\nСталь\n\n\n\n0.5\n1.0\n");
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(true);
    ui::TheDriver().SetFileFolder(dir.Path());
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    if (main != nullptr) {
      // Detached first, so that deleting a changed form cannot raise a save question that no step
      // answers.
      main->OnCloseQuery = nullptr;
      delete main;
    }
    ui::Application().ProcessMessages();
    // The sink captures this fixture and must not outlive it.
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().SetFileFolder("");
    ui::TheDriver().Reset();
    SetProgramFolder(".");
    Materials() = CMatr();
  }
  TFrmMainBD& Main() {
    if (main == nullptr) {
      main = new TFrmMainBD(nullptr);
      main->Show();
    }
    return *main;
  }
  // Applies the steps to the form they name (or the main form), as the program's loop does.
  void Run(const nlohmann::json& steps) {
    ui::TheDriver().Load(steps);
    while (ui::TheDriver().Pending() > 0 && !ui::TheDriver().Failed()) {
      ui::TForm* target = &Main();
      // Only looks at the step to choose its target; a step without "form", or with an unknown
      // name, goes to the main form.
      const nlohmann::json* next = ui::TheDriver().NextStep();
      if (next->contains("form"))
        for (int i = 0; i < ui::Screen().FormCount(); ++i)
          if (ui::Screen().Forms(i)->Name() == (*next)["form"].get<std::string>()) target = ui::Screen().Forms(i);
      // A table form stores its record and hides when another becomes active, so activation
      // happens only on a real change.
      if (target != ui::Screen().ActiveForm()) target->Activate();
      if (!ui::TheDriver().ApplyNextStep(*target)) break;
      ui::Application().ProcessMessages();
    }
    // A refused step leaves the loop early and is reported here.
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    EXPECT_EQ(ui::TheDriver().Pending(), 0u) << ui::TheDriver().PendingSteps().dump();
  }
  bool Traced(const std::string& fragment) const {
    for (const std::string& line : trace)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }
  ScratchFolder dir;
  TFrmMainBD* main = nullptr;
  std::vector<std::string> trace;
};

}  // namespace vedit::testing
