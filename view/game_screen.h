// The game screen: the idle screen, the transition bar, the question and answer lines, the typed
// text and the clock line, each drawn on a device context at its place, font and colours.
#pragma once

#include <QString>
#include <chrono>

#include "platform/device_context.h"

// The paint path: black, and the start prompt when no game runs.
void DrawIdleScreen(CDC& dc, const CRect& client, bool playing);

// Grows the bar over its 800 steps in the given time, showing it as it grows, then clears the
// view to black. Holds the thread throughout.
void DrawTransitionBar(CDC& dc, std::chrono::milliseconds sweep);

void DrawQuestionLine(CDC& dc, const QString& question);
void DrawAnswerLine(CDC& dc, const QString& answer);
// Clears the answer line's band, since a new spelling can be shorter, and draws the spelling.
void RedrawAnswerLine(CDC& dc, const QString& spelling);
void DrawTypedText(CDC& dc, const QString& typed, bool miss);
// A kana game's answer line and typed kana, at the places and size of the romaji lines.
void DrawKanaAnswerLine(CDC& dc, const QString& kana);
void DrawKanaTypedText(CDC& dc, const QString& kana, bool miss);
void DrawClockLine(CDC& dc, float time, int remain);
// A timed game's clock line: the time left in place of the questions left, on a cleared band,
// since 9.9 is narrower than the 10.0 before it.
void DrawCountdownLine(CDC& dc, float time, double secondsLeft);
