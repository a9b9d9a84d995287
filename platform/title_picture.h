#pragma once
// The title picture shown at start-up, in a frameless window centred on the primary screen, kept
// for three seconds of the calendar clock while nothing else runs.

#include <QSvgRenderer>
#include <QWidget>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>

namespace platform {

// The calendar clock in whole seconds and a sleep until a moment; tests put a fake in.
struct TWholeSecondClock {
    std::function<std::time_t()> Now;
    std::function<void(std::chrono::system_clock::time_point)> SleepUntil;
};
TWholeSecondClock SystemClock();

// Sleeps until the clock reads at least seconds more than it did at the call: seconds - 1 to
// seconds of real time, depending on how far into its second the call came.
void WaitWholeSeconds(int seconds, const TWholeSecondClock& clock);

class TTitlePicture : public QWidget {
    Q_OBJECT
public:
    TTitlePicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter);

    QSvgRenderer Picture;
};

// Shows the picture, paints it at once, waits three seconds of the clock handling no input, and
// returns the window; the picture goes when the caller lets it go, once the frame is up.
std::unique_ptr<TTitlePicture> ShowTitlePicture(const TWholeSecondClock& clock = SystemClock());

} // namespace platform
