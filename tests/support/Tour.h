#pragma once

#include "support/Journey.h"

namespace dorplet {

/// A walk by taps through every screen of the app, from the splash of a first start back to the main screen.
class Tour {
public:
    /// Called at each sight, with a name that sorts in the order of the walk: "05-where".
    using Visit = std::function<void(const QString& sight)>;

    Tour(Journey& app, Visit visit) : _app(app), _visit(std::move(visit)) {}

    /// The video is decoded on real time, and by another library; a measurement may want to leave it out.
    void walk(bool withVideo = true);

private:
    void launch();
    void generator();
    void menuAndHelp();
    void browser();
    void activity(bool withVideo);
    void video();
    void camera();

    void look(const QString& sight, double afterSeconds);
    void tapAndLook(const char* textureId, const QString& sight, double afterSeconds);

    Journey& _app;
    Visit _visit;
    int _sightsSeen = 0;
};

} // namespace dorplet
