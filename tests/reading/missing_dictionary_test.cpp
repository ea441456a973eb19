// Without the dictionary nothing is read and nothing fails: the callers show a message.
#include <gtest/gtest.h>

#include "engine/reading/reading_match.h"

namespace {

TEST(MissingDictionary, NothingIsReadAndTheStateSaysWhy) {
    CReadingGenerator generator("/nonexistent/ipadic-utf8");
    EXPECT_EQ(generator.Open(), TaggerState::NoDictionary);
    EXPECT_FALSE(generator.GenerateUtf8("今日は晴れ。"));
    EXPECT_FALSE(CompareWithReading(generator, "本", "hon", TextEncoding::Utf8));
    // Trying again does not open what was not there.
    EXPECT_EQ(generator.Open(), TaggerState::NoDictionary);
}

TEST(MissingDictionary, MissingLibraryIsToldApartFromTheDictionary) {
    CReadingGenerator generator(kIpadicFolder, "libmecab-missing.so.2");
    EXPECT_EQ(generator.Open(), TaggerState::NoLibrary);
    EXPECT_FALSE(generator.GenerateUtf8("今日は晴れ。"));
    EXPECT_EQ(CReadingGenerator().Open(), TaggerState::Ready) << "the real library is unharmed";
}

TEST(MissingDictionary, LibraryWithoutMecabsFunctionsIsNoLibrary) {
    // The file opens, yet not one of the functions is in it: the table is unusable as a whole.
    CReadingGenerator generator(kIpadicFolder, "libc.so.6");
    EXPECT_EQ(generator.Open(), TaggerState::NoLibrary);
    EXPECT_FALSE(generator.GenerateUtf8("今日は晴れ。"));
}

TEST(MissingDictionary, FolderWithoutTheDictionaryFilesIsMissing) {
    CReadingGenerator generator("/tmp");
    EXPECT_EQ(generator.Open(), TaggerState::NoDictionary);
}

}  // namespace
