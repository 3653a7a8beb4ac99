#pragma once

#include <string>
#include <vector>

#include "vediruvavor/base/records.h"
#include "vediruvavor/elements/cut_code.h"
#include "vediruvavor/elements/elem_records.h"

// The dialogs the model opens, as a registry of hooks that the frame fills: the model includes no
// dialog. A hook left empty answers as Cancel does.

namespace vent {

struct DialogHooks {
  // The fittings' dialogs over an element's block, copied back only after OK. A straight duct's
  // `resultMode` comes back 3 when the user asked to measure the length in the drawing; a rectangular
  // bend tells whether the chosen smaller side exists in the other execution.
  bool (*conCir)(int mode, CElemData& data, int& resultMode) = nullptr;
  bool (*conRect)(int mode, CElemData& data, int& resultMode) = nullptr;
  bool (*shiftCir)(int mode, CElemData& data) = nullptr;
  bool (*shiftRect)(int mode, CElemData& data) = nullptr;
  bool (*insertCir)(int mode, CElemData& data) = nullptr;
  bool (*insertRect)(int mode, CElemData& data) = nullptr;
  bool (*cirCir)(int mode, CElemData& data) = nullptr;
  bool (*cirRect)(int mode, CElemData& data) = nullptr;
  bool (*rectRect)(int mode, CElemData& data) = nullptr;
  bool (*turnCir)(int mode, CElemData& data) = nullptr;
  bool (*turnRect)(int mode, CElemData& data, bool& otherExecution) = nullptr;
  bool (*turnSRect)(int mode, CElemData& data, bool& otherExecution) = nullptr;
  bool (*threeCir)(int mode, CElemData& data) = nullptr;
  bool (*threeRect)(int mode, CElemData& data) = nullptr;
  bool (*cutIn)(int type, int mode, CElemData& data, std::vector<fit::Cs3dL>& lengths) = nullptr;
  // The system commands' forms (102-104): the project block; the database and level of a new or
  // continued system (1 on OK; -111 when there is no system to continue); the picture menu's type.
  bool (*projectSettings)(ProjectSettings& block) = nullptr;
  int (*newSystem)(std::string& database, double& level) = nullptr;
  int (*continueSystem)(std::string& database, double& level, int& result) = nullptr;
  int (*elementMenu)(int& type) = nullptr;
};

DialogHooks& Dialogs();

// The elements' calls, each through its hook (the forms' own dialogs of these names are `fit::`'s).
namespace hooks {

bool ShowConCirDlg(int mode, CElemData& data, int& resultMode);
bool ShowConRectDlg(int mode, CElemData& data, int& resultMode);
bool ShowShiftCirDlg(int mode, CElemData& data);
bool ShowShiftRectDlg(int mode, CElemData& data);
bool ShowInsertCirDlg(int mode, CElemData& data);
bool ShowInsertRectDlg(int mode, CElemData& data);
bool ShowCirCirDlg(int mode, CElemData& data);
bool ShowCirRectDlg(int mode, CElemData& data);
bool ShowRectRectDlg(int mode, CElemData& data);
bool ShowTurnCirDlg(int mode, CElemData& data);
bool ShowTurnRectDlg(int mode, CElemData& data, bool& otherExecution);
bool ShowTurnSRectDlg(int mode, CElemData& data, bool& otherExecution);
bool ShowThreeCirDlg(int mode, CElemData& data);
bool ShowThreeRectDlg(int mode, CElemData& data);
bool ShowCutInDlg(int type, int mode, CElemData& data, std::vector<fit::Cs3dL>& lengths);

}  // namespace hooks
}  // namespace vent
