// Any bytes as the save template, with any editor texts: the template text, the filling and
// the kit file's bytes. Then, with the installed template's shape, what is saved is what the
// loader reads back.
#include "fuzz/fuzzcheck.h"
#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kitvalues.h"
#include "kitconfig/listeditorrule.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace vestora;

namespace {

std::string saved(std::string_view templateFile, const EditorTexts& texts) {
    return kitFileText(filledTemplate(templateText(readFields(templateFile)), texts).text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    EditorTexts texts;
    for (std::string& text : texts) {
        text = input.ConsumeRandomLengthString(8);
    }
    const std::string templateFile = input.ConsumeRemainingBytesAsString();

    const std::string written = saved(templateFile, texts);
    fuzz::require(written.ends_with("\r\n"), "a written kit file ends with CR LF");

    // Values the editors can hold and the kit file can carry: list entries, and colour
    // texts of at most six characters that the field reader does not split or strip.
    EditorTexts carried = texts;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const KitField& field = kKitFields[i];
        std::string& text = carried[i];
        if (field.isList()) {
            const auto seed = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
            text = std::to_string(seed % (field.maximum + 1));
        } else {
            text.resize(std::min<std::size_t>(text.size(), 6));
            if (text.find_first_of(",\"\r\n") != std::string::npos) {
                text.clear();
            }
        }
    }
    const std::string kitFile = saved(fuzz::installedTemplateShape(), carried);
    EditorTexts before;
    before.fill("x");
    const EditorTexts loaded = loadedEditorTexts(configurationText(readFields(kitFile)), before);
    fuzz::require(loaded == carried, "what is saved is loaded back");
    return 0;
}
