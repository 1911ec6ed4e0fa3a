/*
 * Defines a PrintTo overload for each of several Qt value types, which GoogleTest calls to
 * describe a value in a failure. They stand in the global namespace because GoogleTest finds them
 * through the namespace of the argument's type.
 */
#pragma once

#include <QDebug>
#include <QRectF>
#include <QString>
#include <ostream>

// Lets failed assertions show Qt's value types as Qt prints them.
#define DORPLET_PRINT_WITH_QDEBUG(Type)                                                                                \
    inline void PrintTo(const Type& value, std::ostream* out) {                                                        \
        *out << QDebug::toString(value).toStdString();                                                                 \
    }

DORPLET_PRINT_WITH_QDEBUG(QString)
DORPLET_PRINT_WITH_QDEBUG(QByteArray)
DORPLET_PRINT_WITH_QDEBUG(QPointF)
DORPLET_PRINT_WITH_QDEBUG(QSize)
DORPLET_PRINT_WITH_QDEBUG(QSizeF)
DORPLET_PRINT_WITH_QDEBUG(QRectF)

#undef DORPLET_PRINT_WITH_QDEBUG
