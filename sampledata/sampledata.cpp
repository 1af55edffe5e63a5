/*
 * Builds made-up kit folders from a Plan: generatedKit composes one kit's files in memory, and
 * makeDataFolder writes them to disk kit by kit. Each kit draws from its own generator, seeded
 * from the plan's seed and the kit's index, so a kit can be made again without those before it.
 * The order of draws is part of the result: adding, dropping or moving one changes what the same
 * generator yields afterwards. The settings text and the values expected from it are made in one
 * pass, so they must be changed together.
 */
#include "sampledata/sampledata.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <numeric>
#include <random>
#include <string_view>
#include <system_error>

namespace vestora::sampledata {
namespace {

using Random = std::mt19937;

// Gives 0 to n - 1. n must not be 0, since it is the divisor.
std::size_t below(Random& random, std::size_t n) {
    return static_cast<std::size_t>(random() % n);
}

// Takes one draw whatever percent is, so changing a percentage does not itself shift the next
// draw; 0 never holds and 100 does every time.
bool chance(Random& random, std::size_t percent) {
    return below(random, 100) < percent;
}

template <typename T, std::size_t N> const T& pick(Random& random, const T (&items)[N]) {
    return items[below(random, N)];
}

constexpr std::string_view kTeamWords[] = {"Real",  "Atletico", "Sporting",  "Dynamo",  "United",
                                           "City",  "Rovers",   "Athletic",  "Olympic", "Racing",
                                           "Inter", "Union",    "Wanderers", "Albion",  "Calcio"};
constexpr std::string_view kKitNames[] = {"ga", "gb", "pa", "pb", "pc", "gc", "pd", "ge"};
constexpr std::string_view kPictureNames[] = {"kit.png", "font.png", "numbers.png", "mask.png"};
constexpr std::string_view kNotes[] = {"# made by hand, do not share",
                                       "# colours taken from the home shirt",
                                       "# numbers checked in game", "#", "# v2: collar changed"};
constexpr std::string_view kStrayLines[] = {"radar.color = 1A2B3C", "mask = mask.png",
                                            "shorts.num-pal.type = 1", "description = Home",
                                            "model = 3"};

// Seeded by team rather than by kit, so the kits of one team agree on its folder. Dropping the
// leading 1 leaves a padded number: team 7 gives 100007, then "00007". That number keeps folders
// apart when two teams draw the same words, up to 100000 teams.
std::string teamFolder(const Plan& plan, std::size_t team) {
    Random random(plan.seed * 7919U + static_cast<std::uint32_t>(team));
    std::string name = std::to_string(100000 + team).substr(1);
    name += ' ';
    name += pick(random, kTeamWords);
    name += ' ';
    name += pick(random, kTeamWords);
    return name;
}

// Slots 0 to 7 take the listed names; slot 8 becomes "k8".
std::string kitFolderName(std::size_t slot) {
    if (slot < std::size(kKitNames)) {
        return std::string(kKitNames[slot]);
    }
    std::string name("k");
    name += std::to_string(slot);
    return name;
}

// Fills from the last digit backwards, so leading zeros stay: 0xFF gives "0000FF". Bits above the
// low 24 are ignored.
std::string hexColour(std::uint32_t rgb) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(6, '0');
    for (int i = 5; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kDigits[rgb & 0xFU];
        rgb >>= 4;
    }
    return text;
}

// One setting line, well formed or not. Sets expected only when the loader must read value.
std::string settingLine(Random& random, const KitField& field,
                        std::optional<std::string>& expected) {
    const std::string key(field.key);
    std::string value =
        field.isList() ? std::to_string(below(random, static_cast<std::size_t>(field.maximum) + 1))
                       : hexColour(static_cast<std::uint32_t>(random() & 0xFFFFFFU));
    // Lower-case digits still count as well formed, so this comes before value is copied to
    // expected.
    if (!field.isList() && chance(random, 5)) {
        std::transform(value.begin(), value.end(), value.begin(),
                       [](char c) { return static_cast<char>(std::tolower(c)); });
    }
    // About 3 lines in 100 are malformed, each in one of five ways, and expect no value.
    if (chance(random, 3)) {
        expected.reset();
        switch (below(random, 5)) {
        case 0:
            return key + "=" + value;
        case 1:
            return static_cast<char>(std::toupper(key[0])) + key.substr(1) + " = " + value;
        case 2:
            return key + "  =  " + value;
        case 3:
            return key + " = " + value + ",1";
        default:
            // A list number goes past its maximum (3 gives 104); a colour loses its last two
            // digits.
            return key + " = " +
                   (field.isList() ? std::to_string(field.maximum + 1 + 100) : value.substr(0, 4));
        }
    }
    // Taken before the blanks below are added, as they are no part of the value.
    expected = value;
    std::string line = key + " = " + value;
    if (chance(random, 5)) {
        line.insert(0, "  ");
    }
    if (chance(random, 5)) {
        line += "  ";
    }
    return line;
}

std::string configFile(Random& random, GeneratedKit& kit) {
    std::vector<std::string> lines;
    if (chance(random, 30)) {
        lines.emplace_back(pick(random, kNotes));
    }
    // Holds field indexes. Shuffling them moves only the lines: kKitFields and kit.expected are
    // both read at the same i, so expected stays in field-table order.
    std::array<std::size_t, kKitFieldCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (chance(random, 50)) {
        std::shuffle(order.begin(), order.end(), random);
    }
    for (const std::size_t i : order) {
        // A skipped field has no line, and its expected value stays empty.
        if (chance(random, 4)) {
            continue;
        }
        lines.push_back(settingLine(random, kKitFields[i], kit.expected[i]));
        if (chance(random, 4)) {
            lines.emplace_back();
        }
        if (chance(random, 4)) {
            lines.emplace_back(pick(random, kStrayLines));
        }
        if (chance(random, 2)) {
            lines.emplace_back(pick(random, kNotes));
        }
    }
    // Most files come from one editor; some were pasted together from several.
    const unsigned style = static_cast<unsigned>(below(random, 10));
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        // Only the last line can go without a line end.
        if (i + 1 == lines.size() && chance(random, 15)) {
            break;
        }
        // Styles 0 to 6 use CR LF throughout and 7 and 8 use LF; style 9 draws afresh for each
        // line, mixing in lone CRs.
        const unsigned end = style < 7   ? 0
                             : style < 9 ? 1
                                         : static_cast<unsigned>(below(random, 3));
        text += end == 0 ? "\r\n" : end == 1 ? "\n" : "\r";
    }
    return text;
}

// The CRC-32 that PNG chunks carry, worked a byte at a time from a table of 256 remainders built
// once.
class Crc32 {
public:
    Crc32() {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            table_[n] = c;
        }
    }
    [[nodiscard]] std::uint32_t of(std::string_view bytes) const {
        std::uint32_t c = 0xFFFFFFFFU;
        for (const char b : bytes) {
            c = table_[(c ^ static_cast<std::uint8_t>(b)) & 0xFFU] ^ (c >> 8);
        }
        return c ^ 0xFFFFFFFFU;
    }

private:
    std::array<std::uint32_t, 256> table_{};
};

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFFU);
    }
}

// A small opaque PNG of one colour, its pixels in stored (uncompressed) deflate blocks.
std::string solidPng(std::uint32_t side, std::uint32_t rgb) {
    static const Crc32 crc;
    std::string pixels;
    for (std::uint32_t y = 0; y < side; ++y) {
        // Each PNG row starts with its filter type; 0 means the bytes are unfiltered.
        pixels += '\0';
        for (std::uint32_t x = 0; x < side; ++x) {
            pixels += static_cast<char>((rgb >> 16) & 0xFFU);
            pixels += static_cast<char>((rgb >> 8) & 0xFFU);
            pixels += static_cast<char>(rgb & 0xFFU);
        }
    }
    std::string zlib("\x78\x01", 2);
    const auto length = static_cast<std::uint16_t>(pixels.size()); // side <= 64 keeps one block
    // Marks the final block, stored. Its length follows low byte first, then the length's
    // complement, unlike PNG's big-endian numbers. Side 32 gives 32 * (1 + 96) = 3104 bytes.
    zlib += '\x01';
    zlib += static_cast<char>(length & 0xFFU);
    zlib += static_cast<char>(length >> 8);
    zlib += static_cast<char>(~length & 0xFFU);
    zlib += static_cast<char>((~length >> 8) & 0xFFU);
    zlib += pixels;
    // Adler-32 of the uncompressed bytes, which ends a zlib stream. The cast keeps bytes above 127
    // from being added as negative numbers where char is signed.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char c : pixels) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521U;
        b = (b + a) % 65521U;
    }
    appendBigEndian(zlib, (b << 16) | a);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The length counts the data alone, while the CRC covers the type and the data.
    const auto chunk = [&png](std::string_view type, const std::string& data) {
        appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
        std::string typed(type);
        typed += data;
        png += typed;
        appendBigEndian(png, crc.of(typed));
    };
    std::string header;
    appendBigEndian(header, side);
    appendBigEndian(header, side);
    // The explicit 5 keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    chunk("IHDR", header);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    return png;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, so that a failure while flushing the last bytes is noticed too.
    out.close();
    if (!out) {
        throw std::filesystem::filesystem_error("could not write", path,
                                                std::error_code(errno, std::generic_category()));
    }
}

} // namespace

// With 4 kits a team, index 9 is team 2, slot 1: "gb". kitsPerTeam must not be 0.
std::filesystem::path kitFolder(const Plan& plan, std::size_t index) {
    return std::filesystem::path("uni") / teamFolder(plan, index / plan.kitsPerTeam) /
           kitFolderName(index % plan.kitsPerTeam);
}

GeneratedKit generatedKit(const Plan& plan, std::size_t index) {
    GeneratedKit kit;
    kit.folder = kitFolder(plan, index);
    Random random(plan.seed * 104729U + static_cast<std::uint32_t>(index));
    // Of 100 kinds, 0 leaves the kit without a settings file, 1 gives it the wrong name, and the
    // rest are ordinary.
    const std::size_t kind = below(random, 100);
    if (kind != 0) {
        std::string config = configFile(random, kit);
        if (kind == 1) {
            // Written by a tool that upper-cases names: the loader must not take it.
            kit.expected = {};
            kit.files.push_back({"CONFIG.TXT", std::move(config)});
        } else {
            kit.files.push_back({"config.txt", std::move(config)});
        }
    }
    // Two to four pictures, taken from the front of kPictureNames.
    const auto pictures = 2 + below(random, std::size(kPictureNames) - 1);
    for (std::size_t i = 0; i < pictures; ++i) {
        // 8, 16 or 32 pixels, well within solidPng's single block.
        const auto side = static_cast<std::uint32_t>(8U << below(random, 3));
        kit.files.push_back({std::string(kPictureNames[i]),
                             solidPng(side, static_cast<std::uint32_t>(random() & 0xFFFFFFU))});
    }
    return kit;
}

// Holds one kit's files in memory at a time. If a write throws, the kits already written stay on
// disk. Each returned path is dataFolder as given with the kit's folder appended.
std::vector<std::filesystem::path> makeDataFolder(const std::filesystem::path& dataFolder,
                                                  const Plan& plan) {
    std::vector<std::filesystem::path> folders;
    const std::size_t kits = plan.teams * plan.kitsPerTeam;
    folders.reserve(kits);
    for (std::size_t index = 0; index < kits; ++index) {
        const GeneratedKit kit = generatedKit(plan, index);
        const std::filesystem::path folder = dataFolder / kit.folder;
        std::filesystem::create_directories(folder);
        for (const GeneratedFile& file : kit.files) {
            writeFile(folder / file.name, file.bytes);
        }
        folders.push_back(folder);
    }
    return folders;
}

} // namespace vestora::sampledata
