/*
 * Hands the exchange record to the outside calculation and then lists the sections its array
 * holds. The listing reads the host array through the record, so the caller must keep that array
 * alive until CallAerocalcDll returns.
 */
#include "vediruvavor/documents/aerocalc_call.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "vediruvavor/aerocalc/exchange_line.h"
#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/arrays.h"
#include "platform/module.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

constexpr int kLinkFailed = 501;  // "Ошибка подключения библиотеки"

std::string LinkFailedText() {
  // Without a loaded frame that has its objects there is no dictionary to ask, and the text is
  // empty.
  Frame* frame = LoadedFrame();
  return frame && frame->HasObjects() ? frame->Dic().GetString(kLinkFailed) : std::string();
}

}  // namespace

void ReleaseSectionItem(void* item) { std::free(item); }

void CallAerocalcDll(aerocalc::CallAerocalc* record) {
  std::string path = aerocalc::kAerocalcFile;
  if (!FindFile(path)) return;
  {
    platform::Module module;
    using Entry = int (*)(aerocalc::CallAerocalc*);
    const Entry entry = module.Open(path) ? module.Function<Entry>(aerocalc::kAerocalcExport) : nullptr;
    if (entry) {
      entry(record);
    } else {
      // After this message the listing below still runs and shows the sections as the caller put
      // them in.
      Host().Error(LinkFailedText());
    }
  }
  // What the array holds now, the calculation's changes included; its count is read for every item.
  const dt::reference array = record->Sections;
  for (int i = 0; i < dt::ArrayCount(array); ++i) {
    const void* item = dt::ArrayItemAddress(array, i);
    // Copying from an item smaller than a Section would read past its end, so the listing stops at
    // the first missing or short item.
    if (item == nullptr || dt::ArrayItemSize(array) < static_cast<int>(sizeof(aero::Section))) break;
    aero::Section s;
    std::memcpy(&s, item, sizeof s);
    Host().Error(aero::ListingText(s));
  }
}

}  // namespace vent
