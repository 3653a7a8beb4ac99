/*
 * Draws a dimension by filling one host record and handing it to the document. The record is
 * reached through three parts, settings, geometry and text, which are filled in turn before the
 * draw call reads the whole. The variant taking a number only formats it and passes everything on.
 */
#include "zavizadu/objects/linear_dimension.h"

#include <cstdio>

namespace zavizadu {
namespace {

namespace automation = dt::automation;

// The settings the drawings pass (the host's to interpret).
constexpr int kSettingsKind = 3;
constexpr int kGeometryKind = 1;
// What the text shows: the bits and whether each is on.
constexpr std::pair<int, bool> kTextShown[] = {{1, false}, {4, true}, {8, true}, {32, false}, {64, false}, {128, false}};

}  // namespace

dt::reference AddLinearDimension(const appbase::DocumentDriver& document, bool flagA, bool flagB, double x1, double y1,
                                 double x2, double y2, double offset, const std::string& text, int style) {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  if (!host || !document) return 0;
  const auto record = host->NewParamStruct(automation::param::kLinearDimension);
  const auto settings = record ? record->Part(automation::kDimensionSettingsPart) : nullptr;
  const auto geometry = record ? record->Part(automation::kDimensionGeometryPart) : nullptr;
  const auto words = record ? record->Part(automation::kDimensionTextPart) : nullptr;
  // All three parts are needed before anything is written, so a record lacking one gives 0 and
  // draws nothing.
  if (!settings || !geometry || !words) return 0;
  settings->Init();
  settings->SetProperty(5, std::int32_t{0});
  settings->SetProperty(6, std::int32_t{style});
  // The flags are stored inverted: a true flag writes 0, a false one 1.
  settings->SetProperty(1, std::int32_t{flagA ? 0 : 1});
  settings->SetProperty(2, std::int32_t{flagB ? 0 : 1});
  settings->SetProperty(3, std::int32_t{kSettingsKind});
  settings->SetProperty(4, std::int32_t{kSettingsKind});
  settings->SetProperty(8, 0.0);
  settings->SetProperty(9, std::int32_t{0});
  geometry->Init();
  geometry->SetProperty(1, x1);
  geometry->SetProperty(2, y1);
  geometry->SetProperty(3, x2);
  geometry->SetProperty(4, y2);
  geometry->SetProperty(5, offset);
  geometry->SetProperty(6, offset);
  geometry->SetProperty(8, std::int32_t{kGeometryKind});
  words->SetHostValue(false);
  // Switches bits 4 and 8 on and bits 1, 32, 64 and 128 off; bits 2 and 16 are not touched here.
  for (const auto& [bit, shown] : kTextShown) words->SetShown(bit, shown);
  words->SetProperty(2, std::int32_t{0});
  const auto items = words->TextItems();
  const auto item = host->NewParamStruct(automation::param::kDimensionTextItem);
  // Without the list or the item the dimension is still drawn, just without the caller's text.
  if (items && item) {
    item->SetProperty(1, text);
    items->Add(-1, *item);
  }
  return document->DrawDimension(*record);
}

dt::reference AddLinearDimensionValue(const appbase::DocumentDriver& document, bool flagA, bool flagB, double x1,
                                      double y1, double x2, double y2, double offset, double value, int style) {
  char text[64];
  // Rounds to a whole number, so 1499.6 is written as "1500"; the size limit cuts longer output to
  // 63 characters.
  std::snprintf(text, sizeof text, "%.0f", value);
  return AddLinearDimension(document, flagA, flagB, x1, y1, x2, y2, offset, text, style);
}

}  // namespace zavizadu
