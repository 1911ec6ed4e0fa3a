/*
 * Runs measures by name, or the whole table when no name is given. The process plays one of two
 * parts: without the flag it prints the heading once and starts its own executable again for one
 * name after another; with the flag it takes a single measure and tells its parent by the exit
 * status whether that worked.
 */
#include "bench/measures/Measures.h"
#include "bench/support/Report.h"
#include "platform/runtime/Heap.h"

#include <QGuiApplication>
#include <QProcess>
#include <iostream>

using namespace dorplet;

namespace {

const std::pair<QString, void (*)()> MEASURES[] = {
    {"start", measureStart},   {"frames", measureFrames}, {"browser", measureBrowser},   {"idle", measureIdle},
    {"memory", measureMemory}, {"growth", measureGrowth}, {"download", measureDownload}, {"text", measureText}};

constexpr auto ALONE = "--alone";

/// Each in a process of its own, so that none finds memory or caches that another has left.
int runInTurn(QStringList names) {
    if (names.isEmpty())
        std::ranges::transform(MEASURES, std::back_inserter(names), [](const auto& measure) { return measure.first; });
    reportHeading();
    int status = EXIT_SUCCESS;
    for (const QString& name : names) {
        // A child that crashes or cannot be started gives a negative value here, so it counts as
        // failed too, and the remaining names still run.
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {ALONE, name}) != EXIT_SUCCESS)
            status = EXIT_FAILURE;
    }
    return status;
}

int runAlone(const QString& name) {
    try {
        const auto measure = std::ranges::find(MEASURES, name, [](const auto& entry) { return entry.first; });
        // The parent passes names on unchecked, so a misspelt one fails here, in its own child.
        if (measure == std::end(MEASURES))
            throw std::invalid_argument("There is no such measure.");
        measure->second();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << qPrintable(name) << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    prepareHeapForBitmaps();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    return arguments.value(0) == ALONE ? runAlone(arguments.value(1)) : runInTurn(arguments);
}
