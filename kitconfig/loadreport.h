// What loading a kit file does to each of the 25 editors, said so that a person can see
// which values came from this kit's config.txt: read whole, read in part, or not found (the
// editor keeps the value it had, the previous kit's). The report describes the loader, it
// does not change it: it runs the loader's own reading of each field.
#pragma once

#include "kitconfig/fieldtable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vestora {

enum class FieldOutcome {
    ReadWhole,  // the editor shows the file's value
    ReadInPart, // the editor shows something else taken from the file ("collar = 76" shows 7)
    NotFound,   // the key is missing, or no entry of the list matched: the editor keeps its value
};

struct FieldReport {
    FieldOutcome outcome = FieldOutcome::NotFound;
    // The line of the kit file the loader read the field from, counted from 1 (a
    // byte-order mark is no part of line 1); 0 when the key was not found.
    std::size_t line = 0;
    // That line as in the file, without its line end.
    std::string lineText;
    // The file's own value on that line: what follows the key's "=", without the blanks
    // around it ("76" for "collar = 76"); nothing when the key was not found.
    std::optional<std::string> fileValue;
    // What the loader sets the editor to ("7"; "" is a list with no selection or an empty
    // box); nothing when the editor keeps the value it had.
    std::optional<std::string> shown;
    // Whether the line is written the one way the loader reads at the value offset:
    // the key, " = " and the value.
    bool wellFormed = false;
    // When the key was not found: the first line that sets it in a shape the loader does
    // not read ("collar=5", "Collar = 5"), counted from 1, and its text; else 0.
    std::size_t misshapenLine = 0;
    std::string misshapenText;
};

struct LoadReport {
    // One per kit field, in field-table order.
    std::array<FieldReport, kKitFieldCount> fields;
    // Fields read whole or in part, and fields not found; the two add up to 25.
    [[nodiscard]] std::size_t readCount() const;
    [[nodiscard]] std::size_t keptCount() const;
};

// What loading the kit file whose bytes are kitFile does, field by field, with the same
// configuration text and reading as the loader. A file that yields no field (an empty file)
// finds nothing: all 25 are NotFound, as the loader then leaves the editors to the
// previous kit's values. Pass "" for a kit folder without a kit file. Never fails.
[[nodiscard]] LoadReport loadReport(std::string_view kitFile);

// Why field shows what it shows, for a mark beside its label (tooltip, accessible
// description) and for the checker's findings; "" for a field read whole. For example
// "not in this kit's config.txt: value kept from the previous kit" or "config.txt says 76;
// this list goes from 0 to 75". 8-bit text: the file's bytes are quoted as they are.
[[nodiscard]] std::string fieldNote(const KitField& field, const FieldReport& report);

// The note's parts that the checker says in its own findings too. kKeptNote ends a note
// on a field whose editor keeps its value.
inline constexpr std::string_view kKeptNote = ": value kept from the previous kit";
// kKeptNote in the user's language (core/words.h).
[[nodiscard]] std::string keptNote();

// "config.txt's line 4, "collar=5", is not written as "collar = 5"": lineText, line
// number line, sets field to value in a shape the loader does not read at the value offset.
// Long lines are cut in the quote.
[[nodiscard]] std::string misshapenLineNote(const KitField& field, std::size_t line,
                                            std::string_view lineText, std::string_view value);

// How many fields were read whole and why the others were not, then how many keep the
// previous kit's values: "25 of 25 settings read whole", "24 of 25 settings read whole; 1
// beyond its list", "21 of 25 settings read whole; 2 beyond their lists, 1 missing, 1 not
// written as key = value; 2 kept from before".
[[nodiscard]] std::string loadSummary(const LoadReport& report);

} // namespace vestora
