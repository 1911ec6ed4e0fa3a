/*
 * Packs images into an atlas and turns the atlas into bytes and back. An added image is trimmed,
 * run-length encoded and deflated, and stored only if no equal picture is there yet; textures
 * refer to pictures by index. Pictures are written before textures, and reading checks every index
 * against the picture count.
 */
#include "platform/display/drawing/AtlasFile.h"

#include "platform/core/Error.h"

#include <QDataStream>
#include <QIODevice>

namespace dorplet {
namespace {

constexpr quint32 MAGIC = 0x44544132;
constexpr auto PIXEL_FORMAT = QImage::Format_ARGB32_Premultiplied;

/// What is not clear, with one clear pixel around it to keep the edge smooth when the texture is turned or scaled.
QRect trimmed(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        int right = image.width();
        // Comparing the whole pixel with 0 is enough because the format is premultiplied: a clear
        // pixel has no colour left either.
        while (left < right && row[left] == 0)
            ++left;
        while (right > left && row[right - 1] == 0)
            --right;
        if (left < right)
            ink |= QRect(left, y, right - left, 1);
    }
    // The margin stops at the image's edge: ink in columns 10 to 19 of 20 keeps 9 to 19. An image
    // that is clear throughout still keeps its top left pixel, so its picture is not empty, which
    // fromBytes() would reject.
    return ink.adjusted(-1, -1, 1, 1) & image.rect();
}

// Gives the index of an equal picture, adding it first if there is none.
qint32 shared(QList<AtlasFile::Picture>& pictures, const AtlasFile::Picture& picture) {
    if (!pictures.contains(picture))
        pictures << picture;
    return qint32(pictures.indexOf(picture));
}

} // namespace

void AtlasFile::add(const QString& name, const QImage& image, QSizeF size) {
    const QImage pixels = image.convertToFormat(PIXEL_FORMAT);
    const QRect kept = trimmed(pixels);
    const RunLengthImage cut(pixels.copy(kept));
    textures.append(
        {name, size, image.size(), kept.topLeft(), shared(pictures, {cut.size(), qCompress(cut.toBytes())})});
}

void AtlasFile::add(const AtlasFile& other) {
    for (Texture texture : other.textures) {
        // Indices hold only within one atlas, so each is translated: picture 0 there may be
        // picture 5 here.
        texture.picture = shared(pictures, other.pictures[texture.picture]);
        textures << texture;
    }
}

QByteArray AtlasFile::toBytes() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Must match the version in fromBytes(), as must the order of the fields, or the values are
    // read back wrongly.
    out.setVersion(QDataStream::Qt_6_4);
    out << MAGIC << qint32(pictures.size()) << qint32(textures.size());
    for (const Picture& picture : pictures)
        out << picture.size << picture.deflatedRuns;
    for (const Texture& texture : textures)
        out << texture.name << texture.size << texture.untrimmedSize << texture.offset << texture.picture;
    return bytes;
}

AtlasFile AtlasFile::fromBytes(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 mark = 0;
    qint32 pictureCount = 0;
    qint32 textureCount = 0;
    in >> mark >> pictureCount >> textureCount;
    // Also looks at the stream, so bytes that break off early are refused whatever the condition
    // says. Checking after each entry stops a count that is too large at the first entry that
    // cannot be read.
    const auto require = [&](bool condition) {
        if (!condition || in.status() != QDataStream::Ok)
            throw Error("the atlas is damaged");
    };
    require(mark == MAGIC);

    AtlasFile atlas;
    while (atlas.pictures.size() < pictureCount) {
        Picture& picture = atlas.pictures.emplace_back();
        in >> picture.size >> picture.deflatedRuns;
        require(!picture.size.isEmpty());
    }
    while (atlas.textures.size() < textureCount) {
        Texture& texture = atlas.textures.emplace_back();
        in >> texture.name >> texture.size >> texture.untrimmedSize >> texture.offset >> texture.picture;
        require(texture.picture >= 0 && texture.picture < pictureCount);
    }
    return atlas;
}

} // namespace dorplet
