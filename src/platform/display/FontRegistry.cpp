/*
 * Maps names to font faces in tables shared by the whole process. `registerFont` loads each path
 * once and then files the face under the name, so several names can share a file. `font` looks the
 * name up and builds a `QFont` from the face.
 */
#include "platform/display/FontRegistry.h"

#include "platform/core/Error.h"

#include <QFontDatabase>
#include <QRawFont>

namespace dorplet {

namespace {

struct Face {
    QString family;
    QFont::Weight weight = QFont::Normal;
};

struct Fonts {
    QHash<QString, Face> byName;
    QHash<QString, Face> byPath;
};

Fonts& fonts() {
    static Fonts registered;
    return registered;
}

Face load(const QString& path) {
    // A font that fails to load gets the id -1, which has no families, so that case also ends in
    // the exception below.
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (families.isEmpty())
        throw IoError(QStringLiteral("The font %1 cannot be read.").arg(path));
    const bool isBold = QRawFont(path, 12).styleName().contains(u"bold", Qt::CaseInsensitive);
    return {families.front(), isBold ? QFont::Bold : QFont::Normal};
}

} // namespace

void FontRegistry::registerFont(const QString& name, const QString& path, const QString& family) {
    if (!fonts().byPath.contains(path))
        fonts().byPath.insert(path, load(path));
    // A copy, so that `family` changes the face for this name only and not the one kept for the
    // path.
    Face face = fonts().byPath.value(path);
    if (!family.isEmpty())
        face.family = family;
    fonts().byName.insert(name, face);
}

QFont FontRegistry::font(const QString& name, int pixelSize, bool bold) {
    const Face face = fonts().byName.value(name, {name});
    QFont font(face.family);
    // Qt does not accept a pixel size of zero or less.
    font.setPixelSize(std::max(pixelSize, 1));
    font.setWeight(bold ? QFont::Bold : face.weight);
    // Text is laid out once, in stage units, and then drawn at any scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace dorplet
