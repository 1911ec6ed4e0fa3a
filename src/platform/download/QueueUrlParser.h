#pragma once

#include "platform/runtime/File.h"
#include "platform/runtime/HttpRequest.h"

namespace dorplet {

/// Tells what an address points at.
class QueueUrlParser {
public:
    explicit QueueUrlParser(const QString& url) : _url(url, QUrl::StrictMode) {}

    /// A full http or https address.
    bool isValid() const { return isWebAddress(_url); }
    /// The file of a "file:" address; null for any other.
    File localFile() const { return File(_url.toLocalFile()); }

private:
    QUrl _url;
};

} // namespace dorplet
