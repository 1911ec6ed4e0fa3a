#pragma once

#include "platform/display/drawing/SourceFile.h"

#include <QMap>
#include <QRectF>
#include <QTransform>
#include <vector>

namespace dorplet {

/// An element of an SVG document, with `style` spread into attributes.
struct SvgElement {
    QString tag;
    QMap<QString, QString> attributes;
    QString text;
    std::vector<SvgElement> children;
    SourceLine line;

    /// Reads a file and replaces every `use` by a copy of what it names, so that the result needs no other file.
    static SvgElement load(const QString& path);

    QString operator[](const QString& name) const { return attributes.value(name); }
    bool has(const QString& name) const { return attributes.contains(name); }
    double number(const QString& name, double otherwise) const;
    /// Reads an attribute that begins "x y w h".
    QRectF rectangle(const QString& name) const;
    QTransform transform() const;

    QByteArray toXml() const;
};

} // namespace dorplet
