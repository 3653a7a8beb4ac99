#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "symdoc/base/shared_functions.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// The section line's attributes on its macro, and the document's last section number.
inline constexpr double kSectionVertexCountKey = 264236099147.0, kSectionKindKey = 302989457154.0,
                        kLastSectionNumberKey = 160243206115.0;
// Label kinds.
inline constexpr std::int32_t kSectionDigits = 0, kSectionCyrillic = 1, kSectionLatin = 2, kSectionCustom = 3;
inline constexpr int kSectionFixedItems = 8;

class CSectionData : public CElementData {
 public:
  CSectionData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;
  std::string LabelText() const;

  std::int32_t numberingKind = kSectionDigits;
  std::int32_t number = 1;
  std::int32_t sectionKind = 0;
  bool ortho = true;
  Vec2 label1, label2;
  std::string customText;
  std::vector<Vec2> vertices;
};

// A broken line marking a section or a facade, drawn by the host's section-line object.
class CSection : public CElement {
 public:
  CSection();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  void AfterInput() override;
  void Redraw(bool place) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int, char**) override { return 0; }
  void PreparePrompt(IParamStruct&, int) override {}
  void Draw() override;

  CSectionData& Line() { return static_cast<CSectionData&>(*data); }
  void SetVertexFromCursor(int k, Vec2 cursor);
  void PlaceFirstLabel();
  void MoveVertex(int k, Vec2 p);

 private:
  void WriteAttributes(std::int32_t object);
};

// The distance of the first label from the start, as the host's leader text measures it.
double& SectionLabelDistance();
int& SectionMovingVertex();

}  // namespace symdoc
