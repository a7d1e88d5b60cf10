#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel l("Wu-Pe");
    l.show();
    return app.exec();
}
