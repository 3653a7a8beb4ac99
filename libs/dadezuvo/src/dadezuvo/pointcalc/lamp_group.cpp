/*
 * Prepares luminaires for the point calculation: it converts a room's list into the method's
 * entries, and rebuilds a luminaire's type from the parameters stored with its catalogue object.
 */
#include "dadezuvo/pointcalc/lamp_group.h"
#include "dadezuvo/catalog/kept_catalogue_paths.h"

#include "appbase/binding/dtobject_lib.h"
#include "hostapi/host.h"
#include "appbase/files/catalog_objects.h"

namespace dadezuvo {

namespace {
constexpr double kMmPerMetre = 1000;
}

// Each entry holds the address of a lamp inside the list, so the list must outlive the result and
// must not be resized meanwhile.
std::vector<PointLamp> PointLampsOf(const CLampGroupList& list) {
  std::vector<PointLamp> lamps;
  lamps.reserve(list.size());
  for (const CLampGroupRecord& entry : list)
    lamps.push_back({entry.markText, entry.effVariant, entry.alongLength, entry.alongWidth, &entry.lamp, entry.objectRef});
  return lamps;
}

bool ReadLampFromObject(const appbase::DocumentDriver& document, dt::reference object, CLampTypeData& lamp) {
  if (!document || object == 0) return false;
  std::vector<std::string> values;
  double metres = 0;
  std::string libraryText;
  if (appbase::GetDtobjectParams(object, &values, &metres, &libraryText) <= 0 || values.empty()) return false;
  if (static_cast<int>(values.size()) <= lampcol::kTypeId) return false;
  std::string code;
  const std::string& typeId = values[static_cast<std::size_t>(lampcol::kTypeId)];
  const auto first = typeId.find('#');
  // The code is the text between the first two '#': "1#003#7" gives "003". Without a second '#',
  // the rest of the text is taken.
  if (first != std::string::npos) code = typeId.substr(first + 1, typeId.find('#', first + 1) - first - 1);
  if (code != kLampCatalogueCode) return false;
  // The record is filled only once the object proved a luminaire, so a refused object never leaves
  // its height in metres behind in the caller's record.
  CLampTypeData read;
  // Pads short records with empty texts and cuts longer ones, so the conversion gets a fixed
  // number of columns.
  values.resize(kLampColumns);
  RecordToLamp(values, read);
  read.mountingHeight = metres * kMmPerMetre;
  appbase::CObjLibRecord source;
  std::string title, middle, last;
  appbase::SplitObjectRef(libraryText, source, title, middle, last);
  read.library = dt::LibsPathHere(source.texts[0]);
  read.treePath = middle;
  lamp = std::move(read);
  return true;
}

}  // namespace dadezuvo
