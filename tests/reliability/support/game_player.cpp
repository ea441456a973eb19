#include "tests/reliability/support/game_player.h"

#include "engine/base/key_message.h"
#include "tests/fuzz/key_for_character.h"

GamePlayer::GamePlayer(const std::filesystem::path& folder, IFinishedGameSink* sink)
    : game(
          frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"}, sink) {
    frontEnd.game = &game;
}

bool GamePlayer::PlayGame() {
    game.PreTranslateMessage({WM_KEYDOWN, VK_SPACE});
    if (game.Record().m_bPlaying == 0) {
        return false;
    }
    while (game.Record().m_bPlaying != 0) {
        AnswerQuestion();
    }
    return true;
}

void GamePlayer::AnswerQuestion() {
    const std::string answer = game.AnswerLine();
    for (const char character : answer) {
        const auto key = KeyForCharacter(character);
        if (!key) {
            break;
        }
        frontEnd.shiftDown = key->shift;
        game.PreTranslateMessage({WM_KEYDOWN, key->code});
    }
    game.PreTranslateMessage({WM_KEYDOWN, VK_RETURN});
}
