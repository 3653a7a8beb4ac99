#pragma once

#include <string>
#include <vector>

namespace dadezuvo {

// A circuit breaker offered for a board's outgoing line: its type and trip current setting, A.
struct CBreakerEntry {
  std::string type;
  std::string tripCurrent;
};

// A residual-current device: its type, rated current (A) and rated leakage current (mA, as written).
struct CRcdEntry {
  std::string type;
  double ratedCurrent = 0;
  std::string leakage;
};

// The protective devices of the breaker catalogue, in file order with duplicates kept.
struct CProtectiveDevices {
  std::vector<CBreakerEntry> breakers;
  std::vector<CRcdEntry> rcds;
};

inline constexpr const char* kBreakerRecordTypes = "SSSSSFFFSSSSISSSIIIIIIIIIIIISSFFSSSFFIIFSSSFFFSSSSFSS";
inline constexpr const char* kRcdRecordTypes = "SSSSSFFFSSSSISSSIIIIISSFFSFFFIIFSSSFFFSSSSFSS";
inline constexpr const char* kSinglePhaseBreakers = "DATA_1";
inline constexpr const char* kThreePhaseBreakers = "DATA_3";
inline constexpr const char* kRcdSection = "DATA_4";
inline constexpr int kBreakerTypeColumn = 8;
inline constexpr int kBreakerTripColumn = 30;
inline constexpr int kRcdTypeColumn = 8;
inline constexpr int kRcdRatedColumn = 23;
inline constexpr int kRcdLeakageColumn = 26;
inline constexpr const char* kBreakerLibraryName = "70 Выключатели автоматические.lfr";

// Reads the breakers of the network's kind and the residual-current devices of a catalogue database
// into `devices`; false (lists unchanged) when the file cannot be opened.
bool LoadBreakerCatalog(const std::string& databasePath, bool singlePhase, CProtectiveDevices& devices);

// The file choice's check of a fragment library: an .lfr whose database holds a record after both the
// breaker and the device type line. On success `database` is the database's path.
bool IsBreakerLibrary(const std::string& libraryPath, std::string& database);

}  // namespace dadezuvo
