#include "engine/game/game_judge.h"

#include "engine/judge/strict_judge.h"
#include "engine/kana/kana_judge.h"
#include "engine/romaji/romaji_judge.h"

std::unique_ptr<IAnswerJudge> MakeGameJudge(const JudgingOptions& options, TextEncoding encoding) {
    switch (options.mode) {
        case JudgingMode::Kana:
            return std::make_unique<CKanaJudge>(encoding);
        case JudgingMode::Romaji:
            return std::make_unique<CRomajiJudge>(options.bLayout);
        default:
            return std::make_unique<CStrictJudge>(options.bLayout);
    }
}
