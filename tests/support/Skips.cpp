/*
 * Records a failure or a skip with GoogleTest; the return inside GTEST_SKIP leaves only the
 * lambda.
 */
#include "support/Skips.h"

#include <gtest/gtest.h>

namespace dorplet {

void skipOrFail(const QString& lack) {
    if (qEnvironmentVariableIsSet("DORPLET_NO_SKIPS"))
        ADD_FAILURE() << qPrintable(lack);
    else
        [&] { GTEST_SKIP() << qPrintable(lack); }();
}

} // namespace dorplet
