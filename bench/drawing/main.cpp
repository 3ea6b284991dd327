/*
 * Runs the launch figures, then the frame figures, and exits with their joint result; given the
 * flag, it is instead the empty window that the launch figures start for comparison.
 */
#include "drawing/measures.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <iostream>

namespace {

class EmptyWindow final : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        // The temporary painter is gone before the frame is reported.
        QPainter(this).fillRect(rect(), Qt::black);
        std::cerr << "first frame\n";
    }
};

} // namespace

int main(int argc, char** argv)
{
    using namespace kelvaro::bench;
    if (argc > 1 && std::string_view(argv[1]) == emptyWindowFlag) {
        const QApplication application(argc, argv);
        EmptyWindow window;
        window.resize(640, 1136);
        window.show();
        return QApplication::exec();
    }

    Figures figures;
    measureLaunch(figures);
    measureFrames(figures);
    return figures.exitCode();
}
