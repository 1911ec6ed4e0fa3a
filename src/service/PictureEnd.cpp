#include "service/PictureEnd.h"

namespace dorplet {

namespace {

/// Reads a body front to back, a block at a time, so that a body of any size takes little memory.
class Reader {
public:
    explicit Reader(QIODevice& body) : _body(body) {}

    /// -1 where the body ends.
    int next() {
        if (_at == _block.size() && !refill())
            return -1;
        return static_cast<quint8>(_block[_at++]);
    }

    /// Fewer than `count` only where the body ends.
    QByteArray take(qsizetype count) {
        QByteArray taken;
        while (taken.size() < count && (_at < _block.size() || refill())) {
            const qsizetype size = std::min(count - taken.size(), _block.size() - _at);
            taken += _block.sliced(_at, size);
            _at += size;
        }
        return taken;
    }

    /// Whether the body holds that many more bytes.
    bool skip(qint64 count) {
        const qint64 inBlock = std::min<qint64>(count, _block.size() - _at);
        _at += inBlock;
        return inBlock == count || _body.skip(count - inBlock) == count - inBlock;
    }

    /// Passes over everything up to the next `byte`, and over that; false when there is none.
    bool skipPast(char byte) {
        qsizetype found = _block.indexOf(byte, _at);
        while (found < 0 && refill())
            found = _block.indexOf(byte);
        _at = found + 1;
        return found >= 0;
    }

    /// A big-endian number of `size` bytes, or -1 where the body ends.
    qint64 number(qsizetype size) {
        const QByteArray bytes = take(size);
        if (bytes.size() < size)
            return -1;
        qint64 value = 0;
        for (const char byte : bytes)
            value = value << 8 | static_cast<quint8>(byte);
        return value;
    }

private:
    static constexpr qint64 BLOCK_SIZE = 64 * 1024;

    bool refill() {
        _block = _body.read(BLOCK_SIZE);
        _at = 0;
        return !_block.isEmpty();
    }

    QIODevice& _body;
    QByteArray _block;
    qsizetype _at = 0;
};

/// After the signature, chunks of a length, a type, their data and a CRC, up to IEND.
bool pngReachesEnd(Reader& reader) {
    if (!reader.skip(8))
        return false;
    for (;;) {
        const qint64 length = reader.number(4);
        const QByteArray type = reader.take(4);
        if (length < 0 || type.size() < 4 || !reader.skip(length + 4))
            return false;
        if (type == "IEND")
            return true;
    }
}

/// After the start-of-image marker, segments that give their own length, and between them whatever a scan holds, up to
/// the end-of-image marker. A scan's data holds 0xFF only before 0x00 (a stuffed byte), before a restart marker, or as
/// fill before a marker.
bool jpegReachesEnd(Reader& reader) {
    constexpr int STUFFED = 0x00, TEM = 0x01, FILL = 0xFF, RST0 = 0xD0, RST7 = 0xD7, SOI = 0xD8, EOI = 0xD9;
    if (!reader.skip(2))
        return false;
    for (;;) {
        if (!reader.skipPast('\xff'))
            return false;
        int marker = reader.next();
        while (marker == FILL)
            marker = reader.next();
        if (marker == EOI)
            return true;
        if (marker < 0)
            return false;
        if (marker == STUFFED || marker == TEM || marker == SOI || (marker >= RST0 && marker <= RST7))
            continue;
        // The length counts its own two bytes.
        const qint64 length = reader.number(2);
        if (length < 2 || !reader.skip(length - 2))
            return false;
    }
}

/// Sub-blocks of a length byte and that many bytes, up to an empty one.
bool skipSubBlocks(Reader& reader) {
    for (;;) {
        const int size = reader.next();
        if (size <= 0)
            return size == 0;
        if (!reader.skip(size))
            return false;
    }
}

/// The colour table that a flags byte announces.
bool skipColourTable(Reader& reader, int flags) {
    constexpr int HAS_TABLE = 0x80, SIZE_BITS = 0x07;
    return !(flags & HAS_TABLE) || reader.skip(3 << ((flags & SIZE_BITS) + 1));
}

/// After the header, extensions and images, each made of sub-blocks, up to the trailer.
bool gifReachesEnd(Reader& reader) {
    constexpr int EXTENSION = 0x21, IMAGE = 0x2C, TRAILER = 0x3B;
    // The signature and version, then the screen's width, height, flags, background and aspect.
    const QByteArray header = reader.take(13);
    if (header.size() < 13 || !skipColourTable(reader, static_cast<quint8>(header[10])))
        return false;
    for (;;) {
        switch (reader.next()) {
        case EXTENSION:
            if (reader.next() < 0 || !skipSubBlocks(reader))
                return false;
            break;
        case IMAGE: {
            // Its left, top, width, height and flags, then its colour table and its least code size.
            const QByteArray image = reader.take(9);
            if (image.size() < 9 || !skipColourTable(reader, static_cast<quint8>(image[8])) || reader.next() < 0 ||
                !skipSubBlocks(reader))
                return false;
            break;
        }
        case TRAILER:
            return true;
        default:
            return false;
        }
    }
}

struct PictureFormat {
    QByteArrayView signature;
    /// Walks the body from its first byte.
    bool (*reachesEnd)(Reader& reader);
};

const PictureFormat FORMATS[] = {
    {"\x89PNG\r\n\x1a\n", pngReachesEnd},
    {"\xff\xd8\xff", jpegReachesEnd},
    {"GIF8", gifReachesEnd},
};

} // namespace

bool holdsWholePicture(QIODevice& body) {
    const QByteArray head = body.peek(8);
    for (const PictureFormat& format : FORMATS) {
        // Cut within its signature.
        if (head.size() < format.signature.size() && format.signature.startsWith(head))
            return false;
        if (head.startsWith(format.signature)) {
            Reader reader(body);
            return format.reachesEnd(reader);
        }
    }
    return true;
}

} // namespace dorplet
