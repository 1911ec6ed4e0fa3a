#pragma once

#include <QSizeF>
#include <QStringList>

namespace dorplet {

/// The app-wide constants. Times are in seconds and sizes in stage units, unless they say otherwise.
struct Settings {
    static constexpr double DURATION_FADE = 0.3;
    static constexpr double DURATION_BOUNCE = 1;
    static constexpr double DURATION_PHOTO_SAVED_CONFIRM = 1.5;
    /// Milliseconds.
    static constexpr double DURATION_VIDEO_CONTROL_HIDE = 3000;
    /// Milliseconds within which a service call of the boot has its whole answer, or fails: together they bound how
    /// long the launch image stands.
    static constexpr double BOOT_CALL_DEADLINE = 10'000;
    static constexpr int FPS = 24;

    /// Bytes. A catalogue is texts and picture references: an honest one of a thousand activities takes a few
    /// megabytes, one of 50 MB must still be taken, and 64 MB of JSON parses within a few hundred megabytes of memory.
    static constexpr qint64 CATALOGUE_SIZE_LIMIT = 64 << 20;
    /// Bytes: the host and update answers hold a few words, and the log service's answer is not read.
    static constexpr qint64 REPLY_SIZE_LIMIT = 1 << 20;
    /// Bytes. The largest picture that the app asks for, a thumb of 740 x 760 at full scale, is 2.2 MB even as raw
    /// 32-bit pixels, and the sample service's largest is 150 kB; with ten in flight, a download takes at most 160 MB
    /// more room than it keeps.
    static constexpr qint64 PICTURE_SIZE_LIMIT = 16 << 20;

    /// From this ratio of its long to its short side on, a screen counts as wide.
    static constexpr double RATIO_LANDSCAPE = 1.65;
    static constexpr double ACTIVITY_STEP_WIDTH_WITH_THUMB = 936;
    static constexpr double ACTIVITY_STEP_WIDTH_NO_THUMB = 1500;
    static constexpr double ACTIVITY_STEP_HEIGHT = 700;
    static constexpr double VIDEO_BORDER_PADDING = 30;

    static constexpr QSizeF ACTIVITY_ICON_SIZE{100, 100};
    static constexpr QSizeF ACTIVITY_STEP_IMAGE_SIZE{918, 578};
    static constexpr QSizeF ACTIVITY_STEP_THUMB_SIZE{740, 760};
    static constexpr QSizeF ACTIVITY_VIDEO_THUMB_SIZE{100, 100};

    static constexpr auto DATA_FOLDER_NAME = "data";
    static constexpr auto ACTIVITIES_DATA_TEMP_FOLDER_NAME = "tmp";
    static constexpr auto ACTIVITIES_DATA_FILE_NAME = "activities";
    static constexpr auto ACTIVITIES_DATA_TS_FILE_NAME = "activities-ts";
    static constexpr auto ACTIVITIES_DATA_FOLDER_NAME = "activities-data";
    static constexpr auto ACTIVITIES_ICON_FOLDER_NAME = "icons";
    /// A folder of this name in the documents folder switches the text-file log on.
    static constexpr auto LOG_FOLDER_NAME = "dorplet_zov";

    /// The first is the fallback.
    static inline const QStringList SUPPORTED_LOCALES{"en-GB", "es", "es-MX", "it",    "pt",    "de",     "fr",
                                                      "pl",    "ru", "nl",    "ko-KR", "zh-HK", "zh-CHT", "zh-TW"};
    static inline const QStringList CJK_LOCALES{"zh-CHT", "ko-KR", "zh-TW"};

    /// When set, the only language offered to the locale matching.
    static inline QString FORCE_LANG;
    /// Whether the screen-flick extension has been initialised.
    static inline bool FLICK_INIT = false;
    /// When the screen flick was last logged, in milliseconds since the app started.
    static inline double FLICK_TIME = 0;
};

} // namespace dorplet
