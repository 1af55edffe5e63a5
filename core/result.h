// What a function that can fail returns: its value, or why it failed. One shape for every
// failure in the core, so the shell turns each into the user's message in one place
// (shell/words/failuretext.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace vestora {

enum class FailureKind {
    Missing,        // nothing at the path
    NotRegularFile, // a folder, FIFO, device, socket or a link not followed, where a file was
                    // wanted
    TooLarge,       // beyond the bound the caller set
    System,         // the system refused a step (permission, the disk, a read error)
    Network,        // the server could not be reached or its answer broke off
    Invalid,        // the input is not what it should be
    NotDurable,     // the change is in place but the system could not make it survive a power
                    // cut
};

struct Failure {
    FailureKind kind = FailureKind::System;
    // Said for a person, to follow "<what failed>: ": "Permission denied", "it is a FIFO
    // (named pipe), not a regular file". UTF-8.
    std::string reason;
    // For TooLarge, the size found (or read, when the file grew), in bytes.
    std::uint64_t size = 0;
};

template <typename T> class [[nodiscard]] Result {
public:
    // Implicit, so that a function returns its value or its failure as it is.
    // cppcheck-suppress noExplicitConstructor
    Result(T value) : state_(std::move(value)) {} // NOLINT(google-explicit-constructor)
    // cppcheck-suppress noExplicitConstructor
    Result(Failure failure) : state_(std::move(failure)) {} // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    [[nodiscard]] T& value() & { return std::get<0>(state_); }
    [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // Why it failed; only when !ok().
    [[nodiscard]] const Failure& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

// Success with nothing to return.
struct Done {};

} // namespace vestora
