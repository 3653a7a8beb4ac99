// The room menu file (vore.pmn) of any bytes: the room dialog's choice lists and the room
// specification sections. Properties: every read ends; a specification holds only known column kinds
// and takes at least four lines; lists read save as unchanged (the file is not rewritten); lists
// changed, saved and read again save as unchanged too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzing/scratch_file.h"
#include "roda/rooms/choice_lists.h"
#include "roda/rooms/room_specifications.h"

namespace {

// The room dialog's keys and separator.
const std::vector<std::string> kKeys{"MENU 44", "MENU 45", "MENU 46", "MENU 47", "MENU 48", "MENU 49"};
constexpr char kSeparator = '\n';
const std::string kDefault = "default\n";

std::vector<roda::RoomSpecification> Specifications(const std::string& path) {
  std::vector<roda::RoomSpecification> found;
  std::string error;
  if (!roda::ReadRoomSpecifications(path, found, error)) std::abort();
  return found;
}

std::vector<std::string> Lists(const std::string& path) {
  std::vector<std::string> values(kKeys.size(), kDefault);
  std::string error;
  if (!roda::ReadChoiceLists(path, kKeys, values, kSeparator, error) || values.size() != kKeys.size()) std::abort();
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::WriteScratch("vore.pmn", data, size);
  std::size_t lines = 1;
  for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n';

  const auto specifications = Specifications(path);
  if (4 * specifications.size() > lines) std::abort();
  for (const auto& s : specifications)
    for (const int kind : s.columns)
      if (kind < roda::kSpecColumnNumber || kind > roda::kSpecColumnFire) std::abort();

  std::vector<std::string> lists = Lists(path);
  std::string error;
  if (roda::WriteChoiceLists(path, kKeys, lists, kSeparator, error) != roda::ListsWrite::kUnchanged) std::abort();
  for (std::string& list : lists) list += "\xd0\x9d\xd0\xbe\xd0\xb2\xd1\x8b\xd0\xb9" + std::string(1, kSeparator);
  if (roda::WriteChoiceLists(path, kKeys, lists, kSeparator, error) == roda::ListsWrite::kFailed) std::abort();
  const std::vector<std::string> saved = Lists(path);
  if (roda::WriteChoiceLists(path, kKeys, saved, kSeparator, error) != roda::ListsWrite::kUnchanged) std::abort();
  (void)Specifications(path);
  return 0;
}
