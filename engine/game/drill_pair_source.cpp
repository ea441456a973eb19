#include "engine/game/drill_pair_source.h"

// The words were drawn at random when the drill was made, so no draw is taken here.
std::int32_t CDrillPairSource::NextPair([[maybe_unused]] const std::vector<std::string>& lines,
                                        [[maybe_unused]] const RandomDraws& random) {
    return m_nNext++;
}

GameQuestions MakeDrillQuestions(const std::vector<DrillQuestion>& questions) {
    GameQuestions made;
    made.encoding = TextEncoding::Utf8;
    made.lines.reserve(questions.size() * 2);
    for (const DrillQuestion& words : questions) {
        std::string question;
        std::string answer;
        for (const DrillWord* word : words) {
            if (!question.empty()) {
                question += ' ';
                answer += ' ';
            }
            question += word->written;
            answer += word->romaji;
        }
        made.lines.push_back(std::move(question));
        made.lines.push_back(std::move(answer));
    }
    made.source = std::make_unique<CDrillPairSource>(static_cast<std::int32_t>(questions.size()));
    return made;
}
