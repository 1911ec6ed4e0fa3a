/*
 * Fits words into a box and paints them as one path. The words are wrapped and measured at a fixed
 * font size, and the scale from there to the box shrinks step by step until the lines fit both
 * ways. The outline shrinks along with the letters.
 */
#include "platform/display/drawing/TextBox.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextLayout>

namespace dorplet {
namespace {

// Text is laid out at one size and scaled, so that it breaks alike at every resolution.
constexpr int EM = 100;
constexpr double LINE_PITCH = 1.2 * EM;
// How far the baseline of a single line lies below the middle of the box.
constexpr double MIDDLE_ABOVE_BASELINE = 0.36 * EM;
constexpr double SHRINK_STEP = 0.97;
constexpr QChar wordJoiner(0x2060);

/// Korean may break after any syllable, but reads better broken at its spaces.
QString withKoreanWordsJoined(const QString& words) {
    QString joined;
    for (const QChar letter : words) {
        // A word joiner forbids a break where it stands. wrap() takes it out again once the lines
        // are known.
        if (letter.script() == QChar::Script_Hangul && !joined.isEmpty() && !joined.back().isSpace())
            joined += wordJoiner;
        joined += letter;
    }
    return joined;
}

QStringList wrap(const QString& words, const QFont& font, double width) {
    // QTextLayout starts a new line at a line separator, but not at '\n'.
    QTextLayout layout(withKoreanWordsJoined(words).replace('\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << layout.text().mid(line.textStart(), line.textLength()).remove(wordJoiner).trimmed();
    }
    layout.endLayout();
    return lines;
}

QSizeF sizeOf(const QStringList& lines, const QFontMetricsF& metrics) {
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Three lines need 100 + 2 * 120 = 340.
    return {width, EM + (lines.size() - 1) * LINE_PITCH};
}

} // namespace

void TextBox::paint(QPainter& painter, const QString& words, const QStringList& families) const {
    if (words.isEmpty())
        return;
    QFont font(families);
    font.setPixelSize(EM);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);

    // Brings the outline to the fixed font size: a width of 2 at font size 50 becomes 4.
    const double stroke = outline.isValid() ? outlineWidth * EM / fontSize : 0;
    double scale = fontSize / EM;
    QStringList lines;
    for (;; scale *= SHRINK_STEP) {
        // A smaller scale means more room: at 0.5, a box 200 wide offers 400 less the outline. The
        // breaks may change with it, so each step wraps anew. The width needs its own check
        // because word wrap leaves an overlong word whole.
        const QSizeF room(box.width() / scale - stroke, box.height() / scale);
        lines = wrap(words, font, room.width());
        const QSizeF needed = sizeOf(lines, metrics);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }

    const double share = alignment == Qt::AlignLeft ? 0 : alignment == Qt::AlignRight ? 1 : 0.5;
    QPainterPath letters;
    // With the default odd-even rule, overlapping strokes of a letter would leave holes.
    letters.setFillRule(Qt::WindingFill);
    // Centres the block of lines: three of them start at 36 - 2 * 120 / 2 = -84.
    double baseline = MIDDLE_ABOVE_BASELINE - (lines.size() - 1) * LINE_PITCH / 2;
    for (const QString& line : lines) {
        const double spare = box.width() / scale - stroke - metrics.horizontalAdvance(line);
        letters.addText(stroke / 2 + spare * share, baseline, font, line);
        baseline += LINE_PITCH;
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.left(), box.center().y());
    painter.scale(scale, scale);
    // The outline goes first, so that the fill covers its inner half and the letters keep their
    // weight.
    if (stroke > 0)
        painter.strokePath(letters, QPen(outline, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (fill.isValid())
        painter.fillPath(letters, fill);
    painter.restore();
}

} // namespace dorplet
