// The paint requests a Yield meets, held back while the windows were brought up
// to date on the screen less than an interval ago: an operation that yields as
// it goes (a commit and its recalculation) shows the windows once, when it is
// done, not at every yield on the way; one that runs longer still shows its
// progress every interval. The screen counts as up to date when the event loop
// waits for the user and when a yield painted. Held requests go back into the
// queue after the yield, so the event loop paints all they marked when the
// operation returns.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace tw {

class PaintHold : public QObject {
public:
    static constexpr int kIntervalMilliseconds = 100;

    // Watches the event loop from now on, once the application exists.
    PaintHold();

    // Runs the events waiting now, paints held back or not as above; true when they were held.
    bool ProcessEvents();
    // True while a yield runs events with its paints held back.
    bool Holding() const { return holding_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch();
    void Release();

    bool watching_ = false;
    bool holding_ = false;
    QElapsedTimer sinceShown_;
    std::vector<QPointer<QWidget>> held_;
};

}  // namespace tw
