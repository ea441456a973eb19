// The results screen of a finished game and the top-five ranking beside it.
#pragma once

#include <QString>
#include <cstdint>

#include "engine/base/timed_result.h"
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

// The results of a game that ended on time, on a cleared view: the keys, misses, accuracy, keys a
// minute and time, then its score, or the exam's characters, deduction and net count with the
// grade line and the note that the grade is an estimate; last the prompt to start again.
void DrawTimedResultScreen(CDC& dc, const CRect& client, const ScoreSheet& sheet,
                           const TimedResult& timed);

// A timed lesson's best games, best first, where the usual ranking stands, on a cleared column;
// only the places it has, the one at index place (0 to 4) highlighted as in the usual ranking.
void DrawTimedRankingLines(CDC& dc, const TimedRanking& ranking, std::int32_t place = kNoPlace);
