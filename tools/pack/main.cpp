/*
 * The command line of the packer. It reads the options, then either builds a package or saves a
 * preview, depending on the first argument. Errors from either end up in main, which prints them
 * and returns 1, while wrong usage shows the help and ends with 2.
 */
#include "pack/Preview.h"
#include "pack/Steps.h"
#include "platform/core/Error.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <iostream>

namespace dorplet {
namespace {

// Reads a number that must not be below `least`. Text that is no number reads as 0, and so fails
// for the limits used here; the negated comparison also turns away NaN.
double positive(const QCommandLineParser& line, const QString& option, double least) {
    const double value = line.value(option).toDouble();
    if (!(value >= least))
        throw ArgumentError(QString("--%1 must be at least %2").arg(option).arg(least));
    return value;
}

void preview(const QCommandLineParser& line, const QString& source, const QString& output) {
    Preview preview{.content = line.value("content"), .locale = line.value("locale")};
    // Fractions are cut off after the check: 2.9 becomes 2. The option has a default, so it needs
    // no isSet, unlike those below, which stay empty when not given.
    preview.every = int(positive(line, "every", 1));
    if (line.isSet("frame"))
        preview.frame = int(positive(line, "frame", 1));
    if (line.isSet("scale"))
        preview.scale = positive(line, "scale", 0.01);
    if (line.isSet("background"))
        preview.background = QColor::fromString(line.value("background"));
    // The file's suffix decides the image format.
    if (!preview.render(source).save(output))
        throw IoError("cannot write " + output);
}

void build(const QCommandLineParser& line, const QString& output) {
    Package package(line.value("content"), output, line.value("cache"));
    packEverything(package);
}

} // namespace
} // namespace dorplet

int main(int argc, char** argv) {
    // Must be set before the application object, which loads the platform plugin as it is made.
    // Offscreen lets fonts and painting work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser line;
    line.addHelpOption();
    line.addPositionalArgument("build FOLDER", "Makes the app package, or brings it up to date.");
    line.addPositionalArgument("preview SOURCE OUT.png", "Draws a drawing, its frames or a folder of drawings.");
    line.addOptions({{"content", "The folder of sources.", "folder", DORPLET_CONTENT},
                     {"cache", "Where a build keeps its work for the next.", "folder", DORPLET_PACK_CACHE},
                     {"locale", "The locale whose words a preview shows.", "id", "en-GB"},
                     {"frame", "Previews one frame.", "n"},
                     {"every", "Previews every nth frame.", "n", "1"},
                     {"scale", "Enlarges a preview.", "factor"},
                     {"background", "The ground of a preview.", "colour"}});
    // Ends the program by itself for --help or an unknown option.
    line.process(application);

    const QStringList arguments = line.positionalArguments();
    try {
        if (arguments.size() == 3 && arguments[0] == "preview")
            dorplet::preview(line, arguments[1], arguments[2]);
        else if (arguments.size() == 2 && arguments[0] == "build")
            dorplet::build(line, arguments[1]);
        else
            line.showHelp(2);
    } catch (const dorplet::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
