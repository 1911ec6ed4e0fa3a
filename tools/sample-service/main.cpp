/*
 * Runs the service from the command line until a stop signal arrives. The service works on its own
 * threads while the main thread waits, and leaving the try block destroys it before the process
 * exits. Errors at startup are printed and give exit code 1.
 */
#include "sample-service/SampleService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

using dorplet::SampleService;

/// Threads inherit the mask, so this must come before the first of them starts.
sigset_t blockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // A blocked signal stays pending instead of killing the process, so one that arrives during
    // startup is still there for sigwait().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

int parsePort(const QString& text) {
    bool isPort = false;
    // toUShort() limits the range to 0 to 65535, so "70000" and "-1" are refused along with plain
    // words.
    const int port = text.toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error(text.toStdString() + " is not a port number.");
    return port;
}

void print(const QString& line) {
    std::puts(qUtf8Printable(line));
    // Output to a pipe or file is buffered in blocks; without the flush, a reader waiting for the
    // address might not see it.
    std::fflush(stdout);
}

// Runs on a service thread, not the main one.
void printLog(const SampleService::Log& log) {
    print(QString("Log of installation %1, version %2:\n%3").arg(log.installUid, log.appVersion, log.text));
}

} // namespace

int main(int argc, char** argv) {
    const sigset_t stopSignals = blockStopSignals();
    const QCoreApplication application(argc, argv);

    const QCommandLineOption catalogue("catalogue", "The folder to serve; by default the sample catalogue.", "DIR",
                                       QCoreApplication::applicationDirPath() + "/sample-catalogue");
    const QCommandLineOption port("port", "The port on 127.0.0.1; by default 8741, and 0 for any.", "PORT", "8741");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the activity web service.");
    parser.addHelpOption();
    parser.addOptions({catalogue, port});
    parser.process(application);

    try {
        const SampleService service(parser.value(catalogue), parsePort(parser.value(port)), printLog);
        print("Serving " + parser.value(catalogue) + " at " + service.url().toString());
        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sample-service: %s\n", error.what());
        return 1;
    }
}
