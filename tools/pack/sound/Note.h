#pragma once

#include <QRandomGenerator>
#include <QString>
#include <vector>

namespace dorplet {

/// A value that passes through its points at even steps.
struct Glide {
    /// `progress` runs from 0 to 1.
    double at(double progress) const;

    std::vector<double> points;
};

/// A regular swing about a value.
struct Swing {
    double at(double seconds) const;

    double hertz = 0;
    double depth = 0;
};

/// What gives a note its character: its overtones, and how much rushing air goes with them.
struct Instrument {
    struct Overtone {
        /// Its frequency as a multiple of the note's.
        double ratio;
        double strength;
        /// It falls by a factor of e this many times during the note.
        double decay = 0;
    };

    /// Fails with an `Error` when there is none of that name.
    static const Instrument& named(const QString& name);

    /// The seconds it takes to start, and to stop.
    double attack;
    double release;
    std::vector<Overtone> overtones;
    double air = 0;
    /// How narrowly the air keeps to the note's pitch.
    double focus = 1;
};

struct Note {
    std::vector<double> render(int sampleRate, QRandomGenerator& random) const;

    const Instrument* instrument;
    double seconds = 0.2;
    /// In semitones, where 69 is the A of 440 Hz.
    Glide pitch = {{69}};
    Glide level = {{1}};
    /// Of the pitch, in semitones.
    Swing wobble;
    /// Of the level, as a share of it.
    Swing flutter;
};

} // namespace dorplet
