#include "pack/sound/VoiceScript.h"

#include "pack/SourceLines.h"
#include "pack/sound/SoundFilter.h"
#include "pack/sound/SoundTrack.h"
#include "platform/core/Error.h"

#include <QProcess>
#include <QTemporaryDir>

namespace dorplet {

namespace {

/// A variant with a wide, sing-song range and none of the rasp or the metallic echo that most others have.
constexpr auto VARIANT = "Annie";
constexpr auto PITCH = "56";
constexpr auto WORDS_PER_MINUTE = "150";
/// Low enough for espeak-ng's own output not to clip.
constexpr auto AMPLITUDE = "60";

/// The synthesiser's buzz lies about here, and this share of it is taken out.
constexpr double BUZZ_HERTZ = 3200;
constexpr double BUZZ_CUT = 0.3;
constexpr double TOP_HERTZ = 8000;
constexpr double ROOM = 0.12;
constexpr double DECIBELS = -16;

} // namespace

VoiceScript::VoiceScript(const QString& path) : _path(path) {
    readSourceLines(path, [this](QStringList words) {
        const QString id = words.takeFirst();
        if (words.isEmpty() || _lines.contains(id))
            throw Error(QString("\"%1\" needs exactly one text").arg(id));
        (id == "language" ? _language : _lines[id]) = words.join(' ');
    });
    if (_language.isEmpty())
        throw Error(path + ": the script names no language");
}

Sound VoiceScript::speak(const QString& id) const {
    try {
        if (!_lines.contains(id))
            throw Error("the line is missing");
        const Sound raw = record(_lines[id]);
        SoundFilter buzz(raw.sampleRate());
        std::vector<double> samples;
        for (qsizetype index = 0; index < raw.frameCount(); ++index) {
            const double sample = raw.frame(index).left;
            if (sample != 0 || !samples.empty())
                samples.push_back(sample - BUZZ_CUT * buzz(sample, BUZZ_HERTZ).band);
        }
        SoundTrack track(raw.sampleRate());
        track.add(0, samples);
        track.addRoom(ROOM);
        track.soften(TOP_HERTZ);
        return track.finish(DECIBELS);
    } catch (const Error& error) {
        throw Error(QString("%1: %2: %3").arg(_path, id, error.message()));
    }
}

Sound VoiceScript::record(const QString& text) const {
    const QTemporaryDir folder;
    const QString file = folder.filePath("line.wav");
    QProcess espeak;
    espeak.start("espeak-ng", {"-v", _language + "+" + VARIANT, "-p", PITCH, "-s", WORDS_PER_MINUTE, "-a", AMPLITUDE,
                               "-b", "1", "-m", "-x", "-w", file, "--stdin"});
    espeak.write(text.toUtf8() + '\n');
    espeak.closeWriteChannel();
    if (!espeak.waitForFinished())
        throw Error("cannot run espeak-ng: " + espeak.errorString());
    if (espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0)
        throw Error("espeak-ng failed: " + QString::fromUtf8(espeak.readAllStandardError()).trimmed());

    // What a voice cannot read it passes to another language's, and marks among the phonemes as "(en)".
    const QString phonemes = QString::fromUtf8(espeak.readAllStandardOutput()).simplified();
    if (phonemes.contains('('))
        throw Error(QString("\"%1\" cannot read all of this line: %2").arg(_language, phonemes));
    return Sound::load(file);
}

} // namespace dorplet
