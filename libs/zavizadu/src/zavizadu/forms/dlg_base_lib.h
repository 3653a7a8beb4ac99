#pragma once

#include <array>

#include "appbase/binding/host_binding.h"
#include "zavizadu/catalogue/spec_items.h"
#include "zavizadu/forms/frame_pages.h"
#include "appbase/forms/dlg_base.h"

namespace zavizadu {

// How an OK of the frame ended (the dialog itself shows it by staying open or closing).
enum class PlaceOutcome {
  kStopped,        // a page or a host record was missing: nothing done, the dialog restored
  kEditUnchanged,  // an edit without a change: the dialog ended with IDOK, nothing inserted
  kCancelled,      // the point was not given: nothing inserted, the dialog restored
  kInserted,       // inserted; the dialog stays for the next element
  kEditDone,       // the edited element was rebuilt: the dialog ended with IDOK
};

// The frame of the element command dialogs (mesh, cage, formwork drawing, opening): pages around a
// live preview, run as a modeless library window; OK inserts the element and leaves the dialog open
// for the next one, except after an edit.
class CDlgBaseLib : public appbase::CDlgBase2 {
 public:
  static constexpr int kCommandOk = 9002;
  static constexpr int kSmallIcon = 8028;

  explicit CDlgBaseLib(const ui::mfc::DialogTemplate& layout);
  ~CDlgBaseLib() override;

  virtual void StoreParams(dt::reference /*object*/) {}
  virtual void LoadEditedParams() {}
  // The specification objects of the bars (nothing with nUseDO on, without specification wanted, in a
  // front or side view, or when made already).
  virtual void CreateSpecification(const appbase::DocumentDriver& document, dt::reference object, bool takeMacro);
  virtual void CollectSpecItems() {}
  virtual bool NeedsRebuild();
  // The text of the id, "%s (%i)" with a non-zero number, in the library's warning box; ends the dialog
  // as cancelled when asked.
  virtual void ShowError(int stringId, int number, bool endDialog);
  virtual void EnableChildren(bool /*enable*/, int /*mode*/) {}
  virtual void UseOwnTips() { EnableOwnTips(true); }

  // Makes the page a child of this dialog at (x, y) (its client pixels): its OK and Cancel come here
  // first, and it closes with the dialog.
  void AddChildPage(appbase::CDlgBase& page, int x, int y, bool visible);

  void AddSpecItem(const CArmItem* item, bool clearFirst) { specItems_.Add(item, clearFirst); }
  const CSpecItemList& SpecItems() const { return specItems_; }
  // The OK procedure; a negative mode takes the insertion-mode page's choice.
  PlaceOutcome PlaceObject(int insertionMode);

  bool contourTaken = false;
  dt::reference editedObject = 0;
  bool editMode = false;
  std::array<dt::reference, 3> tempObjects{};

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;

 private:
  void Restore();
  CSpecItemList specItems_;
  bool endedByError_ = false;
};

// The module's current command dialog; null when none is open.
CDlgBaseLib*& CurrentCommandDialog();

// Runs a command dialog as a modeless library window; the host's task access is given back before the
// dialog goes.
template <class Dialog>
bool RunCommandDialog() {
  Dialog dialog;
  const bool result = dialog.CreateModeless();
  if (const appbase::HostDriver& host = appbase::GetDraftonObject()) host->EnableTaskAccess(1);
  return result;
}

}  // namespace zavizadu
