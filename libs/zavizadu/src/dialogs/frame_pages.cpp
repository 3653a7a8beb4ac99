#include "dialogs/frame_pages.h"

namespace zavizadu {

IPreviewPage*& CurrentPreviewPage() {
  static IPreviewPage* page = nullptr;
  return page;
}

IFormworkPage*& CurrentFormworkPage() {
  static IFormworkPage* page = nullptr;
  return page;
}

IInsertModePage*& CurrentInsertModePage() {
  static IInsertModePage* page = nullptr;
  return page;
}

IOptionsPage*& CurrentOptionsPage() {
  static IOptionsPage* page = nullptr;
  return page;
}

}  // namespace zavizadu
