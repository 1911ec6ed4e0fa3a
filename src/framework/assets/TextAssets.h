#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace dorplet {

/// The texts of the active locale, with English for those it lacks. An unknown id stands for itself and is logged once.
class TextAssets {
public:
    using Texts = QHash<QString, QString>;

    /// For plain text fields: without `font` tags, and with line feeds for `br`.
    QString text(const QString& id) const;
    /// With its markup.
    QString easyHtml(const QString& id) const;
    /// Replaces every "{token}". The value goes in as it stands: escape it if the text is markup.
    static QString replaceTokenWith(QString text, const QString& token, const QString& value);

    /// Reads a locale file; throws `Error` when it is not well formed.
    static Texts parse(const QByteArray& document);
    void add(const Texts& texts) { _texts.insert(texts); }
    void clear() { _texts.clear(); }

private:
    Texts _texts;
    mutable QSet<QString> _missing;
};

} // namespace dorplet
