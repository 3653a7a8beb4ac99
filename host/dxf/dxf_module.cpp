// The DXF converter module: reads a saved drawing through the host's document reader and writes it
// as DXF. Its interface is a function table, as its clients expect of the host's converter.

#include <atomic>
#include <string>

#include "dxf/dxf_writer.h"
#include "hostapi/application7.h"
#include "hostapi/boundary.h"
#include "hostapi/dxf_converter.h"
#include "hostapi/export.h"
#include "host/persist/document_json.h"
#include "platform/codepage.h"

namespace {

constexpr std::int32_t kConvertDone = 0;
constexpr std::int32_t kConvertUnreadable = 1;
constexpr std::int32_t kConvertUnwritable = 2;

// A null path becomes an empty string, so neither the load nor the write is handed a null.
std::string Utf8Of(const char16_t* text) { return text ? platform::FromWide(text) : std::string(); }

// A drawing that fails to load gives 1 without reaching WriteDxf, and a failed write gives 2. The
// error text is dropped, so the caller learns only the code, both as the return value and through
// `status` when that is not null.
std::int32_t ConvertEntry(dt::IDraftonConverter*, const char16_t* source, const char16_t* target, std::int32_t,
                          std::int32_t, std::int32_t* status) {
  return dt::Guarded("dtDXF convert", kConvertUnwritable, [&] {
    std::string error;
    const auto doc = host::LoadDocumentFile(Utf8Of(source), &error);
    const std::int32_t result = !doc                                      ? kConvertUnreadable
                                : host::dxf::WriteDxf(*doc, Utf8Of(target)) ? kConvertDone
                                                                            : kConvertUnwritable;
    if (status) *status = result;
    return result;
  });
}

std::atomic<std::uint32_t> dxfModuleReferences{0};

// Returns the count left: 2 gives 1, while 0 stays 0 instead of wrapping round. The converter is
// static, so nothing is freed at zero.
std::uint32_t ReleaseEntry(dt::IDraftonConverter*) {
  const std::uint32_t before = dxfModuleReferences.load();
  if (before > 0) dxfModuleReferences.store(before - 1);
  return before > 0 ? before - 1 : 0;
}

// Clients call by position, so the order must hold: release sits at index 2 and convert at index
// 10. The other slots are null.
void* const dxfModuleTable[dt::kConverterTableSize] = {
    nullptr, nullptr, reinterpret_cast<void*>(&ReleaseEntry), nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,                                nullptr, reinterpret_cast<void*>(&ConvertEntry)};
dt::IDraftonConverter dxfModuleConverter{dxfModuleTable};

}  // namespace

// Each call counts one more reference to the same static converter.
DT_LIBRARY_EXPORT dt::IDraftonConverter* GetIDraftonConverter() {
  dxfModuleReferences.store(dxfModuleReferences.load() + 1);
  return &dxfModuleConverter;
}
