#pragma once

#include <QFont>
#include <QString>

namespace dorplet {

/// The built-in fonts, under the names that text fields use. Like Qt's own font database, it serves the whole process.
class FontRegistry {
public:
    /// Registers a font file or resource; `family` picks one face of a collection. Throws `IoError` if it is no font.
    static void registerFont(const QString& name, const QString& path, const QString& family = {});

    /// A name that was not registered is taken for a family of the system. A bold face is not made bolder.
    static QFont font(const QString& name, int pixelSize, bool bold = false);
};

} // namespace dorplet
