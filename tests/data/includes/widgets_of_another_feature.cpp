// A feature's widget reaching into another feature's widgets, which only app/ may join.
#include "check/ui/checkwindow.h"
#include "settings/ui/foldertree.h"
