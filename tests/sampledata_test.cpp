/*
 * Checks the sample data generator from two sides. One test writes a plan's folders to disk and
 * reads each kit file back through the loader; the other looks at the generated bytes in memory
 * for the irregularities they must contain. Both call generatedKit with a plan and an index, so
 * the first test also relies on makeDataFolder returning its folders in index order and on the
 * same seed giving the same kits again.
 */
#include "sampledata/sampledata.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kitvalues.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vestora {
namespace {

namespace fs = std::filesystem;

// Owns a folder under the system's temporary directory, with a random number in its name so that
// runs side by side do not share one. Copying is deleted because the first copy destroyed would
// remove the folder under the other.
class TemporaryFolder {
public:
    TemporaryFolder()
        : path_(fs::temp_directory_path() /
                ("vestora-sampledata-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~TemporaryFolder() {
        // The overload with an error code reports a failed removal instead of throwing; an
        // exception leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Every value the generator wrote in a well-formed line is what the loader reads back from
// the folder on disk, whatever line ends, notes and broken neighbours surround it.
TEST(SampleData, LoaderReadsEveryWellFormedValueFromTheWrittenFolder) {
    const TemporaryFolder temporary;
    const sampledata::Plan plan{.teams = 30, .kitsPerTeam = 4, .seed = 7};
    const fs::path dataFolder = temporary.path() / "Sample GDB";
    const std::vector<fs::path> folders = sampledata::makeDataFolder(dataFolder, plan);
    ASSERT_EQ(folders.size(), 120U);

    std::size_t checked = 0;
    for (std::size_t index = 0; index < folders.size(); ++index) {
        const sampledata::GeneratedKit kit = sampledata::generatedKit(plan, index);
        ASSERT_EQ(folders[index], dataFolder / kit.folder);
        for (const sampledata::GeneratedFile& file : kit.files) {
            ASSERT_EQ(test::fileBytes(folders[index] / file.name), file.bytes) << file.name;
        }
        const fs::path config = folders[index] / "config.txt";
        const std::string configuration =
            fs::exists(config) ? configurationText(readFields(test::fileBytes(config)))
                               : std::string();
        const EditorTexts loaded = loadedEditorTexts(configuration, {});
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            // An empty expectation means the generator promises no value for this field, so
            // whatever the loader gives is not compared.
            if (kit.expected[i]) {
                EXPECT_EQ(loaded[i], *kit.expected[i]) << kit.folder << ' ' << kKitFields[i].key;
                ++checked;
            }
        }
    }
    // Guards against passing with hardly any comparisons: with 120 folders, more than 2400 values
    // must have been checked.
    EXPECT_GT(checked, folders.size() * 20);
}

// The benchmarks rest on the data being as untidy as real folders are.
TEST(SampleData, KitFilesMixLineEndsNotesAndBrokenLines) {
    const sampledata::Plan plan{.teams = 100, .kitsPerTeam = 4, .seed = 1};
    bool loneLf = false, loneCr = false, note = false, broken = false, noFinalEnd = false;
    bool upperCaseName = false, noKitFile = false;
    for (std::size_t index = 0; index < plan.teams * plan.kitsPerTeam; ++index) {
        const sampledata::GeneratedKit kit = sampledata::generatedKit(plan, index);
        const auto config = std::find_if(kit.files.begin(), kit.files.end(), [](const auto& f) {
            return f.name == "config.txt" || f.name == "CONFIG.TXT";
        });
        if (config == kit.files.end()) {
            noKitFile = true;
            continue;
        }
        upperCaseName |= config->name == "CONFIG.TXT";
        const std::string& text = config->bytes;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool cr = text[i] == '\r';
            const bool lf = text[i] == '\n';
            // A pair of CR and LF sets neither flag. In "a\rb\n" the CR is followed by b and the
            // LF preceded by b, so both count as lone; a CR as the last byte counts too.
            loneCr |= cr && (i + 1 == text.size() || text[i + 1] != '\n');
            loneLf |= lf && (i == 0 || text[i - 1] != '\r');
        }
        note |= text.find('#') != std::string::npos;
        // The empty check comes first because back() on an empty string is undefined.
        noFinalEnd |= !text.empty() && text.back() != '\n' && text.back() != '\r';
        broken |=
            config->name == "config.txt" && std::any_of(kit.expected.begin(), kit.expected.end(),
                                                        [](const auto& value) { return !value; });
    }
    EXPECT_TRUE(loneLf);
    EXPECT_TRUE(loneCr);
    EXPECT_TRUE(note);
    EXPECT_TRUE(broken);
    EXPECT_TRUE(noFinalEnd);
    EXPECT_TRUE(upperCaseName);
    EXPECT_TRUE(noKitFile);
}

} // namespace
} // namespace vestora
