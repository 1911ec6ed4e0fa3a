#pragma once

namespace dorplet {

/// The asset groups of the app package. Each activity has one more, named by its id.
struct AssetMapId {
    static constexpr auto DEFAULT = "DEFAULT";
    static constexpr auto LOCALE = "LOCALE";
    static constexpr auto UI = "UI";
    static constexpr auto SCENE_INTRO = "SCENE_INTRO";
    static constexpr auto SCENE_HOME = "SCENE_HOME";
    static constexpr auto SCENE_MAKER = "SCENE_MAKER";
    static constexpr auto SCENE_ACTIVITY = "SCENE_ACTIVITY";
    static constexpr auto SCENE_ALL_ACTIVITIES = "SCENE_ALL_ACTIVITIES";
    static constexpr auto SCENE_HELP = "SCENE_HELP";

    static constexpr const char* ALL[] = {
        DEFAULT, LOCALE, UI, SCENE_INTRO, SCENE_HOME, SCENE_MAKER, SCENE_ACTIVITY, SCENE_ALL_ACTIVITIES, SCENE_HELP};
};

} // namespace dorplet
