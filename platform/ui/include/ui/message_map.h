#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/component.h"
#include "ui/control.h"
#include "ui/export.h"

// Message-map dispatch for dialogs that address their controls by numeric id (the MFC and OWL
// styles): a table from (control id, notification) to a member handler of the dialog, laid over the
// core controls' events. The dialog keeps no handler per control; Connect hooks the events of the
// controls the table names, and each event looks its entry up.
//
//   static const ui::TMessageMap<TDoorDlg> kMap = {
//       {kIdQuarter, ui::TNotify::Clicked, &TDoorDlg::OnQuarterClicked},
//       {kIdWidth, ui::TNotify::KillFocus, &TDoorDlg::OnWidthLeft},
//   };
//   kMap.Connect(*this);                // after the controls exist
//
// A derived dialog's map names its base's map: its own entries are searched first, then the base's,
// and the first entry that matches runs (as a message map chain and a response table's Find do).

namespace ui {

// What a control tells its dialog. Each maps onto one core event of the control kinds that have it.
enum class TNotify {
  Clicked,        // button, check box, radio button: OnClick (BN_CLICKED)
  DoubleClicked,  // any control: OnDblClick (BN_DOUBLECLICKED, LBN_DBLCLK)
  Change,         // edit: OnChange, typed or set by code (EN_CHANGE); combo box: typed (CBN_EDITCHANGE)
  SelChange,      // combo box: a person's choice, OnSelect (CBN_SELCHANGE); list box: OnClick (LBN_SELCHANGE)
  SetFocus,       // windowed control: OnEnter (EN_SETFOCUS, CBN_SETFOCUS, ...)
  KillFocus,      // windowed control: OnExit (EN_KILLFOCUS, CBN_KILLFOCUS, ...)
};

UI_API const char* NotifyName(TNotify code);

// Hooks the events of `dialog`'s control with that id that carry `codes` so that each calls
// `dispatch(id, code)` after the handler the control had. EComponentError when the dialog has no such
// control, or when the control's kind sends no such notification.
UI_API void HookNotifications(TWinControl& dialog, int id, const std::vector<TNotify>& codes,
                              const std::function<void(int id, TNotify code)>& dispatch);

// A check box's or radio button's state set by code, as an id-addressed dialog sets it
// (CheckDlgButton, CheckRadioButton): no click notification follows. The core controls click on a
// state set by code (the VCL's way), so the dialog's handler would otherwise run.
UI_API void SetCheckQuietly(TControl& button, bool checked);

template <class D>
class TMessageMap {
 public:
  using THandler = void (D::*)();
  struct TEntry {
    int id;
    TNotify code;
    THandler handler;
  };

  TMessageMap(std::initializer_list<TEntry> entries) : entries_(entries) {}
  template <class B>
  TMessageMap(std::initializer_list<TEntry> entries, const TMessageMap<B>& base) : entries_(entries) {
    static_assert(std::is_base_of_v<B, D>);
    for (const auto& e : base.Entries()) entries_.push_back({e.id, e.code, static_cast<THandler>(e.handler)});
  }

  const std::vector<TEntry>& Entries() const { return entries_; }

  // The first entry for (id, code); nullptr when none.
  const TEntry* Find(int id, TNotify code) const {
    for (const auto& e : entries_)
      if (e.id == id && e.code == code) return &e;
    return nullptr;
  }

  // Runs the handler of (id, code) on the dialog; false when the map has none.
  bool Dispatch(D& dialog, int id, TNotify code) const {
    const TEntry* e = Find(id, code);
    if (e == nullptr) return false;
    (dialog.*(e->handler))();
    return true;
  }

  // Hooks every control the map names. The map outlives the dialog (a static table, as message maps
  // are); call once, after the dialog has created its controls.
  void Connect(D& dialog) const {
    std::vector<int> ids;
    for (const auto& e : entries_)
      if (std::find(ids.begin(), ids.end(), e.id) == ids.end()) ids.push_back(e.id);
    for (int id : ids) {
      std::vector<TNotify> codes;
      for (const auto& e : entries_)
        if (e.id == id && std::find(codes.begin(), codes.end(), e.code) == codes.end()) codes.push_back(e.code);
      HookNotifications(dialog, id, codes, [this, &dialog](int from, TNotify code) { Dispatch(dialog, from, code); });
    }
  }

 private:
  std::vector<TEntry> entries_;
};

}  // namespace ui
