#include "manway/frame/run_command.h"

#include <memory>

#include "manway/base/context_menus.h"
#include "manway/base/resource_ids.h"
#include "manway/binding/boltset_binding.h"
#include "boltset/core/config.h"
#include "boltset/forms/config_dialog.h"
#include "boltset/core/library_dir.h"
#include "boltset/forms/message_dialog.h"
#include "boltset/core/module_state.h"
#include "manway/assembly/assm_lid.h"
#include "boltset/core/placement_menus.h"
#include "manway/cover/lid.h"
#include "manway/part/part_factory.h"

namespace manway {
namespace {

// The object a command makes; none for the configuration and for ids no factory knows.
std::unique_ptr<boltset::TabstractThing> MakeCommandObject(int id) {
  if (id == cmd::kCover2008 || id == cmd::kCover2009 || id == cmd::kCover2095) {
    auto cover = CreateLid(static_cast<std::int16_t>(id - cmd::kCover2008));
    // A table without a row for the first execution gives a new cover no size at all.
    if (cover->DyList.empty()) {
      boltset::ShowErrorMessage("Не найден файл базы данных " + boltset::GetLibraryDir() + "load\\" + cover->TableFile,
                                nullptr, 20, 2);
      return nullptr;
    }
    return cover;
  }
  if (id >= cmd::kFirstAssembly && id <= cmd::kLastAssembly) return CreateAssembly(id);
  return CreatePart(id, nullptr, 0, 0, 0);
}

}  // namespace

void RunCommand(unsigned command) {
  boltset::BindAutomation();
  // The core's placement offers menu 9999 from here.
  boltset::SetModuleMenus(ManwayMenu);
  // The settings live for the call, whatever way it ends.
  auto config = std::make_unique<boltset::TConfig>();
  boltset::SetCurrentConfig(config.get());
  struct Done {
    std::unique_ptr<boltset::TConfig>& config;
    ~Done() {
      boltset::SetCurrentConfig(nullptr);
      config.reset();
      auto& root = boltset::HostAutomation().root;
      if (root) {
        root->ResetResult();
        root->Call44();
      }
      root.reset();
    }
  } done{config};
  config->Load();
  if (!config->CheckAttrTypes()) config->Save();
  if (!boltset::HostAutomation().document) {
    boltset::ShowErrorMessage("Документ не активен", nullptr, 20, 2);
    return;
  }
  // Boltset goes after the command's object, on every way out: the object's children may be Boltset's.
  struct Unload {
    std::uintptr_t module;
    ~Unload() {
      if (module > kLowestModuleHandle) FreeBoltsetLibrary(module);
    }
  } boltsetModule{LoadBoltsetLibrary(boltset::GetLibraryDir() + kBoltsetFile)};
  if (boltsetModule.module == 0) return;
  const int id = static_cast<int>(command & 0xFFFF);
  if (id == cmd::kConfiguration) {
    boltset::ShowConfigDialog();
  } else if (auto thing = MakeCommandObject(id)) {
    thing->Insert();
  }
}

}  // namespace manway
