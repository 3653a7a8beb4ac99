#pragma once

#include <functional>
#include <string>
#include <vector>

#include "appbase/host/part_builder.h"
#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/pointcalc/value_spec.h"
#include "dadezuvo/settings/settings_records.h"

namespace dadezuvo {

// The library-object type of the macro that groups the contours of one isolux level.
inline constexpr int kIsoluxLevelObject = 34;
inline constexpr std::int32_t kReliefColour = 0x80FFFF;

// One isolux level that cut the relief: its level k, its value and the contours its sketch holds.
struct ReliefLevel {
  int k = 0;
  double value = 0;
  int contours = 0;
};

// What the relief of one surface is built from.
struct ReliefInput {
  int surfaceIndex = surface::kWork;
  const SurfaceValues* values = nullptr;
  const PointAxes* axes = nullptr;
  double hw = 0, b = 0;
  CParamCalc params;
  double viewScale = 1;
  double levelOffsetFactor = 0.99;  // the first cut's share of its height
  std::string file;                 // the 3D part's file; empty: not saved
  CValueSpec* collector = nullptr;  // takes each row's profile when set
  // Called after each level's sketch is finished, while the host's buffer holds its macro.
  std::function<void(const ReliefLevel&)> onLevel;
};

struct ReliefOutcome {
  bool built = false;  // the rows were lofted
  int sketches = 0;
  std::vector<ReliefLevel> levels;  // from the highest down, up to the first that exposed no face
  bool stopped = false;             // a level exposed no face
};

// The part that builds a relief: finishing a level's sketch groups its contours into a macro of this
// library holding the level value.
class CReliefBuilder final : public appbase::CPartBuilder {
 public:
  explicit CReliefBuilder(const std::string& file);
  void DrawGroupHook(const appbase::DocumentDriver& sketch, appbase::SketchGroup& group) override;

  double levelValue = 0;
  int macros = 0;
};

// The relief of one computed surface as a 3D part: one profile sketch per grid row, lofted, then cut
// at each isolux level from 100 % of Emax down; the section faces of each level become its sketch.
ReliefOutcome BuildSurfaceRelief(CReliefBuilder& builder, const ReliefInput& input);

}  // namespace dadezuvo
