/*
 * Reads an SVG file into a tree of elements, puts copies in place of its `use` elements, and can
 * write a tree back as XML. A load keeps each document as it was read and expands only copies, so
 * a path is parsed once and every copy starts from the written form. Numbers, rectangles and
 * transforms stay text until they are asked for, and errors in them name the line of their
 * element.
 */
#include "platform/display/drawing/SvgElement.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtMath>
#include <map>

namespace dorplet {
namespace {

SvgElement readElement(QXmlStreamReader& xml, const QString& path) {
    // The reader must stand on a start element, and it is left on the matching end element, from
    // which the caller's loop goes on. name() drops the namespace prefix, so "xlink:href" is
    // stored as "href".
    SvgElement element{.tag = xml.name().toString(), .line = {path, int(xml.lineNumber())}};
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        element.attributes[attribute.name().toString()] = attribute.value().toString();
    // Rules in `style` win over attributes of the same name: fill="red" with style="fill: blue"
    // ends as blue. take() removes the `style` attribute itself.
    for (const QString& rule : element.attributes.take("style").split(';'))
        if (rule.contains(':'))
            element.attributes[rule.section(':', 0, 0).trimmed()] = rule.section(':', 1).trimmed();

    // Broken XML also ends the loop, through atEnd(), and readDocument() reports it afterwards.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement())
            element.children.push_back(readElement(xml, path));
        else if (xml.isCharacters() && !xml.isWhitespace())
            element.text += xml.text();
    }
    return element;
}

SvgElement readDocument(const QString& path) {
    QXmlStreamReader xml(readSource(path));
    xml.readNextStartElement();
    SvgElement root = readElement(xml, path);
    if (xml.hasError())
        throw SourceLine{path, int(xml.lineNumber())}.error(xml.errorString());
    if (root.tag != "svg")
        throw root.line.error("this is not an SVG drawing");
    return root;
}

void writeElement(QXmlStreamWriter& xml, const SvgElement& element) {
    xml.writeStartElement(element.tag);
    for (const auto& [name, value] : element.attributes.asKeyValueRange())
        xml.writeAttribute(name, value);
    // An element keeps its text in one piece, without its place among the children, so all of it
    // is written ahead of them.
    if (!element.text.isEmpty())
        xml.writeCharacters(element.text);
    for (const SvgElement& child : element.children)
        writeElement(xml, child);
    xml.writeEndElement();
}

const SvgElement* findById(const SvgElement& element, const QString& id) {
    // A `use` may bear the very id that it refers to, as in id="arm" href="#arm". It is passed
    // over, so that the search goes on to the element that is meant.
    if (element["id"] == id && element["href"].section('#', 1) != id)
        return &element;
    for (const SvgElement& child : element.children)
        if (const SvgElement* found = findById(child, id))
            return found;
    return nullptr;
}

void recolour(SvgElement& element, const QMap<QString, QString>& colours) {
    // Keys are in upper case, so the case of the old colour does not matter. Each attribute is
    // looked up once, so the pairs A=B B=A swap two colours.
    for (const char* name : {"fill", "stroke", "color"})
        if (const auto colour = colours.find(element[name].toUpper()); colour != colours.end())
            element.attributes[name] = *colour;
    for (SvgElement& child : element.children)
        recolour(child, colours);
}

QMap<QString, QString> readColours(const QString& pairs, const SourceLine& line) {
    QMap<QString, QString> colours;
    for (const QString& pair : pairs.simplified().split(' ', Qt::SkipEmptyParts)) {
        if (pair.count('=') != 1)
            throw line.error(QString("\"%1\" is not of the form OLD=NEW").arg(pair));
        colours[pair.section('=', 0, 0).toUpper()] = pair.section('=', 1);
    }
    return colours;
}

// Expands the `use` elements of one load. References and pointers into the stored documents stay
// in use while further files are read, which works because a std::map does not move its entries,
// and because only copies are ever changed.
class UseExpander {
public:
    const SvgElement& document(const QString& path) {
        if (!_documents.contains(path))
            _documents.emplace(path, readDocument(path));
        return _documents.at(path);
    }

    void expand(SvgElement& element) {
        // Definitions live on only in their copies; paints are referred to by name.
        if (element.tag == "defs")
            std::erase_if(element.children, [](const SvgElement& child) { return !child.tag.endsWith("Gradient"); });
        // Symbols go before the children are expanded, so a `use` inside them is not followed
        // here. targetOf() still finds them, since it searches the stored documents.
        std::erase_if(element.children, [](const SvgElement& child) { return child.tag == "symbol"; });
        for (SvgElement& child : element.children)
            expand(child);
        if (element.tag == "use")
            replaceByCopy(element);
    }

private:
    const SvgElement& targetOf(const SvgElement& use) {
        const QString file = use["href"].section('#', 0, 0);
        const QString id = use["href"].section('#', 1);
        // Without a file, the href means the file in which the `use` was written, which a copied
        // element still knows from its line. Without an id, it means the root of the document.
        const SvgElement* target = &document(file.isEmpty() ? use.line.file : findSource(file, use.line));
        if (!id.isEmpty())
            target = findById(*target, id);
        if (!target)
            throw use.line.error(QString("there is no element \"%1\"").arg(use["href"]));
        // The list holds the chain of targets now being expanded. If a holds a copy of b, and b
        // one of a, the second visit to a stops here instead of recursing without end.
        if (_beingCopied.contains(target))
            throw use.line.error(QString("\"%1\" contains itself").arg(use["href"]));
        return *target;
    }

    void replaceByCopy(SvgElement& use) {
        _beingCopied << &targetOf(use);
        SvgElement copy = *_beingCopied.last();
        if (copy.tag == "svg" || copy.tag == "symbol")
            copy.tag = "g";
        // The target has to be on the list until this returns, or the check for loops in
        // targetOf() would miss it.
        expand(copy);
        _beingCopied.removeLast();

        // A key that names the copy must not move it twice.
        if (copy["id"] == use["id"])
            copy.attributes.remove("id");
        // This follows the expansion, so it also reaches inner copies, after their own colours: an
        // inner RED=BLUE under an outer BLUE=GREEN ends as green.
        recolour(copy, readColours(use["data-colors"], use.line));
        // The shift is written last so that it applies to the copy first: scale(2) with x="5"
        // becomes "scale(2) translate(5 0)" and moves the copy by 10.
        if (use.has("x") || use.has("y"))
            use.attributes["transform"] += QString(" translate(%1 %2)").arg(use.number("x", 0)).arg(use.number("y", 0));
        for (const char* name : {"href", "data-colors", "x", "y"})
            use.attributes.remove(name);
        use.tag = "g";
        use.children = {std::move(copy)};
    }

    std::map<QString, SvgElement> _documents;
    QList<const SvgElement*> _beingCopied;
};

QTransform transformStep(const QString& kind, const QList<double>& n, const SourceLine& line) {
    if (kind == "translate" && (n.size() == 1 || n.size() == 2))
        return QTransform::fromTranslate(n[0], n.value(1));
    if (kind == "scale" && (n.size() == 1 || n.size() == 2))
        return QTransform::fromScale(n[0], n.last());
    // With one number, value() gives 0 for the missing centre, and the turn is about the origin.
    // The calls act on a point in reverse: the centre goes to the origin, the turn follows, and
    // the centre goes back.
    if (kind == "rotate" && (n.size() == 1 || n.size() == 3))
        return QTransform().translate(n.value(1), n.value(2)).rotate(n[0]).translate(-n.value(1), -n.value(2));
    if (kind == "skewX" && n.size() == 1)
        return QTransform().shear(qTan(qDegreesToRadians(n[0])), 0);
    if (kind == "skewY" && n.size() == 1)
        return QTransform().shear(0, qTan(qDegreesToRadians(n[0])));
    if (kind == "matrix" && n.size() == 6)
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    throw line.error(QString("cannot read the transform \"%1\"").arg(kind));
}

} // namespace

SvgElement SvgElement::load(const QString& path) {
    UseExpander expander;
    SvgElement root = expander.document(path);
    expander.expand(root);
    return root;
}

double SvgElement::number(const QString& name, double otherwise) const {
    return has(name) ? line.toNumber((*this)[name].remove("px")) : otherwise;
}

QRectF SvgElement::rectangle(const QString& name) const {
    // A missing attribute gives an empty list and is refused like a short one. Numbers after the
    // fourth are ignored here, which lets data-window carry its radius.
    const QList<double> n = line.toNumbers((*this)[name]);
    if (n.size() < 4 || n[2] <= 0 || n[3] <= 0)
        throw line.error(name + " must be \"x y width height\"");
    return {n[0], n[1], n[2], n[3]};
}

QTransform SvgElement::transform() const {
    static const QRegularExpression step(R"((\w+)\s*\(([^)]*)\))");
    QTransform result;
    // SVG applies the last step first, and Qt the left factor first, so each step goes in front of
    // the result: "translate(10) scale(2)" takes x = 3 to 3 * 2 + 10 = 16.
    for (const QRegularExpressionMatch& match : step.globalMatch((*this)["transform"]))
        result = transformStep(match.captured(1), line.toNumbers(match.captured(2)), line) * result;
    return result;
}

QByteArray SvgElement::toXml() const {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    writeElement(xml, *this);
    return bytes;
}

} // namespace dorplet
