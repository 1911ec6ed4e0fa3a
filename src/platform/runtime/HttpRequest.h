#pragma once

#include <QUrl>
#include <QVariantMap>

namespace dorplet {

/// Whether this is a full http or https address.
bool isWebAddress(const QUrl& url);

struct HttpRequest {
    /// The variables, form-encoded.
    QByteArray encodedData() const;
    /// The address that is asked for: for a GET, with the variables added to its query.
    QUrl target() const;
    /// Adds "ck=" and the current time in milliseconds to the query of `url`.
    void addCacheKiller();

    QString url;
    /// Anything but "GET" sends the variables as its body.
    QString method = "GET";
    /// Form variables; each value is sent as its text.
    QVariantMap data;
};

} // namespace dorplet
