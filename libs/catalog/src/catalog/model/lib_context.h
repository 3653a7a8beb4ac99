#pragma once

#include <memory>
#include <string>

#include "hostapi/automation.h"

namespace catalog {

using HostDriver = std::shared_ptr<dt::automation::IDraftonRoot>;
using DocumentDriver = std::shared_ptr<dt::automation::IDocument2D>;

// The plug-in's folders and the host's active 2D document, with the framework's binding to the host.
class CLibContext {
 public:
  CLibContext() = default;
  virtual ~CLibContext();
  CLibContext(const CLibContext&) = delete;
  CLibContext& operator=(const CLibContext&) = delete;

  // Makes this the global context, fills the folders from the module's path and keeps the plug-in's
  // title (the caption of its messages).
  void Init(const std::string& modulePath, const std::string& title);
  // Binds the framework host on first use and attaches the active 2D document; false (message 3005
  // when asked to show it) when there is no usable document or no host.
  bool Attach(const std::string& libraryFile, bool showMessages);

  bool IsInObjectLibrary(const std::string& path) const;
  bool ToObjectLibraryRelative(std::string& path) const;
  bool ToObjectLibraryFull(std::string& path) const;

  const std::string& ModuleFolder() const { return moduleFolder_; }
  const std::string& ObjectLibraryFolder() const { return objectLibraryFolder_; }
  const std::string& LibraryPath() const { return libraryPath_; }
  const std::string& Title() const { return title_; }
  const DocumentDriver& Document() const { return document_; }

 private:
  void ShowNoDocument(bool showMessages) const;

  std::string moduleFolder_;
  std::string objectLibraryFolder_;
  std::string libraryPath_;
  std::string title_;
  DocumentDriver document_;
};

// Binds the plug-in's own host object once; false (nothing shown) when the host cannot be bound.
bool AttachHost();

CLibContext* GetLibContext();
const DocumentDriver& GetLibDocument();
const HostDriver& GetLibHost();
// The plug-in's own host object (bound by AttachHost).
const HostDriver& GetHostObject();
// Takes the host as the framework host only when none is bound yet.
void SetLibHost(const HostDriver& host);

// Drops both host bindings, as an unload of the plug-in does (tests bind afresh).
void ReleaseHostBindings();

}  // namespace catalog
