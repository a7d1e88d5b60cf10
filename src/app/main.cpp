#include "app/Hauptfenster.h"
#include "platform/Plattform.h"
#include "sound/Klang.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Wu-Pe");
    QGuiApplication::setDesktopFileName("org.wupe.WuPe");
    Plattform plattform = Plattform::Standard();
    auto klang = ErzeugeSdlKlang();
    TMainform hauptfenster(plattform, *klang);
    if (!hauptfenster.Gestartet()) return 0;
    hauptfenster.show();
    return app.exec();
}
