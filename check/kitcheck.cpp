#include "check/kitcheck.h"

#include "core/words.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldtable.h"
#include "kitconfig/listeditorrule.h"
#include "kitconfig/loadreport.h"
#include "kitconfig/textlines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace vestora {
namespace {

using enum FindingLevel;

// Which kinds are problems and which are notes, and why, in FindingKind order. The report
// window shows the names and the reasons in the user's language, vestora-check in English.
constexpr FindingKindInfo kKinds[] = {
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "no config.txt"), Problem,
     VESTORA_WORDS_NOOP(
         "vestora::FindingKindReason",
         "the editor shows the previous kit's values here, and a save makes a kit file of them")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "kit file name case"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason",
                        "the editor does not read the kit file by that name, so it shows the "
                        "previous kit's values")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "kit file twin"), Problem,
     VESTORA_WORDS_NOOP(
         "vestora::FindingKindReason",
         "the game on Windows may read the other file, not the config.txt the editor edits")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "link out of data folder"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason",
                        "the editor does not read a kit file outside the data folder")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "name not utf-8"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason",
                        "the editor can neither show nor open the kit")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "not a regular file"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason",
                        "neither the editor nor the game can read it as a kit file")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "unreadable"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason", "the editor cannot read the kit")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "too large"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason",
                        "the editor does not read a kit file that large")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "byte-order mark"), Problem,
     VESTORA_WORDS_NOOP(
         "vestora::FindingKindReason",
         "the game may take the mark for part of the first line, and miss that line's setting")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "missing key"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason",
                        "the editor keeps the previous kit's value for it, and the game its own")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "key given twice"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason",
                        "the editor reads the first line, the game may read another")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "malformed line"), Problem,
     VESTORA_WORDS_NOOP(
         "vestora::FindingKindReason",
         "the editor does not read the value the line seems to give, or reads another")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "value not in list"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason",
                        "the editor shows another entry than the file says")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "bad colour text"), Problem,
     VESTORA_WORDS_NOOP("vestora::FindingKindReason",
                        "the file gives no colour the editor or the game can read")},
    {VESTORA_WORDS_NOOP("vestora::FindingKind", "unknown line"), Note,
     VESTORA_WORDS_NOOP(
         "vestora::FindingKindReason",
         "a line the editor does not know: a save keeps it, and the game ignores it or reads it on "
         "its own")},
};
static_assert(std::size(kKinds) == kFindingKindCount);

bool isColourText(std::string_view text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
           });
}

std::string quoted(std::string_view line) {
    constexpr std::size_t kLimit = 80;
    return '"' + std::string(line.substr(0, kLimit)) + (line.size() > kLimit ? "...\"" : "\"");
}

std::string_view withoutLeadingBlanks(std::string_view line) {
    std::size_t blanks = 0;
    while (blanks < line.size() && isBlank(line[blanks])) {
        ++blanks;
    }
    return line.substr(blanks);
}

// The first letters of the keys. A line whose first letter after its blanks, made lower
// case, is none of them sets no field in any case: notes ("# ..."), blank lines and most
// keys of other programs are passed by without looking up each key.
constexpr std::array<bool, 256> kKeyStarts = [] {
    std::array<bool, 256> starts{};
    for (const KitField& field : kKitFields) {
        starts[static_cast<unsigned char>(field.key.front())] = true;
    }
    return starts;
}();

bool mayStartKey(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const char c = text.front();
    return kKeyStarts[static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c)];
}

std::string shownText(const KitField& field, const std::optional<std::string>& shown) {
    if (!shown) {
        return words("vestora::KitCheck", "(previous kit's value)");
    }
    if (shown->empty()) {
        return field.isList() ? words("vestora::KitCheck", "(no selection)")
                              : words("vestora::KitCheck", "(empty)");
    }
    return *shown;
}

// What the editor shows for a field once a line is read: a few bytes (a list's up to three
// digits, a colour's six), kept in place rather than in a string made for every line.
class ShownValue {
public:
    static constexpr std::size_t kLongest = 8;

    // text is one of the loader's reads of a field, no longer than its widest.
    void set(std::string_view text) {
        size_ = text.size();
        std::copy_n(text.begin(), size_, bytes_.begin());
        read_ = true;
    }
    [[nodiscard]] std::optional<std::string> text() const {
        if (!read_) {
            return std::nullopt;
        }
        return std::string(bytes_.data(), size_);
    }

private:
    std::array<char, kLongest> bytes_{};
    std::size_t size_ = 0;
    bool read_ = false; // whether any line set it
};

static_assert(std::all_of(kKitFields.begin(), kKitFields.end(), [](const KitField& field) {
    const std::span<const int> widths = field.readWidths();
    return std::all_of(widths.begin(), widths.end(), [](int width) {
        return static_cast<std::size_t>(width) <= ShownValue::kLongest;
    });
}));

// The fields by their keys, in a table of chains: a line's key is looked up in its bucket's
// few keys rather than in all of them.
constexpr std::size_t kKeyBuckets = 64;

constexpr std::size_t keyBucket(std::string_view key) {
    return (key.size() * 7 + static_cast<unsigned char>(key.back()) +
            static_cast<unsigned char>(key[key.size() / 2]) * 3) %
           kKeyBuckets;
}

struct KeyChains {
    // Per bucket its first field, per field the next in its bucket; kKitFieldCount ends one.
    std::array<std::uint8_t, kKeyBuckets> first;
    std::array<std::uint8_t, kKitFieldCount> next;
};

constexpr KeyChains kKeyChains = [] {
    KeyChains chains{};
    chains.first.fill(kKitFieldCount);
    chains.next.fill(kKitFieldCount);
    for (std::size_t i = kKitFieldCount; i-- > 0;) {
        const std::size_t bucket = keyBucket(kKitFields[i].key);
        chains.next[i] = chains.first[bucket];
        chains.first[bucket] = static_cast<std::uint8_t>(i);
    }
    return chains;
}();

// No key holds a blank or a comma: a line's key can only be the text before its first blank,
// and a comma on a setting line is in its value.
static_assert(std::none_of(kKitFields.begin(), kKitFields.end(), [](const KitField& field) {
    return field.key.find_first_of(" ,") != std::string_view::npos;
}));

// The field whose key, followed by " =", starts text: where the loader finds that key when
// text starts a field of its reading; kKitFieldCount when none does.
std::size_t keyAssignedAt(std::string_view text) {
    if (!mayStartKey(text)) {
        return kKitFieldCount;
    }
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank + 1 >= text.size() || text[blank + 1] != '=') {
        return kKitFieldCount;
    }
    // Not empty: text starts with a key's first letter.
    const std::string_view key = text.substr(0, blank);
    for (std::size_t i = kKeyChains.first[keyBucket(key)]; i != kKitFieldCount;
         i = kKeyChains.next[i]) {
        if (kKitFields[i].key == key) {
            return i;
        }
    }
    return kKitFieldCount;
}

// What the note of a line that sets field in a shape the loader passes by says, the line
// number and text given: what the line seems to say, and where the editor reads the field
// from instead (readLine, 0 when from no line).
std::string notReadNote(const KitField& field, std::size_t number, std::string_view line,
                        std::size_t readLine) {
    return misshapenLineNote(field, number, line,
                             settingValue(withoutLeadingBlanks(line), field.key)) +
           (readLine == 0 ? keptNote()
                          : withArguments(words("vestora::KitCheck", ": the editor reads line %1"),
                                          {std::to_string(readLine)}));
}

// The finding about the value of field's well-formed setting line, value as the line gives
// it and read as the loader made of it, when the editor does not show it as given: a value
// beyond the list, or no colour text.
std::optional<std::pair<FindingKind, std::string>>
valueFinding(const KitField& field, const FieldReport& read, std::string_view value) {
    if (field.isList()) {
        if (listEntryIndex(field, value)) {
            return std::nullopt;
        }
        const std::string note = fieldNote(field, read);
        return std::pair{FindingKind::ValueNotInList,
                         note.empty() ? words("vestora::KitCheck", "config.txt gives no value: "
                                                                   "the list shows no selection")
                                      : note};
    }
    if (isColourText(value)) {
        return std::nullopt;
    }
    std::string detail = withArguments(
        words("vestora::KitCheck", "config.txt says %1; colour text is six hexadecimal digits"),
        {value.substr(0, 80)});
    if (read.shown != read.fileValue) {
        detail += withArguments(words("vestora::KitCheck", "; the box shows %1"),
                                {read.shown.value_or("")});
    }
    return std::pair{FindingKind::BadColourText, std::move(detail)};
}

// Whether a comma in line starts a field of the loader's reading in which it finds a key, or a
// quoted one, which may run over lines: the full reading's to tell.
bool fieldAfterCommaMatters(std::string_view line) {
    for (std::size_t comma = line.find(','); comma != std::string_view::npos;
         comma = line.find(',', comma + 1)) {
        std::size_t pos = comma + 1;
        while (pos < line.size() && line[pos] == ' ') {
            ++pos;
        }
        if (pos < line.size() && line[pos] == '"') {
            return true;
        }
        if (keyAssignedAt(withoutLeadingBlanks(line.substr(pos))) != kKitFieldCount) {
            return true;
        }
    }
    return false;
}

// The findings of a kit file in the shape most kit files have, found in one pass over its
// bytes without the load report's copies: no byte-order mark; every line blank, a note (no
// setting line of any key in any case), a setting line "key = value" of one of the 25 keys
// whose value starts with no blank, or a setting line of a key in another shape that the
// loader does not read ("collar=5", "Collar = 5"); no field of the loader's reading quoted,
// and none after a comma that starts with a key. The loader then reads each key from its
// first "key = value" line, and what it shows is its own reading of that value's few bytes
// up to a comma.
// Sets findings to what KitFileCheck finds, in its order, notes listed or counted into notes
// as it does. False, with findings untouched, for a file in any other shape, which
// KitFileCheck then reads whole.
bool checkPlainKitFile(std::string_view kitFile, std::size_t* notes,
                       std::vector<Finding>& findings) {
    if (kitFile.starts_with(kByteOrderMark)) {
        return false;
    }
    std::vector<Finding> found;
    std::size_t noteCount = 0;
    // Per field, the line it is read from (0: not yet met), what the editor shows, and
    // whether a line sets it in a shape the loader does not read.
    std::array<std::size_t, kKitFieldCount> readLine{};
    std::array<ShownValue, kKitFieldCount> shown{};
    std::array<bool, kKitFieldCount> misshapen{};
    // Findings about lines the loader does not read, whose words and shown text depend on
    // where it reads the field from: (finding, field, how a save treats the line).
    std::vector<std::tuple<std::size_t, std::size_t, std::string>> unread;
    std::array<char, 64> buffer{};
    const auto addAbout = [&](FindingKind kind, std::size_t number, std::size_t i,
                              std::string_view line, std::string detail) {
        const KitField& field = kKitFields[i];
        found.push_back({kind, number, std::string(field.key), std::string(line),
                         shownText(field, shown[i].text()), std::move(detail)});
    };
    // The next line feed and carriage return at or after the line's start, each looked for
    // again only once passed, so that a file of one kind of line end is scanned once.
    const auto nextAt = [kitFile](char c, std::size_t from) {
        return std::min(kitFile.find(c, from), kitFile.size());
    };
    std::size_t lineFeed = nextAt('\n', 0);
    std::size_t carriageReturn = nextAt('\r', 0);
    std::size_t pos = 0;
    for (std::size_t number = 1; pos < kitFile.size(); ++number) {
        if (lineFeed < pos) {
            lineFeed = nextAt('\n', pos);
        }
        if (carriageReturn < pos) {
            carriageReturn = nextAt('\r', pos);
        }
        const std::size_t end = std::min(lineFeed, carriageReturn);
        const std::string_view line = kitFile.substr(pos, end - pos);
        const std::size_t next = end + lineEndLength(kitFile, end);
        pos = next;
        // A quote after spaces alone starts a quoted field; tabs too are blanks before a key.
        std::size_t start = 0;
        while (start < line.size() && line[start] == ' ') {
            ++start;
        }
        if (start < line.size() && line[start] == '"') {
            return false;
        }
        const std::string_view text = withoutLeadingBlanks(line.substr(start));
        if (text.empty()) {
            continue;
        }
        const std::size_t i = keyAssignedAt(text);
        if (i == kKitFieldCount) {
            // The field a setting line in another shape sets, exactly ("collar=5") or in
            // other case ("Collar = 5"); kKitFieldCount for a note.
            bool exact = false;
            std::size_t meant = kKitFieldCount;
            if (mayStartKey(text)) {
                const std::optional<std::size_t> exactly = settingLineField(line);
                exact = exactly.has_value();
                meant =
                    exactly.value_or(settingLineFieldIgnoringCase(line).value_or(kKitFieldCount));
            }
            if (fieldAfterCommaMatters(line)) {
                return false;
            }
            if (meant != kKitFieldCount) {
                misshapen[meant] = true;
                unread.emplace_back(found.size(), meant,
                                    exact ? words("vestora::KitCheck", "; a save replaces it")
                                          : words("vestora::KitCheck",
                                                  "; a save keeps it, another key to the game"));
                addAbout(FindingKind::MalformedLine, number, meant, line, {});
                continue;
            }
            ++noteCount;
            if (notes == nullptr) {
                found.push_back(
                    {FindingKind::UnknownLine,
                     number,
                     {},
                     std::string(line),
                     {},
                     withArguments(words("vestora::KitCheck",
                                         "%1 is no setting the editor knows; a save keeps it"),
                                   {quoted(line)})});
            }
            continue;
        }
        const KitField& field = kKitFields[i];
        const std::string_view afterKey = text.substr(field.key.size());
        if (!afterKey.starts_with(" = ") || afterKey.size() == 3 || isBlank(afterKey[3])) {
            return false;
        }
        // The value as the line gives it, and as the loader's field holds it: up to a comma,
        // which can only be in the value, as no key holds one.
        const std::string_view rest = afterKey.substr(3);
        const std::size_t comma = rest.find(',');
        if (comma != std::string_view::npos && fieldAfterCommaMatters(line)) {
            return false;
        }
        const std::string_view raw = rest.substr(0, comma);
        if (raw.size() + 2 > buffer.size()) {
            return false;
        }
        if (readLine[i] != 0) {
            std::string detail = withArguments(
                words("vestora::KitCheck", "%1 is set again after line %2, which the editor "
                                           "reads; a save writes it once"),
                {field.key, std::to_string(readLine[i])});
            addAbout(FindingKind::KeyTwice, number, i, line, std::move(detail));
            continue;
        }
        readLine[i] = number;
        // The loader's reading of the value's pieces, followed in its text by a line end
        // unless its field is the last: the line's, or a comma's at the very end of the file.
        const auto fieldEnd = static_cast<std::size_t>(raw.data() + raw.size() - kitFile.data());
        const bool followed =
            raw.size() < rest.size() ? fieldEnd + 1 < kitFile.size() : next < kitFile.size();
        std::copy(raw.begin(), raw.end(), buffer.begin());
        buffer[raw.size()] = '\r';
        buffer[raw.size() + 1] = '\n';
        const std::string_view at(buffer.data(), raw.size() + (followed ? 2 : 0));
        for (const int width : field.readWidths()) {
            const std::string_view read = piece(at, 0, static_cast<std::size_t>(width));
            if (!field.isList()) {
                shown[i].set(read.substr(0, read.find_first_of("\r\n")));
            } else if (listEditorTakes(field, read)) {
                shown[i].set(read);
            }
        }
        std::string_view value = rest;
        while (isBlank(value.back())) {
            value.remove_suffix(1);
        }
        if (field.isList() ? listEntryIndex(field, value).has_value() : isColourText(value)) {
            continue;
        }
        // Made only for the few values the editor does not show as given.
        FieldReport report;
        report.line = number;
        report.lineText = line;
        report.fileValue = std::string(value);
        report.shown = shown[i].text();
        report.wellFormed = true;
        report.outcome = !report.shown                      ? FieldOutcome::NotFound
                         : report.shown == report.fileValue ? FieldOutcome::ReadWhole
                                                            : FieldOutcome::ReadInPart;
        auto [kind, detail] = *valueFinding(field, report, value);
        addAbout(kind, number, i, line, std::move(detail));
    }
    for (const auto& [at, i, save] : unread) {
        const KitField& field = kKitFields[i];
        Finding& finding = found[at];
        finding.detail = notReadNote(field, finding.line, finding.fileText, readLine[i]) + save;
        finding.shown = shownText(field, shown[i].text());
    }
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        if (readLine[i] == 0 && !misshapen[i]) {
            addAbout(FindingKind::MissingKey, 0, i, {}, fieldNote(kKitFields[i], FieldReport{}));
        }
    }
    if (notes != nullptr) {
        *notes += noteCount;
    }
    findings = std::move(found);
    return true;
}

// What the checker finds on one kit file: the load report of the file, then one walk over
// its lines that sets each line beside what the loader made of it.
class KitFileCheck {
public:
    // With notes, notes are counted there and not listed.
    KitFileCheck(std::string_view kitFile, std::size_t* notes)
        : report_(loadReport(kitFile)), notes_(notes) {
        // The lines the loader read fields from, in order, met as the walk goes down.
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            if (report_.fields[i].line > 0) {
                readLines_.emplace_back(report_.fields[i].line, i);
            }
        }
        std::sort(readLines_.begin(), readLines_.end());
        nextRead_ = readLines_.begin();
        bool markPending = kitFile.starts_with(kByteOrderMark);
        const auto addMark = [this](std::string_view firstLine) {
            add(FindingKind::ByteOrderMark, 1, {}, firstLine,
                words("vestora::KitCheck",
                      "the file starts with a UTF-8 byte-order mark, which the game may take for "
                      "part of the first line; the editor skips it and a save drops it"));
        };
        forEachLine(kitFile, [&](std::string_view line, std::size_t number) {
            if (markPending) {
                addMark(line);
                markPending = false;
            }
            checkLine(line, number);
        });
        if (markPending) {
            addMark({});
        }
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            const FieldReport& field = report_.fields[i];
            if (field.line == 0 && field.misshapenLine == 0) {
                addAbout(FindingKind::MissingKey, 0, i, {}, fieldNote(kKitFields[i], field));
            }
        }
    }

    std::vector<Finding> findings() && { return std::move(findings_); }

private:
    void checkLine(std::string_view line, std::size_t number) {
        // The fields the loader read from this line.
        const auto readHereBegin = nextRead_;
        while (nextRead_ != readLines_.end() && nextRead_->first == number) {
            ++nextRead_;
        }
        const bool readHere = readHereBegin != nextRead_;
        // Most lines are the well-formed setting lines the loader read, which the load report
        // already told apart; only the others are looked at key by key.
        const auto wellFormed = std::find_if(readHereBegin, nextRead_, [this](const auto& read) {
            return report_.fields[read.second].wellFormed;
        });
        const std::string_view text = withoutLeadingBlanks(line);
        const bool mayBeSetting = wellFormed == nextRead_ && mayStartKey(text);
        const std::optional<std::size_t> set = wellFormed != nextRead_
                                                   ? std::optional(wellFormed->second)
                                               : mayBeSetting ? settingLineField(line)
                                                              : std::nullopt;
        if (set) {
            checkSettingLine(line, number, *set);
        } else if (const auto meant =
                       mayBeSetting ? settingLineFieldIgnoringCase(line) : std::nullopt) {
            addAbout(FindingKind::MalformedLine, number, *meant, line,
                     notRead(line, number, *meant) +
                         words("vestora::KitCheck", "; a save keeps it, another key to the game"));
        } else if (!readHere && !text.empty()) {
            if (notes_ != nullptr) {
                ++*notes_;
            } else {
                add(FindingKind::UnknownLine, number, {}, line,
                    withArguments(words("vestora::KitCheck",
                                        "%1 is no setting the editor knows; a save keeps it"),
                                  {quoted(line)}));
            }
        }
        // Keys the loader takes from a line that is not their setting line ("x, collar = 5"),
        // in field-table order.
        for (auto read = readHereBegin; read != nextRead_; ++read) {
            if (set != read->second) {
                addAbout(FindingKind::MalformedLine, number, read->second, line,
                         readFromMisshapen(read->second));
            }
        }
    }

    void checkSettingLine(std::string_view line, std::size_t number, std::size_t i) {
        const KitField& field = kKitFields[i];
        const FieldReport& read = report_.fields[i];
        if (read.line != number) {
            if (isWellFormedSettingLine(line, field.key)) {
                const std::string detail = withArguments(
                    words("vestora::KitCheck", "%1 is set again after line %2, which the editor "
                                               "reads; a save writes it once"),
                    {field.key, std::to_string(read.line)});
                addAbout(FindingKind::KeyTwice, number, i, line, detail);
            } else {
                addAbout(FindingKind::MalformedLine, number, i, line,
                         notRead(line, number, i) +
                             words("vestora::KitCheck", "; a save replaces it"));
            }
            return;
        }
        if (!read.wellFormed) {
            addAbout(FindingKind::MalformedLine, number, i, line, readFromMisshapen(i));
            return;
        }
        if (auto found = valueFinding(field, read, read.fileValue.value_or(""))) {
            addAbout(found->first, number, i, line, std::move(found->second));
        }
    }

    // A line that sets field i in a shape the loader passes by.
    std::string notRead(std::string_view line, std::size_t number, std::size_t i) const {
        return notReadNote(kKitFields[i], number, line, report_.fields[i].line);
    }

    // The loader's line for field i, misshapen: the note says what the editor makes of it.
    std::string readFromMisshapen(std::size_t i) const {
        const KitField& field = kKitFields[i];
        const FieldReport& read = report_.fields[i];
        std::string detail = fieldNote(field, read);
        if (detail.empty()) {
            detail =
                misshapenLineNote(field, read.line, read.lineText, read.fileValue.value_or(""));
            detail += withArguments(words("vestora::KitCheck", ": the editor reads %1 from it"),
                                    {shownText(field, read.shown)});
        }
        return detail;
    }

    void add(FindingKind kind, std::size_t line, std::string key, std::string_view fileText,
             std::string detail) {
        findings_.push_back(
            {kind, line, std::move(key), std::string(fileText), {}, std::move(detail)});
    }

    void addAbout(FindingKind kind, std::size_t line, std::size_t i, std::string_view fileText,
                  std::string detail) {
        const KitField& field = kKitFields[i];
        add(kind, line, std::string(field.key), fileText, std::move(detail));
        findings_.back().shown = shownText(field, report_.fields[i].shown);
    }

    LoadReport report_;
    std::size_t* notes_;
    // (line, field) of every field the loader read, sorted; nextRead_ is the first not yet
    // passed by the walk.
    std::vector<std::pair<std::size_t, std::size_t>> readLines_;
    std::vector<std::pair<std::size_t, std::size_t>>::const_iterator nextRead_;
    std::vector<Finding> findings_;
};

} // namespace

const FindingKindInfo& findingKindInfo(FindingKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

std::string_view findingLevelName(FindingLevel level) {
    return level == Problem ? "problem" : "note";
}

std::vector<Finding> checkKitFile(std::string_view kitFile) {
    if (std::vector<Finding> findings; checkPlainKitFile(kitFile, nullptr, findings)) {
        return findings;
    }
    return KitFileCheck(kitFile, nullptr).findings();
}

std::vector<Finding> checkKitFileProblems(std::string_view kitFile, std::size_t& notes) {
    if (std::vector<Finding> findings; checkPlainKitFile(kitFile, &notes, findings)) {
        return findings;
    }
    return KitFileCheck(kitFile, &notes).findings();
}

std::vector<Finding> checkKitFileInFull(std::string_view kitFile) {
    return KitFileCheck(kitFile, nullptr).findings();
}

} // namespace vestora
