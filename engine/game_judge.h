// The judge of a game, chosen by the judging options it starts with.
#pragma once

#include <memory>

#include "engine/answer_judge.h"
#include "engine/judging_options.h"
#include "engine/text_encoding.h"

// encoding: the question file's, for the questions' own kana.
std::unique_ptr<IAnswerJudge> MakeGameJudge(const JudgingOptions& options, TextEncoding encoding);
