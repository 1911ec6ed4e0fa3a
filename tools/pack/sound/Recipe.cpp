/*
 * Reads a recipe line by line into layers and settings for the whole sound, then plays the layers
 * into one SoundTrack. The small readers take words off the front of a shared list, so the order
 * of their calls is the order of the words in the file. Rendering draws from one generator with a
 * fixed seed, which all layers share in turn. A change to the number or order of draws therefore
 * alters every note that comes after it.
 */
#include "pack/sound/Recipe.h"

#include "pack/SourceLines.h"
#include "pack/sound/SoundTrack.h"
#include "platform/core/Error.h"

#include <QRegularExpression>
#include <cmath>

namespace dorplet {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr double TOP_HERTZ = 7000;
/// Under the voice, which has to be understood over the effects.
constexpr double DECIBELS = -19;
constexpr double LONGEST_SECONDS = 10;

QString take(QStringList& words) {
    if (words.isEmpty())
        throw Error("a value is missing");
    return words.takeFirst();
}

double number(const QString& word, double least, double most) {
    bool isNumber = false;
    const double value = word.toDouble(&isNumber);
    if (!isNumber || !(value >= least && value <= most))
        throw Error(QString("\"%1\" is not a number from %2 to %3").arg(word).arg(least).arg(most));
    return value;
}

double seconds(const QString& word) {
    return number(word, 0, LONGEST_SECONDS);
}

double strength(const QString& word) {
    return number(word, 0, 10);
}

/// Reads a note such as "F#5", or hertz.
double semitones(const QString& word) {
    const auto note = QRegularExpression("^([A-G])(#?)([1-8])$").match(word);
    // Hertz become semitones by their distance from 440 in octaves: 880 gives 69 + 12 = 81.
    if (!note.hasMatch())
        return 69 + 12 * std::log2(number(word, 20, 16000) / 440);
    // A letter's index is its semitones above C, as the dots stand for the sharps. F#5 gives 12 *
    // (5 + 1) + 5 + 1 = 78.
    const qsizetype step = QString("C.D.EF.G.A.B").indexOf(note.captured(1)) + note.capturedLength(2);
    return double(12 * (note.captured(3).toInt() + 1) + step);
}

// A word without ">" gives a single point. An empty point fails in `read`, so the result has at
// least one.
Glide glide(const QString& word, double (*read)(const QString&)) {
    Glide result;
    for (const QString& point : word.split('>'))
        result.points.push_back(read(point));
    return result;
}

Swing swing(QStringList& words) {
    // Braces evaluate from left to right, so the first word is the hertz and the second the depth.
    return {.hertz = number(take(words), 0, 200), .depth = strength(take(words))};
}

} // namespace

Recipe::Recipe(const QString& path) : _path(path) {
    readSourceLines(path, [this](QStringList words) {
        if (words.size() == 2 && words[0] == "room")
            _room = number(words[1], 0, 1);
        else if (words.size() == 2 && words[0] == "loudness")
            _loudness = number(words[1], -12, 3);
        else
            _layers.push_back(readLayer(words));
    });
}

Recipe::Layer Recipe::readLayer(QStringList words) {
    // The first word names the instrument. Keys follow in any order, and a repeated key replaces
    // what it set before.
    Layer layer{.note = {.instrument = &Instrument::named(take(words))}};
    while (!words.isEmpty()) {
        const QString key = take(words);
        if (key == "at") {
            layer.start = seconds(take(words));
        } else if (key == "for") {
            layer.note.seconds = seconds(take(words));
        } else if (key == "pitch") {
            layer.pitches.clear();
            for (const QString& pitch : take(words).split(','))
                layer.pitches.push_back(glide(pitch, semitones));
        } else if (key == "level") {
            layer.note.level = glide(take(words), strength);
        } else if (key == "wobble") {
            layer.note.wobble = swing(words);
        } else if (key == "flutter") {
            layer.note.flutter = swing(words);
        } else if (key == "times") {
            layer.times = static_cast<int>(number(take(words), 1, 200));
        } else if (key == "every") {
            layer.every = glide(take(words), seconds);
        } else if (key == "swell") {
            layer.swell = glide(take(words), strength);
        } else if (key == "scatter") {
            layer.scatter = number(take(words), 0, 1);
        } else {
            throw Error(QString("unknown word \"%1\"").arg(key));
        }
    }
    // "times" starts at 1, so 0 means it was not given. Each pitch is then played once: "pitch
    // C4,E4,G4" makes three notes.
    if (layer.times == 0)
        layer.times = static_cast<int>(layer.pitches.size());
    return layer;
}

Sound Recipe::render() const {
    SoundTrack track(SAMPLE_RATE);
    QRandomGenerator random(1);
    for (const Layer& layer : _layers) {
        // From -scatter up to +scatter. It draws even when scatter is 0, so scatter does not
        // change how many numbers are used.
        const auto stray = [&] { return layer.scatter * (random.bounded(2.0) - 1); };
        double time = layer.start;
        for (int repeat = 0; repeat < layer.times; ++repeat) {
            // Runs from 0 at the first repeat to 1 at the last; the outer max keeps a single
            // repeat from dividing by zero.
            const double progress = repeat / std::max(layer.times - 1.0, 1.0);
            // One shift of up to 6 semitones for the whole note, so that a glide keeps its shape.
            const double detune = 6 * stray();
            const double gain = layer.swell.at(progress) * (1 + stray() / 2);
            Note note = layer.note;
            note.pitch = layer.pitches[repeat % layer.pitches.size()];
            for (double& point : note.pitch.points)
                point += detune;
            for (double& point : note.level.points)
                point *= gain;
            track.add(time, note.render(SAMPLE_RATE, random));
            // Scatter is at most 1, so this factor is not negative and cannot turn a gap
            // backwards.
            time += layer.every.at(progress) * (1 + stray());
        }
    }
    if (track.peak() == 0)
        throw Error(_path + ": there is nothing to hear");
    // The room comes first so that its echo is softened too, and the level is set last, on the
    // final mix.
    track.addRoom(_room);
    track.soften(TOP_HERTZ);
    return track.finish(DECIBELS + _loudness);
}

} // namespace dorplet
