/*
 * Picks a launch image by the screen's width and loads it in the background, so that the caller
 * can do other work before it collects the result.
 */
#include "app/LaunchImage.h"

#include "platform/runtime/File.h"

namespace dorplet {

namespace {

/// The portrait images are turned to lie across the screen.
constexpr double TURNED = -90;

LaunchImage exactLaunchImage(int screenWidth) {
    switch (screenWidth) {
    case 2048:
        return {"Default-LandscapeLeft@2x.png"};
    case 1024:
        return {"Default-Landscape.png"};
    case 1136:
        return {"Default-568h@2x.png", TURNED};
    case 960:
        return {"Default@2x.png", TURNED};
    case 480:
        return {"Default.png", TURNED};
    default:
        return {};
    }
}

} // namespace

LaunchImage LaunchImage::suiting(int screenWidth, bool isIos) {
    if (isIos)
        return exactLaunchImage(screenWidth);
    return exactLaunchImage(screenWidth >= 1440 ? 2048 : screenWidth >= 720 ? 1024 : 480);
}

// The path is resolved here and moves into the task by value, so the thread does not depend on the
// caller's string. A read error waits in the future until take(), which can be called once.
LaunchImageReader::LaunchImageReader(const QString& packageFolder, const char* file)
    : _file(file), _image(std::async(std::launch::async, [image = File(packageFolder).resolvePath(file)] {
          return QImage::fromData(image.read());
      })) {}

} // namespace dorplet
