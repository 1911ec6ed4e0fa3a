/*
 * Builds a large gzip body at little cost. One megabyte of zeros is compressed once, its bytes are
 * repeated as often as asked, and the header, checksum and length are put around them by hand. The
 * checksum is combined from that of the single megabyte, so the full data never exists in memory.
 */
#include "support/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

namespace dorplet {

namespace {

constexpr uInt MEGABYTE = 1 << 20;

// Feeds the whole input in one call, so the output must have room for all of it: the bound that
// zlib gives plus 16 spare bytes. What stays unused is cut off afterwards.
QByteArray deflated(z_stream& stream, const QByteArray& input, int flush) {
    QByteArray output(static_cast<qsizetype>(deflateBound(&stream, input.size())) + 16, '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, flush);
    output.truncate(output.size() - stream.avail_out);
    return output;
}

// Lowest byte first, as gzip stores its numbers. Only 32 bits are kept, so a length of 4096
// megabytes is written as 0.
QByteArray littleEndian(uLong value) {
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

} // namespace

QByteArray gzippedZeros(int megabytes) {
    const QByteArray zeros(MEGABYTE, '\0');
    z_stream stream{};
    // The negative window size asks for bare deflate data without zlib's own header and checksum,
    // which would not belong inside the gzip frame.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // A full flush forgets what came before, so every megabyte packs to the same bytes, which need packing only once.
    const QByteArray megabyte = deflated(stream, zeros, Z_FULL_FLUSH);
    // Ends the stream with no further input; without this last block the repeated ones would never
    // be marked as finished.
    const QByteArray end = deflated(stream, {}, Z_FINISH);
    deflateEnd(&stream);

    const uLong megabyteCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.constData()), MEGABYTE);
    uLong crc = crc32(0, nullptr, 0);
    // Extends the checksum as if another megabyte had been read, without going over its bytes.
    for (int count = 0; count < megabytes; ++count)
        crc = crc32_combine(crc, megabyteCrc, MEGABYTE);
    const QByteArray header("\x1f\x8b\x08\0\0\0\0\0\x02\x03", 10);
    return header + megabyte.repeated(megabytes) + end + littleEndian(crc) +
           littleEndian(static_cast<uLong>(megabytes) * MEGABYTE);
}

} // namespace dorplet
