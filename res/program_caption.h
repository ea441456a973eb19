// The program's name as the game window's caption shows it between games: on its own line
// "Korivane -for your typing skill-", and before the title of the lesson or the drill chosen.
#pragma once

inline constexpr char kCaptionName[] = "Korivane";
inline constexpr char kIdleCaptionTail[] = " -for your typing skill-";
inline constexpr char kLessonCaptionSeparator[] = " - ";
// In place of a lesson's title while the drill is what the start command plays.
inline constexpr char kDrillCaptionTitle[] = "おまかせドリル";
