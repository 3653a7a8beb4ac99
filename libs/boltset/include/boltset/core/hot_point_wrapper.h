#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "boltset/core/abstract_thing.h"
#include "boltset/core/config.h"
#include "hostapi/lib_object.h"

namespace boltset {

// The object the host holds while it edits a macro's hot points: one thing of the macro's type (it
// reads the edited macro's block itself) and the settings it works with, both freed when the host
// lets the last reference go. The host's calls go to the thing; a wrapper without a thing answers as
// on an error and forwards nothing. What an error inside a forwarded call does is the library's
// (`Failed`); the call then answers 0, the completion -1.
class HotPointWrapper : public dt::ILibHPObject {
 public:
  // Names of the forwarded calls, handed to `Failed`.
  struct CallNames {
    const char* complete;
    const char* getPoint;
    const char* set;
    const char* getText;
  };

  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  std::int32_t BeginEdit(std::int32_t value) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  // `point` is a dt::LibHotPoint.
  std::int32_t GetHotPoint(void* point, std::int32_t index) override;
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override;
  // `text` holds dt::kHotPointHintSize bytes.
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override;
  std::int32_t EndEdit() override;
  std::int32_t Refresh(std::int32_t value) override;

  TabstractThing* Thing() { return thing_.get(); }

 protected:
  HotPointWrapper(std::unique_ptr<TConfig> config, CallNames names);
  // Frees the thing, then the settings (see `ReleaseThing`).
  ~HotPointWrapper() override;

  // An error that a forwarded call (or the library's own step, named by `where`) let out.
  virtual void Failed(const char* where, std::exception_ptr error) = 0;
  // Frees the thing first: its code may live in a module the wrapper keeps loaded.
  void ReleaseThing();

  std::unique_ptr<TConfig> config_;
  std::unique_ptr<TabstractThing> thing_;

 private:
  template <typename Result, typename Body>
  Result Forward(const char* where, Result failed, Body&& body);

  std::uint32_t references_ = 1;
  CallNames names_;
};

}  // namespace boltset
