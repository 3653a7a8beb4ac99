#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/model/document.h"
#include "host/model/object.h"
#include "host/refs.h"
#include "hostapi/documents.h"
#include "hostapi/records.h"

namespace host {

// What the host keeps for the whole run apart from documents and registries: the selection, the
// answers and switches libraries set, the settings the host answers with, and what was drawn into
// form windows.
struct SessionContext {
  SessionContext() { Reset(); }
  void Reset();

  std::vector<ObjectRef> selection;  // in the order objects were selected

  int resultCode = 0;
  bool taskAccess = true;
  std::map<std::string, std::string> translations;  // the host's text conversion table

  dt::DimensionSettings dimensionSettings{};
  // The system options of kind 1 (22 bytes); a library may change them and they stay so.
  std::uint8_t systemOptions[dt::kSystemOptionsSize]{};
  dt::NewSheetParam newSheet{};
  std::map<int, dt::TextItemFont> textStyles;

  // What was drawn into windows (for forms' previews): window -> group, or a library's slide.
  std::map<int, GroupRef> windowDrawings;
  std::map<int, int> windowSlides;

  // The specification objects a lookup by geometry found (its first call), and the next to give.
  std::vector<ObjectRef> spcFound;
  std::size_t spcNext = 0;

  // Macro editing: object 0 of the macro calls (the macro under edit, then its replacement; none
  // outside an edit), the edit's own state, and the calls made by number to the automation root whose
  // meaning is the host's own (dispatch id -> count).
  ObjectRef macroUnderEdit;
  struct MacroEdit {
    ObjectRef edited;       // the macro the edit began with
    ObjectRef replacement;  // the macro stored in its place; none yet
    // What the edited macro leaves its replacement, taken when the edit begins and again when it is
    // replaced: its document, list neighbour, view, layer, frame and record, the stored groups it
    // its parts belong to, and it with its parts (reference and type) in the order `WithParts` gives.
    struct Place {
      DocumentRef document;
      ViewRef view;
      int layer = 0;
      Pt placement;
      double angle = 0;
      bool mirrored = false;
      std::optional<UserParams> userParams;
      std::string library;
      int command = 0;
      // The stored groups it and its parts belong to: the group, the member's place in it and the
      // member's place in `tree` (0 the macro itself).
      struct Membership {
        GroupRef group;
        std::size_t index = 0;
        std::size_t inTree = 0;
        bool record = false;  // the group holds attributes: a library's record
      };
      std::vector<Membership> groups;
      std::vector<std::pair<ObjectRef, int>> tree;
    } place;
    // The replacement with its parts as it was when it took the place (a replacement the library
    // deletes and stores anew hands its links on to the next).
    std::vector<std::pair<ObjectRef, int>> replacementTree;
    std::string replacementLibrary;
    int replacementCommand = 0;
    // Macros the library placed during the edit, absolutely and in their own frame.
    std::set<ObjectRef> placedAbsolutely, placedRelatively;
    // Temporary groups stored during the edit that brought the replacement in.
    std::vector<GroupRef> carriers;
  } macroEdit;
  // Macros their library placed (or recorded the placement of) in this run: each stands in a frame of
  // its own, which keeps the mirror of the macro it takes the place of.
  std::set<ObjectRef> placedMacros;
  std::map<int, int> automationCalls;
  // The objects the automation document's 38 lights now.
  std::set<std::int64_t> highlighted;
  int backgroundColor = 0xFFFFFF;  // the drawing windows' background, 0xRRGGBB
  // The window's zoom (hostapi/view_zoom.h): set once a library zooms.
  struct ViewZoom {
    bool set = false;
    double x = 0, y = 0, scale = 1;
  } viewZoom;

  // The objects of a group handed over to another document, roots before their parts.
  std::vector<Object> handedOver;
  // Their attributes, when the handing over carries them.
  std::vector<Attribute> handedOverAttributes;
  // The specification objects naming them: they move with the geometry they describe, and a copy
  // takes them into another document (a copy in the same document is new geometry without them).
  std::vector<Object> handedOverSpcs;
  DocumentRef handedOverFrom;
  bool handedOverCopy = false;

  // The automation root's library-window state (its calls 38 and 37): open while a library's modeless
  // window is shown; the windows libraries handed to the host (call 75).
  bool libraryWindowOpen = false;
  std::vector<std::int32_t> passedWindows;

  // Library commands asked for through the newer application object, run once the current command
  // has ended (library title, command, its argument and flag).
  struct PostedCommand {
    std::string library;
    int command = 0;
    int argument = 0;
    bool flag = false;
  };
  std::vector<PostedCommand> postedCommands;
  // A library asked the running cursor or placement process to end (the application object's slot
  // 21); the process ends as cancelled before its next step.
  bool processStopAsked = false;
  int processDepth = 0;  // cursor and placement processes running, one inside another
  int updateLocks = 0;   // the libraries' update lock, taken and not yet released
};

}  // namespace host
