#pragma once

#include <QFileInfo>
#include <httplib.h>

namespace dorplet {

/// Streams a file, or the one range of it that the request asks for.
void replyWithFile(const httplib::Request& request, httplib::Response& response, const QFileInfo& file);

std::string mimeTypeOf(const QFileInfo& file);

} // namespace dorplet
