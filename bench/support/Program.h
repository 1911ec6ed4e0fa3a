#pragma once

#include <QElapsedTimer>
#include <QProcess>

namespace dorplet {

/// What all the threads of a process have used so far.
struct Usage {
    double cpuMilliseconds = 0;
    /// How often a thread has gone to sleep and been woken again.
    qint64 wakeups = 0;
};

/// A program of this build, watched from outside. It runs from its construction to its destruction.
class Program {
public:
    /// Whether the app prints its log, at a small cost for each line.
    enum class Log { Silent, Printed };

    explicit Program(const QString& name, const QStringList& arguments = {}, Log log = Log::Silent);
    ~Program();

    /// Since it was started.
    double milliseconds() const { return static_cast<double>(_age.nsecsElapsed()) / 1e6; }
    /// Reads on to the next line of its output that holds `text`. Throws an `Error` if none comes.
    QString waitForLine(const QString& text);
    /// The share of one core that its threads use over the next second, in percent.
    double loadOverASecond();
    Usage usage() const;
    /// The lines that it has printed since the last call, or since it began.
    QStringList linesSoFar();
    qint64 id() const { return _process.processId(); }

private:
    QElapsedTimer _age;
    QProcess _process;
};

/// A figure of a process's status in megabytes: "VmRSS" is what it holds now, and "VmHWM" the most it has held.
double megabytesOf(qint64 processId, const QString& field);

/// Runs a tool of the system to its end. Throws an `Error` if it fails.
void runTool(const QString& name, const QStringList& arguments);

} // namespace dorplet
