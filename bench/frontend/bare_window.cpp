// The yardstick for the game's start-up: a bare main window with what the game's frame shows on
// its first frame and nothing else, a menu bar of two menus over a black painted widget with one
// Japanese line, placed and sized as the game places its frame.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class BlackWidget : public QWidget {
  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::black);
        // Where the game shows its start prompt, in Qt's own font.
        painter.setPen(Qt::white);
        painter.drawText(280, 100 + painter.fontMetrics().ascent(),
                         QStringLiteral("スペース キーで START"));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    // The same titles as the game's menus, so that both load the same fonts for the first frame.
    window.menuBar()->setNativeMenuBar(false);
    QMenu* typing = window.menuBar()->addMenu(QStringLiteral("タイピング(&T)"));
    typing->addAction(QStringLiteral("スタート(&S)"));
    QMenu* setting = window.menuBar()->addMenu(QStringLiteral("設定(&S)"));
    setting->addAction(QStringLiteral("出題(&G)"));
    window.setCentralWidget(new BlackWidget);
    window.setGeometry(0, 0, 800, 370);
    window.show();
    return QApplication::exec();
}
