#include "platform/display/TextBlock.h"

#include "platform/display/FontRegistry.h"

#include <QPainter>
#include <QTextLayout>

namespace dorplet {

namespace {

// In font sizes, and the same for every face, so that a layout holds in every locale.
constexpr double LINE_HEIGHT = 1.22;
constexpr double BASELINE = 0.95;
constexpr double INK_OVERHANG = 0.25;

/// Rather than shrink further than this for the sake of one long word, the word is broken.
constexpr double LEAST_SCALE_FOR_A_WORD = 0.25;
constexpr double ENDLESS = 1e6;

/// The text broken into lines, at one size.
struct Lines {
    struct Line {
        QTextLine glyphs;
        double size;
        double top;

        double bottom() const { return top + size * LINE_HEIGHT; }
    };

    double width() const {
        double widest = 0;
        for (const Line& line : all)
            widest = std::max(widest, line.glyphs.naturalTextWidth());
        return widest;
    }
    double height() const { return all.empty() ? 0 : all.back().bottom(); }

    std::shared_ptr<QTextLayout> layout = std::make_shared<QTextLayout>();
    std::vector<Line> all;
};

double fractionOf(auto alignment) {
    return static_cast<int>(alignment) / 2.0;
}

int largestSizeIn(const QTextLine& line, const QList<QTextLayout::FormatRange>& ranges) {
    const int end = line.textStart() + std::max(line.textLength(), 1);
    int size = 0;
    for (const auto& range : ranges) {
        if (range.start < end && range.start + range.length > line.textStart())
            size = std::max(size, range.format.font().pixelSize());
    }
    return size > 0 ? size : ranges.back().format.font().pixelSize();
}

Lines breakLines(const TextSetting& setting, double scale, QTextOption::WrapMode wrapMode) {
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& [runText, format] : setting.runs) {
        QTextCharFormat look;
        look.setFont(FontRegistry::font(format.font, qRound(format.size * scale), format.bold));
        look.setForeground(QColor(format.color));
        const QString part = QString(runText).replace("\r\n", "\n").replace(u'\r', u'\n');
        ranges.push_back({static_cast<int>(text.size()), static_cast<int>(part.size()), look});
        text += part;
    }

    Lines lines;
    if (text.isEmpty())
        return lines;
    QTextOption option;
    option.setWrapMode(wrapMode);
    option.setUseDesignMetrics(true);
    QTextLayout& layout = *lines.layout;
    layout.setText(text.replace(u'\n', QChar::LineSeparator));
    layout.setFont(ranges.front().format.font());
    layout.setFormats(ranges);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line; (line = layout.createLine()).isValid();) {
        line.setLineWidth(setting.wraps && !setting.followsWidth ? setting.box.width() : ENDLESS);
        lines.all.push_back({line, static_cast<double>(largestSizeIn(line, ranges)), lines.height()});
    }
    layout.endLayout();
    return lines;
}

/// A line needs room for its letters, not for the space around them.
bool hasRoom(const TextSetting& setting, const Lines::Line& line) {
    return setting.followsHeight || line.top + line.size <= setting.box.height();
}

bool fits(const TextSetting& setting, const Lines& lines) {
    if (lines.all.empty())
        return true;
    const bool fitsDown = lines.all.size() == 1 ? hasRoom(setting, lines.all.front())
                                                : setting.followsHeight || lines.height() <= setting.box.height();
    return fitsDown && (setting.followsWidth || lines.width() <= setting.box.width());
}

std::optional<Lines> largestThatFits(const TextSetting& setting, double leastScale, QTextOption::WrapMode wrapMode) {
    const double fullSize = std::max(setting.runs.front().format.size, 1.0);
    std::optional<Lines> best;
    int low = std::max(qRound(fullSize * leastScale), 1);
    int high = qRound(fullSize);
    for (int size = high; low <= high; size = (low + high) / 2) {
        if (Lines lines = breakLines(setting, size / fullSize, wrapMode); fits(setting, lines)) {
            best = std::move(lines);
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    return best;
}

Lines linesOf(const TextSetting& setting) {
    if (setting.shrinks) {
        if (auto whole = largestThatFits(setting, LEAST_SCALE_FOR_A_WORD, QTextOption::WordWrap))
            return *whole;
        if (auto broken = largestThatFits(setting, 0, QTextOption::WrapAtWordBoundaryOrAnywhere))
            return *broken;
    }
    Lines lines = breakLines(setting, 1, QTextOption::WrapAtWordBoundaryOrAnywhere);
    lines.all.erase(std::ranges::find_if(lines.all, [&](const auto& line) { return !hasRoom(setting, line); }),
                    lines.all.end());
    return lines;
}

} // namespace

TextBlock::TextBlock(const TextSetting& setting) : box(QPointF(), setting.box) {
    const Lines laid = linesOf(setting);
    const QSizeF size(laid.width(), laid.height());
    if (setting.followsWidth) {
        box.moveLeft((box.width() - size.width()) * fractionOf(setting.anchor));
        box.setWidth(size.width());
    }
    if (setting.followsHeight)
        box.setHeight(size.height());

    const double across = fractionOf(setting.runs.front().format.align);
    const auto leftOf = [&](double width) { return box.left() + (box.width() - width) * across; };
    const QRectF textBounds{{leftOf(size.width()), (box.height() - size.height()) * fractionOf(setting.vAlign)}, size};

    std::vector<std::pair<QTextLine, QPointF>> placed;
    for (const auto& [glyphs, lineSize, top] : laid.all) {
        const double baseline = textBounds.top() + top + lineSize * BASELINE;
        placed.emplace_back(glyphs, QPointF(leftOf(glyphs.naturalTextWidth()), baseline - glyphs.ascent()));
        lines << laid.layout->text().mid(glyphs.textStart(), glyphs.textLength()).trimmed();
        fontSize = std::max(fontSize, lineSize);
    }

    // The lines point into the layout, which has to live as long as they do.
    const auto paint = [placed, layout = laid.layout](QPainter& painter) {
        for (const auto& [glyphs, position] : placed)
            glyphs.draw(&painter, position);
    };
    art = std::make_shared<VectorArt>(VectorArt{textBounds + (QMarginsF() + fontSize * INK_OVERHANG), paint});
}

} // namespace dorplet
