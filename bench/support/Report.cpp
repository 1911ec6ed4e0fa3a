/*
 * Reduces samples to a quantile and prints measurements as rows of one table, each judged against
 * a limit or merely shown beside its baseline.
 */
#include "bench/support/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dorplet {

namespace {

void printColumns(const QString& measure, const QString& value, const QString& baseline, const QString& goal,
                  const QString& verdict) {
    std::printf("%-44s %10s   %-38s %-10s %s\n", qPrintable(measure), qPrintable(value), qPrintable(baseline),
                qPrintable(goal), qPrintable(verdict));
    std::fflush(stdout);
}

} // namespace

double quantile(Samples samples, double share) {
    // Sorts its own copy. The rank is rounded up: for a share of 0.5, five samples give the third
    // and four the second; with no samples, at() throws.
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * samples.size())) - 1);
}

void reportHeading() {
    printColumns("measure", "dorplet", "baseline", "at most", "result");
}

void report(const Row& row) {
    const auto amount = [&](double value) { return QString("%1 %2").arg(value, 0, 'f', 1).arg(row.unit); };
    if (row.atMost == 0 && row.atMostTimes == 0) {
        printColumns(row.measure, amount(row.value), amount(row.baseline) + ", " + row.baselineName, "", "");
        return;
    }
    // The multiple wins if both goals are set. At 1.5 times a baseline of 200 the limit is 300,
    // and a value of 240 is "met (1.20 x)".
    const bool isRelative = row.atMostTimes > 0;
    const double limit = isRelative ? row.atMostTimes * row.baseline : row.atMost;
    QString verdict = row.value <= limit ? "met" : "MISSED";
    if (isRelative)
        verdict += QString(" (%1 x)").arg(row.value / row.baseline, 0, 'f', 2);
    printColumns(row.measure, amount(row.value), amount(row.baseline) + ", " + row.baselineName,
                 isRelative ? QString("%1 x").arg(row.atMostTimes) : amount(limit), verdict);
}

} // namespace dorplet
