// Any bytes as a kit's config.txt, with assignments taken from the input's first bytes: the
// minimal edit reads back as assigned, keeps every other field's reading and every line that
// holds no assigned key, and changes nothing the second time.
#include "fuzz/fuzzcheck.h"
#include "kitconfig/minimaledit.h"
#include "tests/minimaleditcheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace vestora;

namespace {

// A value the field accepts, chosen by two bytes: any entry of a list, or colour text in
// either case.
std::string valueOf(const KitField& field, std::uint8_t a, std::uint8_t b) {
    if (field.isList()) {
        return std::to_string((a * 256 + b) % (field.maximum + 1));
    }
    static constexpr char kDigits[] = "0123456789ABCDEFabcdef";
    std::string value;
    unsigned bits = a * 256U + b;
    for (int i = 0; i < 6; ++i) {
        value += kDigits[bits % 22];
        bits = bits / 22 + static_cast<unsigned>(i) * 7;
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte says how many assignments follow (0 to 3), three bytes each.
    if (size == 0) {
        return 0;
    }
    const std::size_t count = data[0] % 4;
    if (size < 1 + 3 * count) {
        return 0;
    }
    std::vector<FieldAssignment> assignments;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* bytes = data + 1 + 3 * i;
        const std::size_t field = bytes[0] % kKitFieldCount;
        assignments.push_back({field, valueOf(kKitFields[field], bytes[1], bytes[2])});
    }
    const std::string_view file(reinterpret_cast<const char*>(data + 1 + 3 * count),
                                size - 1 - 3 * count);
    const std::string edited = minimallyEditedKitFile(file, assignments);
    const std::string broken = test::brokenPromise(file, assignments, edited);
    fuzz::require(broken.empty(), broken.c_str());
    return 0;
}
