#pragma once

namespace dorplet {

namespace KeyCode {
inline constexpr unsigned MENU = 16777234;
inline constexpr unsigned BACK = 16777238;
inline constexpr unsigned SEARCH = 16777247;
} // namespace KeyCode

/// A key going down. Its code is a `KeyCode`, the character of a printing key, or 0.
class KeyEvent {
public:
    explicit KeyEvent(unsigned keyCode) : _keyCode(keyCode) {}

    unsigned keyCode() const { return _keyCode; }
    /// Keeps the system from handling the key itself.
    void preventDefault() const { _isDefaultPrevented = true; }
    bool isDefaultPrevented() const { return _isDefaultPrevented; }

private:
    unsigned _keyCode;
    mutable bool _isDefaultPrevented = false;
};

} // namespace dorplet
