// The colours of the game's screens, as COLORREF values.
#pragma once

#include "platform/gdi_types.h"

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

inline constexpr COLORREF kQuestionGreen = RGB(30, 200, 30);
inline constexpr COLORREF kAnswerGreen = RGB(20, 200, 30);
inline constexpr COLORREF kClockCyan = RGB(225, 255, 255);
inline constexpr COLORREF kBarBlue = RGB(25, 125, 200);
