// The program: installs the Qt platform services and runs the start-up sequence.
#include <QApplication>
#include <QMainWindow>

#include "platform/program_folder.h"
#include "platform/ui/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tq::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  tq::InstallQtUiHandler();
  tq::InstallQtTimers();
  QMainWindow window;
  window.setWindowTitle("TQ_406N");
  window.show();
  return app.exec();
}
