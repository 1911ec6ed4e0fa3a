/*
 * Gives the character's id a single spelling for code to share.
 */
#pragma once

namespace dorplet {

struct CharacterId {
    static constexpr auto DORPLET = "dorplet";
};

} // namespace dorplet
