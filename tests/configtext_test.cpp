#include "kitconfig/configtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vestora {
namespace {

TEST(ConfigurationText, HeaderThenEachFieldAfterCrLf) {
    const std::vector<std::string> fields{"collar = 3", "", "tight = 1"};
    EXPECT_EQ(configurationText(fields),
              "# Config > Vestora v0.2 by Talvex #\r\ncollar = 3\r\n\r\ntight = 1");
    EXPECT_EQ(templateText(fields), "\r\ncollar = 3\r\n\r\ntight = 1");
    EXPECT_EQ(configurationText({}), "# Config > Vestora v0.2 by Talvex #");
    EXPECT_EQ(templateText({}), "");
}

TEST(FindKey, OnlyWholeKeysAtTheStartOfALine) {
    struct Case {
        const char* what;
        std::string text;
        std::string key;
        std::optional<std::size_t> pos;
    };
    const Case cases[] = {
        {"first line", "collar = 3", "collar", 0},
        {"after CR LF", "#\r\ncollar = 3", "collar", 3},
        {"after lone LF", "#\ncollar = 3", "collar", 2},
        {"after lone CR", "#\rcollar = 3", "collar", 2},
        {"equals sign at the end", "#\r\ncollar =", "collar", 3},
        {"key alone at the end", "#\r\ncollar", "collar", std::nullopt},
        {"inside a note", "#\r\nthe collar = 3", "collar", std::nullopt},
        {"note starting with a key", "#\r\ncollar colour from the home kit\r\ncollar = 3", "collar",
         36},
        {"longer key first", "#\r\ntightness = 3\r\ntight = 1", "tight", 18},
        {"longer key only", "#\r\ntightness = 3", "tight", std::nullopt},
        {"followed by a dot", "#\r\nshirt.model.old = 1", "shirt.model", std::nullopt},
        {"followed by a blank", "#\r\ntight  = 1", "tight", std::nullopt},
        {"followed by a digit", "#\r\nteam.color12 = 1", "team.color1", std::nullopt},
        {"followed by a letter", "#\r\ncollarX = 1", "collar", std::nullopt},
        {"followed by no blank", "#\r\ncollar=5", "collar", std::nullopt},
        {"first of two lines", "#\r\ncollar = 1\r\ncollar = 2", "collar", 3},
        {"case differs", "#\r\nCollar = 1", "collar", std::nullopt},
        {"absent", "#\r\nname.y = 1", "collar", std::nullopt},
        {"header holds no key", "# Config > Vestora v0.2 by Talvex #", "tight", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findKey(c.text, c.key), c.pos) << c.what;
    }
}

} // namespace
} // namespace vestora
