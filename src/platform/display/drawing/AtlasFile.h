#pragma once

#include "platform/display/drawing/RunLengthImage.h"

#include <QList>
#include <QRectF>

namespace dorplet {

/// The textures of one atlas, as the pack tool writes them and the texture store reads them.
///
/// Each distinct picture is compressed by itself rather than laid out on a sheet: nothing bleeds in from a neighbour,
/// no memory goes to gaps, and only the pictures on screen need to be expanded.
struct AtlasFile {
    static constexpr auto EXTENSION = ".atlas";

    struct Picture {
        QSize size;
        QByteArray deflatedRuns;

        bool operator==(const Picture&) const = default;
        /// Throws an Error when the picture is damaged.
        RunLengthImage unpack() const { return {size, qUncompress(deflatedRuns)}; }
    };

    struct Texture {
        QString name;
        /// In stage units.
        QSizeF size;
        /// In pixels: the whole image, and where the picture lies in it once its clear margins are trimmed away.
        QSize untrimmedSize;
        QPoint offset;
        qint32 picture = 0;
    };

    QList<Picture> pictures;
    QList<Texture> textures;

    /// Adds an image that stands for `size` stage units.
    void add(const QString& name, const QImage& image, QSizeF size);
    void add(const AtlasFile& other);

    QByteArray toBytes() const;
    /// Throws an Error unless the bytes are a whole atlas.
    static AtlasFile fromBytes(const QByteArray& bytes);
};

} // namespace dorplet
