#pragma once

#include <QIODevice>

namespace dorplet {

/// Whether a body that may have been cut short holds the whole of its picture: a walk through the structure of a PNG,
/// a JPEG or a GIF, by the lengths that it gives, reaches its closing marker. Whatever follows that marker is no part
/// of the picture. A body that stops within the signature of one of them, the empty one included, is cut. A body that
/// opens as none of the three cannot tell, and counts as whole.
bool holdsWholePicture(QIODevice& body);

} // namespace dorplet
