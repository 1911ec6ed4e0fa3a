/*
 * Ties each sound's text to a compile-time constant, so that a misspelt name stops the build
 * instead of passing as just another string. Nothing here has state or needs an instance, and the
 * constants are plain character pointers, which makes comparing two of them with == a comparison
 * of addresses, not of texts. The texts follow no single pattern, so none can be derived from its
 * constant's name.
 */
#pragma once

namespace dorplet {

/// The sound groups and the sounds in them.
struct SndId {
    static constexpr auto FX = "fx";
    static constexpr auto VOICE = "voice";

    // Effects.
    static constexpr auto ACTIVITY_CHURNING = "activity_churning";
    static constexpr auto BLUE_BUTTON = "blue_button";
    static constexpr auto COGS = "cogs";
    static constexpr auto CONVEYOR_BELT = "conveyor_belt";
    static constexpr auto CUCKOO = "cuckoo";
    static constexpr auto DIAL = "dial";
    static constexpr auto GREEN_BUTTON = "green_button";
    static constexpr auto MAKE_BUTTON = "make_button";
    static constexpr auto MUD_SPLAT = "mud_splat";
    static constexpr auto POLE = "pole";
    static constexpr auto RED_BUTTON = "red_button";
    static constexpr auto ROCKET = "rocket";
    static constexpr auto STEAM_PUMP_HISS = "steam_pump_hiss";
    // Capitals are part of this text, unlike those of the other effects.
    static constexpr auto PULLEY_CHAIN = "Pulley_Chain";
    static constexpr auto NEXT_BACK_BUTTON = "next_back_button";
    static constexpr auto SCREEN_TRANSITION = "screen_transition";

    // Spoken lines.
    static constexpr auto DORPLET_GIGGLE = "dorplet_giggle";
    static constexpr auto DORPLET_YIPEE = "dorplet_yipee";
    // Several spoken lines have codes for texts, so only the constant's name tells a reader which
    // line is meant.
    static constexpr auto FIND_ACTIVITY = "I_074";
    static constexpr auto DORPLETS_TINKER_LOOM = "M_070";
    static constexpr auto BTN_INDOOR = "R_080";
    static constexpr auto BTN_OUTDOOR = "R_081";
    static constexpr auto BTN_TEN = "R_082";
    static constexpr auto BTN_TWENTY = "R_083";
    static constexpr auto BTN_THIRTY = "R_084";
    static constexpr auto BTN_VIDEO = "R_094";
    static constexpr auto BTN_SEE_ALL = "R_095";
    static constexpr auto ACTIVITY_COMPLETE = "I_076";
    static constexpr auto JUST_A_MINUTE = "just_a_minute";
};

} // namespace dorplet
