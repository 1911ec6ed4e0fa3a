/*
 * Runs a program as a child process and measures it from outside, by its output, its CPU clock and
 * its files under /proc. The constructor returns once the process runs, and the destructor ends
 * it. waitForLine and linesSoFar drain the same stream, so a line taken by one is gone for the
 * other.
 */
#include "bench/support/Program.h"

#include "platform/core/Error.h"
#include "platform/runtime/File.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <ctime>

namespace dorplet {

using namespace std::chrono_literals;

namespace {

/// Each time a thread sleeps of its own accord, it is later woken.
const QRegularExpression WAKEUPS(R"(^voluntary_ctxt_switches:\s*(\d+))", QRegularExpression::MultilineOption);

double cpuMilliseconds(qint64 processId) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(static_cast<pid_t>(processId), &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw Error("The program has ended.");
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

} // namespace

Program::Program(const QString& name, const QStringList& arguments, Log log) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", log == Log::Printed ? "dorplet.debug=true" : "");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    _process.setProcessEnvironment(environment);
    // Log lines are forced to standard error, which the reading methods would miss if it were not
    // merged into standard output.
    _process.setProcessChannelMode(QProcess::MergedChannels);
    _age.start();
    _process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    if (!_process.waitForStarted())
        throw Error(name + " does not start: " + _process.errorString());
}

Program::~Program() {
    _process.terminate();
    _process.waitForFinished();
}

QString Program::waitForLine(const QString& text) {
    for (const QDeadlineTimer deadline(2min); !deadline.hasExpired();) {
        while (_process.canReadLine()) {
            if (const QString line = _process.readLine(); line.contains(text))
                return line.trimmed();
        }
        // False on a timeout and also once the program has ended, so a crash is reported without
        // waiting out the two minutes.
        if (!_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
    }
    throw Error(QString("%1 never said \"%2\".").arg(_process.program(), text));
}

double Program::loadOverASecond() {
    const double start = milliseconds();
    const double usedBefore = cpuMilliseconds(id());
    QThread::sleep(1);
    // Divides by the time that really passed, as a sleep can overrun: 250 ms of CPU in 1000 ms
    // give 25, and several busy threads can exceed 100.
    return 100 * (cpuMilliseconds(id()) - usedBefore) / (milliseconds() - start);
}

Usage Program::usage() const {
    Usage usage{cpuMilliseconds(id())};
    const QString tasks = QString("/proc/%1/task").arg(id());
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString status = File(tasks + '/' + task + "/status").read();
        usage.wakeups += WAKEUPS.match(status).captured(1).toLongLong();
    }
    return usage;
}

QStringList Program::linesSoFar() {
    // Fetches what has already arrived, without waiting; an unfinished line stays buffered for a
    // later call.
    _process.waitForReadyRead(0);
    QStringList lines;
    while (_process.canReadLine())
        lines << QString(_process.readLine()).trimmed();
    return lines;
}

double megabytesOf(qint64 processId, const QString& field) {
    const QString status = File(QString("/proc/%1/status").arg(processId)).read();
    // The file counts in units of 1024 bytes, the result in millions: 250000 kB give 256. An
    // absent field gives 0.
    return status.section(field + ':', 1).section("kB", 0, 0).toDouble() * 1024 / 1e6;
}

void runTool(const QString& name, const QStringList& arguments) {
    if (QProcess::execute(name, arguments) != EXIT_SUCCESS)
        throw Error(name + " has failed.");
}

} // namespace dorplet
