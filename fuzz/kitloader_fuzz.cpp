// Any bytes as a kit's config.txt: the field reader, the configuration text and the reading
// of the 25 values. The editors never end up showing what they cannot hold.
#include "fuzz/fuzzcheck.h"
#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kitvalues.h"
#include "kitconfig/listeditorrule.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace vestora;

// Takes one input through the loader's steps in their order: split into fields, join into a
// configuration text, read the values. A failed check aborts inside require, so returning 0 means
// every check held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> fields = readFields(file);
    std::size_t fieldBytes = 0;
    for (const std::string& field : fields) {
        fieldBytes += field.size();
    }
    // The reader drops separators, so the sum may fall short of the file's size but must not pass
    // it.
    fuzz::require(fieldBytes <= file.size(), "fields hold only bytes of the file");
    fuzz::require(fields.empty() == withoutByteOrderMark(file).empty(),
                  "only a file with nothing past its byte-order mark yields no field");

    // A key that is not found leaves its starting text in place, so each start must itself pass
    // the checks below.
    EditorTexts before;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        before[i] = kKitFields[i].isList() ? "0" : "000000";
    }
    // Without fields the text stays empty, with not even the header, so no key can be found in it.
    const std::string configuration = fields.empty() ? std::string() : configurationText(fields);
    const EditorTexts loaded = loadedEditorTexts(configuration, before);
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const KitField& field = kKitFields[i];
        if (field.isList()) {
            // Empty is allowed because a list can end up with no entry shown.
            fuzz::require(loaded[i].empty() || listEntryIndex(field, loaded[i]).has_value(),
                          "a list shows one of its entries or nothing");
        } else {
            fuzz::require(loaded[i].size() <= 6 &&
                              loaded[i].find_first_of("\r\n") == std::string::npos,
                          "a colour box gets at most six characters of one line");
        }
    }
    return 0;
}
