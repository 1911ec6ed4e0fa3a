#pragma once

#include <QUrl>
#include <httplib.h>
#include <mutex>
#include <set>
#include <thread>

namespace dorplet {

/// An HTTP server on 127.0.0.1 that runs on threads of its own and stops at once, even with connections open.
/// A handler that honours the Range header cuts its reply itself.
class LoopbackServer final : public httplib::Server {
public:
    /// Port 0 takes any free port. Throws `std::runtime_error` when the port cannot be had.
    explicit LoopbackServer(int port);
    ~LoopbackServer() override;

    /// Call once, after the last handler has been added.
    void start();
    QUrl url() const;

private:
    bool process_and_close_socket(socket_t socket) override;
    bool admit(socket_t socket);
    void dismiss(socket_t socket);

    int _port = 0;
    std::thread _listener;
    std::mutex _mutex;
    std::set<socket_t> _connections;
    bool _stopping = false;
};

} // namespace dorplet
