#pragma once

#include <QString>

namespace norvex {

// What a system call under a save gives back: the system's error number, none when the
// call succeeded. Tested with failed(); it never converts to a bool.
class [[nodiscard]] SystemError {
public:
    SystemError() = default;
    explicit SystemError(int number) : number_(number) { }
    static SystemError None() { return {}; }
    // The error number the last failed call left.
    static SystemError Last();

    bool failed() const { return number_ != 0; }
    int number() const { return number_; }
    // The one French wording of every front end, to follow a colon.
    QString Reason() const;

    bool operator==(const SystemError&) const = default;

private:
    int number_ = 0;
};

} // namespace norvex
