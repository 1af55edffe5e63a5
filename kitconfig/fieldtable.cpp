// Build-time checks of the field table's invariants: a wrong row here would misplace a
// value in every kit file, so the compiler refuses it.
#include "kitconfig/fieldtable.h"

namespace vestora {
namespace {

constexpr bool rowsAreAPermutation() {
    std::array<bool, kKitFieldCount + 1> seen{};
    for (const KitField& field : kKitFields) {
        if (field.row < 1 || field.row > static_cast<int>(kKitFieldCount) || seen[field.row]) {
            return false;
        }
        seen[field.row] = true;
    }
    return true;
}

constexpr int countOf(FieldKind kind) {
    int count = 0;
    for (const KitField& field : kKitFields) {
        count += field.kind == kind ? 1 : 0;
    }
    return count;
}

static_assert(rowsAreAPermutation());
static_assert(countOf(FieldKind::List) == 18 && countOf(FieldKind::Colour) == 7);
static_assert(kitField("shirt.model").valueOffset == 14 &&
              kitField("shirt.model").readWidths().size() == 3);
static_assert(kitField("tight").valueOffset == 8);
static_assert(kitField("team.color2").readWidths().size() == 1 &&
              kitField("team.color2").readWidths()[0] == 6);

} // namespace
} // namespace vestora
