#include "support/Memory.h"

#include "platform/runtime/File.h"

namespace dorplet {

namespace {

double megabytesOf(const char* field) {
    const QString status = File("/proc/self/status").read();
    return status.section(field, 1).section("kB", 0, 0).toDouble() / 1024;
}

} // namespace

double residentMegabytes() {
    return megabytesOf("VmRSS:");
}

void PeakMemory::reset() {
    // Sets the peak back to what is held now.
    QFile peak("/proc/self/clear_refs");
    if (!peak.open(QIODevice::WriteOnly) || peak.write("5") != 1)
        throw Error("The peak of the memory cannot be reset: " + peak.errorString());
    peak.close();
    _atReset = residentMegabytes();
}

double PeakMemory::megabytes() const {
    return megabytesOf("VmHWM:");
}

} // namespace dorplet
