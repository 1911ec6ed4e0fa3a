#pragma once

#include <QDir>
#include <QHash>
#include <QStringList>

namespace dorplet {

/// What a locale has to say in art: its texts and its words, as plain text, with English for those it lacks.
class Words {
public:
    Words(const QDir& content, const QString& locale);

    bool has(const QString& id) const { return _words.contains(id); }
    /// An unknown id stands for itself.
    QString operator()(const QString& id) const { return _words.value(id, id); }
    /// The display face, then the face that draws Chinese and Korean as this locale writes them.
    QStringList fontFamilies() const;

private:
    void read(const QString& path);

    QString _locale;
    QHash<QString, QString> _words;
};

} // namespace dorplet
