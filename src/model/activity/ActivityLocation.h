#pragma once

namespace dorplet {

struct ActivityLocation {
    static constexpr auto INDOOR = "indoor";
    static constexpr auto OUTDOOR = "outdoor";
    static constexpr auto BOTH = "both";
    /// Only a value of the browser's filter; no activity has it.
    static constexpr auto ANY = "anywhere";
};

} // namespace dorplet
