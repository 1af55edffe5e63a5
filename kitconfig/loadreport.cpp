/*
 * Explains a load by running the loader's own fieldReadings and then walking the kit file's lines
 * to find where each value stood. loadReport first collects the shown texts and key positions,
 * then matches them to lines, and settles the outcomes only after the last line. fieldNote and
 * loadSummary work from the finished report alone and sort fields by the same tests, so a change
 * to the cases in one needs the same change in the other. The wording goes through words and
 * withArguments, with file content cut to kQuotedLineLimit bytes before it is inserted.
 */
#include "kitconfig/loadreport.h"

#include "core/words.h"
#include "kitconfig/configtext.h"
#include "kitconfig/kitvalues.h"
#include "kitconfig/textlines.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vestora {
namespace {

// Notes quote a line of the file; a tooltip has no room for a whole hostile line.
constexpr std::size_t kQuotedLineLimit = 80;

std::string quoted(std::string_view line) {
    std::string text("\"");
    text += line.substr(0, kQuotedLineLimit);
    // A line of exactly 80 bytes is quoted whole; one of 81 loses its last byte and gains the
    // dots.
    if (line.size() > kQuotedLineLimit) {
        text += "...";
    }
    text += '"';
    return text;
}

std::string saysOutOfList(const KitField& field, std::string_view value) {
    return withArguments(
        words("vestora::LoadReport", "config.txt says %1; this list goes from 0 to %2"),
        {value.substr(0, kQuotedLineLimit), std::to_string(field.maximum)});
}

// A line of blanks only gives npos, which min turns into the line's size; substr would throw on
// npos itself.
std::string_view leadingBlanksRemoved(std::string_view line) {
    return line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
}

} // namespace

// The literal repeats kKeptNote, so the two must change together. It opens with a colon because it
// is appended directly to another note.
std::string keptNote() {
    return words("vestora::LoadReport", ": value kept from the previous kit");
}

std::string misshapenLineNote(const KitField& field, std::size_t line, std::string_view lineText,
                              std::string_view value) {
    //: %1 is a line number, %2 that line quoted, %3 = %4 the key and value as they should be
    //: written.
    return withArguments(
        words("vestora::LoadReport", "config.txt's line %1, %2, is not written as \"%3 = %4\""),
        {std::to_string(line), quoted(lineText), field.key, value.substr(0, kQuotedLineLimit)});
}

// Derived by subtraction, so the two counts add up to the table's size whatever the outcomes are.
std::size_t LoadReport::readCount() const {
    return kKitFieldCount - keptCount();
}

std::size_t LoadReport::keptCount() const {
    return static_cast<std::size_t>(
        std::count_if(fields.begin(), fields.end(), [](const FieldReport& field) {
            return field.outcome == FieldOutcome::NotFound;
        }));
}

LoadReport loadReport(std::string_view kitFile) {
    LoadReport report;
    std::vector<std::pair<std::size_t, std::size_t>> keys;
    // Without a configuration text, keys stays empty and no field gets a line, but the walk below
    // still looks for misshapen settings.
    if (const std::optional<std::string> configuration = configurationTextFromFile(kitFile)) {
        std::array<FieldReading, kKitFieldCount> readings = fieldReadings(*configuration);
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            FieldReading& reading = readings[i];
            report.fields[i].shown = std::move(reading.text);
            if (reading.keyPosition) {
                keys.emplace_back(*reading.keyPosition, i);
            }
        }
        // The keys were found in the configuration text, while the lines below are measured in
        // kitFile, so the positions must become offsets into the file first.
        toKitFileOffsets(kitFile, keys);
    }

    auto next = keys.begin();
    forEachLine(kitFile, [&](std::string_view line, std::size_t number) {
        // Relies on forEachLine handing out views into kitFile itself; a copied line would make
        // this subtraction meaningless.
        const auto lineStart = static_cast<std::size_t>(line.data() - kitFile.data());
        // One pass serves all fields, so keys must be in ascending order of offset here. It is a
        // loop because one line can hold several keys.
        for (; next != keys.end() && next->first < lineStart + line.size(); ++next) {
            const KitField& field = kKitFields[next->second];
            FieldReport& found = report.fields[next->second];
            found.line = number;
            found.lineText = line;
            // The value is taken from the key onward, not from the start of the line, as the key
            // may stand further in.
            found.fileValue = settingValue(line.substr(next->first - lineStart), field.key);
            // Both tests are needed: a key found inside another field's setting line must not pass
            // on that line's good shape.
            found.wellFormed =
                settingLineField(line) == next->second && isWellFormedSettingLine(line, field.key);
        }
        const std::optional<std::size_t> meant = settingLineFieldIgnoringCase(line);
        if (!meant) {
            return;
        }
        const KitField& field = kKitFields[*meant];
        FieldReport& misread = report.fields[*meant];
        const bool exact = settingLineField(line) == meant;
        // Keeps the first such line only. "Collar = 5" fails the exact match, "collar=5" the shape
        // test.
        if (misread.misshapenLine == 0 && (!exact || !isWellFormedSettingLine(line, field.key))) {
            misread.misshapenLine = number;
            misread.misshapenText = line;
        }
    });

    // Runs after the walk because a field's own line may come later than a misshapen one.
    for (FieldReport& field : report.fields) {
        // A key can have a line and still be NotFound: "collar = x" offers no piece that the list
        // takes.
        if (field.line == 0 || !field.shown) {
            field.outcome = FieldOutcome::NotFound;
        } else {
            // For "collar = 76" the list shows "7" and the file says "76", so the field is read in
            // part.
            field.outcome =
                field.shown == field.fileValue ? FieldOutcome::ReadWhole : FieldOutcome::ReadInPart;
        }
        // Once the key was found, line and wellFormed tell the story, and fieldNote may take a
        // misshapenLine to mean that line is 0.
        if (field.line != 0) {
            field.misshapenLine = 0;
            field.misshapenText.clear();
        }
    }
    return report;
}

std::string fieldNote(const KitField& field, const FieldReport& report) {
    if (report.outcome == FieldOutcome::ReadWhole) {
        return {};
    }
    if (report.line == 0 && report.misshapenLine == 0) {
        return words("vestora::LoadReport", "not in this kit's config.txt") + keptNote();
    }
    const std::string value = report.fileValue.value_or("");
    std::string note;
    // fileValue is unset here, so the value is worked out again from the misshapen line, with its
    // indentation removed so that the text starts at the key.
    if (report.line == 0) {
        note =
            misshapenLineNote(field, report.misshapenLine, report.misshapenText,
                              settingValue(leadingBlanksRemoved(report.misshapenText), field.key));
    } else if (!report.wellFormed) {
        note = misshapenLineNote(field, report.line, report.lineText, value);
    } else if (!field.isList()) {
        note = withArguments(words("vestora::LoadReport", "config.txt says %1"),
                             {value.substr(0, kQuotedLineLimit)});
    } else if (value.empty()) {
        note = words("vestora::LoadReport", "config.txt gives no value");
    } else {
        note = saysOutOfList(field, value);
    }
    if (report.outcome == FieldOutcome::NotFound) {
        // Every note on a kept value ends here, so the code below can count on shown being set.
        return note + keptNote();
    }
    // A list read in part from a well-formed line shows a prefix of the value: the range
    // says why. Elsewhere the shown text is not plain from the note, so it is named.
    if (!report.wellFormed) {
        note += withArguments(field.isList() ? words("vestora::LoadReport", ": the list shows %1")
                                             : words("vestora::LoadReport", ": the box shows %1"),
                              {report.shown.value_or("")});
    } else if (!field.isList()) {
        // For example, "shirt.color1 = FF00001" gives "config.txt says FF00001; the box shows
        // FF0000", as six characters are read.
        note += withArguments(words("vestora::LoadReport", "; the box shows %1"),
                              {report.shown.value_or("")});
    }
    return note;
}

std::string loadSummary(const LoadReport& report) {
    // Why each field not read whole was not, in the words of its note.
    enum Reason : std::size_t { BeyondList, Missing, Misshapen, NoValue, InPart, kReasons };
    // kReasons stands last in the enum to give the array's size, so a new reason must go before
    // it.
    std::array<std::size_t, kReasons> counts{};
    std::size_t whole = 0;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const FieldReport& field = report.fields[i];
        if (field.outcome == FieldOutcome::ReadWhole) {
            // Each field lands in exactly one branch, so whole and the counts add up to 25.
            // ReadWhole is tested first, so a misshapen line whose value still came through whole
            // is not counted as a problem.
            ++whole;
        } else if (field.line == 0 && field.misshapenLine == 0) {
            ++counts[Missing];
        } else if (field.line == 0 || !field.wellFormed) {
            ++counts[Misshapen];
        } else if (!kKitFields[i].isList()) {
            ++counts[InPart];
        } else {
            ++counts[field.fileValue.value_or("").empty() ? NoValue : BeyondList];
        }
    }
    std::string summary =
        withArguments(words("vestora::LoadReport", "%1 of %2 settings read whole"),
                      {std::to_string(whole), std::to_string(kKitFieldCount)});
    bool firstReason = true;
    // one and many hold %1, the count.
    const auto said = [&](Reason reason, const std::string& one, const std::string& many) {
        const std::size_t count = counts[reason];
        if (count == 0) {
            return;
        }
        // The first reason follows the total after a semicolon and later ones follow a comma;
        // reasons with a count of zero use up neither.
        summary += firstReason ? "; " : ", ";
        firstReason = false;
        summary += withArguments(count == 1 ? one : many, {std::to_string(count)});
    };
    said(BeyondList, words("vestora::LoadReport", "%1 beyond its list"),
         words("vestora::LoadReport", "%1 beyond their lists"));
    // Where only the missing keep the previous kit's values, one clause says both.
    const bool onlyMissingKept = report.keptCount() == counts[Missing];
    // Every missing field is also a kept one, so equal counts mean the same fields. With two
    // missing and nothing else kept, the clause is "2 missing (kept from before)".
    const std::string missing = onlyMissingKept
                                    ? words("vestora::LoadReport", "%1 missing (kept from before)")
                                    : words("vestora::LoadReport", "%1 missing");
    said(Missing, missing, missing);
    const std::string misshapen = words("vestora::LoadReport", "%1 not written as key = value");
    said(Misshapen, misshapen, misshapen);
    const std::string noValue = words("vestora::LoadReport", "%1 without a value");
    said(NoValue, noValue, noValue);
    const std::string inPart = words("vestora::LoadReport", "%1 read in part");
    said(InPart, inPart, inPart);
    // Needed when a field that is not missing was kept as well, such as one with a value outside
    // its list; the number covers the missing ones too.
    if (report.keptCount() > 0 && !onlyMissingKept) {
        summary += withArguments(words("vestora::LoadReport", "; %1 kept from before"),
                                 {std::to_string(report.keptCount())});
    }
    return summary;
}

} // namespace vestora
