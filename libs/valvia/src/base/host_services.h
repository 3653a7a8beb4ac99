#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace valvia {

// A specification style of a style library: its name and number.
struct SpcStyleEntry {
  std::string name;
  std::uint32_t number = 0;
};

// What the library asks of the host about the object under edit, specification objects, position
// leaders and specification styles. One seam, so that the elements and dialogs are written once
// against it; the host's own calls sit behind it. Until the host offers them, the default answers
// "none" everywhere: no object is under edit, no specification object is made, no style is listed.
class HostServices {
 public:
  virtual ~HostServices() = default;

  // The macro object the host is editing now (it runs the library's command to edit it); 0 when none.
  virtual dt::reference EditedObject() { return 0; }

  // --- specification objects
  // The specification object of a placed object's group (editing), 0 when it has none.
  virtual dt::reference FindSpcObject(const std::string& /*styleLibrary*/, int /*style*/, dt::reference /*group*/,
                                      bool /*first*/, int /*section*/, double /*attrType*/) {
    return 0;
  }
  // A new specification object, open for filling; 0 when the host cannot make one.
  virtual dt::reference CreateSpcObject(const std::string& /*styleLibrary*/, int /*style*/, int /*section*/,
                                        double /*attrType*/) {
    return 0;
  }
  // Opens an existing one for editing.
  virtual bool OpenSpcObject(dt::reference /*spc*/) { return false; }
  // Closes the open one; its reference.
  virtual dt::reference CloseSpcObject() { return 0; }
  // Numbered item values of a column of the open object: 3 or 4 an integer, 6 a real, 8 a text.
  virtual void SetSpcValue(int /*column*/, int /*number*/, double /*value*/, int /*type*/) {}
  virtual void SetSpcText(int /*column*/, int /*number*/, const std::string& /*text*/) {}
  // Switches a numbered item of a column on or off.
  virtual void SetSpcItemOn(int /*column*/, int /*number*/, bool /*on*/) {}
  // The whole text of a column, and the mass.
  virtual void SetSpcColumnText(int /*column*/, const std::string& /*text*/) {}
  virtual void SetSpcMassText(const std::string& /*text*/) {}
  // Attaches a group (or a leader) to the open object, or (nothing, off) detaches everything.
  virtual bool AttachToSpc(dt::reference /*object*/, bool /*on*/) { return false; }
  // True while the object waits for a position leader.
  virtual bool WaitsForPosLeader(dt::reference /*spc*/) { return false; }

  // --- position leaders
  // Lets the user place a new position leader (host process); its reference, 0 when cancelled.
  virtual dt::reference NewPosLeader() { return 0; }

  // --- specification styles
  // The styles of a kind in a style library; false when the library cannot be opened.
  virtual bool ListStyles(const std::string& /*library*/, int /*kind*/, std::vector<SpcStyleEntry>& styles) {
    styles.clear();
    return false;
  }
  // The column titles of a specification style (library empty: the host's default style); false when
  // the style cannot be read.
  virtual bool StyleColumnTitles(const std::string& /*library*/, int /*style*/, std::vector<std::string>& titles) {
    titles.clear();
    return false;
  }
};

// The services in force; tests put their own in place (nullptr: back to the host's).
HostServices& Services();
void SetServicesForTests(HostServices* services);

}  // namespace valvia
