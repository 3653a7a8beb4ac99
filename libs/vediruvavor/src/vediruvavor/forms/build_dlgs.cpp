/*
 * Builds the dialog that chooses a system before a document is made and fits it to the command
 * that opened it. The constructor creates every control, reads the current system, lets
 * SetupForCommand show, hide or lock controls, and only then loads the options from the
 * configuration. On OK or a double click StoreOptions writes them back through config_, a
 * reference to the caller's record, so cancelling leaves the saved options alone. ShowBuildDialog
 * runs the whole sequence on the loaded frame.
 */
#include "vediruvavor/forms/build_dlgs.h"

#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/base/frame.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_config.h"

namespace vent {
namespace {

struct CommandSetup {
  std::int16_t command;
  int captionId;  // 0: the caption below
  const char* caption;
  std::uint32_t help;
};

// A command absent from this table keeps the caption set in the constructor and gets no help topic
// here.
constexpr CommandSetup kSetups[] = {
    {107, 560, "", 2028}, {108, 561, "", 2027}, {109, 563, "", 2029},
    {114, 562, "", 2054}, {115, 0, "Аэродинамический расчет воздуховодов", 2050}, {116, 6001, "", 2051},
};
// They close the gap left by the unused unwrap check box: the buttons go from 224 to 206 and the
// form from 253 to 238, so the buttons, 25 high, still fit.
constexpr int kButtonShift = 18, kFormShrink = 15;

}  // namespace

TNBuilDlg0::TNBuilDlg0(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic,
                       ConfigRecord& config, std::int16_t command)
    : TContDlg(owner, databases, base, dic), config_(config) {
  SetName("TNBuilDlg");
  SetCaption("Продолжение построения системы вентиляции");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poMainFormCenter);
  SetClientWidth(384);
  SetClientHeight(253);
  ui::NewControl<ui::TLabel>(this, this, "", "Марка", {8, 12, 40, 13});
  pComboBoxMarka = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxMarka", {56, 8, 100, 21});
  pComboBoxMarka->SetStyle(ui::csDropDownList);
  pComboBoxMarka->SetSorted(true);
  // The database group is not offered here; the list and its helpers still need it.
  MakeBaseGroup(this, {0, 0, 0, 0});
  pGroupBD->SetVisible(false);
  MakeLayerList(this, {8, 52, 368, 110});
  // Locked by default; SetupForCommand unlocks the list for command 108 alone.
  pListLayer->SetEnabled(false);
  // Hidden and placed off the form, so the inherited pointer is set although the user can't reach
  // the button.
  pButtonNewLayer = ui::NewButton(this, this, "pButtonNewLayer", "Создать новый слой", {-200, -200, 120, 25});
  pButtonNewLayer->SetVisible(false);
  pCheckBoxAllDoc = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAllDoc",
                                                  "Документировать все системы вентиляции", {8, 168, 360, 17});
  pCheckBoxRegim = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxRegim", "Создавать документы в видимом режиме",
                                                 {8, 186, 360, 17});
  pCheckBoxUnwrap = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxUnwrap", "Показывать площадь развертки",
                                                  {8, 204, 360, 17});
  pCheckBoxUnwrap->SetVisible(false);
  pCheckBoxUnwrap->SetEnabled(false);
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {140, 224, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {222, 224, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {304, 224, 75, 25});
  // Must be set before SetupForCommand, which chooses everything by nResult.
  nResult = command;
  pComboBoxMarka->OnChange = [this](ui::TObject*) { SelectSystem(); };
  // A double click closes the dialog without the OK button's handler, so the options have to be
  // stored here as well.
  pListLayer->OnDblClick = [this](ui::TObject*) {
    StoreOptions();
    SetModalResult(ui::mrOk);
  };
  pCheckBoxAllDoc->OnClick = [this](ui::TObject*) { bAllDoc = pCheckBoxAllDoc->Checked(); };
  pCheckBoxRegim->OnClick = [this](ui::TObject*) { bVisibleDocs = pCheckBoxRegim->Checked(); };
  pButtonOk->OnClick = [this](ui::TObject*) { StoreOptions(); };
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  OnActivate = [this](ui::TObject*) { Activate(); };
  ReadCurrentSystem();
  // Called from a constructor, this runs the version of this class even if a derived class
  // overrides it.
  SetupForCommand();
  // The flags are loaded along with the boxes, because StoreOptions saves these two from the flags
  // and only the unwrap option from its box.
  bAllDoc = config_.switches[0] != 0;
  bVisibleDocs = config_.switches[1] != 0;
  pCheckBoxAllDoc->SetChecked(bAllDoc);
  pCheckBoxRegim->SetChecked(bVisibleDocs);
  pCheckBoxUnwrap->SetChecked(config_.fourthSwitch != 0);
  CheckSystems();
}

void TNBuilDlg0::SetupForCommand() {
  for (const CommandSetup& s : kSetups) {
    if (s.command != nResult) continue;
    SetCaption(s.captionId ? dialogs::TheDialogHost().Text(s.captionId) : std::string(s.caption));
    SetHelpTopic(s.help);
  }
  if (nResult == 108) pListLayer->SetEnabled(true);
  // Command 114 works on the one system shown: the choice is locked and "all systems" is hidden.
  // Hiding the box doesn't change bAllDoc.
  if (nResult == 114) {
    pCheckBoxAllDoc->SetVisible(false);
    pComboBoxMarka->SetEnabled(false);
  }
  if (nResult == 115 || nResult == 116) {
    pCheckBoxRegim->SetEnabled(false);
    pCheckBoxRegim->SetVisible(false);
  }
  // Only these two commands offer the unwrapped area; for the others the row is closed up.
  if (nResult == 109 || nResult == 114) {
    pCheckBoxUnwrap->SetVisible(true);
    pCheckBoxUnwrap->SetEnabled(true);
  } else {
    for (ui::TButton* b : {pButtonOk, pButtonCancel, pButtonHelp}) b->SetTop(b->Top() - kButtonShift);
    SetClientHeight(ClientHeight() - kFormShrink);
  }
}

void TNBuilDlg0::Activate() {
  // With one system and at most one layer "all systems" offers no choice, so it is switched off.
  // The flag is cleared directly and doesn't depend on the box raising OnClick.
  if (pComboBoxMarka->Items().Count() == 1 && pListLayer->Items().size() <= 1) {
    pCheckBoxAllDoc->SetEnabled(false);
    pCheckBoxAllDoc->SetChecked(false);
    bAllDoc = false;
  }
}

void TNBuilDlg0::StoreOptions() {
  ActivateLayers();
  // With an empty system list the saved choice is kept, as the user had nothing to choose from.
  if (pComboBoxMarka->Items().Count() > 0) config_.switches[0] = bAllDoc ? 1 : 0;
  config_.switches[1] = bVisibleDocs ? 1 : 0;
  config_.fourthSwitch = pCheckBoxUnwrap->Checked() ? 1 : 0;
}

bool ShowBuildDialog(std::string& database, std::int16_t command) {
  Frame* frame = LoadedFrame();
  if (!frame || !frame->HasObjects()) return false;
  // The dialog holds references into the frame's configuration and dictionary, so the frame must
  // outlive it, and the stored options land in that configuration at once.
  TNBuilDlg dialog(&ui::Application(), frame->Config().databases, database, frame->Dic(), frame->Config().record,
                   command);
  // Tested after construction, so without systems the call returns false and no window appears.
  if (!dialog.bHasSystems) return false;
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace vent
