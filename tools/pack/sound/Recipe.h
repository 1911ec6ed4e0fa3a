#pragma once

#include "pack/sound/Note.h"
#include "platform/media/wav/Sound.h"

namespace dorplet {

/// A sound effect as the notes that make it up; docs/content.md describes the file.
class Recipe {
public:
    /// Fails with an `Error` that names the file and the line.
    explicit Recipe(const QString& path);

    /// The same sound every time.
    Sound render() const;

private:
    /// One line: a note, played once or several times.
    struct Layer {
        Note note;
        double start = 0;
        /// The repeats take these in turn.
        std::vector<Glide> pitches = {note.pitch};
        int times = 0;
        Glide every = {{0.1}};
        Glide swell = {{1}};
        double scatter = 0;
    };

    static Layer readLayer(QStringList words);

    QString _path;
    std::vector<Layer> _layers;
    double _room = 0.2;
    double _loudness = 0;
};

} // namespace dorplet
