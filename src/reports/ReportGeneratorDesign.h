// The design-time states of the report generator window: its controls, their
// places in their panels, captions and check marks. Entry point:
// DesignReportGeneratorControls (the window's load runs it first).
#pragma once

namespace tw {

struct FormState;

void DesignReportGeneratorControls(FormState& form);

}  // namespace tw
