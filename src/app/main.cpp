#include "app/Hauptfenster.h"
#include "platform/Plattform.h"
#include "sound/Modulklang.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Wu-Pe");
    QGuiApplication::setDesktopFileName("org.wupe.WuPe");
    Plattform plattform = Plattform::Standard();
    Modulklang klang(QApplication::applicationDirPath().toStdString() + "/wupe_klang_sdl.so");
    TMainform hauptfenster(plattform, klang, true);
    if (!hauptfenster.Gestartet()) return 0;
    hauptfenster.show();
    return app.exec();
}
