#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace dorplet {

/// An element of an XML document, with everything inside it.
struct XmlElement {
    /// Gives the root element; throws `Error` when the document is not well formed.
    static XmlElement parse(const QByteArray& document);

    /// The first child of that name in this element's own namespace, or null.
    const XmlElement* child(const QString& childName) const;

    QString name;
    QString namespaceUri;
    QHash<QString, QString> attributes;
    /// The element's own text and CDATA sections, untrimmed, without those of its children.
    QString text;
    std::vector<XmlElement> children;
};

} // namespace dorplet
