#pragma once

#include <QGuiApplication>
#include <memory>

namespace dorplet {

/// Makes Qt's application object. Without a display it says so and ends the process with a failure status.
/// Qt is shown the program's name only, as it would take "--platform" for a setting of its own.
std::unique_ptr<QGuiApplication> connectToDisplay(char** argv);

/// The largest 3:2 size, in pixels, whose window fits the display with room to spare.
QSize suitableScreenSize();

} // namespace dorplet
