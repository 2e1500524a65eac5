// The command line "tekra1 --export", run as a real process.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "document/drawing_file.h"
#include "support/fixtures.h"

namespace tekra {

class ExportTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;

  struct Run {
    int exitCode;
    QString err;
  };
  // A run that does not end within the time is killed and gives -1.
  Run Export(const QStringList& args, int milliseconds = 30000) {
    QProcess p;
    p.start(QStringLiteral(TEKRA1_PROGRAM), QStringList{"--export"} + args);
    if (!p.waitForFinished(milliseconds)) {
      p.kill();
      p.waitForFinished();
      return {-1, QString::fromUtf8(p.readAllStandardError())};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
  }
  QString Path(const QString& name) { return dir.filePath(name); }
  void Write(const QString& name, const std::string& bytes) {
    test::WriteFileBytes(Path(name).toStdString(), bytes);
  }
  std::string Read(const QString& name) { return test::ReadFileBytes(Path(name).toStdString()); }
  std::vector<std::string> Entries(const QString& folder) {
    return test::FolderEntries(Path(folder).toStdString());
  }
  // A drawing whose every picture and copy takes tens of kilobytes or more.
  void WriteLargeDrawing(const QString& name) {
    auto doc = NewDocument();
    test::FillWithDrawableObjects(*doc);
    Write(name, SerializeDrawing(*doc));
  }
  // What a refusal to write OUT says, by the kind of OUT.
  static QString WriteRefusal(const QString& out, const QString& why) {
    return (out.endsWith(".tkr") ? "Výkres nelze uložit do souboru "
                                 : "Obrázek nelze zapsat do souboru ") +
           out + ": " + why + ".";
  }
  // A run with the data of the process (its heap) held to the given size.
  Run ExportWithDataLimit(const QStringList& args, rlim_t bytes) {
    QProcess p;
    p.setChildProcessModifier([bytes] {
      const rlimit limit{bytes, bytes};
      ::setrlimit(RLIMIT_DATA, &limit);
    });
    p.start(QStringLiteral(TEKRA1_PROGRAM), QStringList{"--export"} + args);
    if (!p.waitForFinished(30000)) {
      p.kill();
      p.waitForFinished();
      return {-1, QString::fromUtf8(p.readAllStandardError())};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
  }
  // The points on the curve of each path of an SVG, in the file's order: the
  // points the path moves or runs to and the ends of its cubic pieces (their
  // control points left out).
  static std::vector<std::vector<QPointF>> SvgPathPoints(const std::string& svg) {
    std::vector<std::vector<QPointF>> paths;
    static const QRegularExpression pathElement(QStringLiteral("<path[^>]* d=\"([^\"]*)\""));
    static const QRegularExpression token(QStringLiteral("[MLCZmlcz]|-?[0-9.]+(?:e-?[0-9]+)?"));
    for (auto m = pathElement.globalMatch(QString::fromStdString(svg)); m.hasNext();) {
      const QString d = m.next().captured(1);
      std::vector<QPointF> points;
      QChar command;
      std::vector<double> numbers;
      const auto flush = [&] {
        const std::size_t pairs = numbers.size() / 2;
        for (std::size_t i = 0; i < pairs; ++i) {
          if (command == 'C' && i % 3 != 2) continue;
          points.emplace_back(numbers[2 * i], numbers[2 * i + 1]);
        }
        numbers.clear();
      };
      for (auto t = token.globalMatch(d); t.hasNext();) {
        const QString word = t.next().captured(0);
        if (word[0].isLetter()) {
          flush();
          command = word[0];
        } else {
          numbers.push_back(word.toDouble());
        }
      }
      flush();
      paths.push_back(points);
    }
    return paths;
  }
  // The path whose every point lies on the ellipse about (cx, cy) with the
  // radii rx and ry, within a tenth of a pixel; empty when none does.
  static std::vector<QPointF> PathOnEllipse(const std::vector<std::vector<QPointF>>& paths,
                                            QPointF centre, double rx, double ry) {
    for (const auto& path : paths) {
      if (path.size() < 3) continue;
      const bool on = std::all_of(path.begin(), path.end(), [&](const QPointF& p) {
        const double dx = p.x() - centre.x(), dy = p.y() - centre.y();
        const double scale = std::hypot(dx / rx, dy / ry);  // 1 on the ellipse
        const double distance = std::hypot(dx, dy);
        return std::abs(distance - distance / scale) < 0.1;
      });
      if (on) return path;
    }
    return {};
  }
  static void AddOutputKinds() {
    QTest::addColumn<QString>("extension");
    for (const char* extension : {"tkr", "png", "svg", "pdf"})
      QTest::newRow(extension) << extension;
  }

 private slots:
  void rewritesEveryValidDrawingByteForByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    auto doc = NewDocument();
    QTest::newRow("empty") << QByteArray(32, '\0');
    test::AddPoint(*doc, "A");
    test::AddLine(*doc, "a", true);
    const std::string small = SerializeDrawing(*doc);
    QTest::newRow("point and line") << QByteArray(small.data(), qsizetype(small.size()));
    test::FillToCapacity(*doc);  // every Shown, Style, padding and reserved byte set
    const std::string full = SerializeDrawing(*doc);
    QTest::newRow("full tables") << QByteArray(full.data(), qsizetype(full.size()));
  }
  void rewritesEveryValidDrawingByteForByte() {
    QFETCH(QByteArray, bytes);
    Write("in.tkr", bytes.toStdString());
    QFile::remove(Path("out.tkr"));
    const Run r = Export({Path("in.tkr"), Path("out.tkr")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QVERIFY(Read("out.tkr") == bytes.toStdString());
  }

  void refusesMalformedFilesWithoutWritingOut_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QByteArray negative(32, '\0');
    negative[0] = char(0xFF);
    negative[1] = char(0xFF);
    negative[2] = char(0xFF);
    negative[3] = char(0xFF);
    QTest::newRow("negative counter")
        << negative << QString("počet bodů je -1, musí být od 0 do 50");
    QByteArray shortFile(32, '\0');
    shortFile[0] = 1;
    QTest::newRow("ends early") << shortFile << QString("soubor končí předčasně");
  }
  void refusesMalformedFilesWithoutWritingOut() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Write("bad.tkr", bytes.toStdString());
    QFile::remove(Path("out.tkr"));
    const Run r = Export({Path("bad.tkr"), Path("out.tkr")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(Path("out.tkr")));
  }

  void writesPictures_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("png") << QStringList{} << QString("out.png") << QSize(800, 480);
    QTest::newRow("png 3d") << QStringList{"--view", "3d", "--size", "371x300"}
                            << QString("out3d.png") << QSize(371, 300);
    QTest::newRow("svg") << QStringList{"--no-axes"} << QString("out.svg") << QSize(800, 480);
    QTest::newRow("pdf") << QStringList{"--size", "400x300"} << QString("out.pdf")
                         << QSize(400, 300);
  }
  void writesPictures() {
    QFETCH(QStringList, options);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    auto doc = NewDocument();
    test::AddPoint(*doc, "A");
    test::AddLine(*doc, "a", true);
    Write("in.tkr", SerializeDrawing(*doc));
    QFile::remove(Path(file));
    const Run r = Export(QStringList{Path("in.tkr"), Path(file)} + options);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());  // nothing but the program's own messages
    const std::string bytes = Read(file);
    if (file.endsWith(".png")) {
      const QImage image(Path(file));
      QCOMPARE(image.size(), size);
      // Something was drawn: the line and the point are black.
      int black = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) black += image.pixel(x, y) == qRgb(0, 0, 0);
      QVERIFY(black > 100);
    } else if (file.endsWith(".svg")) {
      QVERIFY(bytes.find("<svg") != std::string::npos);
      QVERIFY(bytes.find(">A<") != std::string::npos);      // real text
      QVERIFY(bytes.find("#c0c0c0") == std::string::npos);  // no axes
    } else {
      QCOMPARE(bytes.substr(0, 5), std::string("%PDF-"));
    }
  }

  // In the SVG a circle, an ellipse and an arc are each one curved path
  // through the device points of the true curve, not a square per pixel;
  // lines are lines and names are text.
  void writesCurvesAsPathsLinesAsLinesAndTextAsText() {
    auto doc = NewDocument();
    const auto circle = [&](const std::string& name, long double x, long double y, long double r1,
                            long double r2) {
      TCircleRec& c = doc->Circles.Append();
      c.Name = name;
      c.Centre = test::MakePoint("S", x, y, 0);
      c.R1 = Real48(r1);
      c.R2 = Real48(r2);
      c.Shown = 1;
      doc->ActionLog.Append(name, TableId::Circles);
    };
    circle("k", 2, 1, 3, 3);
    circle("e", -5, -3, 3, 1.5L);
    TArcRec& arc = doc->Arcs.Append();
    arc.Centre = test::MakePoint("O", 1, -3, 0);
    arc.Start = test::MakePoint("X", 3, -3, 0);
    arc.End = test::MakePoint("Y", 1, -1, 0);
    arc.Radius = Real48(2.0L);
    arc.Shown = 1;
    TSegmentRec& segment = doc->Segments.Append();
    SetSegmentNames(segment, "U", "V");
    segment.A = test::MakePoint("U", -6, 4, 0);
    segment.B = test::MakePoint("V", 6, 4, 0);
    segment.Shown = 1;
    test::AddPoint(*doc, "A");
    Write("curves.tkr", SerializeDrawing(*doc));
    QFile::remove(Path("curves.svg"));
    const Run r = Export({Path("curves.tkr"), Path("curves.svg"), "--no-axes"});
    QCOMPARE(r.exitCode, 0);
    const std::string svg = Read("curves.svg");

    // The window's pixel of a world point is 400 + 30 x, 240 + 30 y; the
    // curve runs through the pixels' centres.
    const auto device = [](double x, double y) {
      return QPointF(400 + 30 * x + 0.5, 240 + 30 * y + 0.5);
    };
    const auto paths = SvgPathPoints(svg);
    const auto k = PathOnEllipse(paths, device(2, 1), 90, 90);
    const auto e = PathOnEllipse(paths, device(-5, -3), 90, 45);
    const auto a = PathOnEllipse(paths, device(1, -3), 60, 60);
    QVERIFY2(!k.empty() && !e.empty() && !a.empty(), svg.substr(0, 3000).c_str());
    // The whole ellipses go all the way round: points in every quadrant.
    for (const auto& [path, centre] : {std::pair{k, device(2, 1)}, std::pair{e, device(-5, -3)}}) {
      std::set<int> quadrants;
      for (const QPointF& p : path)
        quadrants.insert((p.x() > centre.x() + 1 ? 1 : 0) + (p.y() > centre.y() + 1 ? 2 : 0));
      QCOMPARE(quadrants.size(), std::size_t(4));
    }
    // The arc from its start to its end, the quarter between them.
    const QPointF start = device(3, -3), end = device(1, -1);
    const auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() < 0.1; };
    QVERIFY((near(a.front(), start) && near(a.back(), end)) ||
            (near(a.front(), end) && near(a.back(), start)));
    for (const QPointF& p : a)
      QVERIFY(p.x() >= device(1, -3).x() - 0.1 && p.y() >= start.y() - 0.1);
    // No square per pixel: a few rectangles at most (the white page and the
    // labels' cells).
    std::size_t rects = 0;
    for (auto at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 1))
      ++rects;
    QVERIFY2(rects <= 10, qPrintable(QString::number(rects)));
    // The segment is one straight line from end to end, its names text.
    QVERIFY2(svg.find("<polyline fill=\"none\" vector-effect=\"none\" points=\"220.5,360.5 "
                      "580.5,360.5 \" />") != std::string::npos,
             svg.c_str());
    for (const char* name : {">k<", ">e<", ">A<"})
      QVERIFY2(svg.find(name) != std::string::npos, name);
  }

  // The SVG of a drawing with every table full stays small: under 1 MB, with
  // no rectangle but the page and the cells under its texts.
  void keepsTheSvgOfAFullDrawingSmall() {
    WriteLargeDrawing("large.tkr");
    QFile::remove(Path("large.svg"));
    const Run r = Export({Path("large.tkr"), Path("large.svg")});
    QCOMPARE(r.exitCode, 0);
    const std::string svg = Read("large.svg");
    QVERIFY2(svg.size() < 1000 * 1000, qPrintable(QString::number(svg.size())));
    const auto count = [&](const std::string& tag) {
      std::size_t n = 0;
      for (auto at = svg.find(tag); at != std::string::npos; at = svg.find(tag, at + 1)) ++n;
      return n;
    };
    QVERIFY2(count("<rect ") <= count("<text ") + 1,
             qPrintable(QString("%1 rectangles").arg(count("<rect "))));
  }

  // Names made from plane names are real Greek text in the vector files, and
  // a line perpendicular to the projection plane is told once on standard
  // error, its ground plan drawn as a point with its label.
  void writesPlaneNamesInGreekAndTellsOfAPerpendicularLine_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("svg") << QString("greek.svg");
    QTest::newRow("pdf") << QString("greek.pdf");
    QTest::newRow("png") << QString("greek.png");
  }
  void writesPlaneNamesInGreekAndTellsOfAPerpendicularLine() {
    QFETCH(QString, file);
    auto doc = NewDocument();
    test::AddPlane(*doc, "a", true);
    doc->Points.Append() = test::MakePoint("R&a&b", 2, 3, 4);
    doc->ActionLog.Append("R&a&b", TableId::Points);
    doc->Lines.Append() = test::MakeLine("s&a", test::MakePoint("A", -3, 2, 0), 0, 0, 1, "+");
    doc->ActionLog.Append("s&a", TableId::Lines);
    Write("greek.tkr", SerializeDrawing(*doc));
    QFile::remove(Path(file));
    const Run r = Export({Path("greek.tkr"), Path(file)});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString("Přímka sα je kolmá k průmětně, její průmět je bod.\n"));
    const std::string bytes = Read(file);
    if (file.endsWith(".svg")) {
      QVERIFY(bytes.find(">αβ<") != std::string::npos);   // R's plane names
      QVERIFY(bytes.find(">α<") != std::string::npos);    // the trace line's
      QVERIFY(bytes.find("&amp;") == std::string::npos);  // no stored "&" shows
    } else if (file.endsWith(".pdf")) {
      QProcess text;
      text.start("pdftotext", {Path(file), "-"});
      if (!text.waitForStarted()) QSKIP("pdftotext is not installed");
      QVERIFY(text.waitForFinished());
      const QString words = QString::fromUtf8(text.readAllStandardOutput());
      QVERIFY2(words.contains(QString("Rαβ")), qPrintable(words));
      QVERIFY2(words.contains(QString("pα")), qPrintable(words));
      QVERIFY2(!words.contains('&'), qPrintable(words));
    } else {
      QVERIFY(QImage(Path(file)).size() == QSize(800, 480));
    }
  }

  void refusesBadArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QStringList{"only.tkr"}
                                  << QString("Chybí vstupní nebo výstupní soubor.");
    QTest::newRow("unknown option")
        << QStringList{"a.tkr", "b.tkr", "--fast"} << QString("Neznámá volba \"--fast\".");
    QTest::newRow("bad view") << QStringList{"a.tkr", "b.tkr", "--view", "side"}
                              << QString("Neznámý pohled \"side\".");
    QTest::newRow("bad size") << QStringList{"a.tkr", "b.tkr", "--size", "80x"}
                              << QString("Chybná velikost \"80x\"");
    QTest::newRow("unknown format")
        << QStringList{"a.tkr", "b.doc"} << QString("Neznámý formát výstupu");
    QTest::newRow("missing input")
        << QStringList{"/nonexistent/a.tkr", "b.tkr"} << QString("soubor nebo složka neexistuje");
  }
  void refusesBadArguments() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run r = Export(args);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
  }

  // A picture larger than 10000 pixels either way is refused at once, with
  // the largest size in the message, and nothing is written.
  void refusesATooLargePictureAtOnce_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("size");
    QTest::newRow("png") << QStringList{"--size", "30000x30000"} << QString("big.png")
                         << QString("30000x30000");
    QTest::newRow("svg") << QStringList{"--size", "10001x480"} << QString("big.svg")
                         << QString("10001x480");
    QTest::newRow("pdf 3d") << QStringList{"--view", "3d", "--size", "800x123456"}
                            << QString("big.pdf") << QString("800x123456");
  }
  void refusesATooLargePictureAtOnce() {
    QFETCH(QStringList, options);
    QFETCH(QString, file);
    QFETCH(QString, size);
    WriteLargeDrawing("large.tkr");
    QFile::remove(Path(file));
    QElapsedTimer clock;
    clock.start();
    const Run r = Export(QStringList{Path("large.tkr"), Path(file)} + options, 20000);
    QCOMPARE(r.exitCode, 1);
    const QString message =
        "Velikost \"" + size + "\" je příliš velká, obrázek smí mít nejvýše 10000x10000 pixelů.\n";
    QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(Path(file)));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
  }

  // A picture that cannot be drawn for want of memory says so, and nothing
  // is written.
  void reportsAPictureThatFindsNoMemory() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer keeps its own heap, which a data limit breaks");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("the address sanitizer keeps its own heap, which a data limit breaks");
#endif
#endif
    auto doc = NewDocument();
    test::AddPoint(*doc, "A");
    Write("in.tkr", SerializeDrawing(*doc));
    QFile::remove(Path("huge.png"));
    // Room for the program, not for the 400 MB of a picture of 10000 x 10000.
    const Run r = ExportWithDataLimit({Path("in.tkr"), Path("huge.png"), "--size", "10000x10000"},
                                      rlim_t(200) << 20);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.endsWith("Obrázek pro soubor " + Path("huge.png") +
                            " nelze vykreslit: na obrázek 10000x10000 pixelů není dost paměti.\n"),
             qPrintable(r.err));
    QVERIFY(!QFile::exists(Path("huge.png")));
  }

  // A full disk: the run fails with the reason, the old OUT stays byte for
  // byte and no temporary file is left next to it.
  void leavesTheOldFileOnAFullDisk_data() {
    AddOutputKinds();
  }
  void leavesTheOldFileOnAFullDisk() {
    QFETCH(QString, extension);
    WriteLargeDrawing("large.tkr");
    QDir(Path("disk")).removeRecursively();
    QVERIFY(QDir().mkpath(Path("disk")));
    // Four pages: the old file takes one, and no picture fits in the rest.
    const test::SmallDisk disk(Path("disk").toStdString(), 16 * 1024);
    if (!disk.mounted()) QSKIP(disk.problem().c_str());
    const QString out = Path("disk/out." + extension);
    Write("disk/out." + extension, "old contents");
    const Run r = Export({Path("large.tkr"), out});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, WriteRefusal(out, "na disku není místo") + "\n");
    QCOMPARE(Read("disk/out." + extension), std::string("old contents"));
    QCOMPARE(Entries("disk"), std::vector<std::string>{"out." + extension.toStdString()});
  }

  // A device, a FIFO or a folder as OUT is refused and left alone; a FIFO
  // would otherwise hold the run until someone reads it.
  void refusesOutputsThatAreNotRegularFiles_data() {
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("why");
    for (const char* extension : {"tkr", "png", "svg", "pdf"})
      QTest::newRow(qPrintable(QString("link to a device, %1").arg(extension)))
          << QString("device.%1").arg(extension)
          << QString("je to zařízení, ne obyčejný soubor (odkaz vede na DEVICE)");
    QTest::newRow("fifo") << QString("fifo.svg")
                          << QString("je to roura (FIFO), ne obyčejný soubor");
    QTest::newRow("folder") << QString("folder.pdf") << QString("je to složka, ne soubor");
  }
  void refusesOutputsThatAreNotRegularFiles() {
    QFETCH(QString, out);
    QFETCH(QString, why);
    auto doc = NewDocument();
    test::AddPoint(*doc, "A");
    Write("in.tkr", SerializeDrawing(*doc));
    QDir(Path("odd")).removeRecursively();
    QVERIFY(QDir().mkpath(Path("odd/folder.pdf")));
    QCOMPARE(::mkfifo(Path("odd/fifo.svg").toLocal8Bit().constData(), 0644), 0);
    const std::string device = test::DeviceFile(Path("odd").toStdString());
    for (const char* extension : {"tkr", "png", "svg", "pdf"})
      std::filesystem::create_symlink(device,
                                      Path(QString("odd/device.%1").arg(extension)).toStdString());
    why.replace("DEVICE", QString::fromStdString(device));
    const auto before = Entries("odd");
    const Run r = Export({Path("in.tkr"), Path("odd/" + out)}, 10000);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, WriteRefusal(Path("odd/" + out), why) + "\n");
    QCOMPARE(Entries("odd"), before);
    QVERIFY(QFileInfo(Path("odd/folder.pdf")).isDir());
    QVERIFY(QDir(Path("odd/folder.pdf")).isEmpty());
    QVERIFY(std::filesystem::is_fifo(Path("odd/fifo.svg").toStdString()));
    QVERIFY(std::filesystem::is_character_file(device));
    QCOMPARE(std::filesystem::read_symlink(Path("odd/device." + out.section('.', -1)).toStdString())
                 .string(),
             device);
  }

  // A FIFO as IN is refused at once instead of waiting for a writer.
  void refusesAFifoAsInputWithoutWaiting() {
    QFile::remove(Path("fifo.tkr"));
    QFile::remove(Path("out.svg"));
    QCOMPARE(::mkfifo(Path("fifo.tkr").toLocal8Bit().constData(), 0644), 0);
    const Run r = Export({Path("fifo.tkr"), Path("out.svg")}, 10000);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, "Soubor " + Path("fifo.tkr") +
                        " nelze otevřít: je to roura (FIFO), ne obyčejný soubor.\n");
    QVERIFY(!QFile::exists(Path("out.svg")));
  }

  // Through a relative link the file it leads to is replaced; the link stays.
  void writesThroughALink_data() {
    AddOutputKinds();
  }
  void writesThroughALink() {
    QFETCH(QString, extension);
    auto doc = NewDocument();
    test::AddPoint(*doc, "A");
    test::AddLine(*doc, "a", true);
    const std::string drawing = SerializeDrawing(*doc);
    Write("in.tkr", drawing);
    QDir(Path("linked")).removeRecursively();
    QVERIFY(QDir().mkpath(Path("linked/real")));
    const QString target = "real/out." + extension;
    Write("linked/" + target, "old contents");
    const QString link = Path("linked/link." + extension);
    std::filesystem::create_symlink(target.toStdString(), link.toStdString());

    const Run r = Export({Path("in.tkr"), link});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(QFileInfo(link).isSymLink(), true);
    QCOMPARE(std::filesystem::read_symlink(link.toStdString()).string(), target.toStdString());
    QCOMPARE(Entries("linked/real"), std::vector<std::string>{"out." + extension.toStdString()});
    const std::string bytes = Read("linked/" + target);
    const std::map<QString, std::string> starts = {
        {"tkr", drawing}, {"png", "\x89PNG"}, {"svg", "<?xml"}, {"pdf", "%PDF-"}};
    QCOMPARE(bytes.substr(0, starts.at(extension).size()), starts.at(extension));
    if (extension == "tkr") QCOMPARE(bytes, drawing);
  }
};

}  // namespace tekra

QTEST_GUILESS_MAIN(tekra::ExportTest)
#include "export_test.moc"
