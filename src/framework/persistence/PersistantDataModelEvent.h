/*
 * Carries one change of the user data; a deletion leaves `value` invalid, and ALL_DELETED leaves
 * `id` empty as well.
 */
#pragma once

#include "platform/core/EventDispatcher.h"

#include <QVariant>

namespace dorplet {

struct PersistantDataModelEvent : Event {
    static constexpr auto SET = "SET";
    static constexpr auto DEFAULT_SET = "DEFAULT_SET";
    static constexpr auto DELETED = "DELETED";
    static constexpr auto ALL_DELETED = "ALL_DELETED";

    using Event::Event;

    QString id;
    QVariant value;
};

} // namespace dorplet
