#pragma once

#include <string>
#include <utility>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "zavizadu/formwork/formwork_entry.h"
#include "appbase/host/obj_walkers.h"

// The library attributes that make a group of view objects a formwork: its name (designation "~"
// identity), its identity as a real, and the number of each view.
namespace zavizadu {

// Name and identity attribute types by the kind of page that works on the formwork.
struct FormworkAttrTypes {
  double name = 0;
  double identity = 0;
};
inline constexpr FormworkAttrTypes kMeshFormworkTypes{129353942438.0, 231884310303.0};
inline constexpr FormworkAttrTypes kDrawingFormworkTypes{170560895940.0, 233471654413.0};
inline constexpr FormworkAttrTypes kCageFormworkTypes{215104305446.0, 231324699540.0};
inline constexpr FormworkAttrTypes kOpeningFormworkTypes{216944841134.0, 233345821922.0};

inline constexpr double kViewNumberAttr = 311076534216.0;
inline constexpr double kHeightAttr = 165483997782.0;
inline constexpr double kDimIdentityAttr = 331047568242.0;
inline constexpr double kMarkerAttr = 184257804798.0;

// Whether the reference is a live object of the document (its 87); false for 0 or no document.
bool ObjectExists(const appbase::DocumentDriver& document, dt::reference object);

// Deletes a group with its objects (the host's delete of a group leaves them) and clears the reference;
// any other object is deleted as it is.
void DeleteWithObjects(const appbase::DocumentDriver& document, dt::reference& object);

// The name attribute's text of the object; "" without the type or the attribute.
std::string ReadFormworkName(dt::reference object, double nameType);
// Gives the object a fresh identity: the name becomes its designation, "~" and the identity (the base's
// unique key, a whole number written exactly), stored as the name attribute, the identity as the
// identity attribute. Without a name type the name is left as it is.
std::string StampFormworkName(dt::reference object, std::string& name, const FormworkAttrTypes& types);
// The object's view number (0 top, 1 front, 2 side; 3 is accepted), rounded; -1 without one.
int ReadViewNumber(dt::reference object);
bool WriteViewNumber(dt::reference object, int view);
// Removes every attribute of the formwork machinery from the object (all four name and identity types,
// view number, dimension identity, marker, height); deletes the object when asked and clears the
// reference. Nothing for 0 or an object that is gone.
void RemoveLibraryAttributes(const appbase::DocumentDriver& document, dt::reference& object, bool deleteObject);

// Sorts the objects of a formwork into one group per view by their view-number attributes. With a
// wanted name (mode 1) the walk stops at the first object of another name; without a view number it
// stops too.
class CFormViewWalker : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override;

  ViewRefs views{};
  int topViewObjects = 0;
  dt::reference topContour = 0;
  std::string wantedName;
  double nameType = 0;
};

// Fills the view array with the view groups found in the object; true when any was found.
bool CollectViewGroups(const appbase::DocumentDriver& document, dt::reference object, ViewRefs& views);
// The point objects of a formwork group joined to the view group whose extent they lie on (within
// 1 mm): the corner points inserted with each view.
void AddViewCornerPoints(const appbase::DocumentDriver& document, dt::reference object, ViewRefs& views);

// Makes the entry's existing source views one new formwork group named by the record's name with a
// fresh identity (the record's name is updated); the views lose their own names, the old formwork group
// is emptied and deleted. Nothing is made when no view exists.
void GroupFormworkViews(const appbase::DocumentDriver& document, CFormworkEntry& entry, const FormworkAttrTypes& types);

// The formworks of a document: (name, carrier) in the host's order of their name attributes. A copied
// formwork (a name met before) gets a fresh identity, so that each carrier answers to one name.
class CFormworkFinder : public appbase::CObjWalker {
 public:
  void Collect(const FormworkAttrTypes& types);
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override;
  const std::vector<std::pair<std::string, dt::reference>>& Names() const { return names_; }
  std::vector<std::string> NameTexts() const;

 private:
  std::vector<dt::reference> carriers_;
  std::vector<std::pair<std::string, dt::reference>> names_;
};

}  // namespace zavizadu
