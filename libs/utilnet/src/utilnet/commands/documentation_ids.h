#pragma once

// String ids of the joining, merging, specification and annotation commands and of the annotation panel.

namespace utilnet::ids {

inline constexpr int kCommunicationChosen = 15048;
inline constexpr int kPromptJoinFirst = 15384;
inline constexpr int kPromptJoinSecond = 15385;
inline constexpr int kPickEndPiece = 15386;
inline constexpr int kPiecesParallel = 15387;
inline constexpr int kSpecificationForbidden = 15388;
inline constexpr int kPromptMerge = 15403;

inline constexpr int kAnnotationMethodGroup = 15393;
inline constexpr int kMethodPickPrompt = 15394;
inline constexpr int kMethodPickShort = 15395;
inline constexpr int kCaptionAnnotations = 15396;
inline constexpr int kCaptionPositions = 15397;
inline constexpr int kPromptAnnotatePick = 15398;
inline constexpr int kPromptFrameFirst = 15399;
inline constexpr int kPromptFrameSecond = 15400;
inline constexpr int kPromptConfirmAll = 15402;
inline constexpr int kMethodFramePrompt = 15415;
inline constexpr int kMethodFrameShort = 15416;
inline constexpr int kMethodAutoPrompt = 15417;
inline constexpr int kMethodAutoShort = 15418;
inline constexpr int kFirstPointX = 15080;
inline constexpr int kFirstPointY = 15081;
inline constexpr int kSecondPointX = 15082;
inline constexpr int kSecondPointY = 15083;
inline constexpr int kMethodPick = 15084;
inline constexpr int kMethodFrame = 15085;
inline constexpr int kMethodAuto = 15086;
// The point fields' prompts and the page caption are the segment panel's (items/panel_ids.h).

}  // namespace utilnet::ids
