#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace dorplet {

/// One instant of sound; full scale is -1 to 1.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// A recording held whole in memory. Copies share their samples, and one may be made or read on any thread.
class Sound {
public:
    /// A sound of no length.
    Sound() = default;
    /// With two channels the samples alternate, left first.
    Sound(QList<qint16> samples, int sampleRate, int channels = 1);

    /// Reads a WAV file of 16-bit mono or stereo samples; fails with an `IoError` that names the file.
    static Sound load(const QString& path);
    /// As `load`, from the file's bytes; fails with an `Error`.
    static Sound fromWav(const QByteArray& bytes);
    QByteArray toWav() const;

    /// In milliseconds.
    double length() const { return 1000.0 * static_cast<double>(frameCount()) / _sampleRate; }
    int sampleRate() const { return _sampleRate; }
    qsizetype frameCount() const { return _samples.size() / _channels; }
    /// Silence before the start and after the end; a mono sound is the same on both sides.
    StereoFrame frame(qsizetype index) const;
    /// The file's INFO texts by their four-letter names, such as "INAM" for the title.
    const QMap<QString, QString>& tags() const { return _tags; }

private:
    QList<qint16> _samples;
    int _sampleRate = 44100;
    int _channels = 1;
    QMap<QString, QString> _tags;
};

} // namespace dorplet
