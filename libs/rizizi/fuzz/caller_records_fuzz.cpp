// Records handed over by other libraries: any record with any materials is taken or refused, and a
// development ends with parameters its form accepts (the caller's or its defaults).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "rizizi/base/command_table.h"
#include "rizizi/base/draft.h"
#include "rizizi/external_records.h"
#include "rizizi/base/resource_ids.h"
#include "hostapi/arrays.h"

namespace {

// Ties a command to the size of its record and to the offset in it of the material array's
// reference.
struct Entry {
  int command;
  std::size_t size;
  std::size_t materialsAt;
};

constexpr Entry kEntries[] = {
    {rizizi::cmd::kCutCylinder, sizeof(rizizi::CutCylinderEx), offsetof(rizizi::CutCylinderEx, materials)},
    {rizizi::cmd::kCutCone, sizeof(rizizi::CutConicEx), offsetof(rizizi::CutConicEx, materials)},
    {rizizi::cmd::kSkewCone, sizeof(rizizi::CutConicSkewEx), offsetof(rizizi::CutConicSkewEx, materials)},
    {rizizi::cmd::kSkewAxisCone, sizeof(rizizi::CutConicSkewAxisEx), offsetof(rizizi::CutConicSkewAxisEx, materials)},
    {rizizi::cmd::kTee, sizeof(rizizi::TeeParamEx), offsetof(rizizi::TeeParamEx, materials)},
    {rizizi::cmd::kTransition, sizeof(rizizi::PasCirEx), offsetof(rizizi::PasCirEx, materials)},
    {rizizi::cmd::kElbow, sizeof(rizizi::LeadConsEx), offsetof(rizizi::LeadConsEx, materials)},
};

}  // namespace

// Byte 0 picks the entry and byte 1 the number of materials, 0 to 3; the record and then the
// materials follow. With 9 and 6 in front, 9 % 7 = 2 gives the skew cone and 6 % 4 = 2 gives two
// materials.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Entry& entry = kEntries[data[0] % std::size(kEntries)];
  const std::size_t items = data[1] % 4;
  data += 2;
  size -= 2;
  if (size < entry.size) return 0;
  std::vector<std::uint8_t> record(data, data + entry.size);
  data += entry.size;
  size -= entry.size;
  const dt::reference array = dt::CreateArray(6, sizeof(rizizi::MatParam));
  for (std::size_t i = 0; i < items; ++i) {
    rizizi::MatParam m;
    // Zeroed first because the input may run out: with 300 bytes left, the first material takes
    // 269 and the second 31, the rest staying zero.
    std::memset(&m, 0, sizeof m);
    const std::size_t n = size < sizeof m ? size : sizeof m;
    std::memcpy(&m, data, n);
    data += n;
    size -= n;
    dt::AddArrayItem(array, -1, &m, sizeof m);
  }
  const std::int32_t handle = static_cast<std::int32_t>(array);
  // Replaces the input's own bytes with a live array reference. It is copied bytewise since packed
  // records may hold it unaligned, as TeeParamEx does at 54.
  std::memcpy(record.data() + entry.materialsAt, &handle, sizeof handle);
  const auto draft = rizizi::CommandFactory(entry.command);
  if (draft && draft->ApplyExternal(record.data())) {
    // Values out of range are allowed in a record that was taken; only defaults that fail the
    // check abort.
    if (!draft->ParamsInRange()) draft->ResetParams();
    if (!draft->ParamsInRange()) std::abort();
  }
  // The array belongs to the caller, so it is released here on each run, whether the record was
  // taken or refused.
  dt::DeleteArray(array);
  return 0;
}
