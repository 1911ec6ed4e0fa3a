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
/// Narrower than any letter of the faces in use, marks that sit on a letter aside.
constexpr double NARROWEST_LETTER = 0.1;

/// Letters shrink to a quarter of their size at most: further than that, a long word is broken, and then the lines for
/// which the box has no room are left out.
constexpr double LEAST_SCALE = 0.25;
constexpr double ENDLESS = 1e6;
/// How far a box that follows its text may grow, in stage units across and in lines down.
constexpr double MOST_FOLLOWED_WIDTH = 4 * 1920;
constexpr int MOST_FOLLOWED_LINES = 40;
/// In letters: the least that a layout takes in at first.
constexpr qsizetype FIRST_SHARE = 1024;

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
    /// Whether some of the text was left out.
    bool cut = false;
    /// Whether the rest of the text, when only some of it was taken in, could change nothing.
    bool isSettled = false;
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

/// A line needs room for its letters, not for the space around them.
bool hasRoom(const TextSetting& setting, const Lines::Line& line) {
    return setting.followsHeight || line.top + line.size <= setting.box.height();
}

/// Lays a setting out at sizes from `leastScale` up. It takes in no more of the text than the box can show at the
/// smallest of them, and lays out no line for which the box has no room, so the cost is bounded by the box, whatever
/// the length of the text.
class Layout {
public:
    Layout(const TextSetting& setting, double leastScale) : _setting(setting), _leastScale(leastScale) {
        double smallest = ENDLESS;
        for (const auto& [text, format] : setting.runs) {
            smallest = std::min(smallest, std::max<double>(qRound(format.size * leastScale), 1));
            _length += text.size();
        }
        const double across = wrapsInBox() ? setting.box.width() : MOST_FOLLOWED_WIDTH;
        const double down =
            setting.followsHeight ? MOST_FOLLOWED_LINES : setting.box.height() / (smallest * LINE_HEIGHT);
        _capacity =
            static_cast<qsizetype>((std::ceil(down) + 1) * (std::ceil(across / (smallest * NARROWEST_LETTER)) + 1));
    }

    /// When not, the text cannot fit at any size from the least up.
    bool isShort() const { return _length <= _capacity; }

    /// Text is mostly far wider than the narrowest letters, so a share of what the box could hold at most is often all
    /// that it shows; more is taken only while it could change the lines.
    Lines at(double scale, QTextOption::WrapMode wrapMode) {
        for (qsizetype most = std::min(_capacity, std::max(_capacity / 4, FIRST_SHARE));;
             most = std::min(_capacity, 2 * most)) {
            if (Lines lines = laidOut(scale, wrapMode, most); lines.isSettled || most == _capacity)
                return lines;
        }
    }

    Lines laidOut(double scale, QTextOption::WrapMode wrapMode, qsizetype most) {
        QString text;
        QList<QTextLayout::FormatRange> ranges;
        qsizetype taken = 0;
        for (const auto& [runText, format] : _setting.runs) {
            if (taken >= most)
                break;
            QTextCharFormat look;
            look.setFont(FontRegistry::font(format.font, qRound(format.size * scale), format.bold));
            look.setForeground(QColor(format.color));
            qsizetype share = std::min(runText.size(), most - taken);
            if (share < runText.size() && share > 0 && runText[share - 1].isHighSurrogate())
                --share;
            taken += share;
            const QString part = runText.left(share).replace("\r\n", "\n").replace(u'\r', u'\n');
            ranges.push_back({static_cast<int>(text.size()), static_cast<int>(part.size()), look});
            text += part;
        }

        Lines lines;
        lines.isSettled = taken == _length;
        lines.cut = !lines.isSettled;
        if (text.isEmpty())
            return lines;
        charactersLaidOut += text.size();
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
            line.setLineWidth(wrapsInBox() ? _setting.box.width() : ENDLESS);
            const Lines::Line laid{line, static_cast<double>(largestSizeIn(line, ranges)), lines.height()};
            if (!hasRoom(_setting, laid) || (_setting.followsHeight && lines.all.size() == MOST_FOLLOWED_LINES)) {
                // Text taken in beyond the first line left out shows that the rest of the text changes nothing.
                lines.isSettled = lines.isSettled || line.textStart() + line.textLength() < text.size();
                lines.cut = true;
                break;
            }
            lines.all.push_back(laid);
        }
        layout.endLayout();
        return lines;
    }

    /// The largest size from the least up at which the whole text fits.
    std::optional<Lines> largestThatFits(QTextOption::WrapMode wrapMode) {
        const double fullSize = std::max(_setting.runs.front().format.size, 1.0);
        std::optional<Lines> best;
        int low = std::max(qRound(fullSize * _leastScale), 1);
        int high = qRound(fullSize);
        for (int size = high; low <= high; size = (low + high) / 2) {
            if (Lines lines = at(size / fullSize, wrapMode); fits(lines)) {
                best = std::move(lines);
                low = size + 1;
            } else {
                high = size - 1;
            }
        }
        return best;
    }

    qsizetype charactersLaidOut = 0;

private:
    bool wrapsInBox() const { return _setting.wraps && !_setting.followsWidth; }

    bool fits(const Lines& lines) const {
        if (lines.cut)
            return false;
        if (lines.all.empty())
            return true;
        const bool fitsDown = lines.all.size() == 1 ? hasRoom(_setting, lines.all.front())
                                                    : _setting.followsHeight || lines.height() <= _setting.box.height();
        return fitsDown && (_setting.followsWidth || lines.width() <= _setting.box.width());
    }

    const TextSetting& _setting;
    double _leastScale;
    qsizetype _length = 0;
    qsizetype _capacity = 0;
};

Lines linesOf(const TextSetting& setting, qsizetype& charactersLaidOut) {
    Layout layout(setting, setting.shrinks ? LEAST_SCALE : 1);
    std::optional<Lines> lines;
    if (setting.shrinks && layout.isShort()) {
        lines = layout.largestThatFits(QTextOption::WordWrap);
        if (!lines)
            lines = layout.largestThatFits(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    if (!lines)
        lines = layout.at(setting.shrinks ? LEAST_SCALE : 1, QTextOption::WrapAtWordBoundaryOrAnywhere);
    charactersLaidOut = layout.charactersLaidOut;
    return *std::move(lines);
}

} // namespace

TextBlock::TextBlock(const TextSetting& setting) : box(QPointF(), setting.box) {
    const Lines laid = linesOf(setting, charactersLaidOut);
    const QSizeF size(laid.width(), laid.height());
    if (setting.followsWidth) {
        box.moveLeft((box.width() - size.width()) * fractionOf(setting.anchor));
        box.setWidth(size.width());
    }
    if (setting.followsHeight)
        box.setHeight(size.height());

    const double across = fractionOf(setting.runs.front().format.align);
    const auto leftOf = [&](double width) { return box.left() + (box.width() - width) * across; };
    textBounds = {{leftOf(size.width()), (box.height() - size.height()) * fractionOf(setting.vAlign)}, size};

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
