/*
 * Turns a note into samples by adding up sine overtones and filtered noise, as the instrument's
 * recipe says. For each sample the pitch is found first, from a glide and a wobble; it drives both
 * the overtones and the noise filters. The sum is then shaped by the soft start and end, the level
 * and the flutter. Glides run over the note's progress from 0 to 1, swings over its time in
 * seconds.
 */
#include "pack/sound/Note.h"

#include "pack/sound/SoundFilter.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace dorplet {

namespace {

constexpr double TURN = 2 * std::numbers::pi;

// The inner triples are ratio, strength and decay of an overtone. In the marimba, {4, 0.3, 16}
// sounds at four times the note's frequency and fades by a factor of e^-16 over the note, however
// long it is.
const std::map<QString, Instrument> INSTRUMENTS = {
    {"whistle", {0.008, 0.03, {{1, 1}, {2, 0.08}}}},
    {"pipe", {0.025, 0.06, {{1, 1}, {2, 0.12}, {3, 0.22}, {5, 0.04}}, 0.12, 6}},
    {"horn", {0.015, 0.04, {{1, 0.5}, {2, 0.5}, {3, 0.55}, {4, 0.4}, {5, 0.22}, {6, 0.14}, {7, 0.08}, {8, 0.04}}}},
    {"spring", {0.004, 0.05, {{1, 0.8, 3}, {2, 0.6, 4}, {3, 0.45, 5}, {4, 0.3, 6}, {5, 0.2, 8}, {6, 0.1, 10}}}},
    {"bubble", {0.003, 0.02, {{1, 1, 3}}}},
    {"marimba", {0.002, 0.03, {{1, 1, 5}, {4, 0.3, 16}, {9.9, 0.06, 40}}}},
    {"bell", {0.002, 0.05, {{1, 1, 5}, {2.01, 0.3, 7}, {2.76, 0.25, 9}, {5.4, 0.08, 16}}}},
    {"wood", {0.001, 0.01, {{1, 1, 6}, {1.58, 0.45, 10}, {2.57, 0.35, 14}, {4.1, 0.15, 22}}}},
    {"metal", {0.001, 0.01, {{1, 0.7, 6}, {1.47, 0.6, 7}, {2.09, 0.45, 8}, {2.56, 0.3, 10}, {3.39, 0.2, 13}}}},
    {"air", {0.01, 0.04, {}, 1, 1.2}},
    {"wind", {0.01, 0.04, {}, 1, 5}},
};

/// Rises smoothly from 0 to 1 as `share` does, and stays there.
double swell(double share) {
    return share >= 1 ? 1 : (1 - std::cos(std::numbers::pi * share)) / 2;
}

} // namespace

// Spreads the points evenly over the note and joins them with straight lines. With three points,
// 0.75 gives place 1.5, halfway between the second and the third. There must be at least one
// point; a single one gives a constant.
double Glide::at(double progress) const {
    const double place = progress * double(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At progress 1 the index is already the last, so the next one is held back to it.
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - double(index));
}

double Swing::at(double seconds) const {
    return depth * std::sin(TURN * hertz * seconds);
}

const Instrument& Instrument::named(const QString& name) {
    const auto found = INSTRUMENTS.find(name);
    if (found == INSTRUMENTS.end())
        throw Error(QString("unknown instrument \"%1\"").arg(name));
    return found->second;
}

std::vector<double> Note::render(int sampleRate, QRandomGenerator& random) const {
    std::vector<double> samples(static_cast<std::size_t>(seconds * sampleRate));
    SoundFilter mouth(sampleRate, instrument->focus), throat(sampleRate, instrument->focus);
    // The phase is summed up step by step, because the pitch moves; time multiplied by the current
    // frequency would jump with each change and click.
    double phase = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = double(index) / sampleRate, progress = time / seconds;
        // Pitch counts semitones, with 69 at 440 Hz: 81 is twelve higher and gives 880 Hz. The
        // wobble is in semitones too.
        const double hertz = 440 * std::exp2((pitch.at(progress) + wobble.at(time) - 69) / 12);
        phase += TURN * hertz / sampleRate;

        double sample = 0;
        for (const auto& [ratio, strength, decay] : instrument->overtones) {
            // Overtones from half the sample rate up are left out, as they would fold back into
            // false lower tones. At 44100 samples a second the limit is 22050 Hz.
            if (hertz * ratio < sampleRate / 2.0)
                sample += strength * std::exp(-decay * progress) * std::sin(phase * ratio);
        }
        if (instrument->air > 0) {
            // A low or narrow band holds less of the noise; make up for that.
            const double noise = (random.bounded(2.0) - 1) * std::sqrt(instrument->focus * sampleRate / hertz / 2);
            sample += instrument->air * mouth(throat(noise, hertz).band, hertz).band;
        }
        // Both ends fade to avoid clicks. With a release of 0.04 seconds, the factor is a half
        // when 0.02 seconds are left. In a note shorter than the two together, both fades act at
        // once.
        const double edges = swell(time / instrument->attack) * swell((seconds - time) / instrument->release);
        samples[index] = sample * edges * level.at(progress) * (1 + flutter.at(time));
    }
    return samples;
}

} // namespace dorplet
