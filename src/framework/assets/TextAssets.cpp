/*
 * Looks up texts by id. `text` strips the markup from what `easyHtml` returns, so both fall back
 * to the id and share the set of ids already logged.
 */
#include "framework/assets/TextAssets.h"

#include "framework/logging/Log.h"
#include "platform/runtime/XmlElement.h"

#include <QRegularExpression>

namespace dorplet {

QString TextAssets::text(const QString& id) const {
    // `\b` ends the tag name, so a longer name such as "fonts" does not match.
    static const QRegularExpression fontTag(R"(</?font\b[^>]*>)");
    static const QRegularExpression lineBreak(R"(<br\s*/?>)");
    return easyHtml(id).remove(fontTag).replace(lineBreak, "\n");
}

QString TextAssets::easyHtml(const QString& id) const {
    if (!_texts.contains(id) && !_missing.contains(id)) {
        // `clear` leaves this set alone, so a change of texts does not log the id again.
        _missing << id;
        log.warn("Missing text: " + id);
    }
    return _texts.value(id, id);
}

QString TextAssets::replaceTokenWith(QString text, const QString& token, const QString& value) {
    return text.replace('{' + token + '}', value);
}

TextAssets::Texts TextAssets::parse(const QByteArray& document) {
    const XmlElement root = XmlElement::parse(document);
    Texts texts;
    // When an id occurs twice, the later text wins.
    for (const XmlElement& element : root.children)
        if (element.name == "txt")
            texts[element.attributes.value("id")] = element.text.trimmed();
    return texts;
}

} // namespace dorplet
