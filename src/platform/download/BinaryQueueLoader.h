/*
 * Keeps a whole reply in memory by appending the chunks that the base class hands it.
 */
#pragma once

#include "platform/download/QueueLoaderBase.h"

namespace dorplet {

/// Loads a reply's body into memory.
class BinaryQueueLoader final : public QueueLoaderBase {
public:
    explicit BinaryQueueLoader(HttpRequest request, QString id = {});

    // Partial while the loader runs, and empty again after a failed or stopped attempt.
    const QByteArray& bytes() const { return _bytes; }
    void destroy() override;

private:
    void beginAttempt() override;
    void receive(const QByteArray& chunk) override { _bytes += chunk; }
    void discardAttempt() override { _bytes = {}; }

    QByteArray _bytes;
};

} // namespace dorplet
