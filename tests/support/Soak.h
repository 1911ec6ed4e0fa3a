#pragma once

#include <QByteArray>

namespace dorplet {

/// How many rounds a randomised test plays: `usual`, or DORPLET_ROUNDS for a long run.
inline int soakRounds(int usual) {
    const int rounds = qEnvironmentVariableIntValue("DORPLET_ROUNDS");
    return rounds > 0 ? rounds : usual;
}

/// Where a randomised test's generator starts: the same in every run, unless DORPLET_SEED names another.
inline quint32 soakSeed() {
    bool isGiven = false;
    const quint32 seed = qgetenv("DORPLET_SEED").toUInt(&isGiven);
    return isGiven ? seed : 1;
}

} // namespace dorplet
