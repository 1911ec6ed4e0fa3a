#pragma once

#include "pack/Package.h"

namespace dorplet {

/// art/ -> data/vis/@Nx/atlas/ and data/vis/@Nx/loc/<locale>/
void packAtlases(Package& package);
/// clips/ -> data/clips/, and data/loc/<locale>/clips/ for those with words in them
void packClips(Package& package);
/// launch/launch.svg -> Default*.png
void packLaunchImages(Package& package);
/// sounds/ -> data/snd/, and each locale's voice.txt (the English one where it has none) -> data/loc/<locale>/snd/
void packSounds(Package& package);
/// locales/ -> data/loc/fallback.xml, and each locale's own fallback.xml and locale.xml -> data/loc/<locale>/
void packTexts(Package& package);
/// The system's fonts that fonts.txt lists -> fonts/
void packFonts(Package& package);

/// Runs every step and clears away what is left from earlier runs.
void packEverything(Package& package);

} // namespace dorplet
