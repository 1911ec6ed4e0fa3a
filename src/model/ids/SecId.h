#pragma once

#include "framework/navigation/NavState.h"

#include <map>

namespace dorplet {

/// The navigation paths of the screens.
struct SecId {
    static constexpr auto SPLASH = "/splash/";
    static constexpr auto BG = "/bg/";
    static constexpr auto INTRO = "/bg/intro/";
    static constexpr auto MAIN_SCREEN = "/bg/main_screen/";
    static constexpr auto FIRST_TIME_DOWNLOAD = "/bg/main_screen/first_time_update/";
    static constexpr auto MAKER = "/bg/maker/";
    static constexpr auto MAKER_LOCATION = "/bg/maker/location/";
    static constexpr auto MAKER_DURATION = "/bg/maker/duration/";
    static constexpr auto MAKER_GENERATOR = "/bg/maker/generator/";
    static constexpr auto MAKER_ANIMATION = "/bg/maker/animation/";
    static constexpr auto ALL_ACTIVITIES = "/bg/all_activities/";
    static constexpr auto CAMERA = "/camera/";
    static constexpr auto HELP = "/help/";
    static constexpr auto PHOTO = "/photo/";

    // With "*" for the id, each of these gives the pattern under which its screen is mapped.
    static QString MAKER_ACTIVITY(const QString& id) { return "/bg/maker/activity/" + segment(id); }
    static QString VIDEO(const QString& id) { return MAKER_ACTIVITY(id) + "video/"; }
    static QString PHOTO_ACTIVITY_STEP(const QString& id) { return PHOTO + segment(id); }

    /// The one shared state object of a path text.
    static const NavState& getState(const QString& path) {
        static std::map<QString, NavState> states;
        return states.try_emplace(path, path).first->second;
    }

private:
    static QString segment(const QString& id) { return (id.isNull() ? "null" : id) + '/'; }
};

} // namespace dorplet
