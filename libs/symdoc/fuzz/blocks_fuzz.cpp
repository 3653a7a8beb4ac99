// The stored blocks of every symbol as any values: the first byte picks the symbol, then each 3-byte
// group puts one item (an index into the default block or past its end, a kind, a small number or
// text) over the symbol's default block, which is stored with a macro object. The symbol then reads
// it as an edit does, draws and stores itself again. The last pick (0xff) is a level mark, whose
// block of values is changed item by item the same way. Properties: every read and drawing ends; a
// block a symbol read and stored again reads again; a level mark read takes only a font it can draw,
// and written into a new block and stored reads back to the same settings.
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "symdoc/app/library_binding.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"
#include "symdoc/symbols/element.h"
#include "symdoc/levels/level_mark.h"
#include "hostapi/automation_params.h"

namespace {

using namespace symdoc;

constexpr int kCommands[] = {kCmdNoteLineMsk, kCmdExternalElement, kCmdSectionEe, kCmdMarkerEe,    kCmdChangeMarker,
                             kCmdCutLine,     kCmdFragment,        kCmdDimensionChain, kCmdCombLine, kCmdChainLine,
                             kCmdIncline,     kCmdUniMarker,       kCmdSection,    kCmdObjectMarker};
constexpr int kTypeCodeProperty = 3;
constexpr std::size_t kMostItems = 64;
constexpr std::uint8_t kLevelMarkPick = 0xff;

// One item from three bytes: the value's kind and a value of that kind.
void PutItem(CElementData& d, int index, std::uint8_t kind, std::uint8_t value) {
  const int k = kind % 5;
  if (k == 0) d.Put(index, ItemKind::kDouble, (static_cast<std::int8_t>(value)) * 12.5);
  if (k == 1) d.Put(index, ItemKind::kInteger, std::int32_t{static_cast<std::int8_t>(value)});
  if (k == 2) d.Put(index, ItemKind::kLong, value == 255 ? std::int32_t{2147483647} : std::int32_t{value});
  if (k == 3) d.Put(index, ItemKind::kShort, std::int32_t{static_cast<std::int8_t>(value)});
  if (k == 4) d.Put(index, ItemKind::kText, std::string(value % 8, static_cast<char>('0' + value % 10)));
}

namespace param = dt::automation::param;

// One value of a level mark's block from two bytes, as PutItem makes them.
std::shared_ptr<dt::automation::IParamStruct> MarkItem(std::uint8_t kind, std::uint8_t value) {
  auto& host = appbase::GetDraftonObject();
  auto item = host ? host->NewParamStruct(param::kVariant) : nullptr;
  if (!item) return nullptr;
  item->Init();
  const int k = kind % 4;
  if (k == 0) item->SetProperty(static_cast<int>(ItemKind::kDouble), static_cast<std::int8_t>(value) * 0.5);
  if (k == 1) item->SetProperty(static_cast<int>(ItemKind::kInteger), std::int32_t{static_cast<std::int8_t>(value)});
  if (k == 2) item->SetProperty(static_cast<int>(ItemKind::kText), std::string(value % 8, static_cast<char>('0' + value % 10)));
  if (k == 3) item->SetProperty(static_cast<int>(ItemKind::kLong), std::int32_t{value});
  return item;
}

std::shared_ptr<dt::automation::IParamStruct> NewUserParams() {
  auto& host = appbase::GetDraftonObject();
  auto params = host ? host->NewParamStruct(param::kUserParams) : nullptr;
  if (params) params->Init();
  return params;
}

dt::reference NewMacro() {
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  return dt::EndObj();
}

bool SameMark(const dtOrdDimSettings& a, const dtOrdDimSettings& b) {
  return a.markValue == b.markValue && a.pointX == b.pointX && a.leaderX == b.leaderX && a.baseY == b.baseY &&
         a.pointY == b.pointY && a.shelfY == b.shelfY && a.measured == b.measured && a.baseValue == b.baseValue &&
         a.sizeA == b.sizeA && a.sizeB == b.sizeB && a.sizeC == b.sizeC && a.sizeD == b.sizeD &&
         a.markFont.height == b.markFont.height && a.markFont.narrowing == b.markFont.narrowing &&
         a.markFont.flags == b.markFont.flags && a.markFont.colour == b.markFont.colour &&
         a.markFont.fontName == b.markFont.fontName && a.markNote == b.markNote;
}

// A level mark's block changed by the input's items, stored, read as an edit reads it, written into a
// new block, stored and read again.
void LevelMark(const std::uint8_t* data, std::size_t size) {
  auto& doc = appbase::GetDocument2D();
  dtOrdDim made;
  made.userParams = NewUserParams();
  if (!made.userParams) return;
  made.WriteNewParams();
  const auto values = made.userParams->Values();
  if (!values) return;
  for (std::size_t at = 1; at + 3 <= size && at / 3 < kMostItems; at += 3) {
    const int count = values->Count();
    const int index = data[at] % (count + 2);
    const auto item = MarkItem(data[at + 1], data[at + 2]);
    if (!item) return;
    if (index < count) values->Replace(index, *item);
    else values->Add(-1, *item);
  }
  const dt::reference macro = NewMacro();
  if (macro == 0 || doc->StoreUserParams(macro, *made.userParams, false, true, false) == 0) return;
  dtOrdDim read;
  read.userParams = NewUserParams();
  if (!read.ReadMark(static_cast<std::int32_t>(macro))) return;
  if (!(read.s.markFont.height > 0) || !(read.s.markFont.narrowing > 0)) std::abort();
  dtOrdDim copy;
  copy.userParams = NewUserParams();
  copy.s = read.s;
  copy.WriteNewParams();
  const dt::reference other = NewMacro();
  if (other == 0 || doc->StoreUserParams(other, *copy.userParams, false, true, false) == 0) std::abort();
  dtOrdDim again;
  again.userParams = NewUserParams();
  if (!again.ReadMark(static_cast<std::int32_t>(other)) || !SameMark(again.s, read.s)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    const auto sys = fuzzing::ScratchFolder();
    platform::SetFolder(platform::kSysFolder, sys.string());
    const char* root = std::getenv("DRAFTON_ROOT");
    const std::string installed = root ? root : "";
    platform::SetHostExecutablePath(installed + "/bin/drafton");
    // The binding loads the host's automation module and frees it at once; kept loaded here, so that
    // its coverage counters stay mapped between runs.
    dlopen((installed + "/bin/dtAPI5.dll").c_str(), RTLD_NOW | RTLD_NODELETE);
    platform::SetFolder(platform::kLibsFolder, installed + "/libs");
    std::error_code ec;
    std::filesystem::copy_file(installed + "/sys/Symdoc.lat", sys / "Symdoc.lat",
                               std::filesystem::copy_options::skip_existing, ec);
    GetSymdocApp().Reset();
    RegisterLibModule();
    return true;
  }();
  (void)once;
  if (size < 1) return 0;
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  dt::CreateDocument(r);
  appbase::ReleaseHostBindings();
  if (!BindSymdocHost()) return 0;
  auto& doc = appbase::GetDocument2D();
  if (data[0] == kLevelMarkPick) {
    LevelMark(data, size);
    return 0;
  }
  const int command = kCommands[data[0] % std::size(kCommands)];
  auto made = CreateSymbol(command);
  if (!made || !made->Data().Values() || !made->Data().userParams) return 0;
  CElementData& d = made->Data();
  for (std::size_t at = 1; at + 3 <= size && at / 3 < kMostItems; at += 3) {
    const int count = d.Values()->Count();
    const int index = data[at] % (count + 2);
    PutItem(d, index >= count ? -1 : index, data[at + 1], data[at + 2]);
  }
  d.userParams->SetProperty(kTypeCodeProperty, std::int32_t{d.typeCode});
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference macro = dt::EndObj();
  if (macro == 0 || doc->StoreUserParams(macro, *d.userParams, false, true, false) == 0) return 0;

  auto edited = CreateSymbol(command);
  if (!edited->SetObject(static_cast<std::int32_t>(macro))) return 0;
  edited->Redraw(false);
  const std::int32_t stored = edited->Data().obj;
  auto again = CreateSymbol(command);
  if (stored > 0 && doc->Exists(stored) && !again->SetObject(stored)) std::abort();
  return 0;
}
