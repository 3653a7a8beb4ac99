#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dadezuvo/cables/cable_key_node.h"
#include "appbase/text/section_tables.h"

namespace dadezuvo {

class CCfgDovozoze;

// One continuous-current row, or one catalogue cable kind (then `current` is the catalogue's
// normalised conductor temperature and `environment` is unused).
struct CCableRow {
  std::string kind, material, insulation, environment, cores, section;
  double current = 0;
};

// A catalogue section kept by the catalogue loader so the cable choice need not read the file again.
struct CFragmentRecord {
  std::string dataSection;
  std::vector<std::vector<std::string>> rows;
};

// A temperature correction entry: the table's ambient column, its conductor-temperature row, the factor.
struct CFactorEntry {
  int ambient = 0;
  int conductor = 0;
  double factor = 0;
};

// The last factor lookup of one table, so consecutive catalogue rows do not search again.
struct CFactorCache {
  int column = 10000;
  double ambient = -120000.0;
  double conductor = -120000.0;
  double factor = 0;
  std::string table;
};

struct CConnectionEntry {
  int code = 0;
  double key = 0;
};

using CCableLeaf = std::vector<CCableRow>;
using CLayingNode = CCableKeyNode<std::string, CCableLeaf>;  // level 4: laying method
using CBundleNode = CCableKeyNode<int, CLayingNode>;         // level 3: cables in a bundle
using CLayeringNode = CCableKeyNode<int, CBundleNode>;       // level 2: layering, 0 for both modes
using CSheathNode = CCableKeyNode<std::string, CLayeringNode>;  // level 1: protective sheath

// The cable tables of the parameter file: continuous permissible currents by laying condition, the
// temperature factors, voltages, connection codes and the cable group marker, with the current choice
// of laying conditions taken from the settings.
//
// The design current these tables are asked about is Ip = Kc * cooling * sum(P / cos phi) * 1000 / U
// for one and for three phases alike: there is no root of three for a three-phase line. That is the
// system's rule as stated for its users; the domain owner should confirm it.
class CCableTables final : public appbase::CMultiSectionTable {
 public:
  explicit CCableTables(CCfgDovozoze& settings) : settings_(settings) {}

  // Reads the six sections of the parameter file; false when it cannot be opened.
  bool LoadFile(const std::string& path);
  void ParseRow(const std::string& field, int column) override;

  // Runs the cable catalogue loader when the selection finds the catalogue lists empty.
  void SetCatalogueLoader(std::function<bool()> loader) { loader_ = std::move(loader); }

  // Adds a catalogue kind unless one with the same four texts and a cross-section within 0.001 is there.
  void AddCatalogueKind(const CCableRow& kind);
  void ClearCatalogue();
  void BuildSheathList();

  void SelectSheath(bool catalogueOnly);
  void SelectLayering(bool catalogueOnly);
  void SelectBundle(bool catalogueOnly);
  void SelectLaying(bool catalogueOnly);
  void SetLaying(const std::string& laying);
  void SetBundle(int count);

  // The bundle counts and laying methods offered for the current sheath and layering.
  std::vector<int> BundleChoices();
  std::vector<std::string> LayingChoices();

  bool CheckCable(double required, double conductorTemp, const CCableRow& cable, double& permissible, bool check);
  int ConnectionCode(double key) const;

  // Layering keys of a sheath; empty when the sheath is not a key.
  std::vector<int> LayeringKeys(const std::string& sheath) const;
  const std::vector<std::string>& SheathKeys() const { return tree_.keys; }

  const CSheathNode& Tree() const { return tree_; }
  const std::vector<CFactorEntry>& AirFactors() const { return air_; }
  const std::vector<CFactorEntry>& GroundFactors() const { return ground_; }

  std::vector<std::string> voltages;
  std::vector<CConnectionEntry> connections;
  std::string groupMarker = "@@@";
  std::vector<CCableRow> catalogueKinds;
  std::vector<std::string> availableSheaths;
  std::vector<CFragmentRecord> fragments;

  // The selection: nullptr where nothing is chosen.
  CLayeringNode* sheath = nullptr;
  CBundleNode* commonLayering = nullptr;
  CBundleNode* specificLayering = nullptr;
  CLayingNode* commonBundle = nullptr;
  CLayingNode* specificBundle = nullptr;
  CCableLeaf* commonLeaf = nullptr;
  CCableLeaf* specificLeaf = nullptr;

 private:
  void AddCurrentRow();
  bool HasCatalogueKind(const CCableLeaf& leaf) const;
  bool AnyLayingHasKind(const CLayingNode& node) const;
  bool AnyBundleHasKind(const CBundleNode& node) const;
  bool AnyLayeringHasKind(const CLayeringNode& node) const;
  bool MatchRow(double required, double conductorTemp, const CCableLeaf& leaf, const CCableRow& cable,
                double& permissible, bool check);
  bool GetTempFactor(const std::string& environment, double conductorTemp, double& factor);
  int ChooseAmbientColumn(const std::vector<CFactorEntry>& list) const;
  void RereadBundle();
  void RereadLaying();

  CCfgDovozoze& settings_;
  std::function<bool()> loader_;
  CSheathNode tree_;
  CCableRow scratch_;
  std::string scratchSheath_, scratchLaying_;
  int scratchBundle_ = 0, scratchLayering_ = 0;
  CFactorEntry scratchFactor_;
  std::string scratchKey_;
  std::vector<CFactorEntry> air_, ground_;
  CFactorCache airCache_, groundCache_;
  // The cross-sections of the catalogue kinds by their four texts, so a large catalogue is not searched
  // kind by kind for every line.
  std::map<std::string, std::vector<double>> kindIndex_;
};

inline constexpr const char* kContinuousCurrentSection = "[CONTINUOUS_CURRENT]";
inline constexpr const char* kAirFactorSection = "[T_FACTOR_AIR]";
inline constexpr const char* kGroundFactorSection = "[T_FACTOR_GROUND]";
inline constexpr const char* kVoltageSection = "[VOLTAGE]";
inline constexpr const char* kConnectionSection = "[CABLE CONNECTION]";
inline constexpr const char* kGroupMarkerSection = "[CABLE GROUP MARKER]";

// The library-wide tables: made and loaded by the first call, kept until the library unloads.
CCableTables* GetCableTables();
void FreeCableTables();

}  // namespace dadezuvo
