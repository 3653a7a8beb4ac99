/*
 * Wraps a loaded library for tests, forwarding each call to the LoadedLibrary it owns and turning
 * menu entries and errors into plain test types.
 */
#include "host/testing/library_run.h"

#include "host/library_boundary.h"
#include "host/library_loader.h"

namespace host::testing {

std::unique_ptr<Library> Library::Load(const std::string& nameOrPath) {
  return std::unique_ptr<Library>(new Library(LoadedLibrary::Load(nameOrPath)));
}

Library::Library(std::unique_ptr<LoadedLibrary> library) : library_(std::move(library)) {}
// Defined here, where the includes make LoadedLibrary complete, because unique_ptr needs the full
// type to delete it.
Library::~Library() = default;

const std::string& Library::Path() const { return library_->Path(); }
std::string Library::Name() const { return library_->Name(); }
unsigned Library::Id() const { return library_->Id(); }
int Library::ToolbarId() const { return library_->ToolbarId(); }
std::vector<std::uint16_t> Library::Toolbar() const { return library_->Toolbar(); }

std::vector<MenuLine> Library::Menu() const {
  std::vector<MenuLine> lines;
  for (const MenuEntry& e : library_->Menu()) lines.push_back({e.level, e.command, e.caption});
  return lines;
}

void Library::Run(unsigned command) const { library_->Run(command); }

std::optional<std::string> TakeLibraryError() {
  // The host:: qualifier is needed: unqualified, the name would find this very function and
  // recurse.
  const std::optional<LibraryError> error = host::TakeLibraryError();
  if (!error) return std::nullopt;
  return error->Message();
}

}  // namespace host::testing
