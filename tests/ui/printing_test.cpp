// The printed page: one scale for both axes and the drawing's corner placed
// by the orientation.
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "program/program.h"
#include "ui/fonts.h"
#include "ui/printing.h"

namespace tekra {

// A page that keeps what a printer is asked to draw: curved paths (mapped
// by the painter's transform), rectangles, lines and texts.
class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform = state.transform();
  }
  void drawPath(const QPainterPath& path) override {
    bool curved = false;
    for (int i = 0; i < path.elementCount(); ++i) curved |= path.elementAt(i).isCurveTo();
    if (curved)
      curves.push_back(transform.map(path));
    else
      ++others;
  }
  void drawRects(const QRectF*, int count) override { rects += count; }
  void drawRects(const QRect*, int count) override { rects += count; }
  void drawLines(const QLineF*, int count) override { lines += count; }
  void drawLines(const QLine*, int count) override { lines += count; }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++others; }
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++others; }
  void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++others; }
  Type type() const override { return QPaintEngine::User; }

  QTransform transform;
  std::vector<QPainterPath> curves;
  int rects = 0, lines = 0, others = 0;
  QStringList texts;
};

class RecordingPage : public QPaintDevice {
 public:
  explicit RecordingPage(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable RecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmWidthMM:
        return size_.width() * 254 / 960;
      case PdmHeightMM:
        return size_.height() * 254 / 960;
      case PdmNumColors:
        return 0x7FFFFFFF;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  QSize size_;
};

class PrintingTest : public QObject {
  Q_OBJECT

  static bool Ink(const QImage& page, int x, int y) {
    return page.pixel(x, y) != qRgb(255, 255, 255);
  }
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

  // The printer gets circles, ellipses and arcs as curves through the true
  // curve, scaled onto the page, lines as lines and names as text; no
  // square for each pixel of a curve.
  void curvesArePrintedAsCurves() {
    Program program;
    program.view.ViewWidth = 800;
    program.view.ViewHeight = 480;
    program.view.CentreX = 400;
    program.view.CentreY = 240;
    program.view.Unit = 30;
    Document& doc = program.doc();
    const auto circle = [&](const char* name, double x, double y, double r1, double r2) {
      TCircleRec& c = doc.Circles.Append();
      c.Name = name;
      c.Centre.X = Real48(x);
      c.Centre.Y = Real48(y);
      c.R1 = Real48(r1);
      c.R2 = Real48(r2);
      c.Shown = 1;
    };
    circle("k", 2, 1, 3, 3);
    circle("e", -5, -3, 3, 1.5);
    TArcRec& arc = doc.Arcs.Append();
    arc.Centre.X = Real48(1.0L);
    arc.Centre.Y = Real48(-3.0L);
    arc.Start.X = Real48(3.0L);
    arc.Start.Y = Real48(-3.0L);
    arc.End.X = Real48(1.0L);
    arc.End.Y = Real48(-1.0L);
    arc.Radius = Real48(2.0L);
    arc.Shown = 1;

    const QSize size(1000, 1400);
    RecordingPage page(size);
    QPainter painter(&page);
    PaintPage(painter, program, size, false);
    painter.end();
    const RecordingEngine& e = page.engine;

    // Portrait: the corner at (33, 70), the window scaled by 1000 / 800.
    const double s = 1.25;
    const auto onPage = [&](double x, double y) {
      return QPointF(33 + s * (400 + 30 * x + 0.5), 70 + s * (240 + 30 * y + 0.5));
    };
    const struct {
      QPointF centre;
      double rx, ry;
      double turn;  // how far round the path goes
    } expected[] = {{onPage(2, 1), s * 90, s * 90, 2 * std::numbers::pi},
                    {onPage(-5, -3), s * 90, s * 45, 2 * std::numbers::pi},
                    {onPage(1, -3), s * 60, s * 60, std::numbers::pi / 2}};
    QCOMPARE(e.curves.size(), std::size(expected));
    for (const auto& x : expected) {
      const auto found = std::find_if(e.curves.begin(), e.curves.end(), [&](const QPainterPath& p) {
        return QLineF(p.boundingRect().center(), x.centre).length() < x.rx;
      });
      QVERIFY(found != e.curves.end());
      // Points along the path lie on the ellipse and go round by the turn.
      double travelled = 0;
      QPointF last = found->pointAtPercent(0) - x.centre;
      for (int i = 1; i <= 200; ++i) {
        const QPointF d = found->pointAtPercent(i / 200.0) - x.centre;
        QVERIFY2(std::abs(std::hypot(d.x() / x.rx, d.y() / x.ry) - 1) < 0.002,
                 qPrintable(QString("%1,%2").arg(d.x()).arg(d.y())));
        travelled += std::abs(
            std::atan2(last.x() * d.y() - last.y() * d.x(), last.x() * d.x() + last.y() * d.y()));
        last = d;
      }
      QVERIFY2(std::abs(travelled - x.turn) < 0.05, qPrintable(QString::number(travelled)));
    }
    // The axes are lines; the only rectangles are the white cells under the
    // names.
    QVERIFY(e.lines >= 2);
    QVERIFY2(e.rects <= e.texts.size(), qPrintable(QString::number(e.rects)));
    QVERIFY(e.texts.contains("k") && e.texts.contains("e"));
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
