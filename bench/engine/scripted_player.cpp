#include "bench/engine/scripted_player.h"

#include "engine/base/key_message.h"

CScriptedPlayer::CScriptedPlayer(CTypingGame& game, TracingFrontEnd& frontEnd, std::uint32_t seed)
    : m_game(game), m_frontEnd(frontEnd), m_random(seed) {}

void CScriptedPlayer::Key(const ScriptKey& key) {
    m_frontEnd.shiftDown = key.shift;
    if (key.shift) {
        m_game.PreTranslateMessage({WM_KEYDOWN, VK_SHIFT});
    }
    m_game.PreTranslateMessage({WM_KEYDOWN, key.virtualKey, key.chLayout});
    // Key-ups reach the game too, which must not judge them.
    if (OneIn(4)) {
        m_game.PreTranslateMessage({WM_KEYUP, key.virtualKey, key.chLayout});
    }
    m_frontEnd.shiftDown = false;
}

void CScriptedPlayer::Ticks(std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        m_game.OnClockTick();
    }
}

std::string CScriptedPlayer::PlayGame(const ReplayFile& file, Typing typing,
                                      const PlayerPace& pace) {
    if (m_game.Record().m_bPlaying == 0) {
        return "no game runs";
    }
    while (m_game.Record().m_bPlaying != 0) {
        const auto pair = static_cast<std::size_t>(m_game.Record().m_nIndex / 2);
        const std::vector<ScriptKey> keys = file.Keys(pair, typing);
        if (keys.empty()) {
            return "pair " + std::to_string(pair) + " was asked, which has no keys to type it";
        }
        if (!PlayQuestion(keys, typing, pace)) {
            return "the keys of pair " + std::to_string(pair) + " did not finish it";
        }
    }
    // Between games a tick and a key other than Space must change nothing.
    Ticks(2);
    Key({'A'});
    return {};
}

bool CScriptedPlayer::PlayQuestion(const std::vector<ScriptKey>& keys, Typing typing,
                                   const PlayerPace& pace) {
    const std::int32_t asked = m_game.Record().m_nAsked;
    const auto answered = [&] {
        return m_game.Record().m_bPlaying == 0 || m_game.Record().m_nAsked != asked;
    };
    Ticks(Draw(pace.questionTicks + 1));
    std::vector<ScriptKey> script = keys;
    script.push_back({VK_RETURN});
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (i > 0) {
            Ticks(Draw(pace.keyTicks + 1));
        }
        if (OneIn(pace.missEvery)) {
            Key(WrongKey(script[i], typing));
        }
        // Enter on a line that may already read as whole in another spelling ends the question.
        if (i + 1 < script.size() && OneIn(pace.enterEvery)) {
            Key({VK_RETURN});
            if (answered()) {
                return true;
            }
        }
        Key(script[i]);
        if (answered()) {
            return true;
        }
    }
    return false;
}

ScriptKey CScriptedPlayer::WrongKey(const ScriptKey& due, Typing typing) const {
    // Digits are judged byte by byte in every romaji mode, so one never spells a kana; in kana
    // input a wrong kana key shows in the confusions as a digit's kana would not.
    const ScriptKey first = typing == Typing::Kana ? ScriptKey{'Q'} : ScriptKey{'9'};
    const ScriptKey second = typing == Typing::Kana ? ScriptKey{'A'} : ScriptKey{'8'};
    const bool dueIsFirst = due.virtualKey == first.virtualKey && due.shift == first.shift;
    ScriptKey wrong = dueIsFirst ? second : first;
    if (typing == Typing::UsLayout) {
        wrong.chLayout = static_cast<char>(wrong.virtualKey);
    }
    return wrong;
}
