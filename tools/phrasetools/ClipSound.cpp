/*
 * Measures a decoded 16-bit mono clip (whole length, voiced span, peak, RMS of the voiced span and
 * a gated speech level) and judges those measurements against length limits per spoken unit and a
 * target level. MeasureClip fills a ClipSound, calling SpeechLevel for the level. JudgeClip reads
 * only that ClipSound and the limits, so a clip is measured once and can be judged under several
 * sets of limits.
 */
#include "tools/phrasetools/ClipSound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Mean square relative to 32768 squared. A mean square of 32768 squared / 100 gives -20 dB.
// Callers pass only positive powers, since zero would give negative infinity.
double Decibels(double meanSquare)
{
    return 10.0 * std::log10(meanSquare / (32768.0 * 32768.0));
}

double SpeechLevel(const int16_t* samples, size_t count, unsigned samplesPerSecond)
{
    // One block is 50 ms. At 16000 samples per second that is 800 samples. The floor of 1 keeps
    // rates under 20 from giving an empty block and an endless loop.
    const size_t block = std::max<size_t>(1, samplesPerSecond / 20);
    std::vector<double> powers;
    // A trailing partial block is dropped. For example, 2000 samples in 800-sample blocks give two
    // blocks and leave out the last 400 samples.
    for (size_t start = 0; start + block <= count; start += block) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        powers.push_back(sum / static_cast<double>(block));
    }
    if (powers.empty() && count > 0) {   // shorter than one block: the clip is its one block
        double sum = 0;
        for (size_t i = 0; i < count; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        powers.push_back(sum / static_cast<double>(count));
    }
    double loudSum = 0;
    size_t loudCount = 0;
    for (double power : powers) {
        if (power > 0 && Decibels(power) >= kLevelAbsoluteGateDb) {
            loudSum += power;
            ++loudCount;
        }
    }
    if (loudCount == 0)
        return kNoLevel;
    // The relative gate is the mean loud power times 10^(-20/10), which is 0.01. With loud blocks
    // of power 1e8 (about -10.3 dB) and 1e5 (about -40.3 dB), the mean is about 5.0e7 and the
    // floor about 5.0e5. The 1e5 block is dropped and the level is about -10.3 dB.
    const double floor = loudSum / static_cast<double>(loudCount) * std::pow(10.0, kLevelRelativeGateDb / 10.0);
    double keptSum = 0;
    size_t keptCount = 0;
    for (double power : powers) {
        if (power > 0 && Decibels(power) >= kLevelAbsoluteGateDb && power >= floor) {
            keptSum += power;
            ++keptCount;
        }
    }
    // keptCount is at least 1 here. The loudest block that passed the absolute gate is at least
    // the mean, and so above the floor.
    return Decibels(keptSum / static_cast<double>(keptCount));
}

}  // namespace

ClipSound MeasureClip(const int16_t* samples, size_t count, unsigned samplesPerSecond)
{
    ClipSound sound;
    // A zero rate returns all defaults, with levelDb left at kNoLevel.
    if (samplesPerSecond == 0)
        return sound;
    sound.seconds = static_cast<double>(count) / samplesPerSecond;
    // first == count is the marker for "no voiced sample yet".
    size_t first = count, last = 0;
    for (size_t i = 0; i < count; ++i) {
        // The cast to int comes before abs, so -32768 gives 32768 rather than overflowing a 16-bit
        // value.
        int magnitude = std::abs(static_cast<int>(samples[i]));
        if (magnitude > sound.peak)
            sound.peak = magnitude;
        if (magnitude >= kVoicedLevel) {
            if (first == count)
                first = i;
            last = i;
        }
    }
    // With nothing voiced, voicedSeconds and rms stay 0 and levelDb stays kNoLevel.
    if (first == count)
        return sound;
    double sum = 0;
    for (size_t i = first; i <= last; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    // The span is inclusive: samples 10 to 19 give 10 samples.
    size_t span = last - first + 1;
    sound.voicedSeconds = static_cast<double>(span) / samplesPerSecond;
    sound.rms = std::sqrt(sum / static_cast<double>(span));
    // The level is taken over the whole clip, not just the voiced span; its gates discard the
    // padding on their own.
    sound.levelDb = SpeechLevel(samples, count, samplesPerSecond);
    return sound;
}

ClipVerdict JudgeClip(const ClipSound& sound, int spokenUnits, const ClipLimits& limits)
{
    // With default limits of 0, no clip is ever judged silent.
    if (sound.peak < limits.silentPeak || sound.rms < limits.silentRms)
        return ClipVerdict::Silent;
    // Example: 3 units at 0.15 s per unit require at least 0.45 s of voiced span.
    if (spokenUnits > 0 && sound.voicedSeconds < spokenUnits * limits.minSecondsPerUnit)
        return ClipVerdict::TooShort;
    // Example: 3 units at 0.4 s per unit plus 0.5 s of slack allow at most 1.7 s.
    if (spokenUnits > 0 && sound.voicedSeconds > spokenUnits * limits.maxSecondsPerUnit + limits.slackSeconds)
        return ClipVerdict::TooLong;
    // A tolerance of 0 turns off both level checks. A clip that gets this far with levelDb at
    // kNoLevel is judged too quiet.
    if (limits.levelToleranceDb > 0 && sound.levelDb < limits.targetLevelDb - limits.levelToleranceDb)
        return ClipVerdict::TooQuiet;
    if (limits.levelToleranceDb > 0 && sound.levelDb > limits.targetLevelDb + limits.levelToleranceDb)
        return ClipVerdict::TooLoud;
    return ClipVerdict::Fine;
}

const char* VerdictName(ClipVerdict verdict)
{
    switch (verdict) {
    case ClipVerdict::Fine:
        return "fine";
    case ClipVerdict::Silent:
        return "silent";
    case ClipVerdict::TooShort:
        return "too short";
    case ClipVerdict::TooLong:
        return "too long";
    case ClipVerdict::TooQuiet:
        return "too quiet";
    case ClipVerdict::TooLoud:
        return "too loud";
    }
    // Reached only for a value that no case above names.
    return "?";
}
