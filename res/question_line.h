// The question line of the game screen as the game draws it, for every window that must know
// how much of a question the player will see: the game's view draws it, the text window cuts
// sentences to what it holds.
#pragma once

// The face and size, in tenths of a point, of the question line.
inline constexpr char kQuestionFace[] = "MS 明朝";
inline constexpr int kQuestionPoints = 300;

// The line starts at x = 50 of the 800-pixel window and may run to this width.
inline constexpr int kQuestionLeft = 50;
inline constexpr int kQuestionLineWidth = 740;
