#pragma once

// The attribute types of both steel-construction libraries: their numbers in girdex.lat (reals, as the
// host takes them) and the password every attribute is made, rewritten and deleted with.
namespace girdex1::attr {

inline constexpr const char* kTypeFile = "girdex.lat";
inline constexpr const char* kPassword = "806";

inline constexpr double kMemberId = 144164609410.0;
inline constexpr double kLinkId = 81179644302.0;
inline constexpr double kPolylineSegment = 199541425237.0;
inline constexpr double kExtraLine = 242844124080.0;
inline constexpr double kDetailMode = 246278102498.0;
inline constexpr double kJoint = 251355209417.0;
inline constexpr double kContourMark = 214863254166.0;
inline constexpr double kStepBolt = 169231398845.0;
inline constexpr double kProjectData = 141903615653.0;
inline constexpr double kElementNumber = 158899570282.0;
inline constexpr double kWorkingFolder = 212952506939.0;

// The first keys of the project attributes of a document: 1000, 2, then 0, 1 or 2.
inline constexpr int kProjectKey1 = 1000;
inline constexpr int kProjectKey2 = 2;
inline constexpr int kProjectKeyData = 0;
inline constexpr int kProjectKeyNumber = 1;
inline constexpr int kProjectKeyFolder = 2;

// Sizes of the stored values.
inline constexpr int kFolderSize = 255;
inline constexpr int kElementNumberSize = 8;

}  // namespace girdex1::attr
