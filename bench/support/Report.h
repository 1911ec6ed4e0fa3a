#pragma once

#include <QString>
#include <vector>

namespace dorplet {

using Samples = std::vector<double>;

/// The value that `share` of the samples do not exceed.
double quantile(Samples samples, double share);
inline double median(const Samples& samples) {
    return quantile(samples, 0.5);
}

struct Row {
    QString measure;
    QString unit;
    double value = 0;
    double baseline = 0;
    QString baselineName;
    /// The goal: in the unit, or else as a multiple of the baseline; neither for a figure shown beside another.
    double atMost = 0;
    double atMostTimes = 0;
};

void reportHeading();
void report(const Row& row);

} // namespace dorplet
