/*
 * Gives panel code shared names for the numbers by which it addresses pages, controls and texts;
 * the segment code passes them to MakePanel and to the button groups.
 */
#pragma once

// Control and text numbers of the items' panels.

namespace utilnet::panel {

inline constexpr int kSystemName = 15100;
inline constexpr int kCatalogueButton = 9101;
inline constexpr int kElementName = 15101;
inline constexpr int kCurrentType = 9102;
inline constexpr int kChooseType = 9103;
inline constexpr int kIncludeInSpec = 9320;
// In these two pairs the short text is one below its prompt (9324 and 9323), while the other
// Prompt and Short pairs here have it one above (9304 and 9305). Use the names and do not compute
// one number from the other.
inline constexpr int kSpecIncludedPrompt = 9324, kSpecIncludedShort = 9323;
inline constexpr int kSpecExcludedPrompt = 9322, kSpecExcludedShort = 9321;
inline constexpr int kElevation = 15379;
inline constexpr int kElevationPrompt = 15380, kElevationShort = 15381;
inline constexpr int kSection = 9303;
inline constexpr int kSectionPrompt = 9304, kSectionShort = 9305;
inline constexpr int kSystem = 9306;
inline constexpr int kSystemPrompt = 9307;
inline constexpr int kLineState = 9209;
inline constexpr int kLineStatePrompt = 9210, kLineStateShort = 9211;
inline constexpr int kPreviewNumber = 9212;
inline constexpr int kBackgroundFill = 9213;
inline constexpr int kFillPrompt = 9214, kFillShort = 9215;

// The segment's panel.
inline constexpr int kSegmentCaption = 15359;
inline constexpr int kPageCommunication = 9003;
inline constexpr int kPageParameters = 9000;
inline constexpr int kDisplayModeGroup = 9104;
// CSegment::ApplySettings lists these three in the order of display modes 0, 1 and 2 and checks
// the one at the current mode's index.
inline constexpr int kModeSingleLine = 9110, kModeGeneratrices = 9111, kModeWithAxis = 9112;
inline constexpr int kCreationModeGroup = 9216;
// These equal what CInputState::ModeButtonId returns for creation modes 0 and 3, where the numbers
// are written out; change both places together.
inline constexpr int kCreateFree = 9219, kCreateVertical = 9228;
// From here to kIndentShort the numbers run on without a gap, 9246 to 9262, so a further control
// of these groups needs a number from elsewhere.
inline constexpr int kStartX = 9246, kStartY = 9247, kStartPrompt = 9248, kStartShort = 9249;
inline constexpr int kEndX = 9250, kEndY = 9251, kEndPrompt = 9252, kEndShort = 9253;
inline constexpr int kLength = 9254, kLengthPrompt = 9255, kLengthShort = 9256;
inline constexpr int kAngle = 9257, kAnglePrompt = 9258, kAngleShort = 9259;
inline constexpr int kIndent = 9260, kIndentPrompt = 9261, kIndentShort = 9262;
inline constexpr int kActualLength = 9312, kActualPrompt = 9313, kActualShort = 9314;
inline constexpr int kSpecLengthCheck = 9315;
inline constexpr int kSpecLength = 9316, kSpecLengthPrompt = 9317, kSpecLengthShort = 9318;
// Each prompt is followed by its variant with an angle, one number higher: 9270 and 9271, 9272 and
// 9273, 9274 and 9275.
inline constexpr int kPromptAny = 9270, kPromptAnyAngle = 9271, kPromptStart = 9272, kPromptStartAngle = 9273;
inline constexpr int kPromptNext = 9274, kPromptNextAngle = 9275;
inline constexpr int kPromptChooseElement = 15350;
// Inputs the command refuses: a negative length, a piece back along the previous one.
inline constexpr int kNegativeLength = 15451;
inline constexpr int kPieceTurnsBack = 15452;

// The hot-point value panels.
inline constexpr int kLengthPanel = 15352;
inline constexpr int kCurrentLength = 15353, kLengthIncrement = 15354, kNewLength = 15355;
inline constexpr int kOffsetPanel = 15356, kOffsetPrompt = 15357;
inline constexpr int kHotPointCursor = 15031;

// Catalogue choice.
inline constexpr int kCatalogueSettingsFile = 15347;
inline constexpr int kCatalogueLibraryFile = 15348;
inline constexpr int kNoCatalogueLibrary = 15338;
inline constexpr int kBadCatalogueLibrary = 15339;
inline constexpr int kNotEngineeringDatabase = 15049;
inline constexpr int kWrongDatabaseType = 15050;

}  // namespace utilnet::panel
