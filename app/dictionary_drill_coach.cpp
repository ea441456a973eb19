#include "app/dictionary_drill_coach.h"

#include <utility>

#include "engine/base/settings.h"
#include "engine/drill/joined_keys.h"
#include "engine/drill/mode_keys.h"
#include "engine/history/history_file_reader.h"
#include "engine/history/key_times_query.h"

namespace {

constexpr char kIpadicMissing[] = "ドリルの単語辞書 (mecab-ipadic) が見つかりません。";

}  // namespace

CDictionaryDrillCoach::CDictionaryDrillCoach(DrillFiles files, std::filesystem::path settings,
                                             std::filesystem::path history, DrillRandom random)
    : m_files(std::move(files)),
      m_settings(std::move(settings)),
      m_history(std::move(history)),
      m_random(std::move(random)) {}

CDictionaryDrillCoach::~CDictionaryDrillCoach() = default;

std::optional<std::string> CDictionaryDrillCoach::Prepare(DrillMode mode,
                                                          const Progress& progress) {
    WordListLoad load =
        LoadWordList(m_files.sources, m_files.cacheFolder,
                     [&progress](double done) { progress(static_cast<int>(done * 100.0)); });
    if (load.problem == WordListProblem::EdictMissing) {
        return std::string(kDrillDictionaryMissing);
    }
    if (load.words.empty()) {
        return std::string(kIpadicMissing);
    }
    m_mode = mode;
    m_words = std::move(load.words);
    m_targets = ReadDrillSettings(m_settings);
    m_pMastery = std::make_unique<CKeyMastery>(mode, m_targets);
    // A history that cannot be read leaves every key untimed: the drill starts from its first
    // keys rather than not at all.
    CHistoryFileReader history(m_history);
    history.ReadKeyTimes(mode == DrillMode::Kana ? HistoryKeys::Kana : HistoryKeys::Characters,
                         kMasteryGames,
                         [this](const KeyTimes& times) { m_pMastery->AddGame(times); });
    m_pPlan = std::make_unique<CDrillPlan>(m_words, mode, ReadJoinedKeys(m_settings, mode));
    return std::nullopt;
}

std::vector<DrillQuestion> CDictionaryDrillCoach::Questions() {
    CDrillWordChooser chooser(m_words, *m_pPlan, m_pPlan->Focus(*m_pMastery), m_targets.grade,
                              m_random);
    chooser.FollowLatest(m_latest);
    const DrillMode mode = m_mode;
    const DrillWordsFit fits = [mode](const std::vector<const DrillWord*>& words) {
        return FitsQuestionLine(words, mode);
    };
    std::vector<DrillQuestion> questions;
    for (std::int32_t question = 0; question < kDrillQuestions; ++question) {
        questions.push_back(chooser.NextQuestion(fits));
        if (questions.back().empty()) {
            return {};
        }
    }
    m_latest = chooser.Latest();
    return questions;
}

DrillStanding CDictionaryDrillCoach::AfterGame(const KeyTimes& times) {
    m_pMastery->AddGame(times);
    const char joined = m_pPlan->JoinNext(*m_pMastery);
    if (joined != 0) {
        WriteJoinedKeys(m_settings, m_mode, m_pPlan->Joined());
    }
    return m_pPlan->Standing(*m_pMastery, joined);
}

GuideKeyStates CDictionaryDrillCoach::KeyStates() const {
    GuideKeyStates states;
    states.bytes =
        m_mode == DrillMode::Kana ? GuideKeyBytes::KanaKeystrokes : GuideKeyBytes::Characters;
    for (const char key : ModeKeys(m_mode)) {
        const auto byte = static_cast<unsigned char>(key);
        states.keys.push_back(byte);
        if (m_pPlan->IsJoined(key)) {
            states.joined.push_back(byte);
            if (m_pMastery->Mastered(key)) {
                states.mastered.push_back(byte);
            }
        }
    }
    if (const char focus = m_pPlan->Focus(*m_pMastery); focus != 0) {
        states.focus = static_cast<unsigned char>(focus);
    }
    return states;
}
