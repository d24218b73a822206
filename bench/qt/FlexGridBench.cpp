// The Timeline window's task grid at its full size: 400 rows of 7 columns filled
// in the model and mirrored into the Qt grid, painting included. It should take
// under 5 ms.
#include "BenchSupport.h"
#include "windowmodels/Forms.h"
#include "windowmodels/Grid.h"
#include "platform/qt/FlexGrid.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtServices.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tw;

// Row 0 holds the headings, so the data fills rows 1 to 399.
constexpr int kRows = 400;
constexpr int kWidths[] = {700, 1500, 700, 1000, 1000, 1000, 1000};   // twips
constexpr const char* kHeadings[] = {"Item #", "Description", "Duration (d)", "Start Date",
                                     "Start Time", "End Date", "End Time"};

// The control is added under the name "MSFlexGrid1", the same name the benchmark uses to size the
// model control and fill its grid.
class GridWindow : public FormWindow {
public:
    GridWindow() : FormWindow("F_BenchGrid") { grid = AddControl("MSFlexGrid1", new FlexGrid(Client())); }
    FlexGrid* grid;
};

// Clear comes first, so each iteration rebuilds the grid from empty rather than editing the
// previous fill.
void FillGrid(GridState& grid)
{
    grid.Clear();
    grid.SetRows(kRows);
    grid.SetCols(7);
    // The heading row is made twice the height of row 1, leaving room for two-line headings.
    grid.SetRowHeight(0, 2 * grid.RowHeight(1));
    for (int c = 0; c < 7; ++c) {
        grid.SetColWidth(c, kWidths[c]);
        grid.SetText(0, c, kHeadings[c]);
        grid.MutableCell(0, c)->alignment = kGridCenterBottom;
    }
    for (int r = 1; r < kRows; ++r) {
        std::string number = std::to_string(r);
        grid.SetText(r, 0, "  " + number);
        grid.SetText(r, 1, "Task " + number);
        // Rows 1, 11, 21 and so on get a bold description.
        grid.MutableCell(r, 1)->bold = r % 10 == 1;
        grid.SetText(r, 2, "5");
        grid.SetText(r, 3, "3/2/2026");
        grid.SetText(r, 4, "8:00 AM");
        grid.SetText(r, 5, "3/6/2026");
        grid.SetText(r, 6, "5:00 PM");
    }
}

void BM_FillAndMirrorGrid(benchmark::State& state)
{
    InstallServices(&QtServices::Instance());
    ResetForms();
    FormState& form = Form("F_BenchGrid");
    form.visible = true;
    form.width = 9000;
    form.height = 7000;
    // The control's size is set in the model before the window is built, so the first Mirror
    // applies it.
    ControlState& control = form["MSFlexGrid1"];
    control.width = 7500;
    control.height = 6000;
    GridWindow window;
    window.Mirror();
    // The image takes the viewport's size after that first Mirror, and render paints into it, so
    // painting is timed without showing the window.
    QImage image(window.grid->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        FillGrid(Form("F_BenchGrid")["MSFlexGrid1"].grid);
        window.Mirror();
        window.grid->viewport()->render(&image);
    }
    // The forms are reset again so no later benchmark sees this form's state.
    ResetForms();
    bench::Finish(state);
}
BENCHMARK(BM_FillAndMirrorGrid)->Unit(benchmark::kMillisecond);

}  // namespace
