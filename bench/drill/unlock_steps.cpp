// Prints, for each way of typing, the order in which a drill unlocks its keys over the installed
// word list and how many words each step of it can ask, so that the documented steps can be
// made again on any machine.
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/drill/drill_plan.h"
#include "engine/drill/mode_keys.h"
#include "engine/drill/word_list.h"

namespace {

std::size_t TypedWords(const std::vector<DrillWord>& words, DrillMode mode,
                       const std::string& joined) {
    const CDrillPlan plan(words, mode, joined);
    std::size_t typed = 0;
    for (const DrillWord& word : words) {
        typed += plan.Types(word) ? 1 : 0;
    }
    return typed;
}

void PrintSteps(const std::vector<DrillWord>& words, DrillMode mode, const char* name) {
    const CDrillPlan first(words, mode, "");
    const std::string& order = first.Order();
    std::printf("%s: %zu keys, order %s\n", name, order.size(), KeysText(order, mode).c_str());
    for (std::size_t keys = first.Joined().size(); keys <= order.size(); ++keys) {
        const std::string joined = order.substr(0, keys);
        std::printf("  %2zu keys (+%s): %zu words\n", keys,
                    KeysText(joined.substr(keys - 1), mode).c_str(),
                    TypedWords(words, mode, joined));
    }
}

}  // namespace

int main() {
    const WordListLoad load = LoadWordList(WordListSources{}, std::filesystem::path());
    if (load.words.empty()) {
        std::printf("no word list: the edict and mecab-ipadic packages are needed\n");
        return 1;
    }
    std::printf("%zu words\n", load.words.size());
    PrintSteps(load.words, DrillMode::Romaji, "romaji");
    PrintSteps(load.words, DrillMode::Kana, "kana input");
    return 0;
}
