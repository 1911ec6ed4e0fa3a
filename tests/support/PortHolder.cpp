/*
 * Takes a loopback TCP port by binding a socket to it, and gives it back by closing the socket.
 */
#include "support/PortHolder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dorplet {

PortHolder::PortHolder(quint16 port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (_socket >= 0 && ::bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(_socket);
        // Marks that no port is held, so that the destructor does not close the descriptor again.
        _socket = -1;
    }
}

PortHolder::~PortHolder() {
    if (_socket >= 0)
        ::close(_socket);
}

} // namespace dorplet
