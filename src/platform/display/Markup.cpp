/*
 * Cuts markup at its tags and gives each piece of text between them the format on top of a stack.
 * Opening `font` and `b` tags push a changed copy of the top format, and closing ones pop it.
 * Entities are resolved only after the cutting, so an escaped angle bracket is never read as a
 * tag.
 */
#include "platform/display/Markup.h"

#include <QColor>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace dorplet {

namespace {

QString withEntitiesResolved(QString text) {
    static const QRegularExpression ENTITY(QStringLiteral("&#?\\w+;"));
    qsizetype from = 0;
    for (QRegularExpressionMatch entity; (entity = ENTITY.match(text, from)).hasMatch();) {
        const QString character = QTextDocumentFragment::fromHtml(entity.captured()).toPlainText();
        text.replace(entity.capturedStart(), entity.capturedLength(), character);
        // Goes on behind the inserted text, so nothing is resolved twice: `&amp;lt;` becomes
        // `&lt;` and stays so.
        from = entity.capturedStart() + character.size();
    }
    return text;
}

void applyFontAttributes(TextFormat& format, const QString& attributes) {
    // The closing quote has to be the same kind as the opening one, so a value may contain the
    // other kind.
    static const QRegularExpression ATTRIBUTE(QStringLiteral(R"((\w+)\s*=\s*(["'])(.*?)\2)"));
    for (const QRegularExpressionMatch& attribute : ATTRIBUTE.globalMatch(attributes)) {
        const QString name = attribute.captured(1).toLower();
        const QString value = attribute.captured(3).trimmed();
        if (name == u"size") {
            const bool isRelative = value.startsWith(u'+') || value.startsWith(u'-');
            // From a size of 12, "+2" gives 14 and "-20" gives 1, the smallest allowed. Zero, or
            // text that is no whole number, leaves the size as it was.
            if (const int size = value.toInt(); size != 0)
                format.size = std::max(isRelative ? format.size + size : size, 1.0);
        } else if (name == u"color") {
            format.color = QColor(value).rgb() & RGB_MASK;
        } else if (name == u"face") {
            format.font = value;
        }
    }
}

} // namespace

std::vector<TextRun> parseMarkup(const QString& markup, const TextFormat& base) {
    static const QRegularExpression TAG(QStringLiteral("<(/?)([A-Za-z]+)([^<>]*)>"));
    std::vector<TextRun> runs;
    std::vector<TextFormat> formats{base};
    const auto append = [&](const QString& text) {
        if (!text.isEmpty())
            runs.push_back({withEntitiesResolved(text), formats.back()});
    };

    qsizetype read = 0;
    for (const QRegularExpressionMatch& tag : TAG.globalMatch(markup)) {
        append(markup.mid(read, tag.capturedStart() - read));
        read = tag.capturedEnd();
        const bool closes = tag.capturedLength(1) > 0;
        const QString name = tag.captured(2).toLower();
        // An opening `p` breaks the line only after earlier text, so the first paragraph does not
        // start with an empty line.
        if (name == u"br" || (name == u"p" && !closes && !runs.empty())) {
            append(QStringLiteral("\n"));
        } else if (name != u"font" && name != u"b") {
            // `read` has already moved past the tag, so only the tag is lost and the text around
            // it is kept.
            continue;
        } else if (!closes) {
            TextFormat format = formats.back();
            format.bold |= name == u"b";
            applyFontAttributes(format, tag.captured(3));
            formats.push_back(format);
        } else if (formats.size() > 1) {
            // Pops the newest format without comparing tag names. The base is never popped, so
            // `formats.back()` stays valid when there are too many closing tags.
            formats.pop_back();
        }
    }
    append(markup.mid(read));
    // Gives the caller at least one run, which carries the base format even without text.
    if (runs.empty())
        runs.push_back({{}, base});
    return runs;
}

} // namespace dorplet
