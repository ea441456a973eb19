#include "platform/tone_samples.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<std::int16_t> AllSamples(ToneSamples& tone, std::size_t chunkSize) {
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> chunk(chunkSize);
    while (const std::size_t count = tone.Fill(chunk)) {
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + count);
    }
    return samples;
}

// The largest jump between neighbours, counting the silence before and after the tone: a tone
// that starts or stops mid-swing clicks, which shows as a jump far above the sine's own slope.
int LargestStep(const std::vector<std::int16_t>& samples) {
    int largest = 0;
    int previous = 0;
    for (const std::int16_t sample : samples) {
        largest = std::max(largest, std::abs(sample - previous));
        previous = sample;
    }
    return std::max(largest, std::abs(previous));
}

int SineSlope(int frequency, int sampleRate, int peak) {
    return static_cast<int>(std::ceil(peak * 2.0 * std::numbers::pi * frequency / sampleRate)) + 1;
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

int SignChanges(const std::vector<std::int16_t>& samples) {
    int changes = 0;
    int sign = 0;
    for (const std::int16_t sample : samples) {
        const int s = (sample > 0) - (sample < 0);
        if (s != 0 && sign != 0 && s != sign) {
            ++changes;
        }
        if (s != 0) {
            sign = s;
        }
    }
    return changes;
}

struct ToneCase {
    std::string name;
    int frequency;
    int durationMs;
    int sampleRate;
};

void PrintTo(const ToneCase& c, std::ostream* out) {
    *out << c.name;
}

class ToneShapeTest : public testing::TestWithParam<ToneCase> {};

TEST_P(ToneShapeTest, HasTheLengthPitchAndLevelAndNoClicks) {
    const ToneCase& c = GetParam();
    ToneSamples tone(c.frequency, c.durationMs, c.sampleRate);
    const std::vector<std::int16_t> samples = AllSamples(tone, 960);

    const std::int64_t expected = std::int64_t{c.durationMs} * c.sampleRate / 1000;
    EXPECT_EQ(tone.Total(), expected);
    EXPECT_EQ(static_cast<std::int64_t>(samples.size()), expected);

    const double halfCycles = 2.0 * c.frequency * c.durationMs / 1000.0;
    EXPECT_NEAR(SignChanges(samples), halfCycles, 2.0);

    const int peak = Peak(samples);
    EXPECT_GT(peak, 0.3 * 32767);
    EXPECT_LT(peak, 0.5 * 32767);
    // The fades steepen the slope a little; a cut mid-swing jumps by up to the whole level.
    EXPECT_LE(LargestStep(samples), 1.5 * SineSlope(c.frequency, c.sampleRate, peak));
}

INSTANTIATE_TEST_SUITE_P(Tones, ToneShapeTest,
                         testing::Values(ToneCase{"GameBeep", 100, 100, 48000},
                                         ToneCase{"EndsAtACrest", 250, 101, 48000},
                                         ToneCase{"HighAndShortAt44100", 3000, 30, 44100}),
                         [](const testing::TestParamInfo<ToneCase>& info) {
                             return info.param.name;
                         });

TEST(ToneSamples, ChunkSizeDoesNotChangeTheSamples) {
    ToneSamples whole(250, 101, 48000);
    const std::vector<std::int16_t> expected = AllSamples(whole, 1 << 16);
    for (const std::size_t chunkSize : {1u, 7u, 960u}) {
        ToneSamples tone(250, 101, 48000);
        EXPECT_EQ(AllSamples(tone, chunkSize), expected) << "chunks of " << chunkSize;
    }
}

// Shorter than two fades, and ending at a crest or trough: the fades shrink to fit.
TEST(ToneSamples, TonesShorterThanTheFadesStayClickFree) {
    for (const int durationMs : {0, 1, 3}) {
        ToneSamples tone(250, durationMs, 48000);
        const std::vector<std::int16_t> samples = AllSamples(tone, 960);
        EXPECT_EQ(static_cast<int>(samples.size()), durationMs * 48) << durationMs << " ms";
        // Far below the jump of a cut at a crest, which is the whole level of about 13000.
        EXPECT_LT(LargestStep(samples), 1300) << durationMs << " ms";
    }
}

TEST(ToneSamples, LongestToneIsCountedWithoutOverflow) {
    ToneSamples tone(100, INT_MAX, 48000);
    EXPECT_EQ(tone.Total(), std::int64_t{INT_MAX} * 48);
    std::vector<std::int16_t> chunk(960);
    EXPECT_EQ(tone.Fill(chunk), 960u);
}

}  // namespace
