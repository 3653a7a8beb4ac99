/*
 * Makes the style controller on demand and clears the context. The controller takes
 * settings.folder when it is made, so the folder must be set before the first call of Styles.
 */
#include "roda/app/context.h"

#include "roda/browser/browser.h"

namespace roda {

RodaContext::RodaContext() = default;
RodaContext::~RodaContext() = default;

CBrowser& RodaContext::Styles() {
  if (!browser) {
    browser = std::make_unique<CBrowser>(*this, settings.folder);
    browser->LoadStyles();
  }
  return *browser;
}

void RodaContext::Reset() {
  // The element goes first, while the controller and the document still exist.
  currentElement.reset();
  browser.reset();
  document_.reset();
  entryCount = 0;
  LibrarySettings& s = settings;
  s.folder.clear();
  s.defaultHatchNames.clear();
  s.hatchNames.clear();
  s.doorTypeNames.clear();
  s.textHeights.clear();
  s.axeDefaults = {};
  s.meshDefaults = {};
  s.wallDefaults = {};
  s.poleDefaults = {};
  s.slotDefaults = {};
  s.doorDefaults = {};
  s.ladderDefaults = {};
  s.rebuildSettings = {};
}

}  // namespace roda
