// The results screen of a finished game and the top-five ranking beside it.
#pragma once

#include <QString>
#include <cstdint>

#include "engine/game/ranking.h"
#include "engine/game/score_sheet.h"
#include "platform/device_context.h"

// Clears the view to black and draws the score sheet in two columns; after a ranked game also the
// grade conditions and the grade; last the prompt to start again, in the default font.
void DrawResultScreen(CDC& dc, const CRect& client, const ScoreSheet& sheet);

// A lesson game's pass line, in the space the grade conditions take after a ranked game.
void DrawLessonLine(CDC& dc, const QString& line);

// A drill's line of the keys practised, below the score sheet; on two lines, broken after a
// 「、」, when it is wider than the view.
void DrawDrillLine(CDC& dc, const QString& line);

// The five places, the one at index place (0 to 4) highlighted, on opaque black cells.
void DrawRankingLines(CDC& dc, std::int32_t place, const RankingScores& scores);
