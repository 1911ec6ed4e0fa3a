#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <optional>

namespace dorplet {

/// Draws a source for a person to look at: one picture, or a contact sheet of a drawing's frames or of a folder.
struct Preview {
    QDir content;
    QString locale = "en-GB";
    std::optional<int> frame;
    int every = 1;
    /// Without one, a picture has its own size and a contact sheet shrinks to fit a screen.
    std::optional<double> scale;
    /// Without one, a picture's ground is clear and a contact sheet's is blue.
    std::optional<QColor> background;

    QImage render(const QString& path) const;
};

} // namespace dorplet
