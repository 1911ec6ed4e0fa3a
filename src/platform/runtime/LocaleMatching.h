#pragma once

#include <QStringList>

namespace dorplet {

/// The supported locales that a reader of the preferred languages can use, best first.
///
/// An earlier language beats a later one. Within a language the same region is best, then a locale for the whole
/// language or a related region. The same language in another script comes after everything else.
QStringList matchLocales(const QStringList& preferred, const QStringList& supported);

} // namespace dorplet
