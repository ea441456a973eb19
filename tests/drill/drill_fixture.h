// Small dictionary files in EUC-JP, as the packages install them, in a temporary folder: a few
// EDICT lines, IPA dictionary rows and kanjidic grades that show each rule of the word list.
#pragma once

#include <filesystem>
#include <string>

#include "engine/drill/word_list.h"
#include "tests/support/temp_folder.h"

class CDrillFixture {
  public:
    CDrillFixture();

    const WordListSources& Sources() const { return m_sources; }
    std::filesystem::path CacheFolder() const { return m_folder / "cache"; }
    std::filesystem::path CacheFile() const { return CacheFolder() / "drill_words"; }
    std::filesystem::path Folder() const { return m_folder.Path(); }

  private:
    TempFolder m_folder;
    WordListSources m_sources;
};
