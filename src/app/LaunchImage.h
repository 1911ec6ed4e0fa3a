#pragma once

#include <QImage>
#include <future>

namespace dorplet {

/// The launch image that suits a screen.
struct LaunchImage {
    const char* file = nullptr;
    double rotation = 0;

    /// On iOS each screen has an image of its own size, or none; elsewhere the nearest is stretched across.
    static LaunchImage suiting(int screenWidth, bool isIos);
};

/// A launch image read and decoded on a thread of its own. The largest takes about as long to decode as the app takes
/// to connect to its display, so where the screen's size is known before, the two are done at once.
class LaunchImageReader {
public:
    LaunchImageReader(const QString& packageFolder, const char* file);

    const char* file() const { return _file; }
    /// Waits for the image; throws the `IoError` of a file that cannot be read.
    QImage take() { return _image.get(); }

private:
    const char* _file;
    std::future<QImage> _image;
};

} // namespace dorplet
