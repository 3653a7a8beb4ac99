#pragma once

#include <memory>
#include <string>

#include "roda/app/context.h"

namespace roda {

// The library's owner of the context: the entry's work on it (the settings file, the running element).
class CVoreApp {
 public:
  CVoreApp();
  ~CVoreApp();
  CVoreApp(const CVoreApp&) = delete;
  CVoreApp& operator=(const CVoreApp&) = delete;

  // Every entry; the first sets the defaults and reads the settings file.
  void Init();
  void SaveSettings();
  void RunSettings();
  // Replaces the current element by a new one of the command and runs it (mode 1 when the host
  // presents an object for editing).
  void RunElement(int command);
  // Frees the current element; the cursor callbacks then answer 0.
  void FreeElement();
  CDrawElement* CurrentElement() const { return context.CurrentElement(); }
  // Forgets everything, as a fresh load of the library.
  void Reset() { context.Reset(); }

  RodaContext context;
};

CVoreApp& GetVoreApp();

}  // namespace roda
