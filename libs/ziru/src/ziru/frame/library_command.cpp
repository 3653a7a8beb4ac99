/*
 * Takes one library command from the host call to its end: refuses a nested call, ties the forms
 * to the host window, checks the active document, makes the configuration current, and then opens
 * its dialog or runs an element command. An element command turns its number into an object
 * through CreateElement and hands it to the installed runner or, without one, to a
 * CElementBuilder. The guards are locals of LibraryCommand, so on every way out they go in reverse
 * order: configuration, window binding, busy flag.
 */
#include "ziru/frame/library_command.h"

#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "ziru/flanges/flng_vess.h"
#include "ziru/forms/config/config_dialog.h"
#include "ziru/forms/menu_dlg.h"
#include "ziru/frame/element_builder.h"
#include "ziru/gaskets/p28759.h"
#include "ziru/heads/bot_circle.h"
#include "ziru/heads/bottom12622.h"
#include "ziru/heads/bottom12623.h"
#include "ziru/heads/bottom126x78.h"
#include "ziru/heads/bottom6533.h"
#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "hostapi/types.h"
#include "libkit/flag_scope.h"
#include "ziru/lifting/pivot13716.h"
#include "ziru/lugs/l26296.h"
#include "ziru/manholes/hatch13616.h"
#include "platform/paths.h"
#include "ziru/plugs/plug261107.h"
#include "ziru/plugs/plug511383stp.h"
#include "ziru/shells/obech.h"
#include "ziru/shells/obech_con.h"
#include "ziru/supports/support_factory.h"
#include "ui/application.h"

namespace ziru {
namespace {

bool g_busy = false;
ElementRunner g_runner;
Chooser g_chooser;

// Ties the library's forms to the host window for the command, and unties them on every way out.
class HostBinding {
 public:
  HostBinding() { BindApplication(); }
  ~HostBinding() { ui::Application().SetHandle(0); }
  // A copy's destructor would zero the application's window handle while the command is still
  // running.
  HostBinding(const HostBinding&) = delete;
  HostBinding& operator=(const HostBinding&) = delete;
};

// The command's configuration, current while it runs; written (when changed) as it goes.
class CommandConfig {
 public:
  CommandConfig() : config_(LibraryConfig::DefaultPath()) { SetCurrentConfig(&config_); }
  ~CommandConfig() {
    // Code 10 is cleared so that it does not outlast the command; any other result code stays for
    // whoever reads it next.
    if (dt::ResultCode() == 10) dt::ResetResultCode();
    // Members die after this body, so the shared pointer is cleared while config_ still exists and
    // never points at a dead object.
    SetCurrentConfig(nullptr);
  }
  LibraryConfig& Get() { return config_; }

 private:
  LibraryConfig config_;
};

bool HasSheetOrFragment() {
  const dt::reference document = dt::ActiveDocument();
  if (document == 0) return false;
  const int type = dt::DocumentType(document);
  return type == dt::kDocSheetStandard || type == dt::kDocSheetUser || type == dt::kDocFragment;
}

void RunElementCommand(int command) {
  if (command == cmd::kChooser) {
    // The chooser's own number is replaced by the chosen one; 0 means cancelled and ends the
    // command without a message.
    command = g_chooser ? g_chooser() : ChooseElement();
    if (command == 0) return;
  }
  std::unique_ptr<CElement> element = CreateElement(command);
  if (!element) {
    MessageById(ids::kCannotCreateElement, kIconError);
    return;
  }
  if (g_runner) {
    // The element belongs to this function and dies on return, so a runner must not keep the
    // reference.
    g_runner(*element);
    return;
  }
  CElementBuilder builder(*element);
  builder.Run();
}

}  // namespace

bool CommandRunning() { return g_busy; }

void BindApplication() {
  ui::Application().SetHandle(dt::MainWindow());
  ui::Application().SetTitle(LoadLibStr(ids::kLibraryTitle));
  // The full path is used only when the file is there; otherwise the bare name is left for the
  // help system to resolve.
  const std::string help = dt::FullPathOf(0, "Ziru.hlp");
  ui::Application().SetHelpFile(platform::FileExists(help) ? help : std::string("Ziru.hlp"));
}
void SetElementRunner(ElementRunner runner) { g_runner = std::move(runner); }
void SetChooser(Chooser chooser) { g_chooser = std::move(chooser); }

std::unique_ptr<CElement> CreateElement(int command) {
  // Supports are asked first, so a number their factory accepts never reaches the switch. Both
  // paths store the command, since one class can serve several: 166 to 168 style cases differ only
  // in the argument of Bot_circle.
  if (auto support = CreateSupport(command)) {
    support->SetCommand(command);
    return support;
  }
  std::unique_ptr<CElement> element;
  switch (command) {
    case cmd::kEllipticHead: element = std::make_unique<Bottom6533>(); break;
    case cmd::kConicalHead: element = std::make_unique<Bottom126X78>(); break;
    case cmd::kFlatFlangedHead: element = std::make_unique<Bottom12622>(); break;
    case cmd::kFlatHead: element = std::make_unique<Bottom12623>(); break;
    case cmd::kShell: element = std::make_unique<Obech>(); break;
    case cmd::kConicalShell: element = std::make_unique<Obech_con>(); break;
    case cmd::kHemisphericalHead: element = std::make_unique<Bot_circle>(1); break;
    case cmd::kTorisphericalHead: element = std::make_unique<Bot_circle>(2); break;
    case cmd::kSphericalHead: element = std::make_unique<Bot_circle>(3); break;
    case cmd::kFlange28759: element = std::make_unique<CFlngVess>(kFlangeKind28759); break;
    case cmd::kFlange13620: element = std::make_unique<CFlngVess>(kFlangeKind13620); break;
    case cmd::kFlange11: element = std::make_unique<CFlngVess>(kFlangeKind11); break;
    case cmd::kGasket: element = std::make_unique<P28759>(); break;
    case cmd::kLiftingDevice: element = std::make_unique<Pivot13716>(); break;
    case cmd::kManholeNoPressure: element = std::make_unique<Hatch13616>(kGost13533); break;
    case cmd::kManhole: element = std::make_unique<Hatch13616>(kGost13616); break;
    case cmd::kSupportLug: element = std::make_unique<L26296>(); break;
    case cmd::kPlugAtk: element = std::make_unique<Plug261107>(); break;
    case cmd::kPlugStp: element = std::make_unique<plug511383stp>(); break;
    default: return nullptr;  // the classes of the other commands come later
  }
  element->SetCommand(command);
  return element;
}

void LibraryCommand(int command) {
  if (g_busy) {
    MessageById(ids::kTwoCommandsAtOnce, kIconWarning);
    return;
  }
  const libkit::FlagScope busy(g_busy);
  const HostBinding binding;
  // Configuration needs no document; the other commands stop here, before a CommandConfig is made.
  if (command != cmd::kConfiguration && !HasSheetOrFragment()) {
    MessageById(ids::kNeedSheetOrFragment, kIconError);
    return;
  }
  CommandConfig config;
  if (command == cmd::kConfiguration) EditLibraryConfig(config.Get());
  else RunElementCommand(command);
}

}  // namespace ziru
