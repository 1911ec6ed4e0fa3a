#pragma once

#include "platform/runtime/File.h"

#include <QBuffer>
#include <QPainter>

namespace dorplet {

/// Whether two colours are as alike as a JPEG or a video leaves them.
inline bool isAbout(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) < 40;
}

/// Something for a camera to see: red on the left, blue on the right, and a white square in the middle.
inline QImage testCard(QSize size) {
    QImage card(size, QImage::Format_RGB32);
    card.fill(Qt::blue);
    QPainter painter(&card);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    const int side = size.height() / 3;
    painter.fillRect((size.width() - side) / 2, side, side, side, Qt::white);
    return card;
}

/// Whether this is the middle of the test card, neither mirrored nor stretched.
inline bool showsTestCard(const QImage& picture) {
    if (picture.isNull())
        return false;
    const auto reach = [&](QPoint step) {
        int steps = 0;
        for (QPoint at = picture.rect().center(); picture.valid(at) && qGreen(picture.pixel(at)) > 127; at += step)
            ++steps;
        return steps;
    };
    const int side = reach({0, 1});
    const auto isSquare = [&](QPoint step) { return qAbs(reach(step) - side) <= 2 + side / 30; };
    const QPoint sideways(picture.width() / 4, 0);
    return side > 0 && std::ranges::all_of(std::array{QPoint(0, -1), QPoint(1, 0), QPoint(-1, 0)}, isSquare) &&
           isAbout(picture.pixel(picture.rect().center() - sideways), 0xFF0000) &&
           isAbout(picture.pixel(picture.rect().center() + sideways), 0x0000FF);
}

inline QString writePicture(const File& file, const QImage& picture, const char* format = "PNG") {
    QBuffer bytes;
    picture.save(&bytes, format);
    file.write(bytes.data());
    return file.nativePath();
}

} // namespace dorplet
