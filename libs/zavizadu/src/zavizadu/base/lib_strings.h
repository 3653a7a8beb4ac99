#pragma once

#include <string>

namespace zavizadu {

inline constexpr int kStrTitle = 2001;
inline constexpr int kStrTitle2 = 3001;
inline constexpr int kStrHelpMissing = 8000;
inline constexpr int kStrMessageCaption = 8009;
inline constexpr int kStrBarCatalogue = 8091;
inline constexpr int kStrPartsCatalogue = 8092;
inline constexpr int kStrNoSheet = 9037;
inline constexpr int kStrNoCatalogueLibrary = 8093;
// The bar command's process and its panel.
inline constexpr int kStrBarTitle = 3200;
inline constexpr int kStrBarFirstPoint = 3201;
inline constexpr int kStrBarPageSegment = 3210;
inline constexpr int kStrBarLength = 3215;
inline constexpr int kStrBarLengthHint = 3220;
inline constexpr int kStrBarAngle = 3245;
inline constexpr int kStrBarAngleHint = 3250;
inline constexpr int kStrBarLayoutAngle = 3255;
inline constexpr int kStrBarPageParams = 3310;
inline constexpr int kBitmapBarLayoutAngle = 4300;
inline constexpr int kStrOutOfRange = 8019;
inline constexpr int kStrNoObjectGroup = 8046;
inline constexpr int kStrNoContour = 8047;
inline constexpr int kStrNeedsTopView = 8059;
inline constexpr int kStrInsertByPoint = 8023;
inline constexpr int kStrInsertByPointAndAngle = 8024;
inline constexpr int kStrInsertModeTip = 8058;
inline constexpr int kStrShowOpening = 8040;
inline constexpr int kStrShowExtraGeometry = 8020;
// The formwork page and the formwork drawing command.
inline constexpr int kStrFormwork = 8049;
inline constexpr int kStrAskNewFormwork = 8022;
inline constexpr int kStrNoTopView = 8021;
inline constexpr int kStrFormworkTitle = 8045;
inline constexpr int kStrOpeningParams = 8037;
// The cage grid's texts.
inline constexpr int kStrCageHeader0 = 8026;
inline constexpr int kStrCageHeader1 = 8027;
inline constexpr int kStrCageHeader2 = 8028;
inline constexpr int kStrCageLongitudinal = 8029;
inline constexpr int kStrCageClass = 8030;
inline constexpr int kStrCageDiameter = 9026;
inline constexpr int kStrCageStep = 8032;
inline constexpr int kStrCageWork = 8033;
inline constexpr int kStrCageSide = 8034;
inline constexpr int kStrCageTransverseBar = 8035;
inline constexpr int kStrCageOutletLeft = 8036;
inline constexpr int kStrCageOutletRight = 9033;
inline constexpr int kStrCageTransverse = 8038;
inline constexpr int kStrCagePieceLength = 8039;
inline constexpr int kStrCageOthersChanged = 8043;
// The bar pages: caption parts and words, tips.
inline constexpr int kStrSaveValue = 8001;
inline constexpr int kStrParams = 8002;
inline constexpr int kStrOfBars = 8003;
inline constexpr int kStrWordLongitudinal = 8004;
inline constexpr int kStrWordTransverse = 8005;
inline constexpr int kStrWordWorking = 8006;
inline constexpr int kStrWordOther = 8007;
inline constexpr int kStrWordSide = 8041;
inline constexpr int kStrWordBinding = 8042;
inline constexpr int kStrTipClass = 8050;
inline constexpr int kStrTipDiameter = 8051;
inline constexpr int kStrTipOutlet = 8052;
inline constexpr int kStrTipStep = 8053;
inline constexpr int kStrDialogOpen = 8096;
inline constexpr int kStrPickContour = 8008;

// The library's title as LIBRARYNAME answers it.
inline constexpr const char* kLibraryName = "Библиотека проектирования железобетонных конструкций: КЖ";

// The library's string table; "" for an id it has not.
std::string ZavizaduString(int id);

}  // namespace zavizadu
