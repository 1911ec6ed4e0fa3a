/*
 * Loads an SVG file into a tree of elements, splits that into a tree of parts, and hands the
 * tracks of the key file to the parts that they name. The constructor does all of this and throws
 * at the first fault, and the other methods only read the result. The lists of texts and clips
 * come from the element tree, in which copies have already taken the place of each `use`.
 */
#include "platform/display/drawing/Drawing.h"

#include <QFileInfo>

namespace dorplet {
namespace {

/// Gives the track to every part that the path of names leads to, and counts them.
int bind(DrawingPart& part, QStringList path, const Track& track) {
    int found = 0;
    // Parts that do not match are passed through, so "arm/hand" finds a hand at any depth below an
    // arm. The path is passed by value, so a name used up in one branch still counts in the next.
    if (part.name == path.first()) {
        if (path.size() > 1) {
            path.removeFirst();
        } else {
            part.tracks.push_back(track);
            ++found;
        }
    }
    for (DrawingPart& child : part.children)
        found += bind(child, path, track);
    return found;
}

QStringList valuesOf(const SvgElement& element, const QString& attribute) {
    QStringList values;
    if (element.has(attribute))
        values << element[attribute];
    for (const SvgElement& child : element.children)
        values << valuesOf(child, attribute);
    values.removeDuplicates();
    return values;
}

} // namespace

Drawing::Drawing(const QString& path) : _source(SvgElement::load(path)), _root(DrawingPart::from(_source)) {
    _viewBox = _source.has("viewBox") ? _source.rectangle("viewBox")
                                      : QRectF(0, 0, _source.number("width", 0), _source.number("height", 0));
    _size = {_source.number("width", _viewBox.width()), _source.number("height", _viewBox.height())};
    if (_size.isEmpty())
        throw _source.line.error("the drawing needs a width and a height, or a viewBox");

    const QFileInfo file(path);
    if (const QString keys = file.path() + '/' + file.completeBaseName() + ".keys"; QFileInfo::exists(keys))
        _timeline = Timeline::load(keys);
    // A part collects its tracks in the order of the timeline, which is the order in which
    // poseAt() applies them.
    for (const Track& track : _timeline.tracks)
        for (const QString& name : track.partNames)
            if (bind(_root, name.split('/'), track) == 0)
                throw track.line.error(QString("%1 has no part \"%2\"").arg(file.fileName(), name));
}

QStringList Drawing::textIds() const {
    return valuesOf(_source, "data-text");
}

QStringList Drawing::clipNames() const {
    return valuesOf(_source, "data-clip");
}

} // namespace dorplet
