/*
 * Turns a key frame file into a Timeline in one pass over its lines. The first word of a line
 * decides which reader takes the rest; a line that opens with a number is a key for the latest
 * part. The readers take words off one shared list, which has to be empty when the line is done.
 * Includes are read in place by recursion, and checks that need the whole input wait until the
 * end.
 */
#include "platform/display/drawing/Timeline.h"

namespace dorplet {
namespace {

using enum Track::Property;

const QMap<QString, QList<Track::Property>> properties{{"x", {X}},
                                                       {"y", {Y}},
                                                       {"rotate", {Rotate}},
                                                       {"scale", {ScaleX, ScaleY}},
                                                       {"scale-x", {ScaleX}},
                                                       {"scale-y", {ScaleY}},
                                                       {"alpha", {Alpha}},
                                                       {"show", {Show}}};

// A key without a curve jumps, so "step" maps to no curve at all; an unknown name is caught by
// readKey before it looks here.
const QMap<QString, std::optional<QEasingCurve::Type>> eases{{"in-out", QEasingCurve::InOutSine},
                                                             {"in", QEasingCurve::InQuad},
                                                             {"out", QEasingCurve::OutQuad},
                                                             {"linear", QEasingCurve::Linear},
                                                             {"step", std::nullopt},
                                                             {"in-back", QEasingCurve::InBack},
                                                             {"out-back", QEasingCurve::OutBack},
                                                             {"out-bounce", QEasingCurve::OutBounce},
                                                             {"out-elastic", QEasingCurve::OutElastic}};

class TimelineReader {
public:
    Timeline read(const QString& path) {
        readFile(path);
        if (_timeline.numbers.isEmpty()) {
            for (int number = 1; number <= _timeline.frames; ++number)
                _timeline.numbers << number;
        } else if (_timeline.numbers.size() != _timeline.frames) {
            throw _numbersLine.error(
                QString("%1 numbers for %2 frames").arg(_timeline.numbers.size()).arg(_timeline.frames));
        }
        // A label may stand above the line that sets the frame count, so its range is checked only
        // here, with its own line kept for the error.
        for (const auto& [frame, line] : _labelLines)
            if (frame > _timeline.frames)
                throw line.error("the label lies beyond the last frame");
        return std::move(_timeline);
    }

private:
    void readFile(const QString& path) {
        // _open holds the chain of files being read, so a file may be included twice in a row but
        // not from within itself. _line still names the including line here.
        if (_open.contains(path))
            throw _line.error("the file includes itself");
        _open << path;
        int number = 0;
        for (const QString& line : QString::fromUtf8(readSource(path)).split('\n')) {
            _line = {path, ++number};
            _words = line.section('#', 0, 0).simplified().split(' ', Qt::SkipEmptyParts);
            if (!_words.isEmpty())
                readLine();
        }
        _open.removeLast();
    }

    void readLine() {
        const QString first = _words.first();
        // The include line itself is left out, as the lines of the nested file add themselves.
        if (first != "include")
            _timeline.text += _words.join(' ') + '\n';
        _words.removeFirst();

        if (first == "include")
            readFile(findSource(word(), _line));
        else if (first == "frames")
            _timeline.frames = count(word());
        else if (first == "label")
            readLabel();
        else if (first == "numbers")
            readNumbers();
        else if (first == "part")
            readPart();
        else
            readKey(_line.toNumber(first));
        if (!_words.isEmpty())
            throw _line.error(QString("unexpected \"%1\"").arg(_words.first()));
    }

    void readLabel() {
        const QString name = word();
        _timeline.labels[name] = count(word());
        _labelLines.emplace_back(_timeline.labels[name], _line);
    }

    void readNumbers() {
        _numbersLine = _line;
        _timeline.numbers.clear();
        // Taking all the words at once leaves the list empty for the check in readLine. "1-3 3 5"
        // gives 1, 2, 3, 3, 5: a lone number is a range from itself to itself, and a range that
        // runs backwards adds nothing.
        for (const QString& range : std::exchange(_words, {}))
            for (int n = count(range.section('-', 0, 0), 0); n <= count(range.section('-', -1), 0); ++n)
                _timeline.numbers << n;
    }

    void readPart() {
        Track track{.line = _line};
        while (!_words.isEmpty()) {
            // The pivot is built with braces because they evaluate from left to right, so x is
            // taken before y; parentheses would leave that order open.
            if (const QString next = word(); next == "pivot")
                track.pivot = QPointF{_line.toNumber(word()), _line.toNumber(word())};
            else if (next == "loop")
                track.loop = count(word());
            else
                track.partNames << next;
        }
        _timeline.tracks.push_back(std::move(track));
    }

    void readKey(double frame) {
        if (_timeline.tracks.empty())
            throw _line.error("a key needs a part before it");
        QString ease = "in-out";
        // Gathered first, because the ease may stand anywhere on the line. In "5 scale 2 scale-x
        // 1" the later word wins: ScaleX 1, ScaleY 2.
        std::map<Track::Property, double> values;
        while (!_words.isEmpty()) {
            const QString name = word();
            if (name == "ease") {
                ease = word();
                continue;
            }
            if (!properties.contains(name))
                throw _line.error(QString("there is no property \"%1\"").arg(name));
            const double value = _line.toNumber(word());
            for (const Track::Property property : properties[name])
                values[property] = value;
        }
        if (!eases.contains(ease))
            throw _line.error(QString("there is no ease \"%1\"").arg(ease));
        // Show steps whatever ease the line names. A property gets its map only together with a
        // key, and Track relies on that when it reads the first one.
        for (const auto& [property, value] : values)
            _timeline.tracks.back().keys[property][frame] = {value, eases[property == Show ? "step" : ease]};
    }

    QString word() {
        if (_words.isEmpty())
            throw _line.error("the line ends too early");
        return _words.takeFirst();
    }

    // Only the entries of a "numbers" line may be 0; frame counts, labels and loops start at 1.
    int count(const QString& text, int least = 1) const {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < least)
            throw _line.error(QString("\"%1\" is not a frame number").arg(text));
        return value;
    }

    Timeline _timeline;
    QStringList _open;
    QStringList _words;
    SourceLine _line;
    SourceLine _numbersLine;
    std::vector<std::pair<int, SourceLine>> _labelLines;
};

} // namespace

Timeline Timeline::load(const QString& path) {
    return TimelineReader().read(path);
}

} // namespace dorplet
