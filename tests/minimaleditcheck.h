// The promises of minimallyEditedKitFile, checked on one file and its edit: shared by the
// table tests and the fuzz target, so both hold the edit to the same word. Core only, no
// test framework.
#pragma once

#include "kitconfig/configtext.h"
#include "kitconfig/kitvalues.h"
#include "kitconfig/minimaledit.h"
#include "kitconfig/textlines.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vestora::test {

struct FileLine {
    std::string_view text;
    std::string_view end; // the line end, "" for a last line without one
};

inline std::vector<FileLine> fileLines(std::string_view file) {
    std::vector<FileLine> lines;
    std::size_t pos = file.size() - withoutByteOrderMark(file).size();
    while (pos < file.size()) {
        std::size_t end = pos;
        while (end < file.size() && !isLineEnd(file[end])) {
            ++end;
        }
        const std::size_t endLength = lineEndLength(file, end);
        lines.push_back({file.substr(pos, end - pos), file.substr(end, endLength)});
        pos = end + endLength;
    }
    return lines;
}

inline std::array<std::optional<std::string>, kKitFieldCount> readTexts(std::string_view file) {
    std::array<std::optional<std::string>, kKitFieldCount> texts;
    if (const std::optional<std::string> configuration = configurationTextFromFile(file)) {
        const auto readings = fieldReadings(*configuration);
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            texts[i] = readings[i].text;
        }
    }
    return texts;
}

// Whether the lines of after are those of before, in order, each kept byte for byte with its
// line end, but for lines of before that hold an assigned key (which may change) and new
// "key = value" lines of assigned fields. A last line without a line end may gain one.
inline bool linesKept(std::string_view before, std::string_view after,
                      const std::array<const std::string*, kKitFieldCount>& wanted) {
    const std::vector<FileLine> old = fileLines(before);
    const std::vector<FileLine> now = fileLines(after);
    if (now.size() < old.size()) {
        return false;
    }
    const auto holdsKey = [&wanted](std::string_view line) {
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            if (wanted[i] != nullptr && line.find(kKitFields[i].key) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    };
    const auto isNewLine = [&wanted](std::string_view line) {
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            if (wanted[i] != nullptr &&
                line == std::string(kKitFields[i].key) + " = " + *wanted[i]) {
                return true;
            }
        }
        return false;
    };
    const auto sameEnd = [&](std::size_t i, std::size_t j) {
        return old[i].end == now[j].end || (i + 1 == old.size() && old[i].end.empty());
    };
    // Lines of after that are not new, matched to those of before in order: reachable[i][d]
    // says that the first i lines of before match the first i + d of after.
    const std::size_t extra = now.size() - old.size();
    std::vector<std::vector<char>> reachable(old.size() + 1, std::vector<char>(extra + 1, 0));
    reachable[0][0] = 1;
    for (std::size_t i = 0; i <= old.size(); ++i) {
        for (std::size_t d = 0; d <= extra; ++d) {
            if (!reachable[i][d]) {
                continue;
            }
            const std::size_t j = i + d;
            if (d < extra && j < now.size() && isNewLine(now[j].text)) {
                reachable[i][d + 1] = 1;
            }
            if (i < old.size() && j < now.size() && sameEnd(i, j) &&
                (old[i].text == now[j].text || holdsKey(old[i].text))) {
                reachable[i + 1][d] = 1;
            }
        }
    }
    return reachable[old.size()][extra] != 0;
}

// Why after, the edit of before by assignments, breaks a promise; "" when it keeps them all.
inline std::string brokenPromise(std::string_view before,
                                 std::span<const FieldAssignment> assignments,
                                 std::string_view after) {
    std::array<const std::string*, kKitFieldCount> wanted{};
    for (const FieldAssignment& assignment : assignments) {
        if (assignment.field < kKitFieldCount &&
            fieldValueAccepted(kKitFields[assignment.field], assignment.value)) {
            wanted[assignment.field] = &assignment.value;
        }
    }
    const auto old = readTexts(before);
    const auto now = readTexts(after);
    bool held = true;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const std::string key(kKitFields[i].key);
        if (wanted[i] != nullptr) {
            held = held && old[i] == *wanted[i];
            if (now[i] != *wanted[i]) {
                return key + " reads " + now[i].value_or("nothing") + ", not " + *wanted[i];
            }
        } else if (now[i] != old[i]) {
            return key + ", not assigned, reads " + now[i].value_or("nothing") + " instead of " +
                   old[i].value_or("nothing");
        }
    }
    if (held && after != before) {
        return "a file that holds the values changed";
    }
    if (before.starts_with(kByteOrderMark) && !after.starts_with(kByteOrderMark)) {
        return "the byte-order mark went";
    }
    if (!linesKept(before, after, wanted)) {
        return "a line that holds no assigned key changed, moved or went";
    }
    if (minimallyEditedKitFile(after, assignments) != after) {
        return "applying the assignments again changes the file again";
    }
    return {};
}

} // namespace vestora::test
