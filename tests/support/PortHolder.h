#pragma once

#include <QtGlobal>

namespace dorplet {

/// Keeps a loopback port taken while it lives, without listening on it, so that a connection to it is refused and no
/// server started meanwhile answers at that address.
class PortHolder {
public:
    explicit PortHolder(quint16 port);
    PortHolder(const PortHolder&) = delete;
    PortHolder& operator=(const PortHolder&) = delete;
    ~PortHolder();

private:
    int _socket = -1;
};

} // namespace dorplet
