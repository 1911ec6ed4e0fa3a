#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace dorplet {

/// Words in a drawing: centred in a box, wrapped and shrunk until they fit.
struct TextBox {
    /// The id of a text or word of the locale; when empty, `text` stands as it is.
    QString textId;
    QString text;
    QRectF box;
    double fontSize = 0;
    Qt::Alignment alignment = Qt::AlignHCenter;
    QColor fill;
    QColor outline;
    double outlineWidth = 0;

    /// The box, and the room that accents and tails take beyond it.
    QRectF inkBounds() const { return box.adjusted(-fontSize / 8, -fontSize / 3, fontSize / 8, fontSize / 3); }
    /// Each letter comes from the first of the font families that has it.
    void paint(QPainter& painter, const QString& words, const QStringList& families) const;
};

} // namespace dorplet
