#pragma once

#include <QString>

namespace dorplet {

/// The last content screen, to which the browser returns when it closes.
class StateModel {
public:
    /// Null until the main screen has shown.
    const QString& currentState() const { return _currentState; }
    void setCurrentState(const QString& path) { _currentState = path; }

private:
    QString _currentState;
};

} // namespace dorplet
