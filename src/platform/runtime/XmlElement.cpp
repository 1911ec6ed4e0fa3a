/*
 * Builds a tree of elements by recursive descent over a stream reader. parse moves to the root and
 * readElement consumes one element with all its descendants.
 */
#include "platform/runtime/XmlElement.h"

#include "platform/core/Error.h"

#include <QXmlStreamReader>

namespace dorplet {

namespace {

XmlElement readElement(QXmlStreamReader& reader) {
    XmlElement element{reader.name().toString(), reader.namespaceUri().toString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.insert(attribute.name().toString(), attribute.value().toString());
    // A nested call consumes its child's end tag, so the end tag seen here is this element's own.
    // An error also makes atEnd true, which unwinds every level.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    return element;
}

} // namespace

XmlElement XmlElement::parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    reader.readNextStartElement();
    XmlElement root = readElement(reader);
    // One check after the descent catches errors from any depth and discards the partial tree.
    if (reader.hasError())
        throw Error(QString("Malformed XML in line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    return root;
}

const XmlElement* XmlElement::child(const QString& childName) const {
    const auto found = std::ranges::find_if(children, [&](const XmlElement& candidate) {
        return candidate.name == childName && candidate.namespaceUri == namespaceUri;
    });
    // The pointer leads into `children` and does not outlive a reallocation of it.
    return found == children.end() ? nullptr : &*found;
}

} // namespace dorplet
