/*
 * Sends messages through a file logger and a tracker logger inside a sandbox, then reads back the
 * files they leave. Foo exists to be the caller whose name the file logger must work out.
 */
#include "framework/logging/TextFileLogger.h"
#include "framework/logging/TrackerLogger.h"
#include "framework/tracking/GATracker.h"
#include "platform/core/Error.h"
#include "support/Sandbox.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace dorplet {
namespace {

// The shapes are deliberately awkward for finding a caller's name: a constructor, a static method
// whose return type contains a comma, and a lambda, which counts as the method around it.
struct Foo {
    explicit Foo(ILogger& logger) { logger.info(); }

    static std::map<int, int> run(ILogger& logger) {
        logger.warn("x");
        logger.debug("switched off");
        [&] { logger.fatal(7); }();
        return {};
    }
};

TEST(TextFileLogger, WritesLevelDateCallerAndMessage) {
    const Sandbox sandbox;
    TextFileLogger logger(sandbox.home("logs"), {.debug = false});
    Foo(logger).run(logger);

    QString written = sandbox.home("logs/log.txt").read();
    // The sandbox fixes the time, but the zone offset depends on the machine and the numbers in
    // brackets on the layout of this source, so both are blanked.
    written.replace(QRegularExpression(R"(\[Tue Mar 5 09:00:00 GMT[+-]\d{4} 2024\])"), "[date]")
        .replace(QRegularExpression(R"(\(\d+\))"), "(n)");
    EXPECT_EQ(written, "[INFO]\t[date]\tFoo (n):\t\t\n"
                       "[WARNING]\t[date]\tFoo.run (n):\tx\t\n"
                       "[FATAL]\t[date]\tFoo.run (n):\t7\t\n");
}

TEST(TextFileLogger, RefusesNoFileButShrugsOffAFailedWrite) {
    const Sandbox sandbox;
    EXPECT_THROW(TextFileLogger{File()}, ArgumentError);
    TextFileLogger logger(sandbox.home("logs"));
    // Installed after the logger is made, so that only the write of the message fails.
    const WriteInterceptor fullDisk([](const File&) { throw IoError("disk full"); });
    EXPECT_NO_THROW(logger.error("lost"));
}

TEST(TrackerLogger, ReportsItsLastLinesThroughTheTracker) {
    LaunchOptions options;
    options.analyticsId = "property";
    const Sandbox sandbox(options);
    GATracker tracker;
    // Leaves no hit, since the tracker has not been initialised; just the two serious messages
    // below are counted.
    tracker.view("before init");
    tracker.init("property");
    TrackerLogger logger(&tracker);
    for (int line = 1; line <= 101; ++line)
        logger.warn(QString("line %1.").arg(line));
    logger.critical("trouble");
    logger.error("disaster");

    const QStringList hits = QString(sandbox.storage("analytics.jsonl").read()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].count(" |~| "), 100);
    EXPECT_TRUE(hits[0].contains("line 2.") && !hits[0].contains("line 1."));
    EXPECT_TRUE(hits[0].contains(":false") && hits[1].contains(":true"));
}

} // namespace
} // namespace dorplet
