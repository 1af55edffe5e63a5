#include "files/savetemporaries.h"

#include <cctype>
#include <cwctype>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace vestora {
namespace {

namespace fs = std::filesystem;
using NativeString = fs::path::string_type;
using NativeView = std::basic_string_view<fs::path::value_type>;

constexpr std::string_view kTemporaryTag = ".vestora-";
constexpr std::size_t kRandomLength = 6;
// The largest process id the name may carry: ten digits.
constexpr std::size_t kLongestProcessId = 10;

// Removing a file costs tens of microseconds, so a folder holding a hundred thousand leftovers
// (a write killed over and over, or a hostile folder) would hold a write for seconds; each
// write removes this many at most, and the rest go with the writes after it.
constexpr int kMostRemovedPerWrite = 100;

NativeString native(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

NativeString prefixOf(const fs::path& target) {
    return native(".") + target.filename().native() + native(kTemporaryTag);
}

// Names compare as the system compares them: ignoring case on Windows.
bool startsWith(NativeView name, NativeView prefix) {
    if (name.size() < prefix.size()) {
        return false;
    }
#ifdef _WIN32
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::towlower(static_cast<std::wint_t>(name[i])) !=
            std::towlower(static_cast<std::wint_t>(prefix[i]))) {
            return false;
        }
    }
    return true;
#else
    return name.substr(0, prefix.size()) == prefix;
#endif
}

bool isAsciiDigit(fs::path::value_type c) {
    return c >= '0' && c <= '9';
}

bool isAsciiLetterOrDigit(fs::path::value_type c) {
    return isAsciiDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What follows the prefix in a temporary file's name: the process id and "-" (absent in the
// older naming), then six letters or digits. The process id, 0 without one; nothing when the
// name is not of this naming.
std::optional<std::int64_t> processOfSuffix(NativeView suffix) {
    if (suffix.size() < kRandomLength) {
        return std::nullopt;
    }
    const NativeView random = suffix.substr(suffix.size() - kRandomLength);
    for (const auto c : random) {
        if (!isAsciiLetterOrDigit(c)) {
            return std::nullopt;
        }
    }
    NativeView id = suffix.substr(0, suffix.size() - kRandomLength);
    if (id.empty()) {
        return 0;
    }
    if (id.back() != '-' || id.size() < 2 || id.size() > kLongestProcessId + 1) {
        return std::nullopt;
    }
    id.remove_suffix(1);
    std::int64_t process = 0;
    for (const auto c : id) {
        if (!isAsciiDigit(c)) {
            return std::nullopt;
        }
        process = process * 10 + (c - '0');
    }
    return process;
}

} // namespace

fs::path temporaryPathFor(const fs::path& target) {
    static constexpr char kCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random(std::random_device{}() ^
                                     static_cast<std::uint32_t>(currentProcessId()));
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
    std::string name = std::to_string(currentProcessId()) + '-';
    for (std::size_t i = 0; i < kRandomLength; ++i) {
        name += kCharacters[pick(random)];
    }
    return target.parent_path() / (prefixOf(target) + native(name));
}

void removeStaleTemporaries(const fs::path& target) {
    const NativeString prefix = prefixOf(target);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    // Names only: a folder of many files is listed without looking at each one.
    fs::directory_iterator names(folder, error);
    int removed = 0;
    for (; !error && names != fs::directory_iterator() && removed < kMostRemovedPerWrite;
         names.increment(error)) {
        const fs::path& path = names->path();
        const NativeString name = path.filename().native();
        if (!startsWith(name, prefix)) {
            continue;
        }
        const std::optional<std::int64_t> process =
            processOfSuffix(NativeView(name).substr(prefix.size()));
        if (!process || (*process != 0 && processIsRunning(*process))) {
            continue;
        }
        std::error_code ignored;
        if (fs::symlink_status(path, ignored).type() == fs::file_type::regular) {
            // Left behind, it costs nothing but clutter; the write itself has succeeded.
            fs::remove(path, ignored);
            ++removed;
        }
    }
}

} // namespace vestora
