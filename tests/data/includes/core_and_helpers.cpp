// What every feature's widgets may use: the core and the shared Qt helpers.
#include "kitconfig/fieldtable.h"
#include "shell/widgets/statusline.h"
#include <QWidget>
