// Entry of Veldra3. Until the main window exists this shows a placeholder window that says so.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Veldra3 is being built: the main window is not there yet."));
    label.setWindowTitle(QStringLiteral("Veldra3"));
    label.setMargin(40);
    label.show();
    return QApplication::exec();
}
