#include "kitconfig/loadreport.h"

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
    if (line.size() > kQuotedLineLimit) {
        text += "...";
    }
    text += '"';
    return text;
}

std::string saysOutOfList(const KitField& field, std::string_view value) {
    std::string note = "config.txt says ";
    note += value.substr(0, kQuotedLineLimit);
    note += "; this list goes from 0 to " + std::to_string(field.maximum);
    return note;
}

std::string_view leadingBlanksRemoved(std::string_view line) {
    return line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
}

} // namespace

std::string misshapenLineNote(const KitField& field, std::size_t line, std::string_view lineText,
                              std::string_view value) {
    std::string note = "config.txt's line " + std::to_string(line) + ", " + quoted(lineText) +
                       ", is not written as \"";
    note += field.key;
    note += " = ";
    note += value.substr(0, kQuotedLineLimit);
    note += '"';
    return note;
}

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
    if (const std::optional<std::string> configuration = configurationTextFromFile(kitFile)) {
        std::array<FieldReading, kKitFieldCount> readings = fieldReadings(*configuration);
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            FieldReading& reading = readings[i];
            report.fields[i].shown = std::move(reading.text);
            if (reading.keyPosition) {
                keys.emplace_back(*reading.keyPosition, i);
            }
        }
        toKitFileOffsets(kitFile, keys);
    }

    auto next = keys.begin();
    forEachLine(kitFile, [&](std::string_view line, std::size_t number) {
        const auto lineStart = static_cast<std::size_t>(line.data() - kitFile.data());
        for (; next != keys.end() && next->first < lineStart + line.size(); ++next) {
            const KitField& field = kKitFields[next->second];
            FieldReport& found = report.fields[next->second];
            found.line = number;
            found.lineText = line;
            found.fileValue = settingValue(line.substr(next->first - lineStart), field.key);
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
        if (misread.misshapenLine == 0 && (!exact || !isWellFormedSettingLine(line, field.key))) {
            misread.misshapenLine = number;
            misread.misshapenText = line;
        }
    });

    for (FieldReport& field : report.fields) {
        if (field.line == 0 || !field.shown) {
            field.outcome = FieldOutcome::NotFound;
        } else {
            field.outcome =
                field.shown == field.fileValue ? FieldOutcome::ReadWhole : FieldOutcome::ReadInPart;
        }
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
        return "not in this kit's config.txt" + std::string(kKeptNote);
    }
    const std::string value = report.fileValue.value_or("");
    std::string note;
    if (report.line == 0) {
        note =
            misshapenLineNote(field, report.misshapenLine, report.misshapenText,
                              settingValue(leadingBlanksRemoved(report.misshapenText), field.key));
    } else if (!report.wellFormed) {
        note = misshapenLineNote(field, report.line, report.lineText, value);
    } else if (!field.isList()) {
        note = "config.txt says " + std::string(value.substr(0, kQuotedLineLimit));
    } else if (value.empty()) {
        note = "config.txt gives no value";
    } else {
        note = saysOutOfList(field, value);
    }
    if (report.outcome == FieldOutcome::NotFound) {
        return note + std::string(kKeptNote);
    }
    // A list read in part from a well-formed line shows a prefix of the value: the range
    // says why. Elsewhere the shown text is not plain from the note, so it is named.
    if (!report.wellFormed) {
        note += field.isList() ? ": the list shows " : ": the box shows ";
        note += report.shown.value_or("");
    } else if (!field.isList()) {
        note += "; the box shows " + report.shown.value_or("");
    }
    return note;
}

std::string loadSummary(const LoadReport& report) {
    // Why each field not read whole was not, in the words of its note.
    enum Reason : std::size_t { BeyondList, Missing, Misshapen, NoValue, InPart, kReasons };
    std::array<std::size_t, kReasons> counts{};
    std::size_t whole = 0;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const FieldReport& field = report.fields[i];
        if (field.outcome == FieldOutcome::ReadWhole) {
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
        std::to_string(whole) + " of " + std::to_string(kKitFieldCount) + " settings read whole";
    bool firstReason = true;
    const auto said = [&](Reason reason, std::string_view one, std::string_view many) {
        const std::size_t count = counts[reason];
        if (count == 0) {
            return;
        }
        summary += firstReason ? "; " : ", ";
        firstReason = false;
        summary += std::to_string(count) + ' ';
        summary += count == 1 ? one : many;
    };
    said(BeyondList, "beyond its list", "beyond their lists");
    // Where only the missing keep the previous kit's values, one clause says both.
    const bool onlyMissingKept = report.keptCount() == counts[Missing];
    const std::string_view missing = onlyMissingKept ? "missing (kept from before)" : "missing";
    said(Missing, missing, missing);
    said(Misshapen, "not written as key = value", "not written as key = value");
    said(NoValue, "without a value", "without a value");
    said(InPart, "read in part", "read in part");
    if (report.keptCount() > 0 && !onlyMissingKept) {
        summary += "; " + std::to_string(report.keptCount()) + " kept from before";
    }
    return summary;
}

} // namespace vestora
