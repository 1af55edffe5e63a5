// A kit's values on the clipboard, as "key = value" lines: copied from one kit, pasted into
// another, or into and out of a text editor.
#pragma once

#include "shell/words/errorreporter.h"

class QWidget;

namespace vestora {

class KitDocument;

// Puts the document's 25 values on the clipboard, a kit file's lines with CR LF.
void copyKitValues(KitDocument& document);

// Reads the clipboard's text as the loader reads a kit file and sets each field it finds,
// all as one step of the history; the status strip says how many fields it set and how
// many lines it ignored. Text larger than a kit file may be is refused with a message to
// dialogParent through report.
void pasteKitValues(KitDocument& document, QWidget* dialogParent, const ErrorReporter& report);

} // namespace vestora
