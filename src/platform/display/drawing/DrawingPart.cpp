/*
 * Splits an SVG tree into parts that can be posed one by one. Neighbouring children that need no
 * part of their own are gathered into a run and painted as one piece of plain SVG, and the others
 * are split in turn. Since a run is cut off from its ancestors, a style group travels down the
 * tree with the attributes and gradients that it would have inherited. For a frame, the tracks
 * then change the drawn pose one after the other.
 */
#include "platform/display/drawing/DrawingPart.h"

#include <algorithm>

namespace dorplet {
namespace {

// What split() passes down from a group. An attribute missing here has no effect on children that
// are split off. Opacity, transform and display are left out because they belong to the pose of
// the part itself.
const QStringList inheritedAttributes{"color",
                                      "fill",
                                      "fill-opacity",
                                      "fill-rule",
                                      "font-family",
                                      "font-size",
                                      "font-weight",
                                      "text-anchor",
                                      "stroke",
                                      "stroke-width",
                                      "stroke-opacity",
                                      "stroke-linecap",
                                      "stroke-linejoin",
                                      "stroke-miterlimit",
                                      "stroke-dasharray",
                                      "stroke-dashoffset",
                                      "visibility"};

bool isFittedText(const SvgElement& element) {
    return element.has("data-box") || element.has("data-text");
}

bool isDefinition(const SvgElement& element) {
    return element.tag == "defs" || element.tag.endsWith("Gradient");
}

// Looks through the whole subtree: one id deep inside a group is enough to make the group a part,
// since otherwise nothing could reach the named element.
bool isPlain(const SvgElement& element) {
    return !element.has("id") && !element.has("data-window") && !element.has("data-clip") && !isFittedText(element) &&
           std::ranges::all_of(element.children, isPlain);
}

// The result is invalid for an empty text and for "none", and TextBox::paint() then leaves out
// that fill or outline.
QColor colourOf(const QString& paint, const SvgElement& style) {
    return QColor::fromString(paint == "currentColor" ? style["color"] : paint);
}

TextBox textOf(const SvgElement& element, const SvgElement& style) {
    // An element with data-text but no data-box is refused here, because rectangle() throws for a
    // missing attribute.
    TextBox text{.textId = element["data-text"], .text = element.text.trimmed(), .box = element.rectangle("data-box")};
    text.fontSize = style.number("font-size", text.box.height());
    if (text.fontSize <= 0)
        throw element.line.error("font-size must be positive");
    if (style["text-anchor"] == "start")
        text.alignment = Qt::AlignLeft;
    else if (style["text-anchor"] == "end")
        text.alignment = Qt::AlignRight;
    text.fill = colourOf(style.attributes.value("fill", "black"), style);
    // The outline that a drawing gives all its shapes would clog small letters, so a text has to ask for its own.
    text.outline = colourOf(element["stroke"], style);
    // Unlike the colour of the outline, its width may be inherited.
    text.outlineWidth = style.number("stroke-width", 1);
    return text;
}

QPainterPath windowOf(const SvgElement& element) {
    QPainterPath window;
    if (element.has("data-window")) {
        // An optional fifth number rounds the corners. Without it, value(4) gives 0 and they stay
        // sharp.
        const double radius = element.line.toNumbers(element["data-window"]).value(4);
        window.addRoundedRect(element.rectangle("data-window"), radius, radius);
    }
    return window;
}

/// `style` is a group that carries what the element inherits: the attributes, and the gradients as its children.
DrawingPart split(const SvgElement& element, SvgElement style) {
    // The group is passed by value, so what is added here reaches the descendants but not the
    // siblings. With this line, an unreadable inherited number is reported at the element that
    // uses it.
    style.line = element.line;
    for (const QString& name : inheritedAttributes)
        if (element.has(name) && element[name] != "inherit")
            style.attributes[name] = element[name];
    // A run is rendered as a document of its own, so it has to bring along the gradients that its
    // paints name.
    std::ranges::copy_if(element.children, std::back_inserter(style.children), isDefinition);

    DrawingPart part{.name = element["id"],
                     .asDrawn = {element.transform(), element.number("opacity", 1), element["display"] != "none"},
                     .window = windowOf(element),
                     .clipName = element["data-clip"]};
    if (isFittedText(element)) {
        part.text = textOf(element, style);
        return part;
    }

    // A run begins as a copy of the style group, so it holds something to paint only when it has
    // more children than that group. Ending it before each split child keeps the painting order:
    // plain a and b, a named c and a plain d become {a, b}, c, {d}.
    SvgElement run = style;
    const auto endRun = [&] {
        if (run.children.size() > style.children.size())
            part.children.push_back({.shapes = std::make_shared<Shapes>(std::exchange(run, style))});
    };
    if (element.tag == "g" || element.tag == "svg") {
        for (const SvgElement& child : element.children) {
            if (isDefinition(child))
                continue;
            if (isPlain(child)) {
                run.children.push_back(child);
            } else {
                endRun();
                part.children.push_back(split(child, style));
            }
        }
    } else {
        SvgElement& shape = run.children.emplace_back(element);
        // The part carries these already. Left on the shape, the transform and the opacity would
        // take effect twice, and a display of "none" would hide the shape even in a pose that
        // shows it.
        for (const char* name : {"id", "transform", "opacity", "display"})
            shape.attributes.remove(name);
    }
    endRun();
    return part;
}

} // namespace

DrawingPart DrawingPart::from(const SvgElement& root) {
    return split(root, {.tag = "g"});
}

Pose DrawingPart::poseAt(int frame) const {
    Pose pose = asDrawn;
    for (const Track& track : tracks)
        pose = track.applied(pose, frame);
    return pose;
}

} // namespace dorplet
