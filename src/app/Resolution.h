#pragma once

#include <QRectF>
#include <QString>

namespace dorplet {

/// A screen or design size, in whole pixels.
class Resolution {
public:
    constexpr Resolution(int width, int height) : _size(width, height) {}

    double ratio() const { return spread(_size.width(), _size.height()); }
    /// 1 for equal sizes, and the larger the more they differ.
    double compareDimentions(const Resolution& other) const {
        return (spread(_size.width(), other._size.width()) + spread(_size.height(), other._size.height())) / 2;
    }

    QRectF asRectangle() const { return {QPointF(), _size}; }
    QString toString() const {
        return QString("[Resolution: width=%1 height=%2 ratio=%3]").arg(_size.width()).arg(_size.height()).arg(ratio());
    }

private:
    static double spread(double a, double b) { return std::max(a, b) / std::min(a, b); }

    QSize _size;
};

} // namespace dorplet
