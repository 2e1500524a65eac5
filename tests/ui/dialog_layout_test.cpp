// Every object dialog and the fold/rotate dialog in every mode, offscreen:
// each label and button is wide enough for its caption, no control covers
// another, a click on a button's caption chooses that button, and every
// label and caption has one form.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "ui/dialog_test_support.h"
#include "ui/dialogs/dialog_frame.h"

namespace tekra {

using test::Child;

namespace {

// A control of the dialog with the part of the client area it takes.
struct Placed {
  QWidget* w;
  QRect area;
};

// What a control takes of the client area: all of it, except that a radio
// button or check box takes what it paints, its mark and its line of
// caption. (The classic layout stacks such 17-pixel buttons at 16-pixel
// steps and lets their boxes reach over a frame's line; the spare pixels
// hold nothing.)
QRect Area(QWidget* w, QWidget* dialog) {
  const QPoint at = w->mapTo(dialog, QPoint(0, 0));
  auto* b = qobject_cast<QAbstractButton*>(w);
  const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
  if (!radio && !qobject_cast<QCheckBox*>(w)) return QRect(at, w->size());
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  const QStyle* style = b->style();
  const QRect mark = style->subElementRect(
      radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
  const QRect contents = style->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
  const QRect line = style->itemTextRect(b->fontMetrics(), contents,
                                         Qt::AlignLeft | Qt::AlignVCenter, true, b->text());
  return (mark | line).translated(at);
}

// The dialog's own controls (they all have names) that the user sees now.
std::vector<Placed> VisibleControls(QWidget* dialog) {
  std::vector<Placed> out;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || !w->isVisibleTo(dialog)) continue;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
        qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w))
      out.push_back({w, Area(w, dialog)});
  }
  return out;
}

// The labels the user sees now, with their texts, in the dialog's order.
QString ShownLabels(QWidget* dialog) {
  QStringList out;
  for (QLabel* l : dialog->findChildren<QLabel*>())
    if (!l->objectName().isEmpty() && l->isVisibleTo(dialog))
      out << l->objectName() + QStringLiteral("=\"") + l->text() + QStringLiteral("\"");
  return out.join(QStringLiteral(", "));
}

// What is wrong with the form of the texts shown: a label of an edit that
// does not end with a colon, a label or caption with blanks around it.
QStringList FormFaults(QWidget* dialog) {
  QStringList faults;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || !w->isVisibleTo(dialog)) continue;
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      text = l->text();
      if (!text.endsWith(':')) faults << w->objectName() + QStringLiteral(" has no colon");
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      text = b->text();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      text = g->title();
    } else {
      continue;
    }
    if (text != text.trimmed()) faults << w->objectName() + QStringLiteral(" has blanks");
  }
  return faults;
}

// The handlers of the buttons checked now run again, as if the user chose
// the mode shown once more: a button that another one's handler let go of
// (an inner choice a frame's button resets) is chosen again after it.
void ClickCheckedButtons(QWidget* dialog) {
  std::vector<QRadioButton*> checked;
  for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
    if (r->isChecked() && r->isEnabled() && r->isVisibleTo(dialog)) checked.push_back(r);
  for (QRadioButton* r : checked) r->click();
  for (QRadioButton* r : checked)
    if (!r->isChecked()) r->click();
}

QString Named(const Placed& p) {
  return p.w->objectName() + QStringLiteral(" ") + test::Describe(p.area);
}

}  // namespace

class DialogLayoutTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;

  // Opens the dialog in the main window's mode and takes it to one of its
  // modes: a radio button's name clicks it, "Edit=text" types into that
  // edit and leaves it (a proposal may change a label).
  ObjectDialog* OpenInMode(const QString& caption, int mode, const QStringList& steps) {
    run->SetMode(static_cast<DrawingMode>(mode));
    ObjectDialog* dialog = test::DialogTitled(*run, caption);
    test::OpenActive(dialog);
    Apply(dialog, steps);
    return dialog;
  }
  static void Apply(ObjectDialog* dialog, const QStringList& steps) {
    for (const QString& step : steps) {
      const int eq = step.indexOf('=');
      if (eq < 0) {
        auto* r = Child<QRadioButton>(dialog, qPrintable(step));
        if (!r->isEnabled()) qFatal("%s is disabled", qPrintable(step));
        r->click();
        continue;
      }
      auto* edit = Child<DialogEdit>(dialog, qPrintable(step.left(eq)));
      edit->setFocus();
      test::Type(edit, step.mid(eq + 1));
      for (DialogEdit* other : dialog->findChildren<DialogEdit*>()) {
        if (other != edit && other->isVisible()) {
          other->setFocus();
          break;
        }
      }
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
    }
  }

  // Every dialog in every one of its modes.
  static void ModeRows() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("mode");  // of the main window
    QTest::addColumn<QStringList>("steps");
    const int normal = int(DrawingMode::Normal);
    const int fold = int(DrawingMode::Fold);
    struct Row {
      const char* caption;
      const char* name;
      QStringList steps;
      int mode;
    };
    const Row rows[] = {
        {"Bod", "coordinates", {"SouradniceRB"}, normal},
        {"Bod", "cursor", {"MysRB"}, normal},
        {"Bod", "on a line", {"PrimkaRB"}, normal},
        {"Bod", "in a plane", {"RovinaRB"}, normal},
        {"Bod", "midpoint", {"UseckaRB"}, normal},
        {"Bod", "on a line, fold mode", {"PrimkaRB"}, fold},
        {"Úsečka", "points", {"BodyRB"}, normal},
        {"Úsečka", "along a line", {"VelikostRB"}, normal},
        {"Úsečka", "parallel", {"VelikostRB", "RovnobeznaRB"}, normal},
        {"Úsečka", "perpendicular", {"VelikostRB", "KolmaRB"}, normal},
        {"Úsečka", "back to points", {"VelikostRB", "KolmaRB", "BodyRB"}, normal},
        {"Přímka", "two points", {"BodyRB"}, normal},
        {"Přímka", "parallel", {"RovnobezkaRB"}, normal},
        {"Přímka", "perpendicular to a line", {"KolmiceRB"}, normal},
        {"Přímka", "perpendicular to a plane", {"KolmiceRB", "KolRovRB"}, normal},
        {"Přímka", "principal", {"RovinaRB"}, normal},
        {"Přímka", "steepest", {"RovinaRB", "SpadovaRB"}, normal},
        {"Rovina", "points", {"BodyRB"}, normal},
        {"Rovina", "point and line", {"BodaprimkaRB"}, normal},
        {"Rovina", "intercepts", {"SouradniceRB"}, normal},
        {"Rovina", "parallel to a line", {"RovnobeznaRB"}, normal},
        {"Rovina", "parallel to a plane", {"RovnobeznaRB", "RovRovRB"}, normal},
        {"Rovina",
         "parallel to a plane, then to a line",
         {"RovnobeznaRB", "RovRovRB", "RovPrimRB"},
         normal},
        {"Rovina", "perpendicular to a line", {"KolmaRB"}, normal},
        {"Rovina", "perpendicular to a plane", {"KolmaRB", "KolRovRB"}, normal},
        {"Rovina",
         "perpendicular to a plane, then to a line",
         {"KolmaRB", "KolRovRB", "KolPrimRB"},
         normal},
        {"Rovina", "perpendicular, then points", {"KolmaRB", "KolRovRB", "BodyRB"}, normal},
        {"Kružnice", "points", {"BodyRB"}, normal},
        {"Kružnice", "centre and point", {"StredaBodRB"}, normal},
        {"Kružnice", "centre and radius", {"StredaPolRB"}, normal},
        {"Kružnice", "ellipse", {"ElipsaRB"}, normal},
        {"Kružnice", "radius, then ellipse", {"StredaPolRB", "ElipsaRB"}, normal},
        {"Průnik", "lines", {"PrimkyRB"}, normal},
        {"Průnik", "line and circle", {"PrimKruzRB"}, normal},
        {"Průnik", "line and plane", {"PrimRovRB"}, normal},
        {"Průnik", "planes", {"RovinyRB"}, normal},
        {"Průnik", "circles", {"KruzniceRB"}, normal},
        {"Sklop nebo otoč", "fold a point", {"SklopeniRB", "BodRB"}, normal},
        {"Sklop nebo otoč", "fold a line", {"SklopeniRB", "PrimkaRB"}, normal},
        {"Sklop nebo otoč", "rotate a point", {"OtoceniRB", "BodRB"}, normal},
        {"Sklop nebo otoč", "rotate a line", {"OtoceniRB", "PrimkaRB"}, normal},
        {"Sklop nebo otoč", "rotate a plane", {"OtoceniRB", "RovinaRB"}, normal},
        {"Sklop nebo otoč", "rotate a point back", {"OtoceniRB", "BodRB", "PrvniE=Ao"}, normal},
        {"Sklop nebo otoč",
         "plane, then fold a point",
         {"OtoceniRB", "RovinaRB", "BodRB", "SklopeniRB"},
         normal},
    };
    for (const Row& r : rows)
      QTest::addRow("%s: %s", r.caption, r.name)
          << QString::fromUtf8(r.caption) << r.mode << r.steps;
  }

 private slots:
  void init() { run = std::make_unique<test::RunningProgram>(); }
  void cleanup() { run.reset(); }

  // A label is as wide as its text at least, a radio button or check box as
  // its mark and caption, a push button's inner part as its caption: a mode
  // that gives a label a longer text widens it, at the same left edge.
  void everyCaptionFits_data() { ModeRows(); }
  void everyCaptionFits() {
    QFETCH(QString, caption);
    QFETCH(int, mode);
    QFETCH(QStringList, steps);
    ObjectDialog* dialog = OpenInMode(caption, mode, steps);
    for (const Placed& p : VisibleControls(dialog)) {
      QWidget* w = p.w;
      int needed = 0, has = w->width();
      if (auto* l = qobject_cast<QLabel*>(w)) {
        needed = l->fontMetrics().horizontalAdvance(l->text());
      } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        needed = w->sizeHint().width();
      } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        has = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        needed = b->fontMetrics().horizontalAdvance(b->text());
      } else {
        continue;
      }
      const QString text = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                    : static_cast<QAbstractButton*>(w)->text();
      QVERIFY2(has >= needed, qPrintable(QStringLiteral("%1 \"%2\" has %3 pixels, needs %4")
                                             .arg(w->objectName(), text)
                                             .arg(has)
                                             .arg(needed)));
    }
  }

  // No two controls take the same pixels, and none leaves the client area.
  // A frame holds the controls that lie wholly inside it (its own ones and
  // those placed over it) within its lines and off its title; a control
  // that crosses its line, or one of its own that reaches out of it, is a
  // fault.
  void noControlCoversAnother_data() { ModeRows(); }
  void noControlCoversAnother() {
    QFETCH(QString, caption);
    QFETCH(int, mode);
    QFETCH(QStringList, steps);
    ObjectDialog* dialog = OpenInMode(caption, mode, steps);
    const std::vector<Placed> controls = VisibleControls(dialog);
    QVERIFY(controls.size() > 8);
    for (const Placed& a : controls)
      QVERIFY2(dialog->rect().contains(a.area),
               qPrintable(Named(a) + QStringLiteral(" leaves the client area")));
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const Placed* a = &controls[i];
        const Placed* b = &controls[j];
        if (qobject_cast<QGroupBox*>(b->w)) std::swap(a, b);
        const QString pair = Named(*a) + QStringLiteral(" and ") + Named(*b);
        if (qobject_cast<QGroupBox*>(a->w) && !qobject_cast<QGroupBox*>(b->w)) {
          auto* frame = qobject_cast<DialogFrame*>(a->w);
          QVERIFY2(frame, qPrintable(Named(*a) + QStringLiteral(" is no frame of the dialogs")));
          const QPoint at = frame->mapTo(dialog, QPoint(0, 0));
          if (a->area.contains(b->area)) {
            QVERIFY2(frame->Inside().translated(at).contains(b->area),
                     qPrintable(Named(*b) + QStringLiteral(" lies on the line of ") + Named(*a)));
            QVERIFY2(!frame->TitleRect().translated(at).intersects(b->area),
                     qPrintable(Named(*b) + QStringLiteral(" covers the title of ") + Named(*a)));
            continue;
          }
          QVERIFY2(!frame->isAncestorOf(b->w),
                   qPrintable(Named(*b) + QStringLiteral(" reaches out of its frame")));
        }
        QVERIFY2(!a->area.intersects(b->area), qPrintable(pair + QStringLiteral(" overlap")));
      }
    }
  }

  // On the first opening, after the mode's steps and on the next opening:
  // every label of an edit ends with a colon, no label or caption has
  // blanks around it, and an opening shows the very labels that choosing
  // its mode again shows.
  void everyLabelHasOneForm_data() { ModeRows(); }
  void everyLabelHasOneForm() {
    QFETCH(QString, caption);
    QFETCH(int, mode);
    QFETCH(QStringList, steps);
    ObjectDialog* dialog = OpenInMode(caption, mode, {});
    const auto expectOneForm = [&](const char* when) {
      const QStringList faults = FormFaults(dialog);
      QVERIFY2(faults.isEmpty(),
               qPrintable(QString::fromLatin1(when) + QStringLiteral(": ") +
                          faults.join(QStringLiteral("; ")) + QStringLiteral(" (") +
                          ShownLabels(dialog) + QStringLiteral(")")));
    };
    const auto expectTheModesLabels = [&](const char* when) {
      const QString shown = ShownLabels(dialog);
      ClickCheckedButtons(dialog);
      QVERIFY2(ShownLabels(dialog) == shown,
               qPrintable(QString::fromLatin1(when) + QStringLiteral(": ") + shown +
                          QStringLiteral(", the mode shows ") + ShownLabels(dialog)));
    };
    expectOneForm("first opening");
    expectTheModesLabels("first opening");
    Apply(dialog, steps);
    expectOneForm("in the mode");
    dialog->reject();
    QVERIFY(!dialog->isVisible());
    test::OpenActive(dialog);
    expectOneForm("next opening");
    expectTheModesLabels("next opening");
  }

  // A click on the middle of a caption, delivered to the control on top
  // there, chooses that button and runs its handler.
  void aClickOnACaptionChoosesItsButton_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("clicks");  // by their captions, in turn
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("label");  // a label the last handler sets
    QTest::addColumn<QString>("text");
    QTest::newRow("parallel") << "Rovina" << QStringList{"RovnobeznaRB"}
                              << QStringList{"RovnobeznaRB", "RovPrimRB"} << "PrvniLbl"
                              << "Přímkou:";
    QTest::newRow("parallel to a plane") << "Rovina" << QStringList{"RovnobeznaRB", "RovRovRB"}
                                         << QStringList{"RovnobeznaRB", "RovRovRB"} << "DruhyLbl"
                                         << "S rovinou:";
    QTest::newRow("perpendicular")
        << "Rovina" << QStringList{"KolmaRB"} << QStringList{"KolmaRB", "KolPrimRB"} << "DruhyLbl"
        << "Na přímku:";
    QTest::newRow("perpendicular to a plane") << "Rovina" << QStringList{"KolmaRB", "KolRovRB"}
                                              << QStringList{"KolmaRB", "KolRovRB"} << "DruhyLbl"
                                              << "Na rovinu:";
    QTest::newRow("perpendicular, then points")
        << "Rovina" << QStringList{"KolmaRB", "KolRovRB", "BodyRB"} << QStringList{"BodyRB"}
        << "PrvniLbl"
        << "1. bod:";
    QTest::newRow("segment of a size, perpendicular")
        << "Úsečka" << QStringList{"VelikostRB", "KolmaRB"} << QStringList{"KolmaRB"} << "PrimLbl"
        << "Na přímku:";
    QTest::newRow("circle by its radius")
        << "Kružnice" << QStringList{"StredaPolRB"} << QStringList{"StredaPolRB"} << "DruhyLbl"
        << "Poloměr:";
  }
  void aClickOnACaptionChoosesItsButton() {
    QFETCH(QString, caption);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, checked);
    QFETCH(QString, label);
    QFETCH(QString, text);
    ObjectDialog* dialog = OpenInMode(caption, int(DrawingMode::Normal), {});
    for (const QString& name : clicks)
      test::ClickCaption(Child<QRadioButton>(dialog, qPrintable(name)));
    for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
      QVERIFY2(r->isChecked() == checked.contains(r->objectName()), qPrintable(r->objectName()));
    QCOMPARE(Child<QLabel>(dialog, qPrintable(label))->text(), text);
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::DialogLayoutTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "dialog_layout_test.moc"
