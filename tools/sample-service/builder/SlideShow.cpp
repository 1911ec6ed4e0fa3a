#include "sample-service/builder/SlideShow.h"

#include "platform/core/Error.h"
#include "sample-service/ImageResizer.h"

#include <QProcess>
#include <QTemporaryDir>

namespace dorplet {

namespace {

constexpr QSize FRAME_SIZE(960, 540);
constexpr int FRAME_RATE = 15;
constexpr double SLIDE_SECONDS = 0.6;
/// Before and after each narration.
constexpr double PAUSE_SECONDS = 0.7;
/// Of espeak-ng's 16-bit mono output.
constexpr double SPEECH_BYTES_PER_SECOND = 2 * 22050;

void run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        throw Error(program + ": " + process.errorString());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(program + " failed: " + process.readAllStandardError());
}

/// Returns the recording's length in seconds.
double record(const QString& narration, const QString& path) {
    run("espeak-ng", {"-v", "en-gb+f4", "-s", "145", "-p", "60", "-w", path, "--", narration});
    return double(QFileInfo(path).size()) / SPEECH_BYTES_PER_SECOND;
}

/// The pictures side by side. Moving a window over one image is far cheaper than composing every frame.
void writeFilmStrip(const std::vector<Slide>& slides, const QString& path) {
    QImage strip(FRAME_SIZE.width() * int(slides.size()), FRAME_SIZE.height(), QImage::Format_RGB32);
    QPainter painter(&strip);
    for (const Slide& slide : slides) {
        painter.drawImage(0, 0, scaledToCover(slide.picture, FRAME_SIZE));
        painter.translate(FRAME_SIZE.width(), 0);
    }
    painter.end();
    if (!strip.save(path))
        throw IoError("Cannot write " + path);
}

/// An ffmpeg expression of the time t, which eases from 0 to 1 around the given moment.
QString slideAt(double seconds) {
    return QString("(1-cos(PI*clip((t-%1)/%2+0.5,0,1)))/2").arg(seconds).arg(SLIDE_SECONDS);
}

} // namespace

void writeSlideShow(const std::vector<Slide>& slides, const QString& path) {
    const QTemporaryDir work;
    QStringList arguments{
        "-y", "-v", "error", "-framerate", QString::number(FRAME_RATE), "-i", work.filePath("strip.bmp")};
    writeFilmStrip(slides, arguments.last());

    QStringList filters;
    QStringList slidesPassed{"0"};
    QString voices;
    double seconds = 0;
    for (size_t input = 1; input <= slides.size(); ++input) {
        arguments << "-i" << work.filePath(QString("%1.wav").arg(input));
        const double length = record(slides[input - 1].narration, arguments.last()) + 2 * PAUSE_SECONDS;
        filters << QString("[%1]adelay=%2,apad=whole_dur=%3[voice%1]").arg(input).arg(PAUSE_SECONDS * 1000).arg(length);
        voices += QString("[voice%1]").arg(input);
        seconds += length;
        if (input < slides.size())
            slidesPassed << slideAt(seconds);
    }
    filters << voices + QString("concat=n=%1:v=0:a=1,volume=0.8").arg(slides.size());
    filters << QString("[0]format=yuv420p,loop=%1:1,crop=%2:%3:'%2*(%4)':0")
                   .arg(qRound(seconds * FRAME_RATE))
                   .arg(FRAME_SIZE.width())
                   .arg(FRAME_SIZE.height())
                   .arg(slidesPassed.join('+'));

    // A key frame every two seconds and the index at the front, for seeking over HTTP.
    arguments << "-filter_complex" << filters.join(';') << "-g" << QString::number(2 * FRAME_RATE);
    arguments << QProcess::splitCommand(u"-movflags +faststart -c:v libx264 -preset superfast -crf 24 -threads 1 "
                                        "-colorspace smpte170m -c:a aac -aac_coder fast -b:a 48k");
    run("ffmpeg", arguments << path);
}

} // namespace dorplet
