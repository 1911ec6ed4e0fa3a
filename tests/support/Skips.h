#pragma once

#include <QString>

namespace dorplet {

/// Skips the test that calls it for want of what `lack` tells, or fails it where `DORPLET_NO_SKIPS` is set, as it is
/// on a machine known to have every facility that a test needs. Either way the test must then return.
void skipOrFail(const QString& lack);

} // namespace dorplet
