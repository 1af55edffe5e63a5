// Any bytes as a kit's config.txt, through the checker and the load report: no crash, the
// report says what the loader does, and findings stay within the file. Then values the
// editors can hold, saved with the installed template's shape: the saved file has no
// finding, and saved over the fuzzed file it keeps every line the editor does not know,
// loads back the values and saves again to the same bytes.
#include "check/kitcheck.h"
#include "fuzz/fuzzcheck.h"
#include "kitconfig/configtext.h"
#include "kitconfig/kitvalues.h"
#include "kitconfig/loadreport.h"
#include "kitconfig/textlines.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace vestora;

namespace {

// Values the editors can hold, chosen by the fuzzer: list entries and colour texts.
EditorTexts validValues(FuzzedDataProvider& input) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    EditorTexts texts;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const KitField& field = kKitFields[i];
        if (field.isList()) {
            texts[i] = std::to_string(input.ConsumeIntegralInRange(0, field.maximum));
        } else {
            for (int n = 0; n < 6; ++n) {
                texts[i] += kDigits[input.ConsumeIntegralInRange(0, 15)];
            }
        }
    }
    return texts;
}

// The one pass over a plain kit file finds what the load report's reading finds, notes alike.
void checkSameAsInFull(std::string_view file) {
    const std::vector<Finding> full = checkKitFileInFull(file);
    fuzz::require(checkKitFile(file) == full, "the check finds what the full reading finds");
    std::size_t notes = 0;
    const std::vector<Finding> problems = checkKitFileProblems(file, notes);
    fuzz::require(notes ==
                      static_cast<std::size_t>(std::count_if(
                          full.begin(), full.end(),
                          [](const Finding& f) { return f.kind == FindingKind::UnknownLine; })),
                  "the notes counted are the notes found");
    fuzz::require(problems.size() + notes == full.size(), "the problems are the rest");
}

void checkReportAndFindings(std::string_view file) {
    checkSameAsInFull(file);
    std::size_t lines = 0;
    forEachLine(file, [&lines](std::string_view, std::size_t number) { lines = number; });

    EditorTexts before;
    before.fill("before");
    const EditorTexts loaded =
        loadedEditorTexts(configurationTextFromFile(file).value_or(""), before);
    const LoadReport report = loadReport(file);
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const FieldReport& field = report.fields[i];
        fuzz::require(field.shown.value_or("before") == loaded[i],
                      "the report shows what the loader sets");
        fuzz::require((field.outcome == FieldOutcome::NotFound) == !field.shown.has_value(),
                      "a field not found keeps its value");
        fuzz::require(field.line <= lines && field.misshapenLine <= lines,
                      "the report names lines of the file");
        fuzz::require(field.outcome == FieldOutcome::ReadWhole ||
                          !fieldNote(kKitFields[i], field).empty(),
                      "every field not read whole has a note");
    }
    for (const Finding& finding : checkKitFile(file)) {
        // A file of a byte-order mark alone has no line, and its mark is told on line 1.
        fuzz::require(finding.line <= std::max<std::size_t>(lines, 1),
                      "findings name lines of the file");
        fuzz::require((finding.line == 0) == (finding.kind == FindingKind::MissingKey),
                      "only a missing key has no line");
        fuzz::require(!finding.detail.empty(), "every finding says what is wrong");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const EditorTexts values = validValues(input);
    const std::string file = input.ConsumeRemainingBytesAsString();
    checkReportAndFindings(file);

    const std::string filled =
        filledTemplate(templateTextFromFile(fuzz::installedTemplateShape()), values).text;
    const std::string saved = kitFileText(filled);
    fuzz::require(checkKitFile(saved).empty(), "a file saved from valid values has no finding");
    // Plain files with the fuzzed bytes among their lines: where the one pass must tell
    // exactly when it may answer.
    const std::size_t at =
        file.empty() ? 0 : static_cast<unsigned char>(file[0]) % (saved.size() + 1);
    checkSameAsInFull(saved.substr(0, at) + file + saved.substr(at));
    checkSameAsInFull(saved + file);

    const std::string kept = kitFileTextKeeping(filled, file);
    fuzz::require(kitFileTextKeeping(filled, kept) == kept, "saving again gives the same bytes");
    fuzz::require(loadedEditorTexts(configurationTextFromFile(kept).value_or(""), {}) == values,
                  "what is saved over a kit file is loaded back");
    forEachLine(file, [&](std::string_view line, std::size_t) {
        if (line.find_first_not_of(" \t") != std::string_view::npos && !settingLineField(line)) {
            fuzz::require(kept.find(std::string(line) + "\r\n") != std::string::npos,
                          "a save keeps every line the editor does not know");
        }
    });
    checkReportAndFindings(kept);
    return 0;
}
