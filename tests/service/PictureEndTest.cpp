/*
 * Checks the test for whether a downloaded body holds a whole picture. Every shorter beginning of
 * a real PNG, JPEG or GIF must count as incomplete, and the full picture as whole whatever bytes
 * follow it. Bodies that do not open as a picture count as whole too.
 */
#include "service/PictureEnd.h"

#include "support/Pictures.h"

namespace dorplet {
namespace {

// Gives the function a device opened at its start. The call inside needs its namespace, since this
// helper hides the name it wraps.
bool holdsWholePicture(const QByteArray& bytes) {
    QBuffer body;
    body.setData(bytes);
    body.open(QIODevice::ReadOnly);
    return dorplet::holdsWholePicture(body);
}

/// A GIF of one pixel with a global and a local colour table, and a comment that holds trailers.
constexpr char GIF[] = "GIF89a\x01\0\x01\0\x80\0\0"
                       "\0\0\0\xff\xff\xff"
                       "!\xfe\x03;;;\0"
                       "!\xf9\x04\x01\0\0\0\0"
                       ",\0\0\0\0\x01\0\x01\0\x80"
                       "\0\0\0\xff\xff\xff"
                       "\x02\x02\x44\x01\0"
                       ";";

TEST(PictureEnd, APictureIsWholeFromItsEndOnWhateverFollows) {
    const QByteArray jpeg = noisePicture("JPEG");
    // The GIF contains zero bytes, so its length is passed along, less the one that ends the
    // literal.
    const std::pair<const char*, QByteArray> pictures[] = {
        {"PNG", noisePicture("PNG")},
        {"JPEG", jpeg},
        {"progressive JPEG", noisePicture("JPEG", {32, 32}, true)},
        {"JPEG with a thumbnail", withThumbnail(jpeg, noisePicture("JPEG", {8, 8}))},
        {"GIF", QByteArray(GIF, sizeof GIF - 1)},
    };
    for (const auto& [name, picture] : pictures) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(QImage::fromData(picture).isNull());
        // Tries every cut, from no bytes at all to all but the last one.
        for (qsizetype size = 0; size < picture.size(); ++size)
            ASSERT_FALSE(holdsWholePicture(picture.first(size))) << size << " of " << picture.size();
        for (const QByteArray& after : {QByteArray(), QByteArray(3, '\0'), QByteArray(200'000, '\xff'), picture})
            EXPECT_TRUE(holdsWholePicture(picture + after)) << after.size();
    }
    // Guards the sample itself: without an FF 00 pair in its data, the JPEG cases would not show
    // that such a pair is not taken for a marker.
    EXPECT_TRUE(jpeg.contains(QByteArray("\xff\0", 2))) << "the scan should hold stuffed bytes";
}

// Some of these share their first bytes with a real signature and then depart from it.
TEST(PictureEnd, ABodyThatOpensAsNoPictureCannotTellAndCountsAsWhole) {
    for (const char* body : {"GIF7", "\x89PNx", "<html>Not here</html>", "\xff\xd8 not quite", "\xfe"})
        EXPECT_TRUE(holdsWholePicture(QByteArray(body))) << body;
}

} // namespace
} // namespace dorplet
