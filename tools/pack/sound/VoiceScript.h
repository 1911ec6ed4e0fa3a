#pragma once

#include "platform/media/wav/Sound.h"

#include <QMap>

namespace dorplet {

/// The lines of a voice.txt, and Dorplet's way of speaking them through espeak-ng.
class VoiceScript {
public:
    /// Fails with an `Error` that names the file and the line.
    explicit VoiceScript(const QString& path);

    QStringList ids() const { return _lines.keys(); }
    /// Fails with an `Error` when the line or espeak-ng is missing, or the line cannot be read in this language.
    Sound speak(const QString& id) const;

private:
    Sound record(const QString& text) const;

    QString _path;
    QString _language;
    QMap<QString, QString> _lines;
};

} // namespace dorplet
