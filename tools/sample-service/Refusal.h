#pragma once

#include <QString>
#include <stdexcept>

namespace dorplet {

/// Why a request cannot be answered, and the HTTP status that says so.
class Refusal : public std::runtime_error {
public:
    enum Status { BadRequest = 400, NotFound = 404, RangeNotSatisfiable = 416, BrokenCatalogue = 500 };

    Refusal(Status status, const QString& message) : std::runtime_error(message.toStdString()), _status(status) {}

    Status status() const { return _status; }

private:
    Status _status;
};

} // namespace dorplet
