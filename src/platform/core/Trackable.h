#pragma once

#include <functional>
#include <memory>
#include <tuple>

namespace dorplet {

using Callback = std::function<void()>;

/// An object that owns listeners, timers, tweens or replies: once it is gone, none of them is called.
class Trackable {
public:
    /// Expires with the object.
    using Watch = std::weak_ptr<const void>;

    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    Watch watch() const { return _life; }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

namespace detail {

/// Calls `function` with as many of the leading values as it takes.
template <class Function, class... Values>
void callWithLeading(Function& function, Values&&... values) {
    if constexpr (std::is_invocable_v<Function&, Values...>) {
        std::invoke(function, std::forward<Values>(values)...);
    } else {
        static_assert(sizeof...(Values) > 0, "the listener does not accept the values it is given");
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            [[maybe_unused]] auto all = std::forward_as_tuple(std::forward<Values>(values)...);
            callWithLeading(function, std::get<Index>(std::move(all))...);
        }
        (std::make_index_sequence<sizeof...(Values) - 1>());
    }
}

} // namespace detail

/// Wraps a member function of `owner`, or any callable, so that it does nothing once the owner is gone.
/// Trailing values that it does not take are dropped.
template <class Owner, class Function>
auto guarded(Owner* owner, Function function) {
    return [watch = owner->watch(), owner, function = std::move(function)](auto&&... values) mutable {
        if (watch.expired())
            return;
        if constexpr (std::is_member_function_pointer_v<Function>)
            detail::callWithLeading(function, owner, std::forward<decltype(values)>(values)...);
        else
            detail::callWithLeading(function, std::forward<decltype(values)>(values)...);
    };
}

} // namespace dorplet
