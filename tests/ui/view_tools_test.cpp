// The view from the mouse and the menus, offscreen through the real windows:
// the wheel and the middle button on the drawing window, "Zobrazit vše", and
// "Export obrázku…" with its file dialog.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

#include "program/create_point.h"
#include "program/redraw.h"
#include "support/fixtures.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/main_window_test_support.h"
#include "ui/picture_export_dialog.h"
#include "ui/windows/drawing_window.h"
#include "ui/windows/space_window.h"

namespace tekra {

namespace {

constexpr QRgb kWhitePixel = qRgb(255, 255, 255);

void Wheel(QWidget& w, QPoint at, int angle) {
  QWheelEvent e(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, angle), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&w, &e);
}

void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

template <typename T>
bool SameRecords(const T& a, const T& b) {
  return a.Count() == b.Count() &&
         std::memcmp(a.Data(), b.Data(), sizeof(*a.Data()) * std::size_t(a.Count())) == 0;
}

// Runs action once the next export dialog is shown, then accepts it with the
// file name typed (or cancels it when the name is empty).
void OnExportDialog(MainWindow& main, std::function<void(PictureExportDialog&)> action,
                    QString file) {
  QTimer::singleShot(0, &main, [&main, action, file] {
    auto* d = main.findChild<PictureExportDialog*>();
    QVERIFY(d && d->isVisible());
    action(*d);
    if (file.isEmpty()) {
      d->reject();
      return;
    }
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(file);
    QMetaObject::invokeMethod(d, "accept");
  });
}

}  // namespace

class ViewToolsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;
  RecordingMessages messages;

  MainWindow& main() { return windows->main(); }
  DrawingWindow& drawing() { return windows->drawing(); }
  QRgb Pixel(std::pair<int, int> p) { return drawing().image().pixel(p.first, p.second); }
  void AddPoint(const char* name, long double x, long double y, long double z) {
    PointRequest r;
    r.name = name;
    r.x = x;
    r.y = y;
    r.z = z;
    QVERIFY(!CreatePoint(*program, r).refused);
    drawing().Repaint();
  }

 private slots:
  void init() {
    program = std::make_unique<Program>();
    windows = std::make_unique<ProgramWindows>(*program);
    program->messages = &messages;
    messages.shown.clear();
    main().show();
    drawing().show();
  }
  void cleanup() {
    windows.reset();
    program.reset();
  }

  // Each notch of the wheel changes the unit by the zoom step; the point
  // under the cursor keeps its pixel on the window's picture, the others
  // move.
  void theWheelKeepsThePointUnderTheCursor() {
    AddPoint("A", 2, 1, 0);
    AddPoint("B", -5, -3, 0);
    const auto a = WorldToScreen(program->view, 2, 1);
    QCOMPARE(a, std::make_pair(459, 270));
    const QPoint at(a.first, a.second);
    const int units[] = {40, 50, 40, 30, 20, 10, 10};
    const int turns[] = {120, 120, -120, -120, -120, -120, -120};
    for (int i = 0; i < 7; ++i) {
      Wheel(drawing(), at, turns[i]);
      QCOMPARE(program->view.Unit, units[i]);
      QCOMPARE(WorldToScreen(program->view, 2, 1), a);
      QVERIFY(Pixel(a) != kWhitePixel);  // A's cross
      QVERIFY(Pixel(WorldToScreen(program->view, -5, -3)) != kWhitePixel);
    }
    // At the smallest unit "Zmenšit" went off, as after the menu command.
    QVERIFY(!main().Action(Control::Zmensit)->isEnabled());
    // Half notches add up to one.
    Wheel(drawing(), at, 60);
    QCOMPARE(program->view.Unit, 10);
    Wheel(drawing(), at, 60);
    QCOMPARE(program->view.Unit, 20);
    QVERIFY(main().Action(Control::Zmensit)->isEnabled());
    // B's old place is white again: the old picture was erased.
    program->view.Unit = 10;
    const auto oldB = WorldToScreen(program->view, -5, -3);
    program->view.Unit = 20;
    QCOMPARE(Pixel(oldB), kWhitePixel);
  }

  void theWheelStopsAtTheLargestUnit() {
    for (int i = 0; i < 40; ++i) Wheel(drawing(), QPoint(100, 100), 120);
    QCOMPARE(program->view.Unit, kLargestUnit);
  }

  // Dragging with the middle button moves the drawing with the cursor; the
  // left button still places a point made "Kurzorem".
  void theMiddleButtonDragsAndTheLeftStillClicks() {
    AddPoint("A", 1, 2, 0);
    const auto a = WorldToScreen(program->view, 1, 2);
    Mouse(drawing(), QEvent::MouseButtonPress, QPoint(300, 200), Qt::MiddleButton,
          Qt::MiddleButton);
    Mouse(drawing(), QEvent::MouseMove, QPoint(320, 190), Qt::NoButton, Qt::MiddleButton);
    Mouse(drawing(), QEvent::MouseMove, QPoint(350, 230), Qt::NoButton, Qt::MiddleButton);
    Mouse(drawing(), QEvent::MouseButtonRelease, QPoint(350, 230), Qt::MiddleButton, Qt::NoButton);
    QCOMPARE(program->doc().PointCount(), 1);  // no click in the drawing
    const auto moved = WorldToScreen(program->view, 1, 2);
    QCOMPARE(moved, std::make_pair(a.first + 50, a.second + 30));
    QVERIFY(Pixel(moved) != kWhitePixel);
    QCOMPARE(Pixel(a), kWhitePixel);
    // Moving without the button moves nothing.
    Mouse(drawing(), QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(WorldToScreen(program->view, 1, 2), moved);

    PointRequest r;
    r.mode = PointMode::Cursor;
    r.name = "B";
    QVERIFY(!CreatePoint(*program, r).refused);
    QCOMPARE(program->view.clickMode, ClickMode::PlacePoint);
    QTest::mouseClick(&drawing(), Qt::LeftButton, {}, QPoint(500, 100));
    QCOMPARE(program->view.clickMode, ClickMode::None);
    const TPointRec& b = program->doc().Points[2];
    QCOMPARE(WorldToScreen(program->view, b.X, b.Y), std::make_pair(500, 100));
  }

  // "Zobrazit vše" from the menu brings far points into the window.
  void showEverythingFromTheMenu() {
    AddPoint("A", 40, 25, 3);
    AddPoint("B", -30, -12, 0);
    QCOMPARE(main().Action(Control::ZobrazitVse)->text(), QString("Zobrazit vše"));
    tekra::test::Press(main(), "ZobrazitVse");
    for (const auto& [x, y] : {std::pair{40.0L, 25.0L}, std::pair{-30.0L, -12.0L}}) {
      const auto p = WorldToScreen(program->view, x, y);
      QVERIFY(p.first > 0 && p.first < 799 && p.second > 0 && p.second < 481);
      QVERIFY(Pixel(p) != kWhitePixel);
    }
    QVERIFY(program->view.Unit < kBaseUnit);
  }

  // The PNG is the drawing window's picture as it is shown (after the
  // wheel and a drag, without axes), the 3D view's likewise; exporting
  // changes neither the view nor the records.
  void exportsThePictureAsShown() {
    QTemporaryDir folder;
    test::FillWithDrawableObjects(program->doc());
    drawing().Repaint();
    Wheel(drawing(), QPoint(200, 150), 240);
    Mouse(drawing(), QEvent::MouseButtonPress, QPoint(300, 200), Qt::MiddleButton,
          Qt::MiddleButton);
    Mouse(drawing(), QEvent::MouseMove, QPoint(260, 230), Qt::NoButton, Qt::MiddleButton);
    Mouse(drawing(), QEvent::MouseButtonRelease, QPoint(260, 230), Qt::MiddleButton, Qt::NoButton);
    tekra::test::Press(main(), "BezosSpeedBtn");
    const ViewState before = program->view;
    const auto records = std::make_unique<Document>(program->doc());

    const QString png = folder.filePath("vykres.png");
    OnExportDialog(
        main(), [](PictureExportDialog&) {}, png);
    tekra::test::Press(main(), "ExportObrazku");
    QVERIFY2(messages.shown.empty(), messages.shown.empty() ? "" : messages.shown[0].text.c_str());
    const QImage written(png);
    QCOMPARE(written.size(), drawing().image().size());
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), drawing().image());
    QCOMPARE(program->view.CentreX, before.CentreX);
    QCOMPARE(program->view.Unit, before.Unit);
    QCOMPARE(program->view.AxisColour, before.AxisColour);
    QVERIFY(SameRecords(program->doc().Points, records->Points));
    QVERIFY(SameRecords(program->doc().Lines, records->Lines));
    QVERIFY(SameRecords(program->doc().Circles, records->Circles));

    // The 3D view, chosen in the dialog.
    tekra::test::Press(main(), "Vykres3DSpeedBtn");
    windows->space().Repaint();
    const QString space = folder.filePath("prostor.png");
    OnExportDialog(
        main(), [](PictureExportDialog& d) { d.windowChoice()->setCurrentIndex(1); }, space);
    tekra::test::Press(main(), "ExportObrazku");
    QCOMPARE(QImage(space).convertToFormat(QImage::Format_RGB32), windows->space().image());
  }

  // SVG and PDF by the typed extension or by the chosen file type; the next
  // export starts in the folder of the last one.
  void writesVectorsAndRemembersTheFolder() {
    QTemporaryDir first, second;
    AddPoint("A", 1, 2, 3);
    OnExportDialog(
        main(), [](PictureExportDialog&) {}, first.filePath("obr.svg"));
    tekra::test::Press(main(), "ExportObrazku");
    OnExportDialog(
        main(),
        [&](PictureExportDialog& d) {
          QCOMPARE(QFileInfo(d.directory().absolutePath()).canonicalFilePath(),
                   QFileInfo(first.path()).canonicalFilePath());
          d.selectNameFilter(QStringLiteral("Dokument PDF (*.pdf)"));
        },
        second.filePath("obr"));
    tekra::test::Press(main(), "ExportObrazku");
    OnExportDialog(
        main(),
        [&](PictureExportDialog& d) {
          QCOMPARE(QFileInfo(d.directory().absolutePath()).canonicalFilePath(),
                   QFileInfo(second.path()).canonicalFilePath());
        },
        QString());
    tekra::test::Press(main(), "ExportObrazku");
    QVERIFY(messages.shown.empty());

    QFile svg(first.filePath("obr.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray svgText = svg.readAll();
    QVERIFY(svgText.contains("<svg"));
    QVERIFY(svgText.contains(">A<") || svgText.contains(">A1<"));
    QFile pdf(second.filePath("obr.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
    QVERIFY(!QFileInfo::exists(second.filePath("obr.png")));
  }

  void anUnknownFormatIsTold() {
    QTemporaryDir folder;
    OnExportDialog(
        main(), [](PictureExportDialog&) {}, folder.filePath("obr.jpg"));
    tekra::test::Press(main(), "ExportObrazku");
    QCOMPARE(messages.Texts().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(messages.Texts()[0]),
             QString("Neznámý formát obrázku \"jpg\"."));
    QVERIFY(!QFileInfo::exists(folder.filePath("obr.jpg")));
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::ViewToolsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "view_tools_test.moc"
