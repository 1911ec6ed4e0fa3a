/*
 * Gives the keys of the localised texts one spelling in code, so that a mistyped name fails to
 * compile instead of missing its text at run time. The values must match the keys in the locale
 * files letter for letter. Each constant is a plain character pointer, so compare it as a
 * `QString`, not with `==` between two pointers.
 */
#pragma once

namespace dorplet {

/// The texts of the locale files.
struct LocId {
    static constexpr auto BTN_YES = "btn_yes";
    static constexpr auto BTN_NO = "btn_no";
    static constexpr auto BTN_OK = "btn_ok";
    static constexpr auto BTN_RETRY = "btn_retry";
    static constexpr auto BTN_BACK = "btn_back";
    static constexpr auto BTN_CANCEL = "btn_cancel";
    static constexpr auto BTN_MAKE = "btn_make";
    static constexpr auto BTN_SAVE = "btn_save";
    static constexpr auto BTN_STEP = "btn_step";
    static constexpr auto BTN_TAKE_PHOTO = "btn_take_photo";
    static constexpr auto BTN_VIDEO = "btn_video";
    static constexpr auto BTN_WHY = "btn_why";
    // The navigation keys have a prefix of their own, apart from the `btn_` keys.
    static constexpr auto NAV_BTN_HELP = "nav_btn_help";
    static constexpr auto NAV_BTN_MENU = "nav_btn_menu";
    static constexpr auto NAV_BTN_MENU_ACTIVITIES = "nav_btn_menu_activities";
    static constexpr auto NAV_BTN_MENU_HELP = "nav_btn_menu_help";
    static constexpr auto NAV_BTN_MENU_GENERATOR = "nav_btn_menu_generator";
    static constexpr auto NAV_BTN_MENU_HOME = "nav_btn_menu_home";
    static constexpr auto TXT_HELP_TITLE = "txt_help_title";
    static constexpr auto TXT_NO_RESULTS = "txt_no_results";
    static constexpr auto BTN_SEE_ALL = "btn_see_all";
    static constexpr auto MSG_PHOTO_SAVED = "msg_photo_saved";
    static constexpr auto PICKER_WHERE = "picker_where";
    static constexpr auto PICKER_HOW_LONG = "picker_how_long";
    static constexpr auto PICKER_LABEL = "picker_label";
    static constexpr auto PICKER_WHERE_ANY = "picker_where_any";
    static constexpr auto PICKER_WHERE_INDOOR = "picker_where_indoor";
    static constexpr auto PICKER_WHERE_OUTDOOR = "picker_where_outdoor";
    // The open choice has its own key, and the three lengths are numbered from 1 and do not name
    // their minutes.
    static constexpr auto PICKER_TIME_ANY = "picker_time_any";
    static constexpr auto PICKER_TIME_1 = "picker_time_1";
    static constexpr auto PICKER_TIME_2 = "picker_time_2";
    static constexpr auto PICKER_TIME_3 = "picker_time_3";
    // The value lacks the prefix that the constant has, so a key cannot be derived from a
    // constant's name.
    static constexpr auto TAB_YOU_WILL_NEED = "you_will_need";
    static constexpr auto CONN_NONE = "conn_none";
    static constexpr auto CONN_3G = "conn_3g";
    static constexpr auto UPDATE_LOADING = "update_loading";
    static constexpr auto UPDATE_FINISHING = "update_finishing";
    static constexpr auto UPDATE_ERROR = "update_error";
    // Written with two digits, unlike the `picker_time_` keys.
    static constexpr auto SPLASH_01 = "splash_01";
};

} // namespace dorplet
