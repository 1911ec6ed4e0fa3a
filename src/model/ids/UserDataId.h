/*
 * Gives the keys of stored values one spelling, shared by reading and writing code. As the values
 * outlive a run, changing a text would leave what was stored under the old one unread.
 */
#pragma once

namespace dorplet {

/// The keys of the persisted user data.
struct UserDataId {
    static constexpr auto INSTALL_ID = "INSTALL_ID";
    static constexpr auto APP_VERSION = "APP_VERSION";
    static constexpr auto PREV_APP_VERSION = "PREV_APP_VERSION";
    static constexpr auto VOLUME = "VOLUME";
    static constexpr auto FORCE_NEXT_BOOT_UPDATE = "FORCE_NEXT_BOOT_UPDATE";
    static constexpr auto ACTIVE_LOCALE = "ACTIVE_LOCALE";
    static constexpr auto LAST_KNOWN_LOCALE = "LAST_KNOWN_LOCALE";
    static constexpr auto LAST_KNOWN_HOST = "LAST_KNOWN_HOST";
    static constexpr auto LAST_KNOWN_API = "LAST_KNOWN_API";
    static constexpr auto DATA_PATH = "DATA_PATH";
    static constexpr auto UPGRADE_DETECTED = "UPGRADE_DETECTED";
};

} // namespace dorplet
