#pragma once

// Design-time placing of a window's controls from a constexpr table.

#include "windowmodels/Forms.h"

#include <span>

namespace tw {

// A control as its window's form places it, in twips inside its container.
struct DesignedControl {
    const char* name;
    int left, top, width, height;
    const char* caption;   // nullptr keeps the control's caption
};

// Sets the control's place and caption from its design.
void PlaceDesignedControl(ControlState& control, const DesignedControl& design);

// Places every control of the table in the form, by name.
void PlaceDesignedControls(FormState& form, std::span<const DesignedControl> controls);

}  // namespace tw
