#pragma once

#include "platform/display/drawing/DrawingPainter.h"

#include <QDir>
#include <QHash>
#include <QStringList>

namespace dorplet {

/// What a locale has to say in art: its texts and its words, as plain text, with English for those it lacks.
class Words {
public:
    static constexpr auto ENGLISH = "en-GB";

    Words(const QDir& content, const QString& locale);

    /// Throws if the drawing shows an id that not even English has.
    void require(const Drawing& drawing) const;
    /// An unknown id stands for itself.
    QString operator()(const QString& id) const { return _words.value(id, id); }
    /// The display face, then the face that draws Chinese and Korean as this locale writes them.
    QStringList fontFamilies() const;
    DrawingPainter painter() const { return {.words = *this, .fontFamilies = fontFamilies()}; }

private:
    void read(const QString& path);

    QString _locale;
    QHash<QString, QString> _words;
};

} // namespace dorplet
