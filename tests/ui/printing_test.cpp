// The printed page: one scale for both axes and the drawing's corner placed
// by the orientation.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "program/program.h"
#include "ui/fonts.h"
#include "ui/printing.h"

namespace tekra {

class PrintingTest : public QObject {
  Q_OBJECT

  static bool Ink(const QImage& page, int x, int y) { return page.pixel(x, y) != qRgb(255, 255, 255); }
  // The first row (from the top) with ink in column x.
  static int FirstInkRow(const QImage& page, int x) {
    for (int y = 0; y < page.height(); ++y)
      if (Ink(page, x, y)) return y;
    return -1;
  }

 private slots:
  void pageMapping_data() {
    QTest::addColumn<QSize>("page");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<double>("scale");
    QTest::newRow("portrait") << QSize(1000, 1400) << false << QPoint(33, 70) << 1000.0 / 799;
    QTest::newRow("landscape") << QSize(1400, 1000) << true << QPoint(93, 111) << 1400.0 / 799;
  }
  void pageMapping() {
    QFETCH(QSize, page);
    QFETCH(bool, landscape);
    QFETCH(QPoint, corner);
    QFETCH(double, scale);
    Program program;
    program.view.ViewWidth = 799;
    program.view.ViewHeight = 481;
    program.view.CentreX = 399;
    program.view.CentreY = 240;
    program.commands.SetAxesShown(false);  // printed all the same
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, program, page, landscape);
    painter.end();

    // The vertical axis: at the corner plus the centre, scaled, from the
    // corner's row down.
    const int axisX = corner.x() + qRound(399.5 * scale);
    QVERIFY(Ink(image, axisX, corner.y() + 5) || Ink(image, axisX - 1, corner.y() + 5));
    const int topRow = std::min(FirstInkRow(image, axisX), FirstInkRow(image, axisX - 1));
    QVERIFY2(std::abs(topRow - corner.y()) <= 1, qPrintable(QString::number(topRow)));
    // The horizontal axis at the centre's height; nothing left of the corner.
    const int axisY = corner.y() + qRound(240.5 * scale);
    QVERIFY(Ink(image, corner.x() + 20, axisY) || Ink(image, corner.x() + 20, axisY - 1));
    QVERIFY(!Ink(image, corner.x() - 3, axisY) && !Ink(image, corner.x() - 3, axisY - 1));
    // The window's rectangle fills the page's width (or height) from the
    // corner on, so the axis runs on to the page's edge.
    QVERIFY(Ink(image, page.width() - 1, axisY) || Ink(image, page.width() - 1, axisY - 1));
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QGuiApplication app(argc, argv);
  tekra::LoadProgramFonts();
  tekra::PrintingTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "printing_test.moc"
