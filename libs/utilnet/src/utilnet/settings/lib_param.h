#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "hostapi/curve_styles.h"
#include "utilnet/settings/part.h"

// The settings root: library-wide properties, the segment panel's stored state and the sections. One
// per process, loaded from Utilnet.cfg on first use (settings_file.cpp).

namespace utilnet {

// The host's record that names one style of a style library (260 bytes): fileName at 0 (at most 254
// characters), styleNumber at 255, kind (1) at 259.
using LibStyleRecord = dt::CurveStyleRef;
inline constexpr std::size_t kStyleFileNameMax = sizeof(LibStyleRecord::library) - 1;

struct CLibProp {
  std::vector<std::string> conditions;
  std::int32_t curCondition = 0;
  double floorLevel = 0;
  double slabBottomLevel = 0;
  double inFloorHeight = 0;
  double aboveFloorHeight = 0;
  double belowSlabHeight = 0;
  std::int32_t curPart = 0;
  std::string libFolder;
  std::string lineStyleFile;
  std::string specStyleFile;

  CLibProp() { SetDefaults(); }
  void SetDefaults();
  void Serialize(Archive& ar);
  bool operator==(const CLibProp&) const = default;
};

struct CSegPanelProp {
  bool flag = true;
  std::int32_t value1 = 2;
  std::int32_t value2 = 0;

  void SetDefaults() { *this = CSegPanelProp(); }
  void Serialize(Archive& ar);
  bool operator==(const CSegPanelProp&) const = default;
};

class CLibParam {
 public:
  bool loaded = false;     // not stored
  std::string cfgPath;     // not stored
  LibStyleRecord lineStyleLib{};  // not stored
  TreeItem treeItem = 0;   // not stored
  CLibProp libProp;
  CSegPanelProp segPanelProp;
  std::vector<CPart> parts;

  // Ready for a command: read (or built and written) and the line styles registered.
  bool Load();
  void ReadFile();
  // The files and folders the tree keeps whole, taken in this installation where the one they name
  // moved or is another (platform::InThisInstallation); true when any changed.
  bool FollowInstallation();
  // Writes the file when its bytes changed; inside a held command, once when the command ends.
  void Save();

  // Held for one command: every Save meanwhile is one write at the end, when anything asked for one.
  class SavesHeld {
   public:
    explicit SavesHeld(CLibParam& settings) : settings_(settings) { ++settings_.savesHeld_; }
    ~SavesHeld();
    SavesHeld(const SavesHeld&) = delete;
    SavesHeld& operator=(const SavesHeld&) = delete;

   private:
    CLibParam& settings_;
  };
  void Serialize(Archive& ar);
  // Appends the five built-in sections.
  void SetDefaults();
  // Opens the line-style library and brings its styles into the document; false (message 15336)
  // when it cannot be opened.
  bool CheckLineStyles();
  bool RegisterLineStyles();
  // Whether the specification-style library can be read; false with a message naming it otherwise.
  bool CheckSpecStyles() const;

  CPart* FindPart(const std::string& name);
  int FindPartIndex(const std::string& name) const;
  // Brings curPart and every curSystem back into range (the nearest entry); -1 when there is no
  // section at all.
  void ClampCurrent();
  // The current section and system; null when there is none.
  CPart* CurrentPart();
  CSystemProp* CurrentSystem();

  // Streams the root as the file holds it.
  std::vector<std::uint8_t> ToBytes();
  // Reads the whole tree from the bytes into a fresh root; throws ArchiveError when damaged or short.
  void FromBytes(std::span<const std::uint8_t> bytes);

 private:
  void ResetRoot();
  void Write();
  bool damagedRead_ = false;  // the last read fell back from a damaged file, which the next save keeps
  int savesHeld_ = 0;
  bool savePending_ = false;
};

// Fills the record with a style-library path: false (the record unchanged) when the path is longer
// than the record's file name holds.
bool FillStyleRecord(LibStyleRecord& record, const std::string& path, int number);

}  // namespace utilnet
