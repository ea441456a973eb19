// The judge of a game, chosen by the judging options it starts with.
#pragma once

#include <memory>

#include "engine/base/judging_options.h"
#include "engine/base/text_encoding.h"
#include "engine/judge/answer_judge.h"

// encoding: the question file's, for the questions' own kana.
std::unique_ptr<IAnswerJudge> MakeGameJudge(const JudgingOptions& options, TextEncoding encoding);
