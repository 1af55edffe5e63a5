// The role assistive technology is told for a widget class whose Qt default says nothing of
// it: a plain QWidget is announced as a "filler", whatever it shows.
#pragma once

#include <QAccessible>

namespace vestora {

// Every widget of the class named className (as its meta-object names it, with its
// namespace) is announced with role, its name and description being the widget's own.
// Registering a class again changes its role.
void announceClassAs(const char* className, QAccessible::Role role);

} // namespace vestora
