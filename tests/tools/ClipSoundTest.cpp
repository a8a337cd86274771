// Measuring a decoded clip and judging it against its text, on synthetic PCM: a tone of a known
// length and loudness between stretches of padding.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/phrasetools/ClipSound.h"

namespace {

// Samples per second. One 200 Hz period spans 22050 / 200 = 110.25 samples.
constexpr unsigned kRate = 22050;

// `padding` seconds of near silence (the encoder's noise floor, +-3), `tone` seconds of a 200 Hz
// tone of `amplitude`, then the same padding again.
std::vector<int16_t> PaddedTone(double padding, double tone, int amplitude)
{
    std::vector<int16_t> samples;
    // For example, PaddedTone(0.5, 1.0, A) gives 11025 + 22050 + 11025 = 44100 samples, which is
    // 2.0 s.
    const size_t pad = static_cast<size_t>(padding * kRate);
    const size_t voiced = static_cast<size_t>(tone * kRate);
    for (size_t i = 0; i < pad; ++i)
        samples.push_back(static_cast<int16_t>(i % 7 - 3));
    for (size_t i = 0; i < voiced; ++i)
        samples.push_back(static_cast<int16_t>(amplitude * std::sin(2 * M_PI * 200 * i / kRate)));
    for (size_t i = 0; i < pad; ++i)
        samples.push_back(static_cast<int16_t>(i % 7 - 3));
    return samples;
}

ClipLimits Limits()
{
    // A clip counts as silent when its peak is under 2000 or its RMS is under 300. The voiced
    // length must lie between 0.10 and 0.30 s per unit, with 0.5 s of slack.
    ClipLimits limits;
    limits.silentPeak = 2000;
    limits.silentRms = 300;
    limits.minSecondsPerUnit = 0.10;
    limits.maxSecondsPerUnit = 0.30;
    limits.slackSeconds = 0.5;
    return limits;
}

}  // namespace

TEST(ClipSoundTest, VoicedSpanLeavesThePaddingOut)
{
    std::vector<int16_t> samples = PaddedTone(0.5, 1.0, 10000);
    ClipSound sound = MeasureClip(samples.data(), samples.size(), kRate);
    // The whole clip is measured in seconds, while voicedSeconds covers only the tone. The RMS of
    // a sine of amplitude A is A / √2, about 7071 here.
    EXPECT_NEAR(sound.seconds, 2.0, 0.001);
    // The tone's first and last voiced samples lie within one 200 Hz period of its ends.
    EXPECT_NEAR(sound.voicedSeconds, 1.0, 0.005);
    EXPECT_NEAR(sound.peak, 10000, 2);
    EXPECT_NEAR(sound.rms, 10000 / std::sqrt(2.0), 50);
}

TEST(ClipSoundTest, NothingVoicedHasNoSpanAndNoRms)
{
    std::vector<int16_t> samples = PaddedTone(0.5, 0, 0);
    ClipSound sound = MeasureClip(samples.data(), samples.size(), kRate);
    EXPECT_NEAR(sound.seconds, 1.0, 0.001);
    EXPECT_EQ(sound.voicedSeconds, 0);
    // With padding alone the peak is the padding's 3, yet the RMS is 0, so the RMS covers only a
    // voiced span, and here there is none.
    EXPECT_EQ(sound.peak, 3);
    EXPECT_EQ(sound.rms, 0);
    EXPECT_EQ(MeasureClip(nullptr, 0, kRate).seconds, 0);
}

TEST(ClipSoundTest, SpeechLevelLeavesPaddingAndQuietTailsOut)
{
    struct Case {
        const char* what;
        std::vector<int16_t> samples;
        double level;
    };
    std::vector<int16_t> withTail = PaddedTone(0.3, 1.0, 4634);
    // The tail is 20·log10(300 / 4634) ≈ -23.8 dB against the tone. It follows the first clip's
    // trailing padding directly.
    std::vector<int16_t> tail = PaddedTone(0, 1.0, 300);   // 24 dB under the tone: a fading end
    withTail.insert(withTail.end(), tail.begin(), tail.end());
    // Against a full scale of 32768, 4634 / √2 ≈ 3277 comes to about -20 dB. The case with ten
    // times the padding shows that padding does not pull the level down.
    const Case cases[] = {
        // A sine of amplitude A has the power of A / sqrt 2: 4634 is -20 dB, 11600 is -12 dB. Blocks
        // that straddle the tone's ends count partly, hence the margin.
        {"a tone between padding", PaddedTone(0.5, 1.0, 4634), -20.0},
        {"the same tone with ten times the padding", PaddedTone(5.0, 1.0, 4634), -20.0},
        {"a louder tone", PaddedTone(0.5, 1.0, 11600), -12.0},
        {"a tone with a quiet tail", withTail, -20.0},
        {"shorter than one block", PaddedTone(0, 0.02, 4634), -20.0},
        {"only padding", PaddedTone(0.5, 0, 0), kNoLevel},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MeasureClip(c.samples.data(), c.samples.size(), kRate).levelDb, c.level, 0.3) << c.what;
}

TEST(ClipSoundTest, JudgesSilenceAndLengthAgainstTheText)
{
    struct Case {
        const char* what;
        double tone;       // seconds of voiced sound
        int amplitude;
        int units;
        ClipVerdict verdict;
    };
    // Limits: 0.10 .. 0.30 s a unit, plus 0.5 s; silent below peak 2000 or RMS 300.
    const Case cases[] = {
        {"only padding", 0, 0, 5, ClipVerdict::Silent},
        {"a whisper under the peak threshold", 1.0, 1500, 5, ClipVerdict::Silent},
        {"loud enough", 1.0, 2500, 5, ClipVerdict::Fine},
        {"a truncated clip: 10 units in 0.5 s", 0.5, 10000, 10, ClipVerdict::TooShort},
        {"just above the lower bound", 1.05, 10000, 10, ClipVerdict::Fine},
        {"just above the upper bound", 2.1, 10000, 5, ClipVerdict::TooLong},
        {"within the slack", 1.9, 10000, 5, ClipVerdict::Fine},
        {"another phrase's clip: 2 units in 3 s", 3.0, 10000, 2, ClipVerdict::TooLong},
        {"no spoken unit is judged on silence alone", 3.0, 10000, 0, ClipVerdict::Fine},
        {"silent with no spoken unit", 0, 0, 0, ClipVerdict::Silent},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> samples = PaddedTone(0.2, c.tone, c.amplitude);
        ClipSound sound = MeasureClip(samples.data(), samples.size(), kRate);
        EXPECT_EQ(JudgeClip(sound, c.units, Limits()), c.verdict)
            << c.what << ": got " << VerdictName(JudgeClip(sound, c.units, Limits())) << ", voiced "
            << sound.voicedSeconds << " s, peak " << sound.peak;
    }
}

TEST(ClipSoundTest, JudgesTheSpeechLevelAfterSilenceAndLength)
{
    ClipLimits limits = Limits();
    limits.targetLevelDb = -20;
    limits.levelToleranceDb = 2;
    struct Case {
        const char* what;
        double tone;
        int amplitude;
        int units;
        ClipVerdict verdict;
    };
    // The level offsets are measured from 4634: 20·log10(3901 / 4634) ≈ -1.5 dB is inside the
    // tolerance of 2, while 3281 (-3 dB) and 6546 (+3 dB) are outside it. A clip that is too long
    // is reported as too long even though it is also too loud.
    const Case cases[] = {
        {"at the level", 1.0, 4634, 5, ClipVerdict::Fine},
        {"1.5 dB under", 1.0, 3901, 5, ClipVerdict::Fine},
        {"3 dB under", 1.0, 3281, 5, ClipVerdict::TooQuiet},
        {"3 dB over", 1.0, 6546, 5, ClipVerdict::TooLoud},
        {"too loud and too long: the length is named", 3.0, 11600, 2, ClipVerdict::TooLong},
        {"too quiet with no spoken unit", 1.0, 2500, 0, ClipVerdict::TooQuiet},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> samples = PaddedTone(0.2, c.tone, c.amplitude);
        ClipSound sound = MeasureClip(samples.data(), samples.size(), kRate);
        EXPECT_EQ(JudgeClip(sound, c.units, limits), c.verdict) << c.what << ": got "
                                                                 << VerdictName(JudgeClip(sound, c.units, limits))
                                                                 << ", level " << sound.levelDb;
    }
    // With a tolerance of 0 the level check is off, so a tone at about -12 dB passes.
    limits.levelToleranceDb = 0;
    std::vector<int16_t> loud = PaddedTone(0.2, 1.0, 11600);
    EXPECT_EQ(JudgeClip(MeasureClip(loud.data(), loud.size(), kRate), 5, limits), ClipVerdict::Fine)
        << "no tolerance: the level is not judged";
}
