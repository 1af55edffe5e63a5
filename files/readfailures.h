// The words of a failed read, the same on every system, for filesystem_*.cpp.
#pragma once

#include "core/result.h"
#include "core/words.h"
#include "files/filesystem.h"

#include <cstdint>
#include <string>

namespace vestora {

// Builds the Failure values for an entry that is not a regular file and for a file over its size
// limit, each with a kind to branch on and words to show. The two size failures share one kind and
// differ only in their words, while both carry the size as a number beside them.
inline Failure notRegularFile(EntryType type) {
    switch (type) {
    case EntryType::Folder:
        return {FailureKind::NotRegularFile,
                utf8Words("vestora::FileFailure", "it is a folder, not a file")};
    case EntryType::Fifo:
        return {FailureKind::NotRegularFile,
                utf8Words("vestora::FileFailure", "it is a named pipe (FIFO), not a file")};
    case EntryType::Device:
        return {FailureKind::NotRegularFile,
                utf8Words("vestora::FileFailure", "it is a device, not a file")};
    case EntryType::Socket:
        return {FailureKind::NotRegularFile,
                utf8Words("vestora::FileFailure", "it is a socket, not a file")};
    // The type is not checked against RegularFile, so that value would get these general words
    // too.
    default:
        return {FailureKind::NotRegularFile,
                utf8Words("vestora::FileFailure", "it is not a regular file")};
    }
}

inline Failure tooLarge(std::uint64_t size, std::uint64_t limit) {
    return {FailureKind::TooLarge,
            withArguments(utf8Words("vestora::FileFailure",
                                    "it is %1 bytes long, more than the %2 bytes a file of its "
                                    "kind holds"),
                          {std::to_string(size), std::to_string(limit)}),
            size};
}

inline Failure grewTooLarge(std::uint64_t size, std::uint64_t limit) {
    // Here %1 is the limit, not the size as in tooLarge; the size reached travels only in the last
    // member.
    return {FailureKind::TooLarge,
            withArguments(utf8Words("vestora::FileFailure",
                                    "it grew past the %1 bytes a file of its kind holds"),
                          {std::to_string(limit)}),
            size};
}

} // namespace vestora
