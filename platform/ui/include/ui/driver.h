#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "ui/backend.h"
#include "ui/driver_steps.h"
#include "ui/export.h"

namespace ui {

class TForm;
class TControl;

// A script step that cannot be carried out, or a question the script leaves open in strict mode.
// The message names the step, the form and the control.
class UI_API DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The driver acts on forms as a person would, from a queue of JSON steps, and writes what happens to
// the trace. It is the headless back end: a modal form is handed to it and it applies steps until the
// form closes. One driver serves the process (the host, the command line and every library).
//
// Steps (a JSON array of objects; control names are component names, or "#<id>" for a control id):
//
//   {"form": "TCutCylDlg"}                 the form expected now (class name, Name or caption); may
//                                          stand alone or go with any form action below
//   {"type": "pEdit_D", "text": "500"}     the focus moves into the edit, its text is selected, the
//                                          characters are typed as keystrokes, then Tab leaves it
//                                          ("leave": false keeps the focus there; "append": true types
//                                          after the text instead of over it)
//   {"click": "pButtonOk"}                 a mouse click (the focus moves to a focusable control first)
//   {"dblclick": "pEdit_g"}                a double click
//                                          ("at": [x, y] on any control step puts the mouse pointer
//                                          there first, in screen pixels)
//   {"focus": "pEdit_D"}                   the focus moves there (as by a click into it)
//   {"check": "CutCheckBox", "value": true}    clicks a check box until it has that state (true, false
//                                          or "grayed"); a radio button takes true only
//   {"choose": "ComboBox1", "item": "text"} or {"choose": "ComboBox1", "index": 2}
//                                          a person's choice in a combo box, list box or radio group,
//                                          or of a page of a page control (by caption or index)
//   {"key": "Enter"}                       a keystroke at the focused control (see input::ParseKey);
//                                          "to": "name" moves the focus there first
//   {"updown": "UpDown1", "button": "up"}  a click on an arrow of an up-down ("up" or "down")
//   {"popup": "pPreviewBox", "item": "N11"}    right click on the control, then the menu item (by name
//                                          or caption)
//   {"menu": "MOpen"}                      a click on an item of the form's menu bar (by name or caption)
//   {"close": true}                        the window's close box
//   {"clipboard": "text"}                  puts text on the clipboard (for "Ctrl+V")
//   {"snapshot": "file.png"}               writes the form as a wireframe PNG (relative paths go to
//                                          the snapshot folder, else the working folder)
//   {"message": "Yes"}  or  {"message": true, "button": "No", "text": "fragment"}
//                                          answers the message box shown now with that button; "text",
//                                          when given, must occur in the box's text
//   {"request": "density", "value": {...}} answers a request (a host dialog, a cursor or placement step,
//                                          a file dialog, an outside server's prompt; ui/requests.h
//                                          lists the kinds and their answers' shapes);
//                                          {"request": "density", "cancel": true} cancels it
//   {"panel": 3215, "value": 500}, {"panel": 3255, "click": true}, {"panel": "ok"}
//                                          a step on the host's property panel, taken by the host
//                                          while a process with a panel runs (TakeStepWith)
//
// Which control kinds take which step is not written here: each kind registers its handlers
// (ui/driver_steps.h), so a new control brings its own steps.
// A control that is on a page not shown is reached as a person would: its page's tab is clicked
// first (traced). A step naming a missing, hidden or disabled control raises DriverError.
// When the queue runs out with a modal form open, the form is cancelled as by its close box; in strict
// mode the run fails instead. An unanswered message box takes its default button (strict: fails); an
// unanswered request takes its default answer (strict: fails).
// Once the run has failed, later forms are cancelled, message boxes and requests take their defaults
// without reading steps, so a library that swallows the exception still ends; Failure() keeps the
// first message.
//
// Trace lines (indented by two blanks for each modal form open; an action comes before what it causes,
// and a line indented further tells where the result differs from what the step asked):
//   form TCutCylDlg "Caption" shown            form TCutCylDlg closed: OK
//   type pEdit_D "50x0"                          pEdit_D holds "500"
//   click pButtonOk                              click lost: the focus stayed in pEdit_D
//   choose pPageControl "Материал" (to reach pEdit_g)
//   message "text" caption "..." [warning] OK/Cancel -> OK (default)
//   request density "prompt" -> {...}          beep
class UI_API Driver : public Backend {
 public:
  Driver();
  ~Driver() override;

  // --- for the command line ---
  // Empties the queue and clears the failure; keeps the trace sink and the mode.
  void Reset();
  // Appends the steps: an array of objects (DriverError otherwise).
  void Load(const nlohmann::json& steps);
  void Push(const nlohmann::json& step);
  void SetStrict(bool strict) { strict_ = strict; }
  bool Strict() const { return strict_; }
  void SetTraceSink(std::function<void(const std::string& line)> sink) { sink_ = std::move(sink); }
  // Called with every form as it is shown, before any step acts on it (a check of its layout); an
  // empty function removes it. Reset keeps it.
  void SetFormWatcher(std::function<void(TForm& form)> watcher) { watcher_ = std::move(watcher); }
  // Where wireframes go: relative snapshot paths, and when `everyForm` is set a PNG of each modal form
  // as it closes ("<n>-<FormClass>.png").
  void SetSnapshotFolder(const std::string& folder, bool everyForm);
  // Where a file dialog's relative answer is taken from (the run's output folder; "" the working
  // folder).
  void SetFileFolder(const std::string& folder) { fileFolder_ = folder; }
  const std::string& FileFolder() const { return fileFolder_; }
  std::size_t Pending() const { return queue_.size(); }
  // Steps were loaded since the last reset: a script drives the run.
  bool Scripted() const { return loaded_ > 0; }
  // The step that comes next; nullptr when none is left.
  const nlohmann::json* NextStep() const { return queue_.empty() ? nullptr : &queue_.front().body; }
  // Takes the next step when it holds that key: a step another layer carries out (the host's property
  // panel, {"panel": ...}). None when the next step does not, or once the run has failed.
  std::optional<nlohmann::json> TakeStepWith(const std::string& key);
  // A key the host reads as held while a process runs ("ctrl", "shift"; "ortho" the orthogonal drawing
  // toggle). A script holds or lets one go with {"hostkey": "ctrl", "down": true}: such steps are taken
  // wherever they come, before the step that follows them is looked at.
  bool HostKeyDown(const std::string& key);
  // A key the person presses while a process runs, {"hostkey": "F6"} (no "down"): taken where it
  // comes, as the other host key steps, and handed to the host's handler.
  void OnHostKeyPress(std::function<void(const std::string&)> handler) { hostKeyPress_ = std::move(handler); }
  // Fails the run with the message (DriverError), as a step that cannot be carried out does.
  [[noreturn]] void FailRun(const std::string& message) { Fail(message); }
  nlohmann::json PendingSteps() const;
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }

  // --- for the session runner and input loops ---
  // Writes a line to the trace (indented for the forms open).
  void Trace(const std::string& line);
  // Applies the next step to a form that is shown without a modal run (a modeless form while the
  // host's input loop waits). False when no step is left or the next one is no form action.
  bool ApplyNextStep(TForm& form);

  // --- Backend ---
  void RunModal(TForm& form) override;
  void FormShown(TForm& form, bool modal) override;
  void FormHidden(TForm& form) override;
  void Beeped() override;
  void Notice(const std::string& what) override;
  int ShowMessage(const MessageRequest& request) override;
  std::optional<std::string> AskText(const TextRequest& request) override;
  std::optional<std::string> AskInput(const InputRequest& request) override;
  std::optional<DensityAnswer> AskDensity(const DensityRequest& request) override;
  std::optional<MaterialAnswer> AskMaterial(const MaterialRequest& request) override;
  std::optional<SheetFormatAnswer> AskSheetFormat(const SheetFormatRequest& request) override;
  PointAnswer AskPoint(const PointRequest& request) override;
  std::optional<FileAnswer> AskFile(const FileRequest& request) override;
  std::optional<std::string> AskStockref(const StockrefRequest& request) override;
  std::optional<std::string> AskDtobject(const DtobjectRequest& request) override;
  std::optional<SpecificationAnswer> AskSpecification(const SpecificationRequest& request) override;
  std::optional<double> AskAttrType(const AttrTypeRequest& request) override;
  std::optional<std::uint32_t> AskColor(const ColorRequest& request) override;

 private:
  friend class StepContext;
  struct Step {
    nlohmann::json body;
    std::size_t number = 0;
  };
  // A request's answer: its "value" (null for a cancel) and the step it came from, for messages.
  struct Answer {
    nlohmann::json value;
    std::string where;
  };
  [[noreturn]] void Fail(const std::string& message);
  std::string Where(std::size_t number, const nlohmann::json& body, const TForm& form) const;
  void ApplyStep(TForm& form, const Step& step);
  void ApplyFormAction(TForm& form, const Step& step);
  // The one action a step holds; empty when none (a step that only names its form).
  std::string StepAction(const TForm& form, const Step& step);
  void ApplyControlAction(const StepContext& step);
  // The steps that belong to the form (driver_form_steps.cpp).
  struct FormStep {
    const char* action;
    void (Driver::*apply)(const StepContext& step);
  };
  static const FormStep* FindFormStep(const std::string& action);
  void KeyStep(const StepContext& step);
  void MenuStep(const StepContext& step);
  void CloseStep(const StepContext& step);
  void ClipboardStep(const StepContext& step);
  void SnapshotStep(const StepContext& step);
  void ApplyToAnyControl(TControl& control, const StepContext& step);
  TControl& Reach(TForm& form, std::size_t number, const nlohmann::json& body, const std::string& name);
  void Snapshot(TForm& form, const std::string& path);
  std::string Indent() const;
  // Takes the next step when it answers a request of this kind; otherwise a cancel, or DriverError in
  // strict mode. Traced either way.
  Answer TakeAnswer(const std::string& kind, const std::string& prompt);
  // Fails the run: the answer's value does not have the shape the request takes.
  [[noreturn]] void BadAnswer(const Answer& answer, const std::string& why);

  void TakeHostKeys();
  std::deque<Step> queue_;
  std::map<std::string, bool> hostKeys_;
  std::function<void(const std::string&)> hostKeyPress_;
  std::size_t loaded_ = 0;
  bool strict_ = false;
  std::function<void(const std::string&)> sink_;
  std::function<void(TForm&)> watcher_;
  std::string failure_;
  std::string fileFolder_;
  std::string snapshotFolder_;
  bool snapshotEveryForm_ = false;
  int snapshotCount_ = 0;
  int depth_ = 0;
};

// The driver of the process.
UI_API Driver& TheDriver();

}  // namespace ui
