/*
 * Encodes a picture as a JPEG and writes it to the pictures folder under the first free name for
 * the day.
 */
#include "platform/runtime/CameraRoll.h"

#include "platform/core/Scheduler.h"
#include "platform/runtime/Runtime.h"

#include <QBuffer>

namespace dorplet {

bool CameraRoll::supportsAddBitmapData() {
    return !Runtime::current().picturesDirectory().isNull();
}

File CameraRoll::addBitmapData(const QImage& picture) const {
    constexpr int quality = 100;
    QBuffer jpeg;
    // Encoding in memory first means that a failure here leaves no file.
    if (!picture.save(&jpeg, "JPEG", quality))
        throw IoError("Could not encode the picture for the camera roll.");

    const QString day = Scheduler::current().wallTime().toString("yyyy-MM-dd");
    File file;
    // The null `file` lets the loop run once. If numbers 1 and 2 are taken that day, 3 is used.
    for (int number = 1; file.isNull() || file.exists(); ++number)
        file = Runtime::current().picturesDirectory().resolvePath(QString("dorplet-%1-%2.jpg").arg(day).arg(number));
    file.write(jpeg.data());
    return file;
}

} // namespace dorplet
