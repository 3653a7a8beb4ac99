#pragma once

#include <cstddef>
#include <cstdint>

#include "rizizi/base/laid_out_draft.h"
#include "rizizi/base/params_draft.h"
#include "rizizi/transition/pas_cir_geometry.h"

namespace rizizi {

#pragma pack(push, 1)
// The fields of the transition piece after the buildable flag (stored up to the 31st reserved byte).
struct PasCirParams {
  float S;  // sheet thickness
  float A;  // rectangle side along x
  float B;  // rectangle side along y
  float D;  // diameter of the round opening
  float H;  // height of the circle's centre
  float C;  // tilt of the circle's plane, degrees
  float X;  // offset of the circle's centre along x
  float Y;  // and along y
  std::int32_t N;  // steps per quarter of the circle
  std::uint8_t curveDims;
  std::int32_t Sn;
  std::uint8_t wallShown;  // the base form's switches; this form hides them
  std::uint8_t section;
  std::uint8_t reserved[32];
};
#pragma pack(pop)
static_assert(sizeof(PasCirParams) == 75);
static_assert(offsetof(PasCirParams, N) == 32);
static_assert(offsetof(PasCirParams, curveDims) == 36);
static_assert(offsetof(PasCirParams, Sn) == 37);
static_assert(offsetof(PasCirParams, reserved) == 43);

// Command 8: the transition piece from a rectangle to a circle, by triangulation.
class CPassCirRect : public TLaidOutViews<CParamsDraft<CPassCirRect, PasCirParams>> {
 public:
  CPassCirRect();

  bool HasView(int view) override { return view == kMainView || view == kTopView || view == kDevelopmentView; }
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool ApplyExternal(const void* record) override;
  bool ParamsInRange() const override;
  void DrawTitleBlock() override;
  dt::reference PlaceSign() override { return 0; }
  void CopyFrom(const CDraft& other) override;

  PasCirShape Shape() const;
  NeutralSizes Neutral() const;
  // Empties the lists and unfolds the pattern again from the current parameters.
  void BuildDevelopment();
  // The opening stands on edge at C = +-90: nothing of the piece can be laid out then.
  bool Buildable() const;

  PasCirDevelopment development;

 private:
  void DrawMainView() override;
  void DrawTopView() override;
  void DrawDevelopment() override;
};

}  // namespace rizizi
