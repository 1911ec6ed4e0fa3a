#pragma once

#include <QStringList>

namespace dorplet {

/// The category and the actions of the analytics timings.
struct TrackId {
    static constexpr auto LOADING = "LOADING";
    static constexpr auto BOOT = "BOOT";

    static QString ASSET_IDS(const QStringList& ids) { return "ASSET_IDS_" + ids.join(','); }
};

} // namespace dorplet
