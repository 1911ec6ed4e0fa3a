/*
 * Gathers a locale's words by reading XML files from the most general to the most particular into
 * one table, where a later text replaces an earlier one. English is read before the locale itself,
 * and so fills its gaps.
 */
#include "pack/Words.h"

#include <QTextDocumentFragment>
#include <QXmlStreamReader>

namespace dorplet {

Words::Words(const QDir& content, const QString& locale) : _locale(locale) {
    read(content.filePath("locales/fallback.xml"));
    for (const QString& folder : {QString(ENGLISH), locale})
        for (const char* file : {"fallback.xml", "locale.xml", "words.xml"})
            read(content.filePath("locales/" + folder + '/' + file));
}

void Words::require(const Drawing& drawing) const {
    for (const QString& id : drawing.textIds())
        if (!_words.contains(id))
            throw Error(QString("%1: there is no text or word \"%2\"").arg(drawing.source().line.file, id));
}

QStringList Words::fontFamilies() const {
    const QString region = _locale == "ko-KR" ? "KR" : _locale == "zh-HK" ? "HK" : "TC";
    return {"Comfortaa", "Noto Sans CJK " + region};
}

void Words::read(const QString& path) {
    // A locale need not have each of the files.
    if (!QFile::exists(path))
        return;
    QXmlStreamReader xml(readSource(path));
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        const QString id = xml.attributes().value("id").toString();
        const QString text = xml.readElementText().trimmed();
        // An empty element does not count, so the earlier text, such as the English one, stays.
        // Text that holds escaped markup is reduced to what it would show.
        if (!text.isEmpty())
            _words[id] = text.contains('<') ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    }
    if (xml.hasError())
        throw SourceLine{path, int(xml.lineNumber())}.error(xml.errorString());
}

} // namespace dorplet
