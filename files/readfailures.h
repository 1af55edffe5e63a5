// The words of a failed read, the same on every system, for filesystem_*.cpp.
#pragma once

#include "core/result.h"
#include "files/filesystem.h"

#include <cstdint>
#include <string>

namespace vestora {

inline Failure notRegularFile(EntryType type) {
    switch (type) {
    case EntryType::Folder:
        return {FailureKind::NotRegularFile, "it is a folder, not a file"};
    case EntryType::Fifo:
        return {FailureKind::NotRegularFile, "it is a named pipe (FIFO), not a file"};
    case EntryType::Device:
        return {FailureKind::NotRegularFile, "it is a device, not a file"};
    case EntryType::Socket:
        return {FailureKind::NotRegularFile, "it is a socket, not a file"};
    default:
        return {FailureKind::NotRegularFile, "it is not a regular file"};
    }
}

inline Failure tooLarge(std::uint64_t size, std::uint64_t limit) {
    return {FailureKind::TooLarge,
            "it is " + std::to_string(size) + " bytes long, more than the " +
                std::to_string(limit) + " bytes a file of its kind holds",
            size};
}

inline Failure grewTooLarge(std::uint64_t size, std::uint64_t limit) {
    return {FailureKind::TooLarge,
            "it grew past the " + std::to_string(limit) + " bytes a file of its kind holds", size};
}

} // namespace vestora
