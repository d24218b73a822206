// The print preview F_Preview: the pages of the current view, made by its page
// writer into the program's graphics folder (reports/PageWriters.h), shown one
// sheet of one tile at a time. The page-tile table (reports/PageTiles.h) tells
// how many page rows, columns and sheets there are; the position line and four
// arrows move between them. For the PERT chart a switch shows the pages fitted
// to the window or at full size. The page lies in a scrolled viewport.
// Owns g_PreviewRow, g_PreviewCol. Entry points: OpenPreview, ShowPreviewPage,
// MovePreview, PreviewZoomRatio, RegisterPreviewCanvas, RegisterPreviewWindow.
#pragma once

#include "reports/PageWriters.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tw {

extern int16_t g_PreviewRow;   // page row shown, from 1
extern int16_t g_PreviewCol;   // page column shown, from 1

enum class PreviewMove { Left, Right, Up, Down };

// The view whose pages the preview shows: a timeline key gives the timeline,
// "pert" the PERT chart, any other key the work outline.
PageView PreviewView();
// The page file number of sheet s of tile (page row r, page column c): timeline
// pages run down each page column, PERT pages across each page row, the work
// outline's sheets down each page column tile by tile.
int PreviewPageNumber(PageView view, int row, int column, int sheet);
// "Row  1 / 2,  Column  1 / 3,  Sheet  1 /  1" for the page shown.
std::string PreviewPositionText();

// Opens the preview over the print dialog that asks for it (disabled until the
// preview closes) and shows the first page.
void OpenPreview(const std::string& dialog);
// Makes every page of the view again and shows the first.
void ShowPreviewPage();
// One move between tiles and sheets; a move that is not possible does nothing.
// With refreshArrows the arrow images follow the new position.
void MovePreview(PreviewMove move, bool refreshArrows);
// The scale of PERT preview pages: 1 at full size, else the smaller of the
// viewport's and the chart canvas's height and width ratios. The argument is
// handed to the canvas measure.
double PreviewZoomRatio(int flag);
// The PERT writer tells the preview the size of the whole chart's canvas
// (twips) at full size, so that fitted pages take the viewport's size.
using PreviewCanvasMeasure = std::function<bool(int flag, double& widthTwips, double& heightTwips)>;
void RegisterPreviewCanvas(PreviewCanvasMeasure measure);
// Close: the window unloads and its print dialog takes the focus again.
void ClosePreview();
// The window's size changed (also on the first display): the viewport fills it.
void PreviewResized();

// The preview's design and handlers.
void RegisterPreviewWindow();
void ResetPreviewState();

}  // namespace tw
