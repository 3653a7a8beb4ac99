#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/element.h"
#include "ziru/config/library_config.h"
#include "ziru/shells/unwrap_call.h"
#include "ui/types.h"

namespace ziru {

// The default development library: Rizizi\Rizizi.dtw in the host's library folder.
std::string DefaultRiziziPath();

// What the cylindrical and the conical shell share: the packed record after the header, views 0, 1
// and 14, base points 0 and 1, a specification object, the path of the development library kept in
// the record, the copy taken for the dialog, whose "Развертка" hands the development to Rizizi.
// `Self` brings InitParams and Develop.
template <class Self, class Params>
class TShell : public CElement {
 public:
  alignas(4) Params p{};

  std::string RiziziPath() const { return ReadPathField(p.rizizi); }
  // False (message given) for a path that does not fit the block's field.
  bool SetRiziziPath(const std::string& path) { return WritePathField(p.rizizi, path); }

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(Params)); }
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 14; }
  bool CanBase(int base) const override { return base == 0 || base == 1; }
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override { return 2; }
  int GetPreviewKind() const override { return kPreviewGroup; }

  // A block read from a placed object keeps its path field, but the library loaded is the one this
  // installation last used (or its own): a drawing from elsewhere never names what editing runs.
  void AfterLoad() override {
    if (GetMode() != kModeEdit) return;
    std::string path = DefaultRiziziPath();
    if (const LibraryConfig* config = CurrentConfig()) {
      Self last;
      last.SetCommand(Command());
      std::vector<std::uint8_t> block = last.GetBlock();
      if (config->GetBlock(block, Command())) {
        last.SetBlock(block);
        path = last.RiziziPath();
      }
    }
    SetRiziziPath(path);
  }

  std::unique_ptr<CElement> Clone() const override {
    auto copy = std::make_unique<Self>();
    copy->Assign(SelfRef());
    return copy;
  }

  // On "Развертка" the shell takes the copy and hands its development over instead of being placed.
  bool Edit() override {
    Self copy;
    copy.Assign(SelfRef());
    const int result = ShowEditDialog(copy);
    if (result == ui::mrYes) {
      Assign(copy);
      static_cast<Self&>(*this).Develop();
      return false;
    }
    if (result != ui::mrOk) return false;
    Assign(copy);
    return true;
  }

  void Assign(const TShell& other) {
    if (&other == this) return;
    CopyFrom(other);
    p = other.p;
  }

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&p); }

  // Runs the development library's export on `record` (its material array at `arrayOffset`), letting
  // the user locate the library; the path taken is kept, and the defaults saved when it ran.
  bool RunDevelopment(const char* exportName, void* record, std::size_t arrayOffset, float thickness) {
    std::string path = RiziziPath();
    const bool ran = CallUnwrap(path, exportName, record, arrayOffset, thickness);
    SetRiziziPath(path);
    if (ran)
      if (LibraryConfig* config = CurrentConfig()) SaveDefaults(*config);
    return ran;
  }

  bool inPreview_ = false;  // the dialog's preview

 private:
  const Self& SelfRef() const { return static_cast<const Self&>(*this); }
};

}  // namespace ziru
