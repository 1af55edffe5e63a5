// The clear button Qt puts in a line edit is an icon without a name; a screen reader would
// announce it as "button" alone.
#pragma once

#include <QString>

class QLineEdit;

namespace vestora {

// Turns on edit's clear button and names it name for assistive technology.
void addNamedClearButton(QLineEdit& edit, const QString& name);

} // namespace vestora
