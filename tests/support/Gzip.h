#pragma once

#include <QByteArray>

namespace dorplet {

/// The gzip form of `megabytes` of zero bytes, a thousand times smaller: a body that unpacks to far more than it is.
QByteArray gzippedZeros(int megabytes);

} // namespace dorplet
