#include "app/Hauptfenster.h"
#include "platform/Plattform.h"
#include "sound/Modulklang.h"

#include <QApplication>
#include <csignal>

int main(int argc, char** argv) {
    // Past a file size limit a write is refused like any other failed write
    // (the toolkit's settings file included) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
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
