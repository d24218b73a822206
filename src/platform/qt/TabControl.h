// The tab control: rows of tabs along its top, captioned from the model's
// items, tabsPerRow to a row, each row tabHeight high, and one page per tab;
// the page of the current tab (the model's value) is shown. Controls of a page
// are registered on Page(i) and, as the old tab control placed them, lie in
// twips from the tab control's own corner. A click on another tab shows its
// page at once and emits tabClicked; the window writes the new tab into the
// model and raises Click with the tab left in the event's value. Ctrl+Tab and
// Ctrl+Shift+Tab from a control on its pages choose the next and the previous
// tab the same way.
#pragma once

#include <QWidget>
#include <vector>

namespace tw {

struct ControlState;

class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    // The page of a tab, made on first use, so that a window can fill its pages
    // before the model names the tabs.
    QWidget* Page(int tab);
    // Follows the model: captions, rows, tab height, the current tab.
    void Mirror(const ControlState& state);
    int CurrentTab() const { return current_; }
    // The tab under a point (pixels), or -1.
    int TabAt(const QPoint& point) const;

signals:
    void tabClicked(int tab, int previousTab);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int TabCount() const { return static_cast<int>(captions_.size()); }
    // Shows the tab's page and emits tabClicked, unless it is the one shown.
    void ChooseTab(int tab);
    int RowCount() const;
    int StripHeight() const;   // pixels
    QRect TabRect(int tab) const;
    void ShowCurrentPage();
    void FitPages();

    std::vector<QString> captions_;
    std::vector<QWidget*> pages_;
    int current_ = 0;
    int tabsPerRow_ = 3;
    int tabHeight_ = 24;   // pixels
};

}  // namespace tw
