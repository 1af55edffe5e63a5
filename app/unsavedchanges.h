// Before the kit is left (another folder selected, another data folder opened, the program
// ended) the user decides what becomes of its unsaved changes.
#pragma once

class QWidget;

namespace vestora {

class KitDocument;
class KitSaver;

// Whether the kit may be left: it has no unsaved changes, or the user has them saved (and
// the save succeeded) or discarded. Cancel, or a save that failed, keeps the kit.
[[nodiscard]] bool mayLeaveKit(const KitDocument& document, KitSaver& saver, QWidget* parent);

} // namespace vestora
