#include "mainwindow/TaskButtons.h"

namespace tw {

void G_NOTES_BUTTON() {}

}  // namespace tw
