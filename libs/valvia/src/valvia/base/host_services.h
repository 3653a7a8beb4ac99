#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/spc_queries.h"
#include "hostapi/types.h"

namespace valvia {

// A specification style of a style library: its name and number.
struct SpcStyleEntry {
  std::string name;
  std::uint32_t number = 0;
};

// What the library asks of the host about the object under edit, specification objects, position
// leaders and specification styles: one seam, so that the elements and dialogs are written once
// against it and tests can stand in for the host. The default is the host's own calls.
class HostServices {
 public:
  virtual ~HostServices() = default;

  // True while the host runs the library to edit one of its macro objects.
  virtual bool Editing();
  // The macro under edit as the host's macro calls take it (0: the host's own "object under edit").
  virtual dt::reference EditedObject() { return 0; }

  // --- specification objects (one open at a time)
  // The first (first = true) or next specification object of a style linked to the geometry.
  virtual dt::reference FindSpcObject(const std::string& styleLibrary, int style, dt::reference geometry, bool first,
                                      int section, double attrType);
  // Opens a new specification object; non-zero when it is open (its reference comes when it closes).
  virtual dt::reference CreateSpcObject(const std::string& styleLibrary, int style, int section, double attrType);
  virtual bool OpenSpcObject(dt::reference spc);
  // Closes the open object; its reference.
  virtual dt::reference CloseSpcObject();
  // Numbered items of a column of the open object (by the column's type): a number (kind 3 or 4 an
  // integer, 6 a real), a text, shown or hidden; the first item as the column's text; the mass.
  virtual void SetSpcValue(int column, int number, double value, int kind);
  virtual void SetSpcText(int column, int number, const std::string& text);
  virtual void SetSpcItemOn(int column, int number, bool on);
  virtual void SetSpcColumnText(int column, const std::string& text);
  virtual void SetSpcMassText(const std::string& text);
  // Links the open object to geometry (an object or a group) or to a position leader; with `on`
  // false, detaching, which the host does not offer: false.
  virtual bool AttachToSpc(dt::reference object, bool on);
  // True while the object waits for a position leader: the host's mark on an object just made that no
  // leader has reached (an edited element's objects keep their leaders and are not asked about).
  virtual bool WaitsForPosLeader(dt::reference spc);

  // --- position leaders
  // A new position leader placed by the user (two cursor steps); 0 when cancelled.
  virtual dt::reference NewPosLeader();

  // --- specification styles
  // The styles of a kind in a style library; false when the library cannot be read.
  virtual bool ListStyles(const std::string& library, int kind, std::vector<SpcStyleEntry>& styles);
  // The columns of a style, in order, with their titles and types; false when they cannot be read.
  virtual bool StyleColumns(const std::string& library, int style, std::vector<dt::SpcStyleColumn>& columns);
  // The attribute type number a specification object was made with (0: none such).
  virtual double SpcAttrType(dt::reference spc);
  virtual void DeleteSpcObject(dt::reference spc);
};

// The services in force; tests put their own in place (nullptr: back to the host's).
HostServices& Services();
void SetServicesForTests(HostServices* services);

}  // namespace valvia
