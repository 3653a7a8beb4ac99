#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "zavizadu/objects/bar_model.h"
#include "hostapi/lib_object.h"

namespace zavizadu {

// The common part of the library's hot-point objects: reference counting and the host's fixed answers.
class CLibObject : public dt::ILibHPObject {
 public:
  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  std::int32_t BeginEdit(std::int32_t) override { return 1; }
  std::int32_t HotPointsDone(std::int32_t, std::int32_t) override { return 1; }
  std::int32_t EndEdit() override { return 0; }
  std::int32_t Refresh(std::int32_t) override { return 1; }

 protected:
  ~CLibObject() override = default;
  static std::int32_t WriteHint(std::int32_t index, std::int32_t last, char* text);

 private:
  std::uint32_t references_ = 0;
};

// The hot points of a bar: its origin and each of its points.
class CLibObjBar final : public CLibObject {
 public:
  CLibObjBar();
  std::int32_t GetHotPoint(void* point, std::int32_t index) override;
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override;
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override;
  const CBarModel& Model() const { return model_; }

 private:
  CBarModel model_;
};

// The stored block of a rectangle object: two reals.
class CRectParams : public appbase::CMacroParam {
 public:
  void Exchange() override {
    ExchangeReal(length);
    ExchangeReal(width);
  }
  double length = 100.0;
  double width = 100.0;
};

// A rectangle edited by its corners and side middles.
class CLibObjRect final : public CLibObject {
 public:
  explicit CLibObjRect(int type);
  std::int32_t GetHotPoint(void* point, std::int32_t index) override;
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override;
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override;
  const CRectParams& Params() const { return params_; }

 private:
  dt::reference Build();
  dt::reference Rebuild(double x, double y, double angle, bool relative, bool light);

  int type_;
  CRectParams params_;
  double x_ = 10.0;
  double y_ = 15.0;
  double angle_ = 45.0;
  dt::reference lastMacro_ = 0;
};

// LibObjInterfaceEntry: the hot-point object for a macro of the type (kind 1): bars (112) and
// rectangles; the library's element types, whose blocks are no rectangle, get none. Answers the
// object's reference count (1) when one was made; any other kind the document's reference, the
// pointer left as it was; with no pointer whether the document could be attached; 0 otherwise. (The
// host's export type answers nothing, so only the library's own callers read the answer.)
int MakeLibObject(int kind, int type, dt::ILibHPObject** out);

inline constexpr const char* kHotPointHint = "Тяни за точку";

}  // namespace zavizadu
