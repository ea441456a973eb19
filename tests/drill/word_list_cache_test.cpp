// The word list kept in the cache folder: read again while its sources stay as they were, made
// again when one changes or the file is damaged.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "engine/drill/word_list.h"
#include "tests/drill/drill_fixture.h"
#include "tests/drill/euc_jp_bytes.h"

namespace {

using std::filesystem::path;

void Append(const path& file, std::string_view bytes) {
    WriteBytes(file, ReadBytes(file) + std::string(bytes));
}

void Touch(const path& file) {
    std::filesystem::last_write_time(
        file, std::filesystem::last_write_time(file) + std::chrono::hours(1));
}

TEST(WordListCache, ReadWhileTheSourcesStayTheSame) {
    const CDrillFixture fixture;
    const WordListLoad built = LoadWordList(fixture.Sources(), fixture.CacheFolder());
    ASSERT_FALSE(built.fromCache);
    ASSERT_FALSE(built.words.empty());
    ASSERT_TRUE(std::filesystem::exists(fixture.CacheFile()));
    const WordListLoad cached = LoadWordList(fixture.Sources(), fixture.CacheFolder());
    EXPECT_TRUE(cached.fromCache);
    EXPECT_EQ(cached.words, built.words);
    EXPECT_EQ(cached.undecodable, built.undecodable);
    EXPECT_EQ(cached.problem, WordListProblem::None);
}

struct ChangeCase {
    const char* name;
    std::function<void(const WordListSources&)> change;
    // A word the change brings in or takes out, or nothing when the words stay.
    const char* written;
    bool present;
};

class SourceChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(SourceChange, MakesTheListAgain) {
    const ChangeCase& c = GetParam();
    const CDrillFixture fixture;
    const WordListLoad before = LoadWordList(fixture.Sources(), fixture.CacheFolder());
    c.change(fixture.Sources());
    const WordListLoad after = LoadWordList(fixture.Sources(), fixture.CacheFolder());
    EXPECT_FALSE(after.fromCache);
    if (c.written != nullptr) {
        const bool present =
            std::any_of(after.words.begin(), after.words.end(),
                        [&](const DrillWord& w) { return w.written == c.written; });
        EXPECT_EQ(present, c.present) << c.written;
    } else {
        EXPECT_EQ(after.words, before.words);
    }
    EXPECT_TRUE(LoadWordList(fixture.Sources(), fixture.CacheFolder()).fromCache);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceChange,
    testing::Values(
        ChangeCase{"EdictTime", [](const WordListSources& s) { Touch(s.edict); }, nullptr, false},
        ChangeCase{"EdictSize",
                   [](const WordListSources& s) {
                       Append(s.edict, EucJpBytes("学生 [がくせい] /(n) student/(P)/\n"));
                   },
                   "学生", true},
        ChangeCase{"DictionaryTime",
                   [](const WordListSources& s) { Touch(s.ipadicFolder / "Noun.csv"); }, nullptr,
                   false},
        ChangeCase{"DictionaryFileAdded",
                   [](const WordListSources& s) {
                       WriteBytes(s.ipadicFolder / "Noun.proper.csv",
                                  EucJpBytes("嘘,1285,1285,3000,名詞,一般,*,*,*,*,嘘,ウソ,ウソ\n"));
                   },
                   nullptr, false},
        ChangeCase{"KanjidicSize",
                   [](const WordListSources& s) {
                       Append(s.kanjidic, EucJpBytes("嘘 5C65 U5618 B30 G8 S14\n"));
                   },
                   "嘘", true},
        ChangeCase{"KanjidicRemoved",
                   [](const WordListSources& s) { std::filesystem::remove(s.kanjidic); }, "凛",
                   true}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

struct DamageCase {
    const char* name;
    std::function<std::string(std::string)> damage;
};

class DamagedCache : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedCache, IsMadeAgain) {
    const CDrillFixture fixture;
    const WordListLoad built = LoadWordList(fixture.Sources(), fixture.CacheFolder());
    WriteBytes(fixture.CacheFile(), GetParam().damage(ReadBytes(fixture.CacheFile())));
    const WordListLoad again = LoadWordList(fixture.Sources(), fixture.CacheFolder());
    EXPECT_FALSE(again.fromCache);
    EXPECT_EQ(again.words, built.words);
    EXPECT_TRUE(LoadWordList(fixture.Sources(), fixture.CacheFolder()).fromCache);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedCache,
    testing::Values(DamageCase{"Empty", [](std::string) { return std::string(); }},
                    DamageCase{"CutInHalf",
                               [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
                    DamageCase{"LastByteCut",
                               [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }},
                    DamageCase{"ByteFlipped",
                               [](std::string bytes) {
                                   bytes[bytes.size() / 2] ^= 0x01;
                                   return bytes;
                               }},
                    DamageCase{"OtherFormatVersion",
                               [](std::string bytes) {
                                   bytes[bytes.find('\n') - 1] = '9';
                                   return bytes;
                               }},
                    DamageCase{"WordLineDropped",
                               [](std::string bytes) {
                                   const std::size_t words = bytes.find("\nwords\t");
                                   const std::size_t first = bytes.find('\n', words + 1);
                                   const std::size_t second = bytes.find('\n', first + 1);
                                   return bytes.erase(first, second - first);
                               }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(WordListCache, NotReadOnceEdictIsGone) {
    const CDrillFixture fixture;
    LoadWordList(fixture.Sources(), fixture.CacheFolder());
    std::filesystem::remove(fixture.Sources().edict);
    const WordListLoad load = LoadWordList(fixture.Sources(), fixture.CacheFolder());
    EXPECT_EQ(load.problem, WordListProblem::EdictMissing);
    EXPECT_TRUE(load.words.empty());
}

TEST(WordListCache, WithoutAFolderTheListIsMadeEachTime) {
    const CDrillFixture fixture;
    EXPECT_FALSE(LoadWordList(fixture.Sources(), {}).fromCache);
    EXPECT_FALSE(LoadWordList(fixture.Sources(), {}).fromCache);
}

TEST(WordListCache, AFolderThatCannotBeMadeStillGivesTheWords) {
    const CDrillFixture fixture;
    WriteBytes(fixture.Folder() / "file", "");
    const WordListLoad load = LoadWordList(fixture.Sources(), fixture.Folder() / "file" / "cache");
    EXPECT_FALSE(load.fromCache);
    EXPECT_FALSE(load.words.empty());
}

struct FolderCase {
    const char* name;
    std::map<std::string, std::string> environment;
    path folder;
};

class CacheFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(CacheFolder, FollowsTheEnvironment) {
    const FolderCase& c = GetParam();
    const path folder = DrillCacheFolder([&](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(folder, c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, CacheFolder,
    testing::Values(FolderCase{"XdgCacheHome",
                               {{"XDG_CACHE_HOME", "/x/cache"}, {"HOME", "/home/p"}},
                               "/x/cache/wendrake"},
                    FolderCase{"XdgUnset", {{"HOME", "/home/p"}}, "/home/p/.cache/wendrake"},
                    FolderCase{"XdgEmpty",
                               {{"XDG_CACHE_HOME", ""}, {"HOME", "/home/p"}},
                               "/home/p/.cache/wendrake"},
                    FolderCase{"XdgRelative",
                               {{"XDG_CACHE_HOME", "cache"}, {"HOME", "/home/p"}},
                               "/home/p/.cache/wendrake"},
                    FolderCase{"NoHome", {{"XDG_CACHE_HOME", "cache"}}, ""},
                    FolderCase{"RelativeHome", {{"HOME", "home"}}, ""}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
