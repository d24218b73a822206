/*
 * Copies designed geometry and any given caption from a table onto a form's controls, finding each
 * control by name.
 */
#include "windowmodels/FormDesign.h"

namespace tw {

void PlaceDesignedControl(ControlState& control, const DesignedControl& design)
{
    control.left = design.left;
    control.top = design.top;
    control.width = design.width;
    control.height = design.height;
    if (design.caption) control.caption = design.caption;
}

void PlaceDesignedControls(FormState& form, std::span<const DesignedControl> controls)
{
    // form[name] creates any control the form does not yet have, so a design can place controls
    // that logic never touched.
    for (const DesignedControl& design : controls) PlaceDesignedControl(form[design.name], design);
}

}  // namespace tw
