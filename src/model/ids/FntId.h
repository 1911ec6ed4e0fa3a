#pragma once

#include <QString>

namespace dorplet {

/// Font names. Views use the four variables, which the boot points at the CJK font where the locale needs it.
struct FntId {
    static constexpr auto NAME_DORPLET = "dorplet";
    static constexpr auto NAME_CALIBRI_BOLD = "calibri_Bold";
    static constexpr auto NAME_CALIBRI = "calibri";
    static constexpr auto NAME_SASSOON_SANS_STD = "sassoonSansStd";
    static constexpr auto NAME_NOTOSANS_CJK_TC_REGULAR = "notoSansCJKtcRegular";

    static inline QString DORPLET = NAME_DORPLET;
    static inline QString CALIBRI_BOLD = NAME_CALIBRI_BOLD;
    static inline QString CALIBRI = NAME_CALIBRI;
    static inline QString SASSOON_SANS_STD = NAME_SASSOON_SANS_STD;
};

} // namespace dorplet
