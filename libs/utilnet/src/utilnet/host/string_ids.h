/*
 * Names the numbers under which the code asks for texts, dialogs and dialog controls. Texts are
 * fetched with LoadStr, while dialogs and their controls are numbered separately, so one number
 * can stand for a text and a dialog at once.
 */
#pragma once

// Numbers of the library's string table (string_table.cpp) and of its dialogs and their controls.

namespace utilnet::ids {

inline constexpr int kNoSheet = 304;  // the document check's message
inline constexpr int kSheetCaption = 500;
inline constexpr int kApplicationModule = 900;
inline constexpr int kLibraryTitle = 11111;
inline constexpr int kToolbarCaption = 15088;
inline constexpr int kConditionInFloor = 15017;
inline constexpr int kConditionOnWall = 15018;
inline constexpr int kConditionUnderCeiling = 15020;
inline constexpr int kConditionOnTrestle = 15021;
inline constexpr int kLibraryPage = 15026;
inline constexpr int kSectionsPage = 15027;
inline constexpr int kSettingsFile = 15042;
// LineStateName adds the state to this id and LineStateFromName walks the same four, so the texts
// have to stay consecutive and in the order of the states; state 3 is 15333.
inline constexpr int kStateDesigned = 15330;  // 15330..15333: the four line states
inline constexpr int kLineStyleFile = 15334;
inline constexpr int kCannotOpenLineStyles = 15336;
inline constexpr int kCannotAddStyle = 15337;
inline constexpr int kParamDn1 = 15340;
inline constexpr int kParamDisplayName = 15344;
inline constexpr int kSpecStyleFile = 15345;
inline constexpr int kElementFolder = 15346;
inline constexpr int kHelpFile = 15349;
// GetHelpPath puts this text directly before that of kHelpFile, so the folder's text has to end
// with its own separator.
inline constexpr int kHelpFolder = 15425;
inline constexpr int kNoCurrentSystem = 15450;
// The list is not sorted by number, as 15382 after 15450 shows, so a new id has to be compared
// with all of it.
inline constexpr int kPromptSplit = 15382;
inline constexpr int kPromptBreak = 15383;

// The settings sheet: tree items, list dialogs, prompts and the percent check.
inline constexpr int kItemGeneral = 502;
inline constexpr int kCurrentSection = 505;
inline constexpr int kItemFiles = 506;
inline constexpr int kItemLocation = 507;
inline constexpr int kSectionsRoot = 15028;
inline constexpr int kItemElementLibraries = 15030;
inline constexpr int kItemLayers = 15032;
inline constexpr int kItemLineStyles = 15033;
inline constexpr int kItemCommon = 15034;
inline constexpr int kItemSystems = 15035;
inline constexpr int kCurrentSystem = 15036;
inline constexpr int kColumnLibraries = 15037;
inline constexpr int kLibraryConnected = 15038;
inline constexpr int kNothingSelected = 15039;
inline constexpr int kNameExists = 15041;
inline constexpr int kTitleEquipment = 15144;
inline constexpr int kTitlePipes = 15145;
inline constexpr int kTitleFittings = 15146;
inline constexpr int kTitleParts = 15147;
inline constexpr int kTitleOther = 15148;
inline constexpr int kPromptSectionName = 15250;
inline constexpr int kPromptSystemName = 15251;
inline constexpr int kWordSection = 15327;
inline constexpr int kWordSystem = 15328;
inline constexpr int kWordDelete = 15329;
inline constexpr int kColumnStyleName = 15389;
inline constexpr int kColumnNumber = 15390;
inline constexpr int kStyleLibraryMissing = 15391;
inline constexpr int kStyleExists = 15392;
inline constexpr int kPercentAbove = 15421;
inline constexpr int kPercentBelow = 15422;
inline constexpr int kTitleSpecStyles = 15424;

// Dialogs of the settings sheet and their controls.
inline constexpr int kTextPromptDialog = 15008;
// The same number as the text kConditionInFloor. This one names a dialog; given to LoadStr it
// would fetch the text of that condition.
inline constexpr int kStyleNumberDialog = 15017;
inline constexpr int kPromptField = 15004;
inline constexpr int kStyleNumberField = 15061;

}  // namespace utilnet::ids
