#include "charts/LinkRouting.h"

#include "store/OutlineLookups.h"
#include "charts/PertChart.h"
#include "platform/Services.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

std::vector<std::vector<LinkRouteCellRecord>> g_LinkRouteGrid;
int16_t g_LinkRouteLastCol = -1;
int16_t g_LinkRouteLastRow = -1;
std::vector<std::array<int16_t, 7>> g_TaskLinkSlots;
int16_t g_UndrawnLinkCount = 0;

namespace {

constexpr int16_t kLastLocalTask = 200;   // slot values above name tasks of other subprojects
constexpr int kPredecessorSlots = 5;
constexpr int kNumberSlot = 6;            // g_TaskLinkSlots: the task's display number
constexpr int16_t kFree = -1;             // a lane nobody uses
constexpr int16_t kCrossedBox = -1;       // CellTask: a line passes where a box would stand

// A task as the routing reads it once per call: its routed cell (stored row and
// column + 1), its display number and its predecessor slots.
struct RoutedTask {
    int row = 0, col = 0;
    int16_t number = 0;
    std::array<int16_t, 8> slots{};
};

// The neighbour cells FindAdjacentLinks looks at, in its order.
enum Neighbour { kUpperLeft, kLeft, kLowerLeft, kUpperRight, kRight, kLowerRight };
using AdjacentLinks = std::array<int16_t, 6>;

// How a step of laying one link ended: the link is laid, the next step goes on,
// the next channel column is to be tried, or the link is given up.
enum class Attempt { Laid, Continue, NextChannel, Failed };

// A cell index outside g_LinkRouteGrid; pass 5 stops at the first one.
struct OutsideRouteGrid {};

// The state of one routing call. Passes 3 and 4 lay a link inside a trial: every
// lane written is logged, and a failed trial puts the logged lanes back, which
// leaves the grid exactly as a copy taken before the link would.
struct Router {
    std::vector<RoutedTask> tasks;   // 0..200
    int spanCols = 0, spanRows = 0;  // C and R: the routed cells 1..C by 1..R
    std::vector<std::pair<int16_t*, int16_t>> trialLog;
    bool inTrial = false;

    const RoutedTask& Task(int16_t n) const { return tasks[n]; }

    LinkRouteCellRecord& Cell(int col, int row)
    {
        if (col < 0 || row < 0 || col > g_LinkRouteLastCol || row > g_LinkRouteLastRow) throw OutsideRouteGrid{};
        return g_LinkRouteGrid[col][row];
    }

    void Set(int16_t& lane, int16_t value)
    {
        if (inTrial) trialLog.emplace_back(&lane, lane);
        lane = value;
    }

    void BeginTrial()
    {
        trialLog.clear();
        inTrial = true;
    }
    void UndoTrial()
    {
        for (auto it = trialLog.rbegin(); it != trialLog.rend(); ++it) *it->first = it->second;
        trialLog.clear();
    }
    void EndTrial(bool laid)
    {
        if (!laid) UndoTrial();
        trialLog.clear();
        inTrial = false;
    }

    // Slots 1..5 of task s hold v; never for v or s 0.
    bool LinkSlotHolds(int16_t v, int16_t s) const
    {
        if (v == 0 || s <= 0 || s > kLastLocalTask) return false;
        for (int k = 1; k <= kPredecessorSlots; ++k)
            if (Task(s).slots[k] == v) return true;
        return false;
    }

    // A lane held by a line that does not end in task t's box.
    bool IsForeign(int16_t lane, int16_t t) const { return lane > 0 && !LinkSlotHolds(lane, t); }
};

RoutedTask ReadRoutedTask(int16_t n)
{
    TaskRecord record = GetTask(g_SubprojectFiles, n);
    RoutedTask task;
    task.row = record.Row + 1;
    task.col = record.Col + 1;
    task.number = record.Number;
    task.slots = GetLinks(g_SubprojectFiles, n).Slot;
    return task;
}

// Span extent along one axis: the window alone while the grid in use is smaller,
// else the grid in use plus one window.
int SpanExtent(int window, int inUse) { return inUse < window ? window : inUse + window; }

int16_t PredecessorSlotOf(const Router& router, int16_t s, int16_t p)
{
    if (p == 0 || p > kLastLocalTask) return 0;
    for (int k = 1; k <= kPredecessorSlots; ++k)
        if (router.Task(s).slots[k] == p) return static_cast<int16_t>(k);
    return 0;
}

// Left entries: the neighbour when it is a predecessor of t; right entries: t
// when t is a predecessor of that neighbour. Marks the left links as laid.
AdjacentLinks FindAdjacentLinks(Router& router, int16_t t)
{
    const RoutedTask& task = router.Task(t);
    int row = task.row - 1, col = task.col - 1;
    auto at = [](int r, int c) { return TaskAtCell(static_cast<int16_t>(r), static_cast<int16_t>(c)); };
    auto predecessor = [&](int16_t n) -> int16_t { return router.LinkSlotHolds(n, t) ? n : 0; };
    auto successor = [&](int16_t n) -> int16_t { return router.LinkSlotHolds(t, n) ? t : 0; };
    AdjacentLinks links{};
    if (row > 0 && col > 0) links[kUpperLeft] = predecessor(at(row - 1, col - 1));
    if (col > 0) {
        links[kLeft] = predecessor(at(row, col - 1));
        links[kLowerLeft] = predecessor(at(row + 1, col - 1));
    }
    if (row > 0) links[kUpperRight] = successor(at(row - 1, col + 1));
    links[kRight] = successor(at(row, col + 1));
    links[kLowerRight] = successor(at(row + 1, col + 1));
    for (Neighbour left : {kUpperLeft, kLeft, kLowerLeft})
        if (int16_t k = PredecessorSlotOf(router, t, links[left]); links[left] && k > 0) g_TaskLinkSlots[t][k] = -1;
    return links;
}

// ---- pass 1: every routed cell, and the links to direct neighbours ----

void LayNeighbourLinks(Router& router, int c, int r, int16_t t, LinkRouteCellRecord& cell)
{
    AdjacentLinks links = FindAdjacentLinks(router, t);
    if (int16_t u = links[kUpperLeft]) {
        cell.LeftStub = u;
        LinkRouteCellRecord& below = router.Cell(c - 1, r);
        below.ChannelUpper = below.TopToRight = below.RightEdgeStub = u;
    }
    if (int16_t l = links[kLeft]) cell.LeftStub = l;
    if (links[kRight]) cell.ChannelCross = cell.RightEdgeStub = cell.BoxStub = t;
    if (links[kLowerRight]) cell.TurnDown = cell.ChannelLower = cell.BoxStub = t;
}

void LayCellsAndNeighbourLinks(Router& router)
{
    for (int r = 1; r <= router.spanRows; ++r) {
        for (int c = 1; c <= router.spanCols; ++c) {
            LinkRouteCellRecord cell = InitLinkSlots();
            int16_t t = TaskAtCell(static_cast<int16_t>(r - 1), static_cast<int16_t>(c - 1));
            cell.CellTask = t > 0 ? t : 0;
            if (t > 0) {
                g_TaskLinkSlots[t][kNumberSlot] = router.Task(t).number;
                LayNeighbourLinks(router, c, r, t, cell);
            }
            router.Cell(c, r) = cell;
        }
    }
}

// ---- pass 2: rising diagonals from the lower-left neighbour ----

void LayRisingDiagonals(Router& router)
{
    for (int r = 1; r <= router.spanRows; ++r) {
        for (int c = 1; c <= router.spanCols; ++c) {
            int16_t t = router.Cell(c, r).CellTask;
            if (t <= 0) continue;
            int16_t d = FindAdjacentLinks(router, t)[kLowerLeft];
            if (!d || r + 1 > g_LinkRouteLastRow) continue;
            LinkRouteCellRecord& start = router.Cell(c - 1, r + 1);
            if (start.ChannelUpper > 0) {
                router.Cell(c, r).HiddenLinkMark = -1;
                continue;
            }
            start.BoxStub = start.TurnUp = start.ChannelUpper = d;
            LinkRouteCellRecord& beside = router.Cell(c - 1, r);
            beside.BottomToRight = beside.RightEdgeStub = beside.ChannelLower = d;
            router.Cell(c, r).LeftStub = d;
        }
    }
}

// ---- pass 3: straight links within a row ----

enum class Lane { Joined, Blocked, Taken };

// One lane of the walk: it already carries p's line, another line holds it, or it is taken for p.
Lane TakeLane(Router& router, int16_t& lane, int16_t p, int16_t t)
{
    if (lane == p) return Lane::Joined;
    if (router.IsForeign(lane, t)) return Lane::Blocked;
    router.Set(lane, p);
    return Lane::Taken;
}

// Walks left along the row until the line meets p's box or p's line.
bool WalkRowToPredecessor(Router& router, int16_t t, int16_t p, int row, int fromCol)
{
    for (int x = fromCol; x >= 1; --x) {
        LinkRouteCellRecord& cell = router.Cell(x, row);
        for (int16_t* lane : {&cell.RightEdgeStub, &cell.ChannelCross, &cell.BoxStub}) {
            Lane taken = TakeLane(router, *lane, p, t);
            if (taken != Lane::Taken) return taken == Lane::Joined;
        }
        if (cell.CellTask == p) return true;
        if (cell.CellTask > 0) return false;
        router.Set(cell.CellTask, kCrossedBox);
        Lane taken = TakeLane(router, cell.LeftStub, p, t);
        if (taken != Lane::Taken) return taken == Lane::Joined;
    }
    return false;
}

bool LayStraightLink(Router& router, int16_t t, int16_t p)
{
    const RoutedTask& task = router.Task(t);
    router.BeginTrial();
    bool laid = false;
    try {
        router.Set(router.Cell(task.col, task.row).LeftStub, p);
        laid = WalkRowToPredecessor(router, t, p, task.row, task.col - 1);
    } catch (const OutsideRouteGrid&) {
        laid = false;
    }
    router.EndTrial(laid);
    return laid;
}

// Passes 3 and 4 visit the routed cells column by column, top to bottom, and
// offer layLink(t, k, p) each slot k of task t that holds a local predecessor
// p; layLink returning false leaves the task's later slots alone.
template <typename LayLink>
void ForEachLocalLink(Router& router, LayLink layLink)
{
    for (int c = 1; c <= router.spanCols; ++c) {
        for (int r = 1; r <= router.spanRows; ++r) {
            int16_t t = router.Cell(c, r).CellTask;
            if (t <= 0) continue;
            const RoutedTask& task = router.Task(t);
            for (int k = 1; k <= kPredecessorSlots; ++k) {
                int16_t p = task.slots[k];
                if (p < 1 || p > kLastLocalTask) continue;
                if (!layLink(t, k, p)) break;
            }
        }
    }
}

void LayLinksWithinRows(Router& router)
{
    ForEachLocalLink(router, [&router](int16_t t, int k, int16_t p) {
        const RoutedTask& task = router.Task(t);
        const RoutedTask& pred = router.Task(p);
        if (pred.row != task.row || pred.col >= task.col) return true;
        if (!LayStraightLink(router, t, p)) return false;   // the task's later slots wait for pass 4
        g_TaskLinkSlots[t][k] = -1;
        return true;
    });
}

// ---- pass 4: links that run down or up a channel ----

// A link from p into t with its vertical run in channel column ch.
struct ChannelRoute {
    int16_t t, p;
    int tc, tr, pc, pr;
    int dir;   // -1: the predecessor is higher
    int ch;
};

Attempt CrossToChannel(Router& router, const ChannelRoute& route)
{
    router.Set(router.Cell(route.tc, route.tr).LeftStub, route.p);
    for (int x = route.tc - 1; x > route.ch; --x) {
        LinkRouteCellRecord& cell = router.Cell(x, route.tr);
        if (cell.BoxStub == route.p) {
            for (int16_t* lane : {&cell.RightEdgeStub, &cell.ChannelCross, &cell.LeftStub}) router.Set(*lane, route.p);
            router.Set(cell.CellTask, kCrossedBox);
            return Attempt::Laid;
        }
        if (cell.CellTask > 0 || router.IsForeign(cell.BoxStub, route.t)) return Attempt::Failed;
        for (int16_t* lane : {&cell.RightEdgeStub, &cell.ChannelCross, &cell.BoxStub, &cell.LeftStub})
            router.Set(*lane, route.p);
        router.Set(cell.CellTask, kCrossedBox);
    }
    return Attempt::Continue;
}

// The channel cell in the successor's row: the line turns from the right-edge
// stub into the channel; while testOthers, another line there sends the link to
// the next channel.
Attempt EnterChannel(Router& router, const ChannelRoute& route, bool testOthers)
{
    LinkRouteCellRecord& cell = router.Cell(route.ch, route.tr);
    if (cell.ChannelUpper == route.p) {
        router.Set(cell.TopToRight, route.p);
        router.Set(cell.RightEdgeStub, route.p);
        return Attempt::Laid;
    }
    if (testOthers &&
        (router.IsForeign(cell.TopToRight, route.t) || router.IsForeign(cell.ChannelUpper, route.t)))
        return Attempt::NextChannel;
    bool up = route.dir < 0;
    for (int16_t* lane : {up ? &cell.TopToRight : &cell.BottomToRight, &cell.RightEdgeStub,
                          up ? &cell.ChannelUpper : &cell.ChannelLower})
        router.Set(*lane, route.p);
    return Attempt::Continue;
}

// Rows strictly between the two tasks. Laid where the run meets the same
// predecessor's line; while testOthers, another line in the channel or the edge
// of the span sends the link to the next channel.
Attempt RunAlongChannel(Router& router, const ChannelRoute& route, bool testOthers)
{
    for (int y = route.tr + route.dir; y != route.pr; y += route.dir) {
        if (testOthers && (y < 1 || y > router.spanRows)) return Attempt::NextChannel;
        LinkRouteCellRecord& cell = router.Cell(route.ch, y);
        bool up = route.dir < 0;
        int16_t& entered = up ? cell.ChannelLower : cell.ChannelUpper;
        int16_t& left = up ? cell.ChannelUpper : cell.ChannelLower;
        if (entered == route.p) return Attempt::Laid;
        if (testOthers && router.IsForeign(entered, route.t)) return Attempt::NextChannel;
        router.Set(entered, route.p);
        if (left == route.p) {
            router.Set(cell.ChannelMid, route.p);
            return Attempt::Laid;
        }
        if (testOthers && router.IsForeign(left, route.t)) return Attempt::NextChannel;
        router.Set(cell.ChannelMid, route.p);
        router.Set(left, route.p);
    }
    return Attempt::Continue;
}

// The corner at the turn cell joins the channel to the horizontal level.
void SetTurnCorner(Router& router, LinkRouteCellRecord& cell, const ChannelRoute& route)
{
    bool up = route.dir < 0;
    router.Set(up ? cell.ChannelLower : cell.ChannelUpper, route.p);
    router.Set(up ? cell.TurnDown : cell.TurnUp, route.p);
}

// Pass 4's turn into the predecessor's row: joined p's line, made (the run along
// the row follows), blocked (try the next channel) or given up.
enum class Turn { Joined, Made, Blocked, GiveUp };

Turn TurnIntoPredecessorRow(Router& router, const ChannelRoute& route)
{
    LinkRouteCellRecord& cell = router.Cell(route.ch, route.pr);
    if (cell.BoxStub == route.p) {
        SetTurnCorner(router, cell, route);
        return Turn::Joined;
    }
    if (cell.CellTask == route.p) {
        SetTurnCorner(router, cell, route);
        router.Set(cell.BoxStub, route.p);
        return Turn::Joined;
    }
    if (router.IsForeign(cell.BoxStub, route.t) || cell.CellTask > 0) return Turn::Blocked;
    if (cell.TurnDown > 0) return Turn::GiveUp;
    SetTurnCorner(router, cell, route);
    router.Set(cell.BoxStub, route.p);
    router.Set(cell.LeftStub, route.p);
    router.Set(cell.CellTask, kCrossedBox);
    return Turn::Made;
}

Attempt RunAlongPredecessorRow(Router& router, const ChannelRoute& route)
{
    for (int x = route.ch - 1; x >= 1; --x) {
        LinkRouteCellRecord& cell = router.Cell(x, route.pr);
        if (x == route.pc || cell.BoxStub == route.p) {
            for (int16_t* lane : {&cell.RightEdgeStub, &cell.ChannelCross, &cell.BoxStub}) router.Set(*lane, route.p);
            return Attempt::Laid;
        }
        if (cell.CellTask > 0) return Attempt::NextChannel;
        for (int16_t* lane : {&cell.RightEdgeStub, &cell.ChannelCross, &cell.BoxStub, &cell.LeftStub})
            router.Set(*lane, route.p);
        router.Set(cell.CellTask, kCrossedBox);
    }
    return Attempt::NextChannel;
}

// One try with the channel in column route.ch.
Attempt TryChannel(Router& router, const ChannelRoute& route)
{
    if (Attempt a = CrossToChannel(router, route); a != Attempt::Continue) return a;
    if (Attempt a = EnterChannel(router, route, true); a != Attempt::Continue) return a;
    if (Attempt a = RunAlongChannel(router, route, true); a != Attempt::Continue) return a;
    switch (TurnIntoPredecessorRow(router, route)) {
    case Turn::Joined: return Attempt::Laid;
    case Turn::Blocked: return Attempt::NextChannel;
    case Turn::GiveUp: return Attempt::Failed;
    case Turn::Made: break;
    }
    return RunAlongPredecessorRow(router, route);
}

ChannelRoute MakeChannelRoute(const Router& router, int16_t t, int16_t p)
{
    const RoutedTask& task = router.Task(t);
    const RoutedTask& pred = router.Task(p);
    return {t, p, task.col, task.row, pred.col, pred.row, pred.row < task.row ? -1 : 1, task.col - 1};
}

// The channel is tried just left of the successor first, then one column further
// left each time, never left of the predecessor; every try starts from the grid
// as it was before this link.
bool LayChannelLink(Router& router, int16_t t, int16_t p)
{
    ChannelRoute route = MakeChannelRoute(router, t, p);
    router.BeginTrial();
    Attempt result = Attempt::NextChannel;
    try {
        while ((result = TryChannel(router, route)) == Attempt::NextChannel) {
            if (--route.ch < route.pc) break;
            router.UndoTrial();
        }
    } catch (const OutsideRouteGrid&) {
        result = Attempt::Failed;
    }
    bool laid = result == Attempt::Laid;
    router.EndTrial(laid);
    return laid;
}

bool IsNearNeighbour(const RoutedTask& task, const RoutedTask& pred)
{
    return pred.col >= task.col - 1 && pred.row >= task.row - 1 && pred.row <= task.row + 1;
}

void LayLinksThroughChannels(Router& router)
{
    ForEachLocalLink(router, [&router](int16_t t, int k, int16_t p) {
        if (!IsNearNeighbour(router.Task(t), router.Task(p)) && LayChannelLink(router, t, p))
            g_TaskLinkSlots[t][k] = -1;
        return true;
    });
}

// ---- pass 5: whatever is still missing, over other lines ----

void MarkCrossedBox(LinkRouteCellRecord& cell)
{
    if (cell.CellTask == 0) cell.CellTask = kCrossedBox;
}

void ForceStraightLink(Router& router, const ChannelRoute& route)
{
    router.Cell(route.tc, route.tr).LeftStub = route.p;
    for (int x = route.tc - 1; x >= 1; --x) {
        LinkRouteCellRecord& cell = router.Cell(x, route.tr);
        MarkCrossedBox(cell);
        if (cell.CellTask != route.p) cell.LeftStub = route.p;
        cell.RightEdgeStub = cell.ChannelCross = cell.BoxStub = route.p;
        if (cell.CellTask == route.p) return;
    }
}

void ForceRowRun(Router& router, const ChannelRoute& route)
{
    for (int x = route.tc - 2;; --x) {
        LinkRouteCellRecord& cell = router.Cell(x, route.pr);
        bool end = x == route.pc || cell.BoxStub == route.p;
        cell.RightEdgeStub = cell.ChannelCross = cell.BoxStub = route.p;
        if (end) return;
        cell.LeftStub = route.p;
        MarkCrossedBox(cell);
    }
}

void ForceChannelLink(Router& router, const ChannelRoute& route)
{
    router.Cell(route.tc, route.tr).LeftStub = route.p;
    if (EnterChannel(router, route, false) == Attempt::Laid) return;
    if (RunAlongChannel(router, route, false) == Attempt::Laid) return;
    LinkRouteCellRecord& turn = router.Cell(route.ch, route.pr);
    if (turn.BoxStub == route.p || turn.CellTask == route.p) {
        SetTurnCorner(router, turn, route);
        turn.BoxStub = route.p;
        return;
    }
    if (turn.TurnDown <= 0) {
        SetTurnCorner(router, turn, route);
        turn.BoxStub = turn.LeftStub = route.p;
        MarkCrossedBox(turn);
    }
    ForceRowRun(router, route);
}

// The first task whose cell lies in the span and that carries i's display number.
int16_t RoutedTaskWithNumber(int16_t number)
{
    for (int16_t j = 1; j <= g_TaskCount; ++j)
        if (g_TaskLinkSlots[j][kNumberSlot] == number) return j;
    return 0;
}

void LayRemainingLinks(Router& router)
{
    try {
        for (int16_t i = 1; i <= g_TaskCount; ++i) {
            const RoutedTask& task = router.Task(i);
            int16_t j = RoutedTaskWithNumber(task.number);
            if (j == 0) continue;
            for (int k = 1; k <= kPredecessorSlots; ++k) {
                int16_t p = task.slots[k];
                if (p < 1 || p > kLastLocalTask || g_TaskLinkSlots[j][k] == -1) continue;
                if (router.Task(p).col >= task.col) continue;
                ChannelRoute route = MakeChannelRoute(router, i, p);
                if (route.pr == route.tr) ForceStraightLink(router, route);
                else ForceChannelLink(router, route);
            }
        }
    } catch (const OutsideRouteGrid&) {
        // A line that would leave the grid ends the pass; what is laid stays.
    }
}

// Links whose predecessor stands in the successor's column or right of it: no
// pass lays them, by the routing rule.
int16_t CountUndrawnLinks(const Router& router)
{
    int16_t count = 0;
    for (int16_t i = 1; i <= g_TaskCount && i <= kLastLocalTask; ++i)
        for (int k = 1; k <= kPredecessorSlots; ++k) {
            int16_t p = router.Task(i).slots[k];
            if (p >= 1 && p <= g_TaskCount && router.Task(p).col >= router.Task(i).col) ++count;
        }
    return count;
}

void PrepareRouting(Router& router, int16_t extraCols, int16_t extraRows)
{
    g_TaskLinkSlots.assign(static_cast<size_t>(std::max<int16_t>(g_TaskCount, 0)) + 1, std::array<int16_t, 7>{});
    CurrentServices().Yield();
    router.tasks.assign(kLastLocalTask + 1, RoutedTask{});
    for (int16_t n = 1; n <= kLastLocalTask; ++n) router.tasks[n] = ReadRoutedTask(n);
    router.spanCols = SpanExtent(extraCols, g_ColsInUse);
    router.spanRows = SpanExtent(extraRows, g_RowsInUse);
    BuildCellTaskMap(static_cast<int16_t>(2 * router.spanRows), static_cast<int16_t>(2 * router.spanCols));
    g_LinkRouteLastCol = static_cast<int16_t>(router.spanCols + extraCols);
    g_LinkRouteLastRow = static_cast<int16_t>(router.spanRows + extraRows);
    g_LinkRouteGrid.assign(static_cast<size_t>(g_LinkRouteLastCol) + 1,
                           std::vector<LinkRouteCellRecord>(static_cast<size_t>(g_LinkRouteLastRow) + 1));
    CurrentServices().Yield();
}

}  // namespace

LinkRouteCellRecord InitLinkSlots()
{
    LinkRouteCellRecord cell;
    for (int16_t* lane : {&cell.CellTask, &cell.ChannelCross, &cell.ChannelMid, &cell.TurnUp, &cell.TopToRight,
                          &cell.TurnDown, &cell.BottomToRight, &cell.ChannelLower, &cell.ChannelUpper, &cell.LeftStub,
                          &cell.RightEdgeStub, &cell.BoxStub})
        *lane = kFree;
    cell.HiddenLinkMark = 0;
    return cell;
}

// Passes 1 and 2 lay the links between neighbour cells without testing lanes,
// passes 3 and 4 route the others around lines already laid, and pass 5 lays
// what is left over them. The order of the passes and of the cells decides the
// result, since the later passes keep or overwrite what the earlier ones laid.
void RouteTaskLinks() { RouteTaskLinksOver(g_PertExtraCols, g_PertExtraRows); }

void RouteTaskLinksOver(int16_t extraCols, int16_t extraRows)
{
    int16_t current = g_CurrentTask;
    Router router;
    PrepareRouting(router, extraCols, extraRows);
    LayCellsAndNeighbourLinks(router);
    CurrentServices().Yield();
    LayRisingDiagonals(router);
    CurrentServices().Yield();
    LayLinksWithinRows(router);
    CurrentServices().Yield();
    LayLinksThroughChannels(router);
    LayRemainingLinks(router);
    g_UndrawnLinkCount = CountUndrawnLinks(router);
    g_CurrentTask = current;
}

LinkRouteCellRecord RouteCellAt(int column, int row)
{
    if (column < 0 || row < 0 || column > g_LinkRouteLastCol || row > g_LinkRouteLastRow) return {};
    if (static_cast<size_t>(column) >= g_LinkRouteGrid.size()) return {};
    const std::vector<LinkRouteCellRecord>& cells = g_LinkRouteGrid[column];
    return static_cast<size_t>(row) < cells.size() ? cells[row] : LinkRouteCellRecord{};
}

void ResetLinkRoutingState()
{
    g_LinkRouteGrid.clear();
    g_LinkRouteLastCol = g_LinkRouteLastRow = -1;
    g_TaskLinkSlots.clear();
    g_UndrawnLinkCount = 0;
}

}  // namespace tw
