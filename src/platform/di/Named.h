#pragma once

#include <algorithm>

namespace dorplet {

template <std::size_t Length>
struct ValueName {
    constexpr ValueName(const char (&name)[Length]) { std::copy_n(name, Length, text); }

    char text[Length];
};

/// A plain value that is injected by name: the name is part of its type.
template <class T, ValueName name>
struct Named {
    T value;
};

} // namespace dorplet
