// The command line "tekra1 --export", run as a real process.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
  Run Export(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TEKRA1_PROGRAM), QStringList{"--export"} + args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
  }
  QString Path(const QString& name) { return dir.filePath(name); }
  void Write(const QString& name, const std::string& bytes) {
    test::WriteFileBytes(Path(name).toStdString(), bytes);
  }
  std::string Read(const QString& name) { return test::ReadFileBytes(Path(name).toStdString()); }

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
      QVERIFY(bytes.find(">A<") != std::string::npos);  // real text
      QVERIFY(bytes.find("#c0c0c0") == std::string::npos);  // no axes
    } else {
      QCOMPARE(bytes.substr(0, 5), std::string("%PDF-"));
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
};

}  // namespace tekra

QTEST_GUILESS_MAIN(tekra::ExportTest)
#include "export_test.moc"
