// The checker: what is wrong with a kit file, line by line, as findings a person can act
// on. It reads the file through the loader's own configuration text, lookup and field
// reading (the load report), so what it says a field shows is what loading shows.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vestora {

enum class FindingKind {
    // Of a kit folder (see datafoldercheck.h):
    NoKitFile,       // no config.txt
    KitFileNameCase, // CONFIG.TXT or another case of the name, which the editor does not read
    KitFileTwin,     // config.txt beside CONFIG.TXT, which the game on Windows may read instead
    LinkOutside,     // config.txt is a link leading out of the data folder: never read
    NameNotUtf8, // a name on the folder's path is no UTF-8: the editor can neither show nor open it
    NotRegularFile, // config.txt is a folder, a FIFO, a device...: never opened
    Unreadable,     // config.txt or the folder could not be read: the system's reason
    TooLarge,       // config.txt is larger than a kit file can sensibly be: not read
    // Of a kit file:
    ByteOrderMark,  // the file starts with a UTF-8 byte-order mark
    MissingKey,     // a key the file does not set in any shape
    KeyTwice,       // a second well-formed setting line of a key
    MalformedLine,  // "collar=5", "Collar = 5", or a key read from a line that is no setting line
    ValueNotInList, // a list value that is not an entry of its list
    BadColourText,  // a colour value that is not six hexadecimal digits
    UnknownLine,    // a line the editor does not know; a save keeps it
};

inline constexpr std::size_t kFindingKindCount = 15;

// How much a kind of finding matters. A problem: the editor or the game would get a value
// other than the file seems to say, or cannot read or show the kit. A note: a line the
// editor does not know (a person's note, a key of its own), which a save keeps and the
// game ignores or reads on its own; a kit folder with notes alone is fine.
enum class FindingLevel { Problem, Note };

struct FindingKindInfo {
    // Short lower-case name, as the command line prints it: "missing key".
    std::string_view name;
    FindingLevel level;
    // One sentence: why the kind has its level.
    std::string_view reason;
};

// The kind's row of the kind table.
[[nodiscard]] const FindingKindInfo& findingKindInfo(FindingKind kind);

[[nodiscard]] inline std::string_view findingKindName(FindingKind kind) {
    return findingKindInfo(kind).name;
}
[[nodiscard]] inline FindingLevel findingLevel(FindingKind kind) {
    return findingKindInfo(kind).level;
}

// "problem" or "note", as the CSV's level column says it.
[[nodiscard]] std::string_view findingLevelName(FindingLevel level);

struct Finding {
    FindingKind kind;
    // The kit file's line, counted from 1 (a byte-order mark is no part of line 1); 0 for
    // a finding of no one line (a missing key, a folder).
    std::size_t line = 0;
    // The field's key; empty when the finding is about no field.
    std::string key;
    // The line as in the file, without its line end; for folder findings the name the
    // finding is about (for KitFileNameCase and KitFileTwin the variant's name).
    std::string fileText;
    // What the editor shows for the field after loading: the text (a list's entry, a
    // colour box's text), "(no selection)", "(empty)", or "(previous kit's value)" when it
    // keeps what it had; empty when the finding is about no field the loader reads.
    std::string shown;
    // One sentence: what is wrong and what the editor and a save do about it. 8-bit text.
    std::string detail;

    friend bool operator==(const Finding&, const Finding&) = default;
};

// The findings of a kit file whose bytes are kitFile, in order of line (findings of no
// line, the missing keys, last, in field-table order). A file without any finding loads
// all 25 fields whole and holds nothing a save would drop or keep besides them. Never
// fails; cost grows with the file's size, so callers bound what they read.
[[nodiscard]] std::vector<Finding> checkKitFile(std::string_view kitFile);

// The same, but notes are only counted, into notes, not listed: cheaper where they are not
// shown.
[[nodiscard]] std::vector<Finding> checkKitFileProblems(std::string_view kitFile,
                                                        std::size_t& notes);

// checkKitFile always through the load report, never the one pass over a plain file that
// checkKitFile takes where it can: the findings must be the same, which the fuzzer compares.
[[nodiscard]] std::vector<Finding> checkKitFileInFull(std::string_view kitFile);

} // namespace vestora
