#include "engine/judge/answer_judge.h"

#include "engine/keyboard/key_legends.h"

KeyStroke IAnswerJudge::DueStroke(const CKeyLegends& shown) const {
    return shown.StrokeFor(Due());
}
