/*
 * Holds the plug-in's shared state: one global context and two separate host bindings, the
 * framework's and the plug-in's own. Init registers the context and derives its folders; Attach
 * then binds the framework host if needed and stores the active document, which the Get functions
 * hand to the rest of the code. AttachHost fills the other binding independently.
 * ReleaseHostBindings drops both hosts but leaves the context registered.
 */
#include "catalog/model/lib_context.h"

#include "catalog/model/automation_binding.h"
#include "catalog/model/resource_ids.h"
#include "catalog/model/resource_strings.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "ui/messagebox.h"

namespace catalog {
namespace {

constexpr const char* kObjectLibraryName = "Object Library";
// The automation module by the two spellings the bindings use; the lookup ignores case.
constexpr const char* kPluginHostModule = "dtAPI5.dll";
constexpr const char* kFrameworkHostModule = "dtapi5.dll";

struct Globals {
  CLibContext* context = nullptr;
  HostDriver libHost;     // the framework's binding
  HostDriver hostObject;  // the plug-in's own binding
};

Globals& TheGlobals() {
  // Built on first use, so it is ready whenever the first caller arrives.
  static Globals globals;
  return globals;
}

// The separator of the module's path: '/' for a path of this system's, '\\' otherwise.
char SeparatorOf(const std::string& path) {
  return path.find('/') != std::string::npos && path.find('\\') == std::string::npos ? '/' : '\\';
}

}  // namespace

CLibContext::~CLibContext() {
  // A context that another Init has since replaced must not clear its successor.
  if (TheGlobals().context == this) TheGlobals().context = nullptr;
}

void CLibContext::Init(const std::string& modulePath, const std::string& title) {
  TheGlobals().context = this;
  title_ = title;
  const auto slash = modulePath.find_last_of("/\\");
  // The folder keeps its trailing separator, so file names can be appended directly; a path
  // without a folder gives an empty string.
  moduleFolder_ = slash == std::string::npos ? std::string() : modulePath.substr(0, slash + 1);
  // "C:\P\x.dtw" gives "C:\P\Object Library\".
  objectLibraryFolder_ = moduleFolder_ + kObjectLibraryName + SeparatorOf(modulePath);
}

void CLibContext::ShowNoDocument(bool showMessages) const {
  if (!showMessages) return;
  // The host's own message box, captioned with the plug-in's title.
  ui::MessageBox(LoadResString(ids::kNoDocumentString), title_, ui::MB_OK);
}

bool CLibContext::Attach(const std::string& libraryFile, bool showMessages) {
  Globals& g = TheGlobals();
  // With a host already bound, only the document is refreshed; the binding survives even when no
  // document is open.
  if (g.libHost) {
    if (auto doc = g.libHost->ActiveDocument2D()) {
      document_ = std::move(doc);
      return true;
    }
    ShowNoDocument(showMessages);
    return false;
  }
  // The grid kit needs no start-up here.
  HostDriver host = BindAutomationRoot(kFrameworkHostModule);
  // Without a host nothing is shown; the message is only about a missing document.
  if (!host) return false;
  g.libHost = host;
  libraryPath_ = moduleFolder_ + libraryFile;
  auto doc = g.libHost->ActiveDocument2D();
  if (!doc) {
    ShowNoDocument(showMessages);
    // The new binding is given up, so the next Attach starts afresh instead of taking the
    // already-bound path.
    g.libHost.reset();
    return false;
  }
  document_ = doc;
  // A document with reference 0 is treated like no document at all.
  if (doc->Reference() != 0) {
    g.libHost->Call69(ids::kAttachedHostCall);
    return true;
  }
  ShowNoDocument(showMessages);
  g.libHost.reset();
  return false;
}

bool CLibContext::IsInObjectLibrary(const std::string& path) const {
  const std::string upperPath = platform::ToUpperUtf8(path);
  const std::string upperFolder = platform::ToUpperUtf8(objectLibraryFolder_);
  // Both sides are upper-cased, so case does not count. The folder's final separator keeps "Object
  // Library2" from matching.
  return upperPath.compare(0, upperFolder.size(), upperFolder) == 0;
}

bool CLibContext::ToObjectLibraryRelative(std::string& path) const {
  // Cuts by length alone, so call it only after IsInObjectLibrary has said yes. With the folder
  // "C:\P\Object Library\", "C:\P\Object Library\a\b.dat" becomes "a\b.dat".
  path.erase(0, std::min(path.size(), objectLibraryFolder_.size()));
  return true;
}

bool CLibContext::ToObjectLibraryFull(std::string& path) const {
  // A path with a drive, or one from the root, is already whole.
  if (platform::IsAbsolutePath(path)) return false;
  // True means the path was extended here; false means it was already whole and stays as it was.
  path = objectLibraryFolder_ + path;
  return true;
}

bool AttachHost() {
  Globals& g = TheGlobals();
  if (g.hostObject) return true;
  HostDriver host = BindAutomationRoot(kPluginHostModule);
  if (!host) return false;
  g.hostObject = std::move(host);
  // The result is reset only when the binding is made; later calls return early.
  g.hostObject->ResetResult();
  return true;
}

CLibContext* GetLibContext() { return TheGlobals().context; }

const DocumentDriver& GetLibDocument() {
  // A lasting empty pointer, so a reference can be returned even without a context.
  static const DocumentDriver none;
  const CLibContext* context = TheGlobals().context;
  return context ? context->Document() : none;
}

const HostDriver& GetLibHost() { return TheGlobals().libHost; }

const HostDriver& GetHostObject() { return TheGlobals().hostObject; }

void SetLibHost(const HostDriver& host) {
  // An existing binding is kept and the given host ignored.
  if (!TheGlobals().libHost) TheGlobals().libHost = host;
}

void ReleaseHostBindings() {
  TheGlobals().libHost.reset();
  TheGlobals().hostObject.reset();
}

}  // namespace catalog
