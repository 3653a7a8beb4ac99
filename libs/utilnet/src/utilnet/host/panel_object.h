#pragma once

#include <array>
#include <cstdint>

#include "hostapi/application7.h"
#include "hostapi/records.h"
#include "libkit/com_ptr.h"

// The owner of a property panel (items, the annotation panel): the panel's events become calls of
// its virtual operations, and helpers build the panel's pages and controls.

namespace utilnet {

class PropertyManagerEvent;

class PropertyManagerObject {
 public:
  PropertyManagerObject();
  PropertyManagerObject(const PropertyManagerObject&) = delete;
  PropertyManagerObject& operator=(const PropertyManagerObject&) = delete;
  virtual ~PropertyManagerObject();

  virtual void Init();
  // Lets every held panel, page and control go (the panel sinks stay: DropPanelSinks).
  virtual void ReleaseControls();
  // A button was pressed / a control's value changed; true asks for RefreshPhantom.
  virtual bool OnControlClick(int controlId) = 0;
  virtual bool OnControlChange(int controlId, const dt::app7::Variant& value) = 0;
  virtual void ShowHelp() {}
  virtual bool CreatePanel() = 0;
  virtual void RefreshPhantom() = 0;
  virtual void FillPanel() = 0;
  virtual dt::reference UpdatePreview() { return 0; }
  // The panel's event 5; a segment marks its kept point field (nothing in the base).
  virtual void OnPanelStop() {}

  // The panel's common making: the host's process with caption, layout 3, the 16-bit option
  // (1 unless an owner says otherwise) and its page collection, the sink, then `pages` (caption id,
  // flag A, flag B; caption 0 ends the list) and FillPanel. A COM error is shown and answers false, as
  // does a missing application.
  struct PageSpec {
    int captionId = 0;
    bool flagA = true, flagB = true;
  };
  static constexpr std::int16_t kPanelOptionDefault = 1;
  bool MakePanel(int captionId, const std::array<PageSpec, 2>& pages, std::int16_t option = kPanelOptionDefault);

  bool AddPage(int captionId, bool flagA, bool flagB);
  libkit::ComPtr<dt::app7::ISeparatorControl> AddControlKind1(int n);
  libkit::ComPtr<dt::app7::IEditControl> AddControlKind3();
  libkit::ComPtr<dt::app7::IEditControl> AddControlKind3Set(int a, int b, int c, int d);
  libkit::ComPtr<dt::app7::IEditControl> AddControlKind4();
  libkit::ComPtr<dt::app7::IEditControl> AddControlKind4Set(int a, int b);
  libkit::ComPtr<dt::app7::IListControl> AddControlKind5To7(int kind);
  libkit::ComPtr<dt::app7::ICheckControl> AddControlKind8(bool flag);
  libkit::ComPtr<dt::app7::IButtonControl> AddButtonGroup(int n);
  static void SetupControl(dt::app7::IControl* control, int id, int promptId, int shortTextId, bool flagA,
                           int numberC, bool flagB);
  static void AddGroupButton(dt::app7::IButtonControl* group, int id, int promptId, int shortTextId, bool stateA,
                             bool stateB);
  // Disconnects the sinks of the main, second and third panels.
  void DropPanelSinks();

  bool IsEditing = false;
  bool okPressed = false;
  bool cancelPressed = false;
  bool mayFinish = true;

  libkit::ComPtr<dt::app7::IProcess> panel;
  libkit::ComPtr<dt::app7::IProcess> secondPanel;
  libkit::ComPtr<dt::app7::IPanel> pages;
  libkit::ComPtr<dt::com::IUnknown> fourth;
  libkit::ComPtr<dt::app7::IControls> controls;
  libkit::ComPtr<dt::app7::IProcess> thirdPanel;
  libkit::ComPtr<dt::com::IUnknown> seventh;
  libkit::ComPtr<dt::com::IUnknown> eighth;

 private:
  template <typename T>
  libkit::ComPtr<T> AddControl(std::int32_t kind);
};

// Creates the sink of a panel's events for an owner and advises it on the panel; false (no sink) when
// the panel has no point for the events or refuses the advice.
bool AdvisePanelSink(dt::app7::IProcess* panel, PropertyManagerObject* owner);
// Disconnects and lets go every sink advised on the panel (all sinks when null); the number dropped.
int DisconnectSinksOf(dt::app7::IProcess* panel);
int DisconnectPanelSinks();

// A control's value as a number: a real, an integer or a text's leading number; 0 for anything else.
double ControlReal(const dt::app7::Variant& value);

}  // namespace utilnet
