#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "hostapi/automation_params.h"
#include "hostapi/com.h"

// The host's newer application object (dispatch id 103 of the automation root), as far as libraries
// call it: the active sheet's views, each with its name, made current by a call; and the libraries the
// host runs for the sheet, each named by its title, which can be asked to run a command once the
// current one has ended. One interface serves both roles where the host's ids do (the library
// collection answers the view's id, a library entry the named object's). Every method answers a
// result code; the out pointers carry one reference for the caller.

namespace dt::app7 {

inline constexpr com::Iid kIidApplication = "{6A2EFAF7-8254-45A5-9DC8-2213F16AF5D7}";
inline constexpr com::Iid kIidSheetDocument = "{53CDC510-99EA-4736-8542-194F4D8FB32B}";
inline constexpr com::Iid kIidViews = "{901F85DE-FA5A-4314-BD75-066A79AF20A8}";
inline constexpr com::Iid kIidView = "{80F95B5B-DB8A-46B7-8C22-605A0AECD597}";
inline constexpr com::Iid kIidNamedObject = "{9D6E9AE1-7DDF-4354-B8D0-E12023B186FA}";

class IViews;
class IView;
class INamedObject;
class IProcess;

class IApplication : public com::IUnknown {
 public:
  // Slot 15: a new process with its property panel (kIidProcess), not shown until a process of the
  // document runs bound to it (the automation document's 216).
  virtual com::HResult NewProcess(IProcess** out) = 0;
  // Slot 20: the active sheet (E_FAIL when no sheet or fragment is active).
  virtual com::HResult ActiveSheet(com::IUnknown** out) = 0;
  // Slot 21: ends the cursor or placement process now running, as cancelled, before its next step
  // (S_FALSE when none runs).
  virtual com::HResult StopCurrentProcess() = 0;
};

class ISheetDocument : public com::IUnknown {
 public:
  // Slot 11: the sheet's views.
  virtual com::HResult Views(IViews** out) = 0;
  // Slot 12: the libraries the host runs for the document (an object of kIidView's interface).
  virtual com::HResult Libraries(IView** out) = 0;
};

class IViews : public com::IUnknown {
 public:
  virtual com::HResult Count(std::int32_t* count) = 0;  // slot 12
  // Slot 13: the view at a 0-based index (an integer variant); E_FAIL past the end.
  virtual com::HResult Item(const automation::PropertyValue& index, com::IUnknown** out) = 0;
};

class IView : public com::IUnknown {
 public:
  // Slot 13: makes the view the current one when the value is non-zero.
  virtual com::HResult SetCurrent(std::int32_t value) = 0;
  // Slot 14, of the library collection: the library whose title is the text variant (E_FAIL for an
  // empty or non-text name); a view answers E_NOTIMPL.
  virtual com::HResult Library(const automation::PropertyValue& title, INamedObject** out) = 0;
};

class INamedObject : public com::IUnknown {
 public:
  // Slot 15: the name, as a wide text.
  virtual com::HResult Name(std::u16string* name) = 0;
  // Slot 16, of a library entry: runs the library's command (with its argument and flag) after the
  // command now running has ended; the 16-bit result is 1 when queued. A view answers E_NOTIMPL.
  virtual com::HResult RunCommand(std::int32_t command, std::int32_t argument, std::int16_t flag,
                                  std::int16_t* result) = 0;
};

// --- The process and its property panel ---
//
// A process (slot 15 of the application) carries the property panel the host shows beside the drawing
// while a cursor process of the document runs bound to it (the automation document's 216). The panel
// holds pages, a page its controls; each control has a kind (below), an id, texts and a value (a
// variant of the automation's values: none, integer, real, text). What the person does on the panel
// reaches the library as process events through the process's connection point.

inline constexpr com::Iid kIidProcess = "{CB5FDBC8-4DAE-4C4B-87D5-6FD1F2705C38}";
inline constexpr com::Iid kIidProcessEvents = "{5A89C538-E0DD-4C21-B3D1-3BF65EEB8C3E}";
inline constexpr com::Iid kIidPanel = "{5BA6324E-E555-490F-A0E2-68D3C6C88D92}";
inline constexpr com::Iid kIidPage = "{45DE8E5B-BC2B-4584-8BA7-D3014D3A2397}";
inline constexpr com::Iid kIidControls = "{548241BA-FDA8-4633-981E-94552BE38D6B}";
inline constexpr com::Iid kIidControl = "{E35F8FF8-03C6-460C-A2F1-294A3A29A029}";
inline constexpr com::Iid kIidListControl = "{8F53E9D5-07AD-412E-8C2A-509BC633C4FF}";
inline constexpr com::Iid kIidButtonControl = "{3920A0BE-0628-47D5-B0F1-1DFEB77964BC}";
inline constexpr com::Iid kIidSeparatorControl = "{4504EFA0-D059-4FD4-B725-FA264D190869}";
inline constexpr com::Iid kIidEditControl = "{1D238C4C-AAD7-4374-B372-013CF7FCEDB4}";
inline constexpr com::Iid kIidCheckControl = "{9205277D-B480-4AF7-B660-CCDC653F6453}";
inline constexpr com::Iid kIidPreviewControl = "{E1DB38CD-A6D5-44B8-9AD0-0056B87924DD}";
inline constexpr com::Iid kIidConnectionPointContainer = "{B196B284-BAB4-101A-B69C-00AA00341D07}";
inline constexpr com::Iid kIidConnectionPoint = "{B196B286-BAB4-101A-B69C-00AA00341D07}";

using Variant = automation::PropertyValue;

// Control kinds of IControls::Add, each with the interface its controls answer.
inline constexpr std::int32_t kControlSeparator = 1;    // ISeparatorControl
inline constexpr std::int32_t kControlNumberEdit = 3;   // IEditControl: a typed number
inline constexpr std::int32_t kControlTextEdit = 4;     // IEditControl: a text
inline constexpr std::int32_t kControlValueList = 5;    // IListControl
inline constexpr std::int32_t kControlListBox = 6;      // IListControl: a choice among the values
inline constexpr std::int32_t kControlComboBox = 7;     // IListControl: a value typed or chosen
inline constexpr std::int32_t kControlCheckBox = 8;     // ICheckControl: value 1 ticked, 0 not
inline constexpr std::int32_t kControlButtons = 9;      // IButtonControl
inline constexpr std::int32_t kControlPreview = 11;     // IPreviewControl
// The layout helper's names: kind 3 is its real edit, 14 its integer edit; both edits also answer the
// list's interface for their range (slot 30) and the flag the host keeps at slot 35.
inline constexpr std::int32_t kControlRealEdit = kControlNumberEdit;
inline constexpr std::int32_t kControlIntEdit = 14;            // IEditControl: a whole number

// Process events (dispatch ids of kIidProcessEvents) and their arguments.
inline constexpr std::int32_t kEventCommand = 1;   // integer: the panel's command (codes below)
inline constexpr std::int32_t kEventValue = 2;     // the control (IUnknown*) whose value changed
inline constexpr std::int32_t kEventClick = 3;     // the control (IUnknown*) and the id of its button
// Integer code (1 when OK was pressed), a pointer to an integer and one to a 16-bit truth value that
// the host sets to 1 first: left non-zero, the process may finish.
inline constexpr std::int32_t kEventMayFinish = 4;
inline constexpr std::int32_t kEventStop = 5;      // none
inline constexpr std::int32_t kEventIdle = 6;      // none
inline constexpr std::int32_t kEventHelpTopic = 7; // integer: a help topic asked for

inline constexpr std::int32_t kPanelOk = 1;
inline constexpr std::int32_t kPanelCancel = 2;
inline constexpr std::int32_t kPanelHelp = 8;

using EventArgument = std::variant<std::int32_t, com::IUnknown*, std::int32_t*, std::int16_t*>;

// A sink of process events, advised on the process's connection point.
class IProcessEvents : public com::IUnknown {
 public:
  // One event; *result (when given) receives the sink's truth answer.
  virtual com::HResult Invoke(std::int32_t dispid, const std::vector<EventArgument>& arguments, bool* result) = 0;
};

class IConnectionPoint : public com::IUnknown {
 public:
  // Connects a sink (queried for the point's event interface); the cookie names the connection.
  virtual com::HResult Advise(com::IUnknown* sink, std::uint32_t* cookie) = 0;
  virtual com::HResult Unadvise(std::uint32_t cookie) = 0;
};

class IConnectionPointContainer : public com::IUnknown {
 public:
  // The point of an event interface; E_NOINTERFACE (out none) for an interface it has none of.
  virtual com::HResult FindConnectionPoint(com::Iid iid, IConnectionPoint** out) = 0;
};

class IPanel;
class IPage;
class IControls;

class IProcess : public com::IUnknown {
 public:
  virtual com::HResult SetCaption(const std::u16string& caption) = 0;  // slot 11
  virtual com::HResult Panel(IPanel** out) = 0;                        // slot 13
  virtual com::HResult SetLayout(std::int32_t layout) = 0;             // slot 14 (the host records it)
  virtual com::HResult SetPanelVisible(std::int32_t visible) = 0;      // slot 16
  virtual com::HResult SetSetting18(std::int32_t value) = 0;           // slot 18 (the host records it)
};

class IPanel : public com::IUnknown {
 public:
  // Slot 14: a new page at the end.
  virtual com::HResult AddPage(const std::u16string& caption, IPage** out) = 0;
};

class IPage : public com::IUnknown {
 public:
  virtual com::HResult SetVisible(std::int32_t visible) = 0;  // slot 11
  virtual com::HResult SetActive(std::int32_t active) = 0;    // slot 15
  virtual com::HResult Controls(IControls** out) = 0;         // slot 17
};

class IControls : public com::IUnknown {
 public:
  // Slot 14: a new control of a kind at the end of the page, to be queried for its kind's interface;
  // E_INVALIDARG for a kind the host has not.
  virtual com::HResult Add(std::int32_t kind, com::IUnknown** out) = 0;
};

class IControl : public com::IUnknown {
 public:
  virtual com::HResult SetEnabled(std::int32_t enabled) = 0;           // slot 11
  virtual com::HResult SetCaption(const std::u16string& caption) = 0;  // slot 13
  virtual com::HResult SetId(std::int32_t id) = 0;                     // slot 16
  virtual com::HResult Id(std::int32_t* id) = 0;                       // slot 17
  virtual com::HResult SetInput(std::int32_t takesInput) = 0;          // slot 18
  virtual com::HResult SetValue(const Variant& value) = 0;             // slot 20
  virtual com::HResult Value(Variant* value) = 0;                      // slot 21
  virtual com::HResult SetNumber(std::int32_t number) = 0;             // slot 22 (recorded)
  virtual com::HResult SetHint(const std::u16string& hint) = 0;        // slot 24
  virtual com::HResult SetTip(const std::u16string& tip) = 0;          // slot 26
};

// Kind 5: an editable list of values.
class IListControl : public IControl {
 public:
  // Slot 30: the values a person may type lie in this range (a value outside is refused).
  virtual com::HResult SetRange(const Variant& minimum, const Variant& maximum) = 0;
  virtual com::HResult SetObject(std::int32_t object) = 0;  // slot 35 (recorded)
  virtual com::HResult AddValue(const Variant& value) = 0;  // slot 40
  virtual com::HResult ClearValues() = 0;                   // slot 41: the list emptied
};

// Kind 9: a group of buttons, each with an id and a picture of a module's resources.
class IButtonControl : public IControl {
 public:
  virtual com::HResult SetStyle(std::int32_t style) = 0;                                // slot 28
  virtual com::HResult SetItemChecked(std::int32_t id, std::int32_t checked) = 0;       // slot 30
  virtual com::HResult SetItemEnabled(std::int32_t id, std::int32_t enabled) = 0;       // slot 32
  // Slot 34: a button at a position (-1 the end); E_INVALIDARG for an id the group has.
  virtual com::HResult AddItem(std::int32_t id, const Variant& picture, std::int32_t position) = 0;
  virtual com::HResult SetModule(const Variant& module) = 0;                            // slot 35
  virtual com::HResult SetItemText(std::int32_t id, const std::u16string& text) = 0;    // slot 37
};

// Kind 1: a separator line.
class ISeparatorControl : public IControl {
 public:
  virtual com::HResult SetStyle(std::int32_t style) = 0;  // slot 28
};

// Kinds 3 and 4: an edit field; the host records its four settings.
class IEditControl : public IControl {
 public:
  virtual com::HResult SetFirstFlag(std::int32_t flag) = 0;
  virtual com::HResult SetFirstNumber(std::int32_t number) = 0;
  virtual com::HResult SetSecondFlag(std::int32_t flag) = 0;
  virtual com::HResult SetSecondNumber(std::int32_t number) = 0;
};

// Kind 8: a check box; its value is ticked (1) or not (0).
class ICheckControl : public IControl {};

// Kind 11: a picture of a host object (a group) of the document.
class IPreviewControl : public IControl {
 public:
  virtual com::HResult SetShown(std::int32_t object) = 0;  // the object shown, 0 none
  virtual com::HResult Redraw() = 0;                       // counted by the host
};

}  // namespace dt::app7
