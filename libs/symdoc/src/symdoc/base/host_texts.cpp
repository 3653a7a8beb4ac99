/*
 * Draws single lines of text and keeps numbers as attributes on objects, both through the host.
 * DrawTextLine fills placement, font and line structures, then sends them between BeginText and
 * EndText. WriteDocumentNumber builds on ReadAttrDouble and WriteAttrDouble, with the document's
 * own reference as the object that carries the attribute.
 */
#include "symdoc/base/host_texts.h"

#include "symdoc/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "appbase/host/lib_attr.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
// Returned both for a missing attribute and for a row that cannot be read, so a stored -1 cannot
// be told from either.
constexpr double kNoAttribute = -1.0;
// The text's frame the host takes as unbounded.
constexpr double kUnboundedFrame = 100000;
constexpr std::int16_t kTextSettingBeforeItems = 1;

}  // namespace

void InitTextPlacement(dt::automation::IParamStruct& placement, double x, double y, double angle) {
  placement.Init();
  placement.SetProperty(2, x);
  placement.SetProperty(3, y);
  placement.SetProperty(4, angle);
  placement.SetProperty(7, std::int32_t{0});
  placement.SetProperty(8, std::int32_t{0});
  placement.SetProperty(5, kUnboundedFrame);
  placement.SetProperty(6, kUnboundedFrame);
  placement.SetProperty(1, std::int32_t{0});
}

std::int32_t DrawTextLine(double x, double y, double angle, const std::string& text, const CFontParams& font) {
  const auto& host = appbase::GetDraftonObject();
  const auto& doc = appbase::GetDocument2D();
  if (!host || !doc) return 0;
  const auto placement = host->NewParamStruct(param::kTextPlacement);
  const auto item = host->NewParamStruct(param::kTextLineItem);
  const auto fontPart = host->NewParamStruct(param::kTextFont);
  // Everything that can be missing is tested before BeginText, so a text is not left open by an
  // early return.
  if (!placement || !item || !fontPart) return 0;
  InitTextPlacement(*placement, x, y, angle);
  fontPart->Init();
  fontPart->SetProperty(5, font.flags);
  fontPart->SetProperty(4, font.colour);
  fontPart->SetProperty(1, font.fontName);
  fontPart->SetProperty(2, font.height);
  fontPart->SetProperty(3, font.narrowing);
  item->Init();
  item->SetProperty(2, text);
  // The font travels inside the line item, so it has to be filled before it is added here and the
  // item before AddTextLine.
  item->AddItem(*fontPart);
  if (!doc->BeginText(*placement)) return 0;
  doc->TextSetting(kTextSettingBeforeItems);
  doc->AddTextLine(*item);
  return static_cast<std::int32_t>(doc->EndText());
}

double ReadAttrDouble(std::int32_t object, double typeKey) {
  appbase::CLibAttr attr(typeKey, appbase::kAttrDouble);
  int found = attr.Find(object, typeKey, 0, 0, 0);
  if (found == 0 || !attr.ReadRow(found, 0)) return kNoAttribute;
  return attr.GetColumnDouble(0);
}

bool WriteAttrDouble(std::int32_t object, double typeKey, double value, const std::string& attributeFile) {
  const auto& host = appbase::GetDraftonObject();
  if (!host) return false;
  const std::string file = host->FullPathInFolder(attributeFile, kSysFolderKind);
  host->ResetResult();
  appbase::CLibAttr attr(typeKey, appbase::kAttrDouble);
  int found = attr.Find(object, typeKey, 0, 0, 0);
  // Created only when the search found nothing, so writing again updates the existing attribute
  // instead of adding a second one.
  if (found == 0) found = attr.Create(object, file.c_str(), typeKey, "", 0, 0, 0);
  if (found == 0) return false;
  attr.SetDouble(value, 0);
  return attr.WriteRow(found, 0, "") == 1;
}

bool WriteDocumentNumber(double typeKey, double number, bool placedSymbol) {
  const auto& doc = appbase::GetDocument2D();
  if (!doc) return false;
  const auto document = static_cast<std::int32_t>(doc->Reference());
  // With 7 stored, a placed symbol numbered 5 leaves the 7 and still reports success. A document
  // without the attribute reads as -1, so a number from 0 up is written. For a new symbol the test
  // is skipped and even a lower number is stored.
  if (placedSymbol && ReadAttrDouble(document, typeKey) > number) return true;
  return WriteAttrDouble(document, typeKey, number, kAttributeFile);
}

}  // namespace symdoc
