// The keys-a-minute score against the figures e-typing's players published for their own
// games, and against cases worked out by hand.
#include "engine/timed/kpm_score.h"

#include <gtest/gtest.h>

namespace {

// One published result: keys typed (misses included), misses, keys a minute and the score.
// The published time is cut to hundredths, and one of them (155.04 s printed as 153.54) does
// not fit its own keys a minute; the keys a minute, given to hundredths, fix the time closely
// enough for every sample.
struct PublishedSample {
    const char* name;
    std::int32_t keys;
    std::int32_t misses;
    double keysPerMinute;
    std::int32_t score;
};

class PublishedSampleTest : public testing::TestWithParam<PublishedSample> {};

TEST_P(PublishedSampleTest, ScoresAsPublished) {
    const PublishedSample& row = GetParam();
    const double seconds = row.keys * 60.0 / row.keysPerMinute;
    EXPECT_EQ(KpmScore(row.keys - row.misses, row.misses, seconds), row.score);
}

INSTANTIATE_TEST_SUITE_P(ThirteenSamples, PublishedSampleTest,
                         testing::Values(PublishedSample{"Game1", 326, 14, 393.55, 344},
                                         PublishedSample{"Game2", 309, 20, 380.97, 311},
                                         PublishedSample{"Game3", 337, 13, 410.26, 364},
                                         PublishedSample{"Game4", 327, 23, 373.47, 300},
                                         PublishedSample{"Game5", 266, 10, 394.29, 351},
                                         PublishedSample{"ThreeMisses60s", 307, 3, 315.34, 306},
                                         PublishedSample{"ThreeMisses150s", 331, 3, 131.04, 127},
                                         PublishedSample{"TwoMisses60s", 302, 2, 263.54, 258},
                                         PublishedSample{"TwoMisses150s", 320, 2, 132.65, 130},
                                         PublishedSample{"OneMiss60s", 305, 1, 302.5, 299},
                                         PublishedSample{"OneMiss150s", 342, 1, 132.35, 131},
                                         PublishedSample{"NoMiss60s", 296, 0, 286.3, 286},
                                         PublishedSample{"NoMiss150s", 310, 0, 123.7, 123}),
                         [](const testing::TestParamInfo<PublishedSample>& info) {
                             return info.param.name;
                         });

struct KpmCase {
    const char* name;
    std::int32_t hits;
    std::int32_t misses;
    double seconds;
    std::int32_t score;
};

class KpmScoreTest : public testing::TestWithParam<KpmCase> {};

TEST_P(KpmScoreTest, CutsToWholePoints) {
    const KpmCase& row = GetParam();
    EXPECT_EQ(KpmScore(row.hits, row.misses, row.seconds), row.score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KpmScoreTest,
    testing::Values(KpmCase{"NoMissIsKeysAMinute", 300, 0, 60.0, 300},
                    // 200 keys a minute exactly, which a double gives as a hair less.
                    KpmCase{"WholeNumberNotCutBelow", 9, 0, 2.7, 200},
                    KpmCase{"WholeNumberWithMissesNotCutBelow", 7, 3, 4.9, 42},
                    // A miss counts as a key typed and against the accuracy: 101 keys,
                    // 100/101 cubed.
                    KpmCase{"MissCountsTwice", 100, 1, 60.0, 98},
                    KpmCase{"HalfTheKeysMissed", 30, 30, 60.0, 7},
                    KpmCase{"EveryKeyMissed", 0, 10, 60.0, 0}, KpmCase{"NoKey", 0, 0, 60.0, 0},
                    KpmCase{"NoTime", 10, 0, 0.0, 0}),
    [](const testing::TestParamInfo<KpmCase>& info) { return info.param.name; });

TEST(TypedKeysPerMinuteTest, CountsMissesAsKeys) {
    EXPECT_DOUBLE_EQ(TypedKeysPerMinute(90, 10, 30.0), 200.0);
    EXPECT_DOUBLE_EQ(TypedKeysPerMinute(90, 10, 0.0), 0.0);
}

}  // namespace
