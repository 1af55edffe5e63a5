// Setting a few fields in a kit file by changing as few of its bytes as possible, for edits
// made to many kits at once: notes, unknown keys, blank lines, the other settings and their
// order and spacing all stay as the file has them.
#pragma once

#include "kitconfig/fieldtable.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vestora {

// One field to set: its field-table index and its value as 8-bit text.
struct FieldAssignment {
    std::size_t field;
    std::string value;
    friend bool operator==(const FieldAssignment&, const FieldAssignment&) = default;
};

// Whether value may be written as the field's value: for a list field one of its entries
// ("0" to its maximum, no sign or leading zero), for a colour field colour text as the
// editor reads it back as a colour (six hexadecimal digits, either case: "FF0000").
[[nodiscard]] bool fieldValueAccepted(const KitField& field, std::string_view value);

// What the field accepts, for a message: "a number from 0 to 75" or "six hexadecimal digits
// (red, green, blue), such as FF0000".
[[nodiscard]] std::string acceptedValuesText(const KitField& field);

// The assignment that "key=value" asks for (blanks around the key and the value are
// dropped), or nothing with error saying why: no "=", an unknown key (the message lists
// the keys), or a value the field does not accept (saying what it does).
[[nodiscard]] std::optional<FieldAssignment> assignmentFromText(std::string_view text,
                                                                std::string& error);

// The kit file's bytes changed as little as possible so that reading it as the loader does
// (configurationTextFromFile, then fieldReadings) gives each assigned field its new value.
// The fields not assigned read as before, and every line that holds no assigned key stays
// byte for byte, in order, as does a byte-order mark. For each assigned field:
// - The loader reads the value already: nothing changes, so applying the same assignments
//   twice gives the bytes of applying them once. ("collar = 76" reads as 7 and is kept for
//   collar 7; the check reports such lines.)
// - The loader finds the key at the start of one of its setting lines ("collar = 76",
//   "collar =  5", "collar =" or "collar = 5 # note"): after the key, its "=" and value become
//   " = " and the new value; whatever follows stays ("collar = 12 # note"). The value is
//   the run of characters up to a blank, comma or line end, or a double quote that ends
//   the field the reader reads in quotes.
// - The loader does not find the key on a setting line of its own, but the file has one
//   before where the loader finds the key, or anywhere when it finds none ("collar=5",
//   "collar  = 5"): the first such line is mended the same way, so the loader now reads it.
// - The loader finds the key elsewhere (after a comma, "note, collar = 5", or in quotes):
//   a line "key = value" goes right before that line, where the loader meets it first.
// - The key is nowhere: a line "key = value" goes after the last setting line of any key
//   (at the end of a file without one).
// Where the loader would read another key's value from where a new line goes (a key with no
// value at the very end of the text reads nothing there; "key =" at the end of a line inside
// double quotes reads the next line's start), the new line goes before that key's line
// instead; a line whose mending would touch such a value gets a new line before it too.
// New lines end in the file's own line end (that of its first line: CR LF, LF or CR; CR LF
// for a file with none) and come in field-table order. A key spelt in other case
// ("Collar = 5") is no line of the key and stays. Assignments of a value the field does not
// accept (fieldValueAccepted) or of no field are skipped; of two for one field the later
// counts.
[[nodiscard]] std::string minimallyEditedKitFile(std::string_view kitFile,
                                                 std::span<const FieldAssignment> assignments);

} // namespace vestora
