/*
 * Stores the development library's path in a fixed field and runs one export of that library.
 * CallUnwrap builds a material array, writes its handle into the caller's record, then alternates
 * between trying the library and asking the user for another path until the export ran or the user
 * gives up.
 */
#include "ziru/shells/unwrap_call.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "ziru/base/dialog_hooks.h"
#include "ziru/config/root_paths.h"
#include "hostapi/arrays.h"
#include "platform/codepage.h"
#include "platform/module.h"
#include "rizizi/external_records.h"
#include "ziru/shells/obech.h"

namespace ziru {

void DeleteUserItem(void* item) { std::free(item); }

std::string ReadPathField(const char* field) {
  return RootFullForm(platform::GetFixedCp1251(field, kUnwrapPathBytes + 1));
}

bool WritePathField(char* field, const std::string& path) {
  const std::string bytes = platform::ToCp1251(RootRelativeForm(path));
  // Checked before the field is cleared, so a refusal leaves the old path intact. Exactly 255
  // bytes still fit, and the zeroed field supplies the terminator.
  if (bytes.size() > kUnwrapPathBytes) return false;
  std::memset(field, 0, kUnwrapPathBytes + 1);
  std::memcpy(field, bytes.data(), bytes.size());
  return true;
}

namespace {

// The material and its host array live for the call only, whatever way it ends.
struct FreeMaterial {
  void operator()(rizizi::MatParam* m) const { std::free(m); }
};
}  // namespace

bool CallUnwrap(std::string& path, const char* exportName, void* record, std::size_t arrayOffset, float thickness) {
  const dt::ScopedArray scope(dt::CreateUserArray(sizeof(rizizi::MatParam), &DeleteUserItem));
  const dt::reference array = scope.get();
  std::unique_ptr<rizizi::MatParam, FreeMaterial> material(
      static_cast<rizizi::MatParam*>(std::calloc(1, sizeof(rizizi::MatParam))));
  if (material != nullptr) {
    material->mode = 2;  // k as given
    material->density = 7.85f;
    material->k = 0.5f;
    material->thickness = thickness;
    dt::AddArrayItem(array, -1, material.get(), sizeof *material);
  }
  // The handle serves this call only: the array goes when the function returns, and the record
  // must not be used for it afterwards.
  const auto handle = static_cast<std::int32_t>(array);
  std::memcpy(static_cast<std::uint8_t*>(record) + arrayOffset, &handle, sizeof handle);
  bool ran = false;
  for (;;) {
    {
      platform::Module module;
      if (module.Open(path)) {
        if (auto call = module.Function<void (*)(void*)>(exportName)) {
          call(record);
          ran = true;
        }
      }
    }
    if (ran) {
      // The other library's command took the application's window, title and help: they are ours again.
      if (Hooks().bindApplication != nullptr) Hooks().bindApplication();
      break;
    }
    if (!LocateUnwrap(path)) break;
  }
  return ran;
}

}  // namespace ziru
