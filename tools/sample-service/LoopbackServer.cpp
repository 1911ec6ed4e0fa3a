#include "sample-service/LoopbackServer.h"

namespace dorplet {

namespace {

constexpr auto ADDRESS = "127.0.0.1";
/// An open connection holds a thread, also while it is idle.
constexpr int THREADS = 32;
constexpr int IDLE_SECONDS = 10;

/// The library's default, SO_REUSEPORT, would let a second service share the port unnoticed.
void reuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The library does not check ranges against the content's length, and compressing is time lost on loopback.
void keepReplyAsItIs(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
}

} // namespace

LoopbackServer::LoopbackServer(int port) {
    new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    set_socket_options(reuseAddress);
    set_tcp_nodelay(true);
    set_keep_alive_timeout(IDLE_SECONDS);
    set_keep_alive_max_count(std::numeric_limits<int>::max());

    _port = port == 0 ? bind_to_any_port(ADDRESS) : bind_to_port(ADDRESS, port) ? port : -1;
    if (_port < 0)
        throw std::runtime_error("Cannot listen on port " + std::to_string(port) + ": is it already in use?");
    // The library's backlog of five would make the rest of a burst of connections wait a second.
    ::listen(svr_sock_, SOMAXCONN);
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        for (const socket_t socket : _connections)
            shutdown(socket, SHUT_RDWR);
    }
    stop();
    if (_listener.joinable())
        _listener.join();
}

void LoopbackServer::start() {
    _listener = std::thread([this] { listen_after_bind(); });
    while (!is_running()) // Until then, stop() would do nothing.
        std::this_thread::yield();
}

QUrl LoopbackServer::url() const {
    return QString("http://%1:%2/").arg(ADDRESS).arg(_port);
}

bool LoopbackServer::process_and_close_socket(socket_t socket) {
    const auto answerRequests = [this](httplib::Stream& stream) {
        bool closed = false;
        while (!closed && process_request(stream, false, closed, keepReplyAsItIs)) {
        }
        return true;
    };
    if (admit(socket))
        httplib::detail::process_client_socket(socket, IDLE_SECONDS, 0, IDLE_SECONDS, 0, answerRequests);
    dismiss(socket);
    return true;
}

bool LoopbackServer::admit(socket_t socket) {
    const std::scoped_lock lock(_mutex);
    _connections.insert(socket);
    return !_stopping;
}

void LoopbackServer::dismiss(socket_t socket) {
    const std::scoped_lock lock(_mutex);
    _connections.erase(socket);
    close(socket);
}

} // namespace dorplet
