// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up figures: an empty main window with one menu, the
// least a Qt Widgets program of this kind costs to start.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle("Boden");
    fenster.menuBar()->addMenu("&Spiel")->addAction("&Beenden", &fenster, &QWidget::close);
    fenster.resize(439, 504);
    fenster.show();
    return app.exec();
}
