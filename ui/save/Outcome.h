#pragma once

#include <QString>

#include <utility>

namespace norvex {

// What a step of a save gives back: a value, or the failure in the words the error box
// shows. Tested with failed(); it never converts to a bool.
template <typename T = void>
class [[nodiscard]] Outcome {
public:
    Outcome(T value) : value_(std::move(value)) { }

    static Outcome Failed(QString message)
    {
        Outcome outcome{T{}};
        outcome.message_ = std::move(message);
        return outcome;
    }

    bool failed() const { return !message_.isEmpty(); }
    // Only meaningful when the step did not fail.
    const T& value() const { return value_; }
    // Empty when the step did not fail.
    const QString& message() const { return message_; }

private:
    T value_;
    QString message_;
};

template <>
class [[nodiscard]] Outcome<void> {
public:
    static Outcome Done() { return {}; }
    static Outcome Failed(QString message)
    {
        Outcome outcome;
        outcome.message_ = std::move(message);
        return outcome;
    }

    bool failed() const { return !message_.isEmpty(); }
    const QString& message() const { return message_; }

private:
    Outcome() = default;
    QString message_;
};

} // namespace norvex
