// The drills' coach over the installed dictionaries and the history: the word list made or read
// from the cache, each key's mastery from the latest stored games of the way of typing, the keys
// joined as the settings file keeps them, and the words chosen for them.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/drill_coach.h"
#include "engine/drill/drill_words.h"
#include "engine/drill/key_mastery.h"
#include "engine/drill/word_list.h"

// Where the word list is made from and kept.
struct DrillFiles {
    WordListSources sources;
    // Empty: the list is made at every drill and kept nowhere.
    std::filesystem::path cacheFolder;
};

class CDictionaryDrillCoach : public IDrillCoach {
  public:
    // The history file is read through a connection of the preparing thread's own.
    CDictionaryDrillCoach(DrillFiles files, std::filesystem::path settings,
                          std::filesystem::path history, DrillRandom random);
    ~CDictionaryDrillCoach() override;

    std::optional<std::string> Prepare(DrillMode mode, const Progress& progress) override;
    std::vector<DrillQuestion> Questions() override;
    DrillStanding AfterGame(const KeyTimes& times) override;
    GuideKeyStates KeyStates() const override;

  private:
    DrillFiles m_files;
    std::filesystem::path m_settings;
    std::filesystem::path m_history;
    DrillRandom m_random;
    DrillMode m_mode = DrillMode::Romaji;
    DrillSettings m_targets;
    std::vector<DrillWord> m_words;
    std::unique_ptr<CKeyMastery> m_pMastery;
    std::unique_ptr<CDrillPlan> m_pPlan;
    // The latest words of the drills before, by written form, so that the next drill keeps
    // apart from them although its words are read and drawn anew.
    std::deque<std::string> m_latest;
};
