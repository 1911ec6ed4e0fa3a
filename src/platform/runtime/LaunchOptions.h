#pragma once

#include <QSize>
#include <QStringList>
#include <optional>

namespace dorplet {

/// The settings of the command line, which stand in for the device and its surroundings.
struct LaunchOptions {
    enum class Platform { Desktop, Android, Ios };
    enum class Renderer { Auto, Gl, Raster };

    /// The defaults.
    LaunchOptions();

    /// Reads the arguments that follow the program's name; throws `ArgumentError` saying what is wrong.
    static LaunchOptions parse(const QStringList& arguments);
    static QString helpText();

    /// Base addresses end in "/".
    QString service;
    QString stagingService;
    /// Empty: no log is uploaded.
    QString logService;
    /// Empty: no analytics.
    QString analyticsId;
    /// Empty: the user's standard folders.
    QString home;
    /// Empty: the folder "package" beside the program. Not on the command line.
    QString package;
    /// None: the largest 3:2 that suits the display.
    std::optional<QSize> screen;
    Platform platform;
    /// Empty: the system's.
    QStringList languages;
    /// A picture or video file, or "none". Empty: the first real camera.
    QString camera;
    Renderer renderer = Renderer::Auto;
    bool showHelp = false;
};

} // namespace dorplet
